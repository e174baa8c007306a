#pragma once

#include "protocol/messages/Campaign.h"

/// The trial tower (main 243): floor info, attacks and their results, vigour, the daily renewal, resets and sweeps.
/// The attack and the client's result travel with the formation and the fight results. Amounts are new totals.
namespace wuxia::msg {

/// A fight's chest, and the reward that a result shows: kind 0 is none.
struct TowerChest {
    GoodsKind kind = GoodsKind::None;
    int id = 0;
    int count = 0;

    void fields(auto& io) { io(as<std::int8_t>(kind), id, count); }
};

/// What one fight of a floor guards and what its nine enemies have left, by slot.
struct TowerFightState {
    TowerChest chest;
    std::array<int, 9> blood{};

    void fields(auto& io) { io(chest, blood); }
};

struct TowerFloorInfo {
    static constexpr MessageId kId{243, 1001};
    int floor = 0;

    void fields(auto& io) { io(as<std::int8_t>(floor)); }
};

/// The fights in the order of the floor's first four gate columns.
struct TowerFloorInfoReply {
    static constexpr MessageId kId{243, 1002};
    std::int16_t result = kSuccess;
    int floor = 0;
    std::array<TowerFightState, 4> fights{};

    void fields(auto& io) { resultThen(io, result, as<std::int8_t>(floor), fights); }
};

struct AttackTowerReply {
    static constexpr MessageId kId{243, 1051};
    std::int16_t result = kSuccess;
    int floor = 0;
    int towerCopyId = 0;
    int vigour = 0;
    /// What the enemies start with, by slot.
    std::array<int, 9> blood{};

    void fields(auto& io)
    {
        resultThen(io, result, as<std::int8_t>(floor), towerCopyId, as<std::int16_t>(vigour), blood);
    }
};

/// A heart that a tower fight gave.
struct TowerHeart {
    int uid = 0;
    int heartId = 0;
    int position = 0;

    void fields(auto& io) { io(uid, heartId, position); }
};

/// What a won fight or a sweep round gives, from the rating on.
struct TowerGains {
    int rating = 0;
    std::vector<HeroGrowth> heroes;
    std::vector<ValueGoods> values;
    std::vector<ItemGoods> items;
    std::vector<TowerHeart> hearts;
    TowerChest reward;
    std::int64_t dragonCoins = 0;

    void fields(auto& io)
    {
        io(as<std::int8_t>(rating), counted<std::int8_t>(heroes), counted<std::int8_t>(values));
        io(counted<std::int8_t>(items), counted<std::int8_t>(hearts), reward, dragonCoins);
    }
};

/// The server's verdict on a tower fight that the client reported.
struct TowerFightVerdict {
    static constexpr MessageId kId{243, 1053};
    std::int16_t result = kSuccess;
    int floor = 0;
    int towerCopyId = 0;
    /// 1: won; any other value is a loss.
    std::int8_t won = 0;
    int vigour = 0;
    std::int64_t copper = 0;
    TowerGains gains;

    bool isWon() const { return won == 1; }

    void fields(auto& io)
    {
        io(result);
        if (result == kSuccess)
            io(as<std::int8_t>(floor), towerCopyId, won, as<std::int16_t>(vigour), unused<std::int32_t>(), copper,
               gains);
    }
};

using BuyVigour = Empty<243, 1054>;

struct BuyVigourReply {
    static constexpr MessageId kId{243, 1055};
    std::int16_t result = kSuccess;
    int vigour = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, as<std::int16_t>(vigour), ingots); }
};

/// A new day has begun for the tower; whatever body it has is not read.
using TowerRenewed = Empty<243, 1056>;

using ResetTower = Empty<243, 1057>;

struct ResetTowerReply {
    static constexpr MessageId kId{243, 1058};
    std::int16_t result = kSuccess;
    int resetsToday = 0;

    void fields(auto& io) { resultThen(io, result, resetsToday); }
};

/// One sweep round of a fight won before, paid with vigour.
struct SweepTower {
    static constexpr MessageId kId{243, 1059};
    int floor = 0;
    int towerCopyId = 0;

    void fields(auto& io) { io(as<std::int8_t>(floor), towerCopyId); }
};

struct SweepTowerReply {
    static constexpr MessageId kId{243, 1060};
    std::int16_t result = kSuccess;
    int floor = 0;
    int towerCopyId = 0;
    int vigour = 0;
    std::int64_t copper = 0;
    TowerGains gains;

    void fields(auto& io)
    {
        resultThen(io, result, as<std::int8_t>(floor), towerCopyId, as<std::int16_t>(vigour), unused<std::int32_t>(),
                   copper, gains);
    }
};

} // namespace wuxia::msg
