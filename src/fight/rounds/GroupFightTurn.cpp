// A fighter's turn around its attack: over-time buffs before it, and the bookkeeping after it.

#include "base/Check.h"
#include "fight/FightLog.h"
#include "fight/rounds/ActionLines.h"
#include "fight/rounds/GroupFightManager.h"

#include <optional>

namespace wuxia {

namespace {

// Pairs a kind of buff with the getter for the attribute it alters, so that runBuffsDown() can
// measure any of them before and after buffs expire.
struct BuffedAttribute {
    BufKind kind;
    int (FightSideInfo::*value)(int slot) const;
};

/// In the order in which their changes are shown.
constexpr std::array<BuffedAttribute, 9> kBuffedAttributes{{
    {BufKind::PhyAttack, &FightSideInfo::GetFighterPhyAttack},
    {BufKind::PhyDF, &FightSideInfo::GetFighterPhyDF},
    {BufKind::Crit, &FightSideInfo::GetFighterCrit},
    {BufKind::Tenacity, &FightSideInfo::GetFighterTenacity},
    {BufKind::Hit, &FightSideInfo::GetFighterHit},
    {BufKind::Dodge, &FightSideInfo::GetFighterDodge},
    {BufKind::UniAttack, &FightSideInfo::GetFighterUniAttack},
    {BufKind::UniDF, &FightSideInfo::GetFighterUniDF},
    {BufKind::FullBlood, &FightSideInfo::GetFighterFullBlood},
}};

} // namespace

void GroupFightManager::Action()
{
    // The row is fixed before anyone acts, so the acted marks set during the loop do not change
    // who takes part.
    const SlotList actors = m_sides[m_atkSide].GetActionFighter();
    check(!actors.empty(), "atkerPoss invalide");
    // The actions keep the storage of their lists from step to step, and those that a step does not need wait aside.
    std::size_t count = 0;
    for (int slot : actors) {
        // Asked before every fighter and not once per step, because in a replay each turn uses up
        // one entry and the record may end in the middle of a row.
        if (!hasDecisions())
            break;
        if (count == m_actions.size())
            m_actions.push_back(spareAction());
        // Taken after the push_back above, which may move the elements and would leave an earlier
        // reference dangling.
        FightDescribed& action = m_actions[count++];
        action.restart(slot);
        takeTurn(action);
    }
    // Trims m_actions to this step's turns. After a step of three actors, a step of one moves two
    // records to the spares.
    while (m_actions.size() > count) {
        m_spareActions.push_back(std::move(m_actions.back()));
        m_actions.pop_back();
    }
}

FightDescribed GroupFightManager::spareAction()
{
    if (m_spareActions.empty())
        return {};
    FightDescribed action = std::move(m_spareActions.back());
    m_spareActions.pop_back();
    return action;
}

// Runs one fighter's turn in a fixed order: over-time buffs, choice of attack, the attack itself,
// settle(), expiry of buffs, summary. Subclasses steer it through the virtual calls, so moving a
// step changes what they see.
void GroupFightManager::takeTurn(FightDescribed& action)
{
    FighterInfo& actor = actingFighter(action.attacker);
    actor.acted = true;
    // Comes before the choice of attack, because these effects may kill the actor or bring the
    // anger that others will use.
    applyTurnEffects(action);

    chooseAttack(action);
    const SkillEffect* skill = actor.skills.effectFor(action.kind);
    // A kind other than Plain needs a skill effect. Without one the turn becomes None, and neither
    // attack branch below runs.
    if (action.kind != AttackKind::None && !check(skill || action.kind == AttackKind::Plain, "srcAction invalide"))
        action.kind = AttackKind::None;
    logLine(m_log, action.kind == AttackKind::None ? lines().cannotAct : lines().attackKind, action.kind);
    for (int assistor : action.assistors) {
        actingFighter(assistor).assisted = true;
        logLine(m_log, lines().assistor, assistor);
    }

    if (skill)
        FillUniFightDescribed(action, *skill);
    else if (action.kind == AttackKind::Plain)
        plainAttack(action);
    // Filled in once the whole attack is done, so several blows on one target all show its final
    // state. It also precedes settle(), so in a replay these are the computed values and not the
    // recorded blood.
    for (FightHurtData& blow : action.hurts) {
        if (!blow.dodged())
            blow.after = vitals(GetBeAtkSide(), blow.target);
    }

    settle(action);
    runBuffsDown(action);
    listTouched(action);
}

void GroupFightManager::applyTurnEffects(FightDescribed& action)
{
    const int slot = action.attacker;
    FightSideInfo& own = m_sides[m_atkSide];
    const FighterInfo& actor = own.fighters[slot];
    const int fullBlood = own.GetFighterFullBlood(slot);
    logLine(m_log, lines().actor, m_atkSide, slot, fullBlood, actor.blood, actor.meta.GetMetaRemain(), own.anger);

    // Zero effects are not listed, but the value is passed on either way.
    const auto note = [&](BufKind kind, int value) {
        if (value != 0)
            action.turnEffects.push_back({kind, value});
        return value;
    };
    // Shares are taken of the full blood: a value of 50 with a scale of 0.1 heals 150 of 1000. The
    // anger effects below use a base of 0, so for them only the value counts.
    const int healed = note(BufKind::Blood, actor.bufs.GetMaxAddBufValue(BufKind::Blood, fullBlood));
    const int drained = note(BufKind::Blood, actor.bufs.GetMaxSubBufValue(BufKind::Blood, fullBlood));
    const int roused = note(BufKind::Anger, actor.bufs.GetMaxAddBufValue(BufKind::Anger, 0));
    const int calmed = note(BufKind::Anger, actor.bufs.GetMaxSubBufValue(BufKind::Anger, 0));
    // Gain and loss go in as one net change: 150 healed and -50 drained become +100. A fighter low
    // on blood is thus not killed by the drain before the healing counts.
    own.ChangeByBlood(slot, healed + drained);
    // Must stay ahead of action.before, so that a replay's correction of the blood is part of the
    // recorded state.
    afterTurnBlood(slot);
    action.turnAnger = own.ChangeByAnger(roused + calmed);
    action.before = vitals(m_atkSide, slot);

    logLine(m_log, lines().turnEffects, healed, drained, roused, calmed, actor.blood, actor.meta.GetMetaRemain(),
            own.anger);
    traceAnger(lines().angerBefore);
}

void GroupFightManager::runBuffsDown(FightDescribed& action)
{
    const int slot = action.attacker;
    FightSideInfo& own = m_sides[m_atkSide];
    FighterInfo& actor = own.fighters[slot];
    // A dead actor keeps its buffs as they are, and all its vitals but the full blood stay at
    // their defaults.
    if (!actor.alive()) {
        action.after = {.fullBlood = own.GetFighterFullBlood(slot)};
        return;
    }

    // An attribute changes only when a buff of its kind goes, and on most turns none does.
    const BufKinds going = actor.bufs.runningOut();
    if (going.empty()) {
        // Even when nothing expires, the remaining rounds have to be counted down.
        actor.bufs.DecresseEffRound();
    } else {
        std::array<std::optional<int>, kBuffedAttributes.size()> before;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Measured while the expiring buffs still count. Slots left empty mark the attributes
            // that need no second look.
            if (going.contains(kBuffedAttributes[i].kind))
                before[i] = (own.*kBuffedAttributes[i].value)(slot);
        }
        actor.bufs.DecresseEffRound();
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!before[i])
                continue;
            // The change is new minus old: an attack falling from 1200 to 1000 is listed as -200,
            // and a lost debuff gives a positive number. If a buff of 100 goes while one of 200
            // stays, the difference is 0 and nothing is listed.
            if (const int change = (own.*kBuffedAttributes[i].value)(slot) - *before[i])
                action.expiredBufs.push_back({kBuffedAttributes[i].kind, change});
        }
    }
    // Follows the expiry, since losing a FullBlood buff changes the full blood against which the
    // blood is held.
    own.BloodCorrect(slot);
    action.after = vitals(m_atkSide, slot);
}

