#pragma once

#include "protocol/Fields.h"

#include <vector>

/// Hearts (main 233): hunting at the five places, moving hearts between the bag and the heroes, merging, locking,
/// buying with fragments and tidying the bag. Amounts are new totals.
namespace wuxia::msg {

/// What a hunt turns up, when it is not a heart: otherwise the kind is the found heart's id.
inline constexpr int kFoundCopper = 101;
inline constexpr int kFoundFragment = 102;

/// The single hunt's refusal when the heart bag has no room.
inline constexpr std::int16_t kHuntBagFull = 1303;

/// A heart as the shop and the rewards hand it over: unlocked and worn by nobody.
struct NewHeart {
    int uid = 0;
    int heartId = 0;
    int level = 0;
    int exp = 0;
    int position = 0;

    void fields(auto& io) { io(uid, heartId, level, exp, position); }
};

struct HeartPosition {
    int uid = 0;
    int position = 0;

    void fields(auto& io) { io(uid, position); }
};

/// One result of a hunt.
struct HeartFind {
    int kind = kFoundFragment;
    /// For a worthless find: the copper that it was turned into.
    int copper = 0;
    /// For a heart.
    int uid = 0;
    int position = 0;

    bool isHeart() const { return kind != kFoundCopper && kind != kFoundFragment; }
    void fields(auto& io)
    {
        io(kind);
        if (kind == kFoundCopper)
            io(copper);
        else if (isHeart())
            io(uid, position);
    }
};

struct FindHeart {
    static constexpr MessageId kId{233, 1};
    int place = 1;

    void fields(auto& io) { io(place); }
};

struct FindHeartReply {
    static constexpr MessageId kId{233, 2};
    std::int16_t result = kSuccess;
    int usedPlace = 0;
    /// 0 when no place opened.
    int openedPlace = 0;
    bool cashMode = false;
    std::int64_t copper = 0;
    int fragments = 0;
    HeartFind found;

    void fields(auto& io)
    {
        resultThen(io, result, as<std::int8_t>(usedPlace), as<std::int8_t>(openedPlace), cashMode, copper, fragments,
                   found);
    }
};

/// Hunts on until the bag is full, the copper runs out or the hunt reaches the higher places.
using AutoFindHearts = Empty<233, 3>;

/// Why a one-key hunt stopped.
inline constexpr int kAutoFindBagFull = 1;
inline constexpr int kAutoFindCopperSpent = 2;

struct AutoFindHeartsReply {
    static constexpr MessageId kId{233, 4};
    std::int16_t result = kSuccess;
    std::vector<HeartFind> finds;
    /// The place that the last hunt closed.
    int usedPlace = 0;
    int openedPlace = 0;
    int stopReason = 0;
    std::int64_t copper = 0;
    int fragments = 0;

    void fields(auto& io)
    {
        io(result);
        if (result == kSuccess)
            io(counted<std::int16_t>(finds), as<std::int8_t>(usedPlace), as<std::int8_t>(openedPlace),
               as<std::int8_t>(stopReason), copper, fragments);
    }
};

struct PickHeartReply {
    static constexpr MessageId kId{233, 6};
    std::int16_t result = kSuccess;
    std::int64_t copper = 0;
    int fragments = 0;

    void fields(auto& io) { resultThen(io, result, unused<int>(), unused<int>(), unused<int>(), copper, fragments); }
};

struct PickAllHeartsReply {
    static constexpr MessageId kId{233, 8};
    std::int16_t result = kSuccess;
    std::int64_t copper = 0;
    int fragments = 0;
    /// Three numbers for each heart picked, which the client does not read.
    std::vector<std::array<int, 3>> picked;

    void fields(auto& io) { resultThen(io, result, copper, fragments, counted<std::int16_t>(picked)); }
};

/// The auspicious call: a free call of the day, a summon token or 200 ingots, as the server decides.
using CallXiangrui = Empty<233, 9>;

/// The summon token among the bag's goods.
inline constexpr int kSummonTokenId = 119001;

struct CallXiangruiReply {
    static constexpr MessageId kId{233, 10};
    std::int16_t result = kSuccess;
    /// The place that the call opens.
    int place = 0;
    std::int64_t ingots = 0;
    /// The bag entry of the summon tokens, 0 when the call spent none.
    int tokenUid = 0;
    int tokenCount = 0;
    int tokenPosition = 0;
    int freeCallsUsed = 0;

    void fields(auto& io)
    {
        io(result);
        if (result != kSuccess)
            return;
        io(as<std::int8_t>(place), ingots, tokenUid);
        if (tokenUid > 0)
            io(as<std::int16_t>(tokenCount), as<std::int16_t>(tokenPosition));
        io(freeCallsUsed);
    }
};

struct SellRubbishReply {
    static constexpr MessageId kId{233, 12};
    std::int16_t result = kSuccess;
    std::int64_t copper = 0;
    std::vector<int> sold;

