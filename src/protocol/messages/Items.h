#pragma once

#include "protocol/Fields.h"
#include "protocol/messages/Records.h"

#include <optional>

/// The bag and the equipment: selling, using, moving and sorting items, opening cells, experience pills,
/// strengthening and combining.
namespace wuxia::msg {

/// The refusals of a use that the client tells the player of.
inline constexpr std::int16_t kUseHeartBagFull = 1303;
inline constexpr std::int16_t kHeroAlreadyOwned = 1075;

/// The bag sells a count; the item overview leaves it out and sells the whole stack.
struct SellItem {
    static constexpr MessageId kId{241, 1050};
    int uid = 0;
    std::optional<int> count;

    void fields(auto& io) { io(uid, trailing<std::int16_t>(count)); }
};

struct SellItemReply {
    static constexpr MessageId kId{241, 1051};
    std::int16_t result = kSuccess;
    int uid = 0;
    /// 0 when the whole stack is gone.
    int remaining = 0;
    std::int64_t copper = 0;

    void fields(auto& io) { resultThen(io, result, uid, as<std::int16_t>(remaining), copper); }
};

/// What the two numbers after the item mean depends on it: (hero, 0) for an experience item, (weapon uid, the
/// weapon it becomes) for a conversion item, and (0, 0) for the rest.
struct UseItem {
    static constexpr MessageId kId{241, 1052};
    int uid = 0;
    int heroOrWeapon = 0;
    int targetItemId = 0;

    void fields(auto& io) { io(uid, heroOrWeapon, targetItemId); }
};

/// New totals, all of them, whatever the item gave.
struct UseAmounts {
    std::int64_t copper = 0;
    std::int64_t ingots = 0;
    std::int64_t stone = 0;
    std::int64_t lumber = 0;
    std::int64_t stamina = 0;
    std::int64_t prestige = 0;
    std::int64_t vigour = 0;
    std::int64_t bookFragments = 0;
    std::int64_t stoneFragments = 0;
    std::int64_t heartFragments = 0;

    void fields(auto& io)
    {
        io(copper, ingots, stone, lumber, stamina, prestige, vigour, bookFragments, stoneFragments, heartFragments);
    }
};

struct GrownHero {
    int heroId = 0;
    int level = 0;
    int exp = 0;

    void fields(auto& io) { io(heroId, unused<std::int8_t>(), level, exp); }
};

struct UseItemReply {
    static constexpr MessageId kId{241, 1053};
    std::int16_t result = kSuccess;
    int uid = 0;
    /// For a conversion item the weapon's uid, for a hero card 0.
    int firstValue = 0;
    /// For a conversion item the weapon it became, for a hero card the hero.
    int secondValue = 0;
    UseAmounts amounts;
    std::vector<GrownHero> heroes;
    std::vector<ItemGoods> items;

    void fields(auto& io)
    {
        resultThen(io, result, uid, firstValue, secondValue, amounts, counted<std::int16_t>(heroes),
                   counted<std::int8_t>(items));
    }
};

struct MoveItem {
    static constexpr MessageId kId{241, 1054};
    int uid = 0;
    int position = 0;

    void fields(auto& io) { io(uid, as<std::uint16_t>(position)); }
};

struct MoveItemReply {
    static constexpr MessageId kId{241, 1055};
    std::int16_t result = kSuccess;
    int uid = 0;
    /// The item that stood there and takes the moved one's old cell; 0 for an empty cell.
    int swapUid = 0;
    int position = 0;

    void fields(auto& io) { resultThen(io, result, uid, swapUid, as<std::int16_t>(position)); }
};

struct OpenBagCells {
    static constexpr MessageId kId{241, 1056};
    int count = 0;

    void fields(auto& io) { io(as<std::int16_t>(count)); }
};

struct OpenBagCellsReply {
    static constexpr MessageId kId{241, 1057};
    std::int16_t result = kSuccess;
    /// All the cells opened so far.
    int extraCells = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, extraCells, unused<std::int32_t>(), ingots); }
};

using SortBag = Empty<241, 1058>;

struct ItemPlace {
    int uid = 0;
    int position = 0;

    void fields(auto& io) { io(uid, as<std::int16_t>(position)); }
};

struct SortBagReply {
    static constexpr MessageId kId{241, 1059};
    std::int16_t result = kSuccess;
    std::vector<ItemPlace> places;

    void fields(auto& io) { resultThen(io, result, counted<std::int16_t>(places)); }
};

/// Buys an experience pill and feeds it to the hero at once.
struct UseExpPill {
    static constexpr MessageId kId{241, 1060};
    int itemId = 0;
    int heroId = 0;

    void fields(auto& io) { io(itemId, heroId); }
};

struct UseExpPillReply {
    static constexpr MessageId kId{241, 1061};
    std::int16_t result = kSuccess;
    std::int64_t copper = 0;
    std::int64_t ingots = 0;
    int itemId = 0;
    int heroId = 0;
    bool levelledUp = false;
    int level = 0;
    int exp = 0;

    void fields(auto& io) { resultThen(io, result, copper, ingots, itemId, heroId, levelledUp, level, exp); }
};

/// The popup asks for a number of levels; the equipment window leaves it out, which is one level.
struct StrengthenEquip {
    static constexpr MessageId kId{242, 1050};
    int uid = 0;
    /// Pay ingots for what chance leaves out.
    bool autoIngots = false;
    std::optional<int> levels;

    int levelsAsked() const { return levels.value_or(1); }
    void fields(auto& io) { io(uid, autoIngots, trailing<std::int8_t>(levels)); }
};

struct StrengthenEquipReply {
    static constexpr MessageId kId{242, 1051};
    std::int16_t result = kSuccess;
    /// 0 when the strengthening failed.
    int mode = 0;
    /// The effect that the client shows counts nine less above 9.
    int gained = 0;
    int uid = 0;
    int level = 0;
    std::int64_t copper = 0;
    std::int64_t ingots = 0;

    void fields(auto& io)
    {
        resultThen(io, result, as<std::int8_t>(mode), as<std::int8_t>(gained), uid, as<std::int16_t>(level), copper,
                   ingots);
    }
};

struct CombineEquip {
    static constexpr MessageId kId{242, 1052};
    /// Pay ingots for the missing materials.
    bool autoIngots = false;
    int scrollUid = 0;
    int equipUid = 0;

    void fields(auto& io) { io(autoIngots, scrollUid, equipUid); }
};

struct CombineEquipReply {
    /// The new piece is too much for the wearer of the old one, and lies in the bag.
    static constexpr int kTakenOff = 1;

    static constexpr MessageId kId{242, 1053};
    std::int16_t result = kSuccess;
    int mode = 0;
    int sourceUid = 0;
    int newUid = 0;
    std::int64_t ingots = 0;
    /// The new piece, and what the combining used up.
    std::vector<ItemGoods> items;

    void fields(auto& io)
    {
        resultThen(io, result, as<std::int8_t>(mode), sourceUid, newUid, ingots, counted<std::int8_t>(items));
    }
};

} // namespace wuxia::msg
