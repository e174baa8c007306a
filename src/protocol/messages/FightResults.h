#pragma once

#include "protocol/Fields.h"

#include <vector>

/// What the client reports when a fight ends, and the record of a fight as both sides send it.
/// Sides travel as 1 (left) and 2 (right), positions as 1 to 9.
namespace wuxia::msg {

enum class AttackCode : std::int8_t { None = 1, Plain = 2, Unique = 3, Special = 4, Combination = 5 };

/// A fighter that an action hurt, missed or buffed, as the action left it.
struct RecordedTarget {
    std::int8_t side = 0;
    int characterId = 0;
    std::int8_t position = 0;
    int blood = 0;
    int spirits = 0;
    /// Only the value 1 sets one of these three.
    std::int8_t dodged = 0;
    std::int8_t crit = 0;
    std::int8_t stunned = 0;

    void fields(auto& io) { io(side, characterId, position, blood, spirits, dodged, crit, stunned); }
};

struct RecordedAction {
    int characterId = 0;
    int blood = 0;
    AttackCode attack = AttackCode::None;
    std::int8_t position = 0;
    std::vector<std::int8_t> assistors;
    std::vector<RecordedTarget> touched;

    void fields(auto& io)
    {
        io(characterId, blood, attack, position, counted<std::int8_t>(assistors), counted<std::int8_t>(touched));
    }
};

/// The actions of one row of one side.
struct RecordedStep {
    std::int8_t side = 0;
    std::vector<RecordedAction> actions;

    void fields(auto& io) { io(side, counted<std::int8_t>(actions)); }
};

struct RecordedWave {
    std::int8_t number = 0;
    std::int8_t rounds = 0;
    std::vector<RecordedStep> steps;

    void fields(auto& io) { io(number, rounds, counted<std::int16_t>(steps)); }
};

struct RecordedFight {
    std::vector<RecordedWave> waves;

    void fields(auto& io) { io(counted<std::int8_t>(waves)); }
};

struct PvpOutcome {
    std::int8_t rounds = 0;
    int opponentId = 0;

    void fields(auto& io) { io(rounds, opponentId); }
};

/// The tail of an arena result, and of the arena reports, melee details and boss attacks that are replayed.
struct ReplayBody {
    PvpOutcome outcome;
    RecordedFight record;

    void fields(auto& io) { io(outcome, record); }
};

/// The tail of the answer to a boss attack.
struct BossReplayBody {
    /// Before the attack.
    int bossBlood = 0;
    int secondValue = 0;
    std::int8_t flag = 0;
    ReplayBody replay;

    void fields(auto& io) { io(bossBlood, secondValue, flag, replay); }
};

struct GateHeroOutcome {
    int heroId = 0;
    bool dead = false;
    int spirits = 0;

    void fields(auto& io) { io(heroId, dead, as<std::int16_t>(spirits)); }
};

struct TowerHeroOutcome {
    int heroId = 0;
    bool dead = false;
    int maxSpirits = 0;
    int spirits = 0;

    void fields(auto& io) { io(heroId, dead, as<std::int16_t>(maxSpirits), as<std::int16_t>(spirits)); }
};

template <class Hero>
struct Victory {
    std::int8_t rounds = 0;
    std::int8_t waves = 0;
    /// In slot order.
    std::vector<Hero> heroes;

    void fields(auto& io) { io(rounds, waves, counted<std::int8_t>(heroes)); }
};

using GateVictory = Victory<GateHeroOutcome>;
using TowerVictory = Victory<TowerHeroOutcome>;

struct GateFightResult {
    static constexpr MessageId kId{201, 1007};
    static constexpr bool kInParts = true;
    int copyId = 0;
    int gateIndex = 0;
    bool won = false;
    int fightNum = 0;
    GateVictory victory;

    void fields(auto& io)
    {
        io(copyId, as<std::int8_t>(gateIndex), won, fightNum);
        if (won)
            io(victory);
    }
};

struct TowerFightResult {
    static constexpr MessageId kId{243, 1052};
    int floor = 0;
    int towerCopyId = 0;
    int fightNum = 0;
    bool won = false;
    TowerVictory victory;
    /// After a defeat: what the monsters have left, by slot.
    std::array<int, 9> enemyBlood{};

    void fields(auto& io)
    {
        io(as<std::int8_t>(floor), towerCopyId, fightNum, won);
        if (won)
            io(victory);
        else
            io(enemyBlood);
    }
};

struct ArenaFightResult {
    static constexpr MessageId kId{245, 1065};
    static constexpr bool kInParts = true;
    bool won = false;
    ReplayBody fight;

    void fields(auto& io) { io(won, fight); }
};

} // namespace wuxia::msg
