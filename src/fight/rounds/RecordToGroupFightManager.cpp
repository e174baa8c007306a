/*
 * Answers the decisions of the fight pipeline from a record instead of dice. entry() is the record
 * of the current turn: afterTurnBlood(), chooseAttack() and the target and trigger queries all
 * read it, until settle() writes its blood values and moves m_next on. Each turn must therefore
 * reach settle() exactly once, or later turns would read the wrong entry. The blood computed in
 * between serves the damage numbers and is replaced wherever the record has a value.
 */
#include "fight/rounds/RecordToGroupFightManager.h"

#include "base/Log.h"
#include "fight/rounds/ActionLines.h"

namespace wuxia {

namespace {

// The placeholders must keep the order of the arguments at the logLine() calls: .actor, for
// instance, gets side, slot, full blood, blood, meta and anger.
constexpr ActionLines kReplayLines{
    .actor = " atkSide:%d atkPos:%d fullBlood:%d blood:%d meta:%d anger:%d",
    .turnEffects = "  addBlood:%d subBlood:%d addAnger:%d subAnger:%d blood:%d meta:%d anger:%d",
    .attackKind = "  atkAction:%d",
    .assistor = "  assistor:%d",
    .plainTarget = "   pyAtk dst:%d fullBlood:%d blood:%d meta:%d",
    .plainTrigger = "   triggerState:%d",
    .plainHurt = "   hitBlood:%d",
    .attackAnger = "   atkSide addAnger:%d beAtkSide addAnger:%d",
    .damageSkill = "has atk",
    .skillTarget = "    dst:%d ",
    .skillTrigger = "    triggerState:%d",
    .skillHurt = "    hitBlood:%d",
    .stunWithDamage = "    vertigo side:%d dst:%d round:%d",
    .debuffWithDamage = "   buf side:%d dst:%d type:%d roundCount:%d value:%d scale:%.5f effectValue:%d",
    .buffWithDamage = "    buf side:%d pos:%d type:%d round:%d value:%d scale:%.5f",
    .harmlessSkill = "no atk",
    .stunAlone = "  vertigo side:%d dst:%d round%d",
    .buffAlone = "    buf side:%d dst:%d type:%d roundCount:%d value:%d scale:%.5f effectValue:%d",
};

} // namespace

RecordToGroupFightManager::RecordToGroupFightManager(const ConfigTables& tables, PerSide<FightSideInfo> sides,
                                                     FightRules rules, FightReplay replay, FightObservers observers)
    : GroupFightManager(tables, std::move(sides), rules, Random{}, observers), m_replay(std::move(replay))
{}

const ActionLines& RecordToGroupFightManager::lines() const
{
    return kReplayLines;
}

void RecordToGroupFightManager::afterTurnBlood(int actor)
{
    // The record only has the blood after the turn, which tells whether the actor lived to take it.
    int& blood = actingFighter(actor).blood;
    // A missing value counts as 0, so the actor is dead. If the record has 300 but the computed
    // blood is 0, the actor gets 1 to stay alive for its turn, and settle() later writes the 300.
    // Otherwise the computed blood stands.
    if (entry().blood[GetAtkSide()][actor].value_or(0) == 0)
        blood = 0;
    else if (blood == 0)
        blood = 1;
}

void RecordToGroupFightManager::chooseAttack(FightDescribed& action)
{
    // Leaves the action as restart() prepared it.
    if (entry().attack == msg::AttackCode::None)
        return;
    debugLog("side: %d %d pos: %d %d", GetAtkSide(), entry().side, action.attacker, entry().position);

    switch (entry().attack) {
    case msg::AttackCode::Unique: action.kind = AttackKind::Unique; break;
    case msg::AttackCode::Special:
        action.kind = AttackKind::Special;
        // Specials of the opening round are not charged to the fighter, so its regular special
        // stays unspent.
        if (!inOpeningRound())
            actingFighter(action.attacker).skills.spendSpecial();
        break;
    case msg::AttackCode::Combination:
        // The record supplies only the code; the assistors are worked out from the current side.
        // If there are none, the attack is played as a plain one.
        action.assistors = GetAtkSideInfo().GetChimaeraAssistor(action.attacker);
        action.kind = action.assistors.empty() ? AttackKind::Plain : AttackKind::Combination;
        break;
    default: action.kind = AttackKind::Plain;
    }
}

TriggerState RecordToGroupFightManager::GetTriggerState(const FightDescribed& action, int target)
{
    const FightAiRecordEnemyData& enemy = enemyAt(target);
    // With both marks set, a plain attack misses and a skill lands.
    if (enemy.dodged && (action.kind == AttackKind::Plain || !enemy.crit))
        return TriggerState::Dodge;
    // A skill with both marks ends up here and counts as a crit.
    return enemy.crit ? TriggerState::Crit : TriggerState::Normal;
}

void RecordToGroupFightManager::settle(FightDescribed& /*action*/)
{
    for (FightSide side : kBothSides) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // A slot without a recorded value keeps its computed blood.
            if (const std::optional<int>& recorded = entry().blood[side][slot])
                sideInfo(side).fighters[slot].blood = *recorded;
        }
    }
    // Last, because entry() changes with it and may then lie past the end. Nothing later in the
    // turn may read the record, and Action() asks hasDecisions() before the next one.
    ++m_next;
}

SlotList RecordToGroupFightManager::recordedEnemies() const
{
    SlotList slots;
    for (const FightAiRecordEnemyData& enemy : entry().enemies)
        slots.add(enemy.position);
    return slots;
}

const FightAiRecordEnemyData& RecordToGroupFightManager::enemyAt(int slot) const
{
    // If a position is listed twice, the first entry answers.
    return *std::ranges::find(entry().enemies, slot, &FightAiRecordEnemyData::position);
}

} // namespace wuxia
