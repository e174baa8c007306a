/*
 * Runs a fight as a chain of FightNext() steps: settle whose turn it is, close the round if both
 * sides are done, let a row act through Action(), then look for a winner. m_atkSide carries the
 * turn from one step to the next, while m_newFight and m_firstRoundPending hold back automatic
 * skills and the round count until an opening round is over. Anger is the shared purse of a side,
 * so the order in which skills are considered decides who gets to pay.
 */
#include "fight/rounds/GroupFightManager.h"

#include "base/Check.h"
#include "config/CombatTables.h"
#include "fight/FightLog.h"

namespace wuxia {

namespace {

// Row of AtkAngerConf whose Self value is offered to both sides when a round ends.
constexpr int kRoundAngerRow = 4;

} // namespace

// The tables are kept by reference and must outlive the manager. The default turn fields equal
// what SetFirstAtkSide(FightSide::Left) would set.
GroupFightManager::GroupFightManager(const ConfigTables& tables, PerSide<FightSideInfo> sides, FightRules rules,
                                     Random random, FightObservers observers)
    : m_tables(tables), m_sides(std::move(sides)), m_rules(rules), m_random(random), m_listener(observers.listener),
      m_log(observers.log)
{}

void GroupFightManager::SetFirstAtkSide(FightSide side)
{
    // With Left given, m_atkSide becomes Right. The first FightNext() then finds Left unfinished
    // and hands it the turn.
    m_firstAtkSide = side;
    // A step begins by passing the turn over.
    m_atkSide = opposite(side);
}

void GroupFightManager::ResetForNextFight(FightSideInfo enemies)
{
    m_sides.left.ResetForNextFight();
    m_sides.right = std::move(enemies);
    m_actions.clear();
    m_roundAnger = {};
    m_winner = FightSide::None;
    m_round = 1;
    m_firstRoundPending = m_newFight = true;
    // A side chosen for the previous wave is dropped here, so another opener has to be set again
    // after each reset.
    SetFirstAtkSide(FightSide::Left);
    if (m_listener) {
        for (int slot : m_sides.left.GetAll())
            m_listener->SetShowReadyForSpeSkill(FightSide::Left, slot);
    }
}

bool GroupFightManager::IsValid() const
{
    return m_sides.left.kind() != CharacterKind::None && m_sides.right.kind() != CharacterKind::None;
}

bool GroupFightManager::IsHaveFirstRound() const
{
    const auto opens = [](const FighterInfo& fighter) { return fighter.skills.IsHaveSpeFirstSkill(); };
    return std::ranges::any_of(m_sides.left.fighters, opens) || std::ranges::any_of(m_sides.right.fighters, opens);
}

bool GroupFightManager::IsFightDstBeHit(int slot) const
{
    return std::ranges::any_of(m_actions, [&](const FightDescribed& action) { return action.hits(slot); });
}

void GroupFightManager::FightNext()
{
    if (!check(!ended(), "fight end"))
        return;
    check(IsValid(), "fight end");

    m_roundAnger = {};
    // The turn passes only to a side that still has someone to act. With three rows on the left
    // and one on the right, the steps run left, right, left, left, and the next one starts a new
    // round.
    if (!GetBeAtkSideInfo().IsFinish())
        m_atkSide = GetBeAtkSide();
    else if (GetAtkSideInfo().IsFinish())
        finishRound();

    // This comes after finishRound(), which may just have closed the opening round. The first
    // regular step of a wave therefore chooses skills here, and later rounds do so in NextRound().
    if (m_newFight && !inOpeningRound()) {
        m_newFight = false;
        CheckAutoSkill(GetAtkSide());
        CheckAutoSkill(GetBeAtkSide());
    }
    Action();
    decideWinner();
}

void GroupFightManager::finishRound()
{
    const AtkAngerConfData* gain = m_tables.get<AtkAngerConf>().GetAtkAngerConfData(kRoundAngerRow);
    check(gain, "no anger row %d", kRoundAngerRow);
    for (FightSide side : kBothSides) {
        // Both sides get their anger before NextRound(), so that automatic skills can already
        // spend it.
        m_roundAnger[side] = m_sides[side].ChangeByAnger(gain ? gain->Self : 0);
        m_sides[side].ClearHasActionSign();
    }
    // Must be asked before m_firstRoundPending is cleared below. An opening round leaves m_round
    // at 1 and advances no skill intervals.
    if (!inOpeningRound()) {
        ++m_round;
        NextRound(GetAtkSide());
        NextRound(GetBeAtkSide());
    }
    m_firstRoundPending = false;
    traceAnger("TraceAnger: 回合结束双方怒气值: 左方怒气值:%d, 右方怒气值:%d");
    // Set directly, without the opposite() of SetFirstAtkSide(), because the handover in
    // FightNext() is already behind us and Action() follows in this same step.
    m_atkSide = m_firstAtkSide;
}

void GroupFightManager::NextRound(FightSide side)
{
    CheckAutoSkill(side);
    CheckSpeSkill(side);
}

void GroupFightManager::CheckSpeSkill(FightSide side)
{
    for (int slot : m_sides[side].GetAll()) {
        FightSkillManager& skills = m_sides[side].fighters[slot].skills;
        // The interval advances first, so a special skill whose wait ends with this round is ready
        // at once.
        skills.passRound();
        if (skills.IsSpeInInter())
            continue;
        skills.specialReady = true;
        if (m_listener)
            m_listener->SetShowReadyForSpeSkill(side, slot);
    }
}

void GroupFightManager::CheckAutoSkill(FightSide side)
{
    const FightSideInfo& info = m_sides[side];
    if (!info.autoSkill)
        return;

    SlotList candidates;
    for (int slot : info.GetAll()) {
        const FighterInfo& fighter = info.fighters[slot];
        // Whoever has already paid for a skill is left out, so nobody pays twice before attacking.
        if (fighter.Check(FighterCheck::CanAct) && fighter.skills.IsSkillValide() &&
            fighter.skills.paid == AttackKind::Plain && !fighter.skills.IsInInter())
            candidates.add(slot);
    }
    // Lower numbers choose first. Since info refers to the live side, every payment in
    // considerSkill() lowers what later candidates can afford. Those at kPriorityByChance come
    // last, and one that cannot pay does not stop the others.
    for (int priority = 0; priority <= kPriorityByChance; ++priority) {
        for (int slot : candidates) {
            if (info.fighters[slot].skills.priority != priority)
                continue;
            if (info.affordableAttack(slot) != AttackKind::Plain)
                considerSkill(side, slot);
            else if (priority < kPriorityByChance)
                return; // The side saves up for the skill that the player ranked first.
        }
    }
}

void GroupFightManager::considerSkill(FightSide side, int slot)
{
    const FightSideInfo& info = m_sides[side];
    const FightSkillManager& skills = info.fighters[slot].skills;
    const AttackKind attack = info.affordableAttack(slot);
    // A refused heal costs nothing, and the loop in CheckAutoSkill() goes on to the next
    // candidate.
    if (skills.IsAddBloodSkill(attack) &&
        !info.IsRangeCharacterLowBlood(skills.GetAddBloodRange(attack), slot, m_random))
        return;
    if (skills.priority == kPriorityByChance && attack == AttackKind::Unique &&
        !skills.RandAutoSkill(info.anger, m_random))
        return;

    const int paid = UseSkill(side, slot);
    if (!m_listener)
        return;
    m_listener->SetShowReadyForSkill(side, slot);
    // Only the left side's anger is reported, as a negative change: a payment of 40 arrives as
    // -40.
    if (side == FightSide::Left)
        m_listener->ChangeAngerValue(-paid);
}

int GroupFightManager::UseSkill(FightSide side, int slot)
{
    FightSideInfo& info = m_sides[side];
    const int paid = info.UseSkill(slot);
    // The anger has already been taken, so the earlier amount is rebuilt: 30 left after paying 70
    // is logged as 100.
    logLine(m_log, "FightLog: 使用技能方:%d 位置:%d 使用前怒气:%d 消耗怒气:%d 当前怒气:%d", side, slot,
            info.anger + paid, paid, info.anger);
    traceAnger("TraceAnger: 双方怒气值: 左方怒气值:%d, 右方怒气值:%d");
    return paid;
}

void GroupFightManager::decideWinner()
{
    // Asked first, so if both sides are dead the side that just acted wins.
    if (GetBeAtkSideInfo().IsAllDead())
        m_winner = GetAtkSide();
    else if (GetAtkSideInfo().IsAllDead())
        m_winner = GetBeAtkSide();
    else if (!hasDecisions() || (m_round == kLastRound && m_sides.left.IsFinish() && m_sides.right.IsFinish()))
        m_winner = winnerOnTime();
}

FighterVitals GroupFightManager::vitals(FightSide side, int slot) const
{
    const FighterInfo& fighter = m_sides[side].fighters[slot];
    return {m_sides[side].GetFighterFullBlood(slot), fighter.blood, fighter.meta.GetMetaPercent()};
}

// The line needs exactly two integer placeholders, left side first.
void GroupFightManager::traceAnger(const char* line) const
{
    logLine(m_log, line, m_sides.left.anger, m_sides.right.anger);
}

} // namespace wuxia
