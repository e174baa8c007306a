#pragma once

#include "fight/record/FightReplay.h"
#include "fight/rounds/GroupFightManager.h"

namespace wuxia {

/// Plays a server's record. Turns, anger, buffs and damage numbers are computed as ever; the record says who does what
/// to whom, and has the last word on blood. It draws no random number.
class RecordToGroupFightManager final : public GroupFightManager {
public:
    RecordToGroupFightManager(const ConfigTables& tables, PerSide<FightSideInfo> sides, FightRules rules,
                              FightReplay replay, FightObservers observers = {});

private:
    const ActionLines& lines() const override;
    bool hasDecisions() const override { return m_next < m_replay.steps.size(); }
    void CheckAutoSkill(FightSide /*side*/) override {}
    void afterTurnBlood(int actor) override;
    void chooseAttack(FightDescribed& action) override;
    int plainTarget(int /*actor*/) override { return recordedEnemies()[0]; }
    SlotList enemyTargets(TargetRange /*range*/, int /*actor*/) override { return recordedEnemies(); }
    SlotList ownTargets(TargetRange /*range*/, int /*actor*/) override { return entry().ownTouched; }
    SlotList stunTargets(TargetRange /*range*/, int /*actor*/) override { return recordedEnemies(); }
    SlotList debuffedWith(SlotList /*stunned*/) override { return recordedEnemies(); }
    TriggerState GetTriggerState(const FightDescribed& action, int target) override;
    bool stuns(int target, int /*chance*/) override { return enemyAt(target).stunned; }
    void settle(FightDescribed& action) override;

    const FightAiRecordData& entry() const { return m_replay.steps[m_next]; }
    SlotList recordedEnemies() const;
    /// For one of recordedEnemies().
    const FightAiRecordEnemyData& enemyAt(int slot) const;

    FightReplay m_replay;
    std::size_t m_next = 0;
};

} // namespace wuxia
