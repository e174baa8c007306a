#pragma once

#include "protocol/messages/Records.h"

/// The melee contest (main 255) and the poem contest (main 258).
namespace wuxia::msg {

/// For each of the day's three activities, whether a substitute fights in the player's place.
struct SubstituteFlags {
    static constexpr MessageId kId{255, 1064};
    std::int16_t result = kSuccess;
    std::array<bool, 3> engaged{};

    void fields(auto& io) { resultThen(io, result, engaged); }
};

/// The contest's phases, as the server announces them.
using MeleeRegistrationOpened = Empty<255, 1050>;
using MeleeStarted = Empty<255, 1051>;
using MeleeEnded = Empty<255, 1052>;

using RegisterForMelee = Empty<255, 1054>;
using RegisterForMeleeReply = ResultOnly<255, 1055>;
using GetMeleeInfo = Empty<255, 1056>;

struct MeleeRank {
    int userId = 0;
    std::string name;
    bool sex = false;
    int face = 0;
    /// 1 to 3.
    int place = 0;
    /// The winning streak shown beside the name.
    int value = 0;

    void fields(auto& io)
    {
        io(userId, name, sex, as<std::int8_t>(face), as<std::int8_t>(place), as<std::int8_t>(value));
    }
};

struct MeleeFighter {
    int userId = 0;
    std::string name;
    bool sex = false;
    int face = 0;

    void fields(auto& io) { io(userId, name, sex, as<std::int8_t>(face)); }
};

struct MeleeResult {
    std::int64_t detailId = 0;
    bool leftWon = false;
    MeleeFighter left;
    MeleeFighter right;

    void fields(auto& io) { io(detailId, leftWon, left, right); }
};

struct MeleeInfo {
    static constexpr MessageId kId{255, 1057};
    std::int16_t result = kSuccess;
    /// 0 ended, 1 registration, 2 running.
    int state = 0;
    bool registered = false;
    std::vector<MeleeRank> ranks;
    std::vector<MeleeResult> results;

    void fields(auto& io)
    {
        resultThen(io, result, as<std::int8_t>(state), registered, counted<std::int8_t>(ranks),
                   counted<std::int8_t>(results));
    }
};

/// After each of the player's fights.
struct MeleeFightOver {
    static constexpr MessageId kId{255, 1058};
    std::int16_t result = kSuccess;
    MeleeResult fight;

    void fields(auto& io) { resultThen(io, result, fight); }
};

struct GetMeleeFightDetail {
    static constexpr MessageId kId{255, 1059};
    std::int64_t detailId = 0;

    void fields(auto& io) { io(detailId); }
};

/// A recorded fight: the whole message is what the replay reads, from its result on.
struct MeleeFightDetail {
    static constexpr MessageId kId{255, 1060};
    static constexpr bool kInParts = true;
    std::int16_t result = kSuccess;
    std::int64_t detailId = 0;
    std::vector<std::uint8_t> record;

    void fields(auto& io) { resultThen(io, result, detailId, untilEnd(record)); }
};

/// Sends a substitute to one of the day's activities, or calls it back.
struct UseSubstitute {
    static constexpr MessageId kId{255, 1061};
    /// 0 the boss before 15:00, 1 the later boss, 2 the melee.
    int kind = 0;
    bool use = false;

    void fields(auto& io) { io(as<std::int8_t>(kind), use); }
};

struct UseSubstituteReply {
    static constexpr MessageId kId{255, 1062};
    std::int16_t result = kSuccess;
    int kind = 0;
    bool engaged = false;

    void fields(auto& io) { resultThen(io, result, as<std::int8_t>(kind), engaged); }
};

/// A substitute has fought in the melee.
struct SubstituteFought {
    static constexpr MessageId kId{255, 1065};
    std::int16_t result = kSuccess;
    std::array<bool, 3> engaged{};
    int meleeState = 0;

    void fields(auto& io) { resultThen(io, result, engaged, as<std::int8_t>(meleeState)); }
};

/// The day's poem counters start again.
using PoemDayStarted = Empty<258, 1050>;
using AskPoemQuestion = Empty<258, 1051>;

struct PoemQuestion {
    static constexpr MessageId kId{258, 1052};
    std::int16_t result = kSuccess;
    int questionId = 0;

    void fields(auto& io) { resultThen(io, result, as<std::int16_t>(questionId)); }
};

struct AnswerPoem {
    static constexpr MessageId kId{258, 1053};
    /// An answer bought with ingots, which the server fills in itself.
    bool paid = false;
    int questionId = 0;
    std::string answer;

    void fields(auto& io) { io(paid, as<std::int16_t>(questionId), answer); }
};

/// The answer came too late or was given already.
inline constexpr std::int16_t kPoemRefused = 2004;

struct AnswerPoemReply {
    static constexpr MessageId kId{258, 1054};
    std::int16_t result = kSuccess;
    bool correct = false;
    int paidAnswersToday = 0;
    std::int64_t ingots = 0;

    void fields(auto& io)
    {
        resultThen(io, result, unused<std::int16_t>(), correct, as<std::int8_t>(paidAnswersToday), ingots);
    }
};

using TakePoemReward = Empty<258, 1055>;

struct TakePoemRewardReply {
    static constexpr MessageId kId{258, 1056};
    std::int16_t result = kSuccess;
    int rewardsTaken = 0;
    std::vector<ItemGoods> items;

    void fields(auto& io) { resultThen(io, result, as<std::int8_t>(rewardsTaken), counted<std::int8_t>(items)); }
};

} // namespace wuxia::msg
