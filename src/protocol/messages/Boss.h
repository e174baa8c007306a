#pragma once

#include "protocol/messages/Opponents.h"

#include <string>
#include <vector>

/// The world boss (main 249): its phases, the boss screen's visits and attacks, and what others' attacks did. The
/// server fights every attack and sends its record.
namespace wuxia::msg {

struct BossStatus {
    static constexpr MessageId kId{249, 1059};
    std::int16_t result = kSuccess;
    /// 0 not running, 1 announced, 2 attackable.
    int state = 0;
    std::int8_t infoValue = 0;

    void fields(auto& io) { resultThen(io, result, as<std::int8_t>(state), infoValue); }
};

using EnterBoss = Empty<249, 1050>;

/// One player's place in the damage ranking.
struct BossRankRecord {
    int damage = 0;
    std::string name;

    void fields(auto& io) { io(unused<std::int32_t>(), damage, name); }
};

struct EnterBossReply {
    static constexpr MessageId kId{249, 1051};
    std::int16_t result = kSuccess;
    int inspireCount = 0;
    int bloodLeft = 0;
    int level = 0;
    /// Server times.
    int lastAttackTime = 0;
    int attackStartTime = 0;
    std::vector<BossRankRecord> ranking;

    void fields(auto& io)
    {
        io(result);
        if (result != kSuccess)
            return;
        io(unused<std::int32_t>(), as<std::int8_t>(inspireCount), unused<std::int32_t>(), bloodLeft);
        io(as<std::int16_t>(level), lastAttackTime, attackStartTime, counted<std::int8_t>(ranking));
    }
};

using AttackBoss = Empty<249, 1052>;

/// The attack that the server fought: what it earned, the player's side as it fought, and its record, a
/// BossReplayBody that the fight reads itself. Decoded with a HeroHasQuality.
struct AttackBossReply {
    static constexpr MessageId kId{249, 1053};
    static constexpr bool kInParts = true;
    std::int16_t result = kSuccess;
    int coins = 0;
    int damage = 0;
    int lastAttackTime = 0;
    FightData player;
    std::vector<std::uint8_t> record;

    void fields(auto& io)
    {
        resultThen(io, result, coins, damage, lastAttackTime, unused<std::int32_t>(), player, untilEnd(record));
    }
};

/// Pushed after every attack of any player. The two totals travel in 64 bits and mean 32.
struct BossHit {
    static constexpr MessageId kId{249, 1054};
    std::int16_t result = kSuccess;
    std::string attacker;
    int damage = 0;
    int totalDamage = 0;
    int bloodLeft = 0;

    void fields(auto& io)
    {
        resultThen(io, result, attacker, damage, as<std::int64_t>(totalDamage), as<std::int64_t>(bloodLeft));
    }
};

/// The boss is coming, then can be attacked.
using BossAnnounced = ResultOnly<249, 1055>;
using BossAttackable = ResultOnly<249, 1056>;

/// The boss has gone: the name is of the player who struck last, empty when it got away.
struct BossEnded {
    static constexpr MessageId kId{249, 1060};
    std::int16_t result = kSuccess;
    std::string lastStriker;

    void fields(auto& io) { resultThen(io, result, lastStriker); }
};

using InspireBoss = Empty<249, 1057>;

struct InspireBossReply {
    static constexpr MessageId kId{249, 1058};
    std::int16_t result = kSuccess;
    int inspireCount = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, as<std::int8_t>(inspireCount), ingots); }
};

using LeaveBoss = Empty<249, 1061>;
using LeaveBossReply = ResultOnly<249, 1062>;

using ClearBossCoolDown = Empty<249, 1063>;

struct ClearBossCoolDownReply {
    static constexpr MessageId kId{249, 1064};
    std::int16_t result = kSuccess;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, ingots); }
};

/// Asks to join today's boss fight, which the player may do once a day.
using JoinBoss = Empty<249, 1065>;

struct JoinBossReply {
    static constexpr MessageId kId{249, 1066};
    std::int16_t result = kSuccess;
    bool allowed = false;

    void fields(auto& io) { resultThen(io, result, allowed); }
};

} // namespace wuxia::msg