// Lists each fighter that was hurt or buffed, with its state at the end of the turn. It runs last
// because it reads the blood after settle() and the expiry of buffs.
void GroupFightManager::listTouched(FightDescribed& action)
{
    logLine(m_log, "FightLog: 该回合影响统计->->->->->->->->->->");
    for (FightSide side : kBothSides) {
        const bool defending = side != m_atkSide;
        // Blows name slots of the defending side. The same number on the attacking side is another
        // fighter, hence the empty list there.
        const SlotList hurt = defending ? action.hurtSlots() : SlotList{};
        const SlotList buffed = action.buffedSlots(side);
        for (int slot : hurt.sortedWith(buffed)) {
            // Blow data is looked up only for slots in hurt; a fighter that was merely buffed
            // counts as Normal.
            const auto trigger = hurt.contains(slot) ? action.GetFightDstData(slot)->trigger : TriggerState::Normal;
            // Done before the entry is written, so that the listed meta already includes the
            // correction. A dodger is left out.
            if (trigger != TriggerState::Dodge)
                m_sides[side].MetaCorrect(slot);

            const FighterInfo& fighter = m_sides[side].fighters[slot];
            // Only defenders can be marked as stunned, and both side and position must match,
            // because action.bufs holds buffs for either side.
            const bool stunned = defending && std::ranges::any_of(action.bufs, [&](const FightBufData& buf) {
                                     return buf.kind == BufKind::Stun && buf.side == side && buf.position == slot;
                                 });
            action.touched.push_back({side, fighter.skills.characterId, slot, fighter.blood,
                                      fighter.meta.GetMetaRemain(), trigger == TriggerState::Dodge,
                                      trigger == TriggerState::Crit, stunned});
            if (m_log) { // which alone needs the full blood
                logLine(m_log, "FightLog: 影响方:%d 位置:%d 总血量:%d 当前血量:%d 元神:%d ", side, slot,
                        m_sides[side].GetFighterFullBlood(slot), fighter.blood, fighter.meta.GetMetaRemain());
            }
        }
    }
    logLine(m_log, "FightLog: 该回合统计结束<-<-<-<-<-<-<-<-<-<-");
}

} // namespace wuxia
