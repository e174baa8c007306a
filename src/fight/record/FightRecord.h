#pragma once

#include "fight/FightDescribed.h"
#include "protocol/messages/FightResults.h"

namespace wuxia {

class FightLog;
class FightSideInfo;

/// One fighter's action.
struct FightRecordTimeData {
    int characterId = 0;
    AttackKind kind = AttackKind::None;
    int attacker = kNoSlot;
    /// The actor's, after the action.
    int blood = 0;
    SlotList assistors;
    /// How many of the wave's touched fighters, from where the last action's end, are this one's.
    int touchedCount = 0;
};

/// One step: the actions of one row.
struct FightRecordSetData {
    FightSide side = FightSide::Left;
    /// How many of the wave's actions, from where the last step's end, are this one's.
    int entryCount = 0;
};

/// Who acted when and with what result: what the server checks a fight by.
class FightRecord {
public:
    /// Starts a wave, and its first round.
    void NextGroup();
    void NextRound();
    void NextSet(FightSide side);
    void AddFightTime(int characterId, const FightDescribed& action);

    /// Over all waves.
    std::int8_t GetTotalRound() const;

    msg::RecordedFight GetRecord(FightLog* log = nullptr) const;
    /// These two take the left side as the fight left it.
    msg::GateVictory GetGateRes(const FightSideInfo& heroes) const;
    msg::TowerVictory GetTowerRes(const FightSideInfo& heroes) const;
    msg::PvpOutcome GetPvpRes(int opponentId) const { return {GetTotalRound(), opponentId}; }

private:
    /// The actions of all steps follow each other in one list, and so do the fighters that they touched: a fight
    /// fills them with a few allocations.
    struct Wave {
        int rounds = 1;
        std::vector<FightRecordSetData> sets;
        std::vector<FightRecordTimeData> entries;
        std::vector<FightRecordCharacterData> touched;
    };

    template <class Hero, class Describe>
    msg::Victory<Hero> victory(const FightSideInfo& heroes, Describe describe) const;

    std::vector<Wave> m_waves;
};

} // namespace wuxia
