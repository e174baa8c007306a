#pragma once

#include "protocol/messages/Gates.h"
#include "protocol/messages/Opponents.h"
#include "protocol/messages/Records.h"

/// Main id 245: the arena. The cool-down's purchase is in CoolDowns.h, the attack in Formation.h and the fight's result
/// in FightResults.h.
namespace wuxia::msg {

/// An opponent, or a name on the list of top players.
struct ArenaPlayer {
    int userId = 0;
    /// Picks one of the two sets of faces.
    bool sex = false;
    int face = 0;
    int level = 0;
    int rank = 0;
    int fightPower = 0;
    std::string name;

    void fields(auto& io) { io(userId, sex, face, level, rank, fightPower, name); }
};

struct ReportPlayer {
    int userId = 0;
    std::string name;
    int rankBefore = 0;
    int rankAfter = 0;
    int level = 0;

    void fields(auto& io) { io(userId, name, rankBefore, rankAfter, level); }
};

struct ArenaReport {
    std::int64_t reportId = 0;
    bool flag = false;
    /// Server time in seconds.
    std::int64_t time = 0;
    bool attackerWon = false;
    /// The attacker first.
    std::array<ReportPlayer, 2> players{};

    void fields(auto& io) { io(reportId, onlyOne(flag), time, onlyOne(attackerWon), players); }
};

using GetArenaInfo = Empty<245, 1050>;

struct ArenaInfo {
    static constexpr MessageId kId{245, 1051};
    std::int16_t result = kSuccess;
    int attemptsLeft = 0;
    int attemptsBought = 0;
    bool flag = false;
    int rank = 0;
    int bestRank = 0;
    int value = 0;
    /// Server time of the last challenge; 0 when no cool-down runs.
    std::int64_t coolDownStamp = 0;
    bool scoreRewardWaiting = false;
    std::vector<ArenaReport> reports;
    std::vector<ArenaPlayer> opponents;

    void fields(auto& io)
    {
        io(result);
        if (result != kSuccess)
            return;
        io(as<std::int8_t>(attemptsLeft), as<std::int8_t>(attemptsBought), onlyOne(flag), rank, bestRank, value);
        io(coolDownStamp, onlyOne(scoreRewardWaiting), counted<std::int8_t>(reports), counted<std::int8_t>(opponents));
    }
};

/// Two messages that the client takes and leaves alone, whatever they carry.
using ArenaRankReward = Empty<245, 1053>;
using ArenaOpened = Empty<245, 1060>;

using BuyArenaAttempts = Empty<245, 1054>;

struct BuyArenaAttemptsReply {
    static constexpr MessageId kId{245, 1055};
    std::int16_t result = kSuccess;
    int attemptsLeft = 0;
    int attemptsBought = 0;
    std::int64_t ingots = 0;

    void fields(auto& io)
    {
        resultThen(io, result, as<std::int8_t>(attemptsLeft), as<std::int8_t>(attemptsBought), ingots);
    }
};

struct ClearArenaCoolDownReply {
    static constexpr MessageId kId{245, 1057};
    std::int16_t result = kSuccess;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, unused<std::int32_t>(), ingots); }
};

struct GetArenaFightDetail {
    static constexpr MessageId kId{245, 1058};
    std::int64_t reportId = 0;

    void fields(auto& io) { io(reportId); }
};

/// The record of a fight is gone from the server.
inline constexpr std::int16_t kNoSuchFight = 1532;

/// A recorded fight: the whole message is what the replay reads, from its result on.
struct ArenaFightDetail {
    static constexpr MessageId kId{245, 1059};
    static constexpr bool kInParts = true;
    std::int16_t result = kSuccess;
    std::int64_t reportId = 0;
    std::vector<std::uint8_t> record;

    void fields(auto& io) { resultThen(io, result, reportId, untilEnd(record)); }
};

/// One side of an arena fight, as the attack's answer brings it.
struct ArenaSide {
    int level = 0;
    int face = 0;
    int sex = 0;
    std::string name;
    int userId = 0;
    FightData fight;

    void fields(auto& io) { io(level, face, as<std::int8_t>(sex), name, userId, fight); }
};

/// The attack went out on a clock that differs from the server's, which sends its own.
inline constexpr std::int16_t kArenaClockDiffers = 1530;

/// Decoded with `HeroHasQuality`, as the fight data needs.
struct AttackArenaReply {
    static constexpr MessageId kId{245, 1062};
    std::int16_t result = kSuccess;
    std::int64_t serverTime = 0;
    /// Should be 2; no more than two sides are read.
    int sideCount = 2;
    /// The player first.
    std::vector<ArenaSide> sides;

    void fields(auto& io)
    {
        io(result);
        if (result == kArenaClockDiffers)
            return io(serverTime);
        if (result != kSuccess)
            return;
        io(as<std::int32_t>(serverTime), as<std::int8_t>(sideCount));
        io(exactly(std::clamp(sideCount, 0, 2), sides));
    }
};

struct ArenaVerdict {
    static constexpr MessageId kId{245, 1066};
    std::int16_t result = kSuccess;
    bool won = false;
    int attemptsLeft = 0;
    int coins = 0;
    std::int64_t copper = 0;
    bool scoreRewardWaiting = false;

    /// A disputed fight is judged all the same.
    bool hasBody() const { return result == kSuccess || result == kFightDisputed; }
    void fields(auto& io)
    {
        io(result);
        if (hasBody())
            io(onlyOne(won), as<std::int8_t>(attemptsLeft), coins, copper, onlyOne(scoreRewardWaiting));
    }
};

using GetArenaTopPlayers = Empty<245, 1063>;

struct ArenaTopPlayers {
    static constexpr MessageId kId{245, 1064};
    static constexpr bool kInParts = true;
    std::int16_t result = kSuccess;
    std::vector<ArenaPlayer> players;

    void fields(auto& io) { resultThen(io, result, counted<std::int16_t>(players)); }
};

struct GetArenaPlayerHeroes {
    static constexpr MessageId kId{245, 1067};
    int userId = 0;

    void fields(auto& io) { io(userId); }
};

struct ArenaPlayerHeroes {
    static constexpr MessageId kId{245, 1068};
    std::int16_t result = kSuccess;
    int userId = 0;
    std::vector<PvpHero> heroes;

    void fields(auto& io) { resultThen(io, result, userId, counted<std::int8_t>(heroes)); }
};

using GetArenaScoreRewards = Empty<245, 1069>;

struct ScoreRewardState {
    int rewardId = 0;
    /// 2 claimable, 3 taken.
    int state = 0;

    void fields(auto& io) { io(rewardId, as<std::int8_t>(state)); }
};

struct ArenaScoreRewards {
    static constexpr MessageId kId{245, 1070};
    std::int16_t result = kSuccess;
    int score = 0;
    std::vector<ScoreRewardState> rewards;

    void fields(auto& io) { resultThen(io, result, score, counted<std::int16_t>(rewards)); }
};

struct ClaimArenaScoreReward {
    static constexpr MessageId kId{245, 1071};
    int rewardId = 0;

    void fields(auto& io) { io(rewardId); }
};

struct ClaimArenaScoreRewardReply {
    static constexpr MessageId kId{245, 1072};
    std::int16_t result = kSuccess;
    std::vector<ValueGoods> values;
    std::vector<ItemGoods> items;

    void fields(auto& io) { resultThen(io, result, counted<std::int8_t>(values), counted<std::int8_t>(items)); }
};

} // namespace wuxia::msg