    void fields(auto& io) { resultThen(io, result, copper, counted<std::int16_t>(sold)); }
};

/// Onto a bag position; a heart that is there is merged with the moved one.
struct DragToBagPos {
    static constexpr MessageId kId{233, 13};
    int uid = 0;
    int position = 0;

    void fields(auto& io) { io(uid, position); }
};

struct DragToBagPosReply {
    static constexpr MessageId kId{233, 14};
    std::int16_t result = kSuccess;
    /// The heart that was at the position, 0 for none. After a merge only the moved heart is left.
    int targetUid = 0;
    int movedUid = 0;
    int heartId = 0;
    int level = 0;
    int exp = 0;
    int position = 0;
    bool locked = false;

    void fields(auto& io) { resultThen(io, result, targetUid, movedUid, heartId, level, exp, position, locked); }
};

struct DragToEquipPos {
    static constexpr MessageId kId{233, 15};
    int uid = 0;
    int heroId = 0;
    /// From 1.
    int slot = 0;

    void fields(auto& io) { io(uid, heroId, slot); }
};

struct DragToEquipPosReply {
    static constexpr MessageId kId{233, 16};
    std::int16_t result = kSuccess;
    int movedUid = 0;
    int heroId = 0;
    int slot = 0;
    /// The heart that the moved one displaced, 0 for none, and where it went.
    int otherUid = 0;
    int otherPosition = 0;

    void fields(auto& io)
    {
        io(result);
        if (result != kSuccess)
            return;
        io(movedUid, heroId, slot, otherUid);
        if (otherUid != 0)
            io(otherPosition);
    }
};

/// Merges every unlocked heart of the bag below the top quality into one.
using AutoCombineHearts = Empty<233, 17>;

/// The merged heart's new level and experience, when there is one.
struct MergedHeart {
    int uid = 0;
    int level = 0;
    int exp = 0;

    void fields(auto& io)
    {
        io(uid);
        if (uid != 0)
            io(level, exp);
    }
};

struct AutoCombineHeartsReply {
    static constexpr MessageId kId{233, 18};
    std::int16_t result = kSuccess;
    MergedHeart target;
    std::vector<HeartPosition> positions;

    void fields(auto& io) { resultThen(io, result, target, counted<std::int16_t>(positions)); }
};

struct BuyHeart {
    static constexpr MessageId kId{233, 19};
    int heartId = 0;

    void fields(auto& io) { io(heartId); }
};

struct BuyHeartReply {
    static constexpr MessageId kId{233, 20};
    std::int16_t result = kSuccess;
    int fragments = 0;
    NewHeart heart;

    void fields(auto& io) { resultThen(io, result, fragments, heart); }
};

struct LockHeart {
    static constexpr MessageId kId{233, 21};
    int uid = 0;
    bool locked = false;

    void fields(auto& io) { io(uid, locked); }
};

struct LockHeartReply {
    static constexpr MessageId kId{233, 22};
    std::int16_t result = kSuccess;
    int uid = 0;
    bool locked = false;

    void fields(auto& io) { resultThen(io, result, uid, locked); }
};

/// Pushed when a reward brings hearts.
struct HeartsGiven {
    static constexpr MessageId kId{233, 23};
    std::vector<NewHeart> hearts;

    void fields(auto& io) { io(counted<std::int8_t>(hearts)); }
};

/// Closes the gaps of the bag.
using CleanUpHearts = Empty<233, 25>;

struct CleanUpHeartsReply {
    static constexpr MessageId kId{233, 26};
    std::int16_t result = kSuccess;
    std::vector<HeartPosition> positions;

    void fields(auto& io) { resultThen(io, result, counted<std::int16_t>(positions)); }
};

/// Feeds the chosen hearts to the target, in the order chosen.
struct CombineHearts {
    static constexpr MessageId kId{233, 27};
    int targetUid = 0;
    std::vector<int> food;

    void fields(auto& io) { io(targetUid, counted<std::int16_t>(food)); }
};

struct CombineHeartsReply {
    static constexpr MessageId kId{233, 28};
    std::int16_t result = kSuccess;
    MergedHeart target;
    std::vector<int> consumed;
    std::vector<HeartPosition> positions;

    void fields(auto& io)
    {
        resultThen(io, result, target, counted<std::int16_t>(consumed), counted<std::int16_t>(positions));
    }
};

/// Pushed at the start of a day: the free auspicious calls are back.
using FreeCallsReset = Empty<233, 29>;

} // namespace wuxia::msg
