// The decisions of a fight that is computed, not replayed.

#include "base/Check.h"
#include "fight/FightLog.h"
#include "fight/rounds/ActionLines.h"
#include "fight/rounds/GroupFightManager.h"

namespace wuxia {

namespace {

constexpr const char* kTriggerLine = "FightLog: 攻击触发:%d （无触发0暴击1闪避2）";
constexpr const char* kStunLine = "FightLog: 被眩晕方:%d 目标位置:%d 回合数:%d";
constexpr const char* kBuffLine =
    "FightLog: buf影响方:%d 目标位置:%d buf类型:%d 回合数:%d 值:%d 系数:%.5f 立即生效值:%d";

// The placeholders must follow the order of the arguments at the logLine calls. The texts for the
// damage itself, plainHurt and skillHurt, stay null and are therefore not written.
constexpr ActionLines kComputedLines{
    .actor = "FightLog: 攻击方:%d 攻击方位置:%d 总血量:%d 当前血量:%d 元神:%d 攻击方怒气值:%d",
    .turnEffects =
        "FightLog: 行动开始前: 增加血量:%d 减去血量:%d 增加怒气:%d 减去怒气:%d 当前血量:%d 元神:%d 攻击方怒气值:%d",
    .angerBefore = "TraceAnger: 行动开始前双方怒气值: 左方怒气值:%d, 右方怒气值:%d",
    .cannotAct = "FightLog: 不能行动",
    .attackKind = "FightLog: 攻击类型:%d（物攻0绝攻1特殊2组合3）",
    .assistor = "FightLog: 组合攻击协作者:%d",
    .plainTarget = "FightLog: 被攻击者位置:%d 总血量:%d 当前血量:%d 元神:%d",
    .plainTrigger = kTriggerLine,
    .attackAnger = "FightLog: 攻击方增加怒气:%d 被攻击方增加怒气:%d",
    .angerAfter = "TraceAnger: 行动结束后双方怒气值: 左方怒气值:%d, 右方怒气值:%d",
    .damageSkill = "FightLog: 有伤害技能",
    .skillTarget = "FightLog: 伤害目标位置:%d ",
    .skillTrigger = kTriggerLine,
    .stunWithDamage = kStunLine,
    .debuffWithDamage = kBuffLine,
    .buffWithDamage = "FightLog: buf影响方:%d 目标位置:%d buf类型:%d 回合数:%d 值:%d 系数:%.5f",
    .harmlessSkill = "FightLog: 使用无伤害技能",
    .stunAlone = kStunLine,
    .buffAlone = kBuffLine,
};

} // namespace

const ActionLines& GroupFightManager::lines() const
{
    return kComputedLines;
}

void GroupFightManager::chooseAttack(FightDescribed& action)
{
    FighterInfo& actor = actingFighter(action.attacker);
    FightSkillManager& skills = actor.skills;
    // Leaving here keeps the action's kind as it came in and skills.paid untouched, so settle can
    // still give back the anger of an actor who died before acting.
    if (!actor.Check(FighterCheck::CanAct) || GetBeAtkSideInfo().IsAllDead())
        return;
    // In the opening round only fighters with a special skill that goes first do anything; paid
    // skills wait for a later round.
    if (inOpeningRound()) {
        if (skills.IsHaveSpeFirstSkill()) {
            action.kind = AttackKind::Special;
            logLine(m_log, "FightLog: 优先出手侠客使用特殊攻击:%d", action.attacker);
        }
        return;
    }

    // Taking the paid skill also resets it to Plain, so it is used once and cannot be refunded
    // afterwards.
    action.kind = std::exchange(skills.paid, AttackKind::Plain);
    if (action.kind == AttackKind::Combination) {
        // A combination without assistors falls back to a plain attack, which the next test may
        // still turn into a special one.
        action.assistors = GetAtkSideInfo().GetChimaeraAssistor(action.attacker);
        if (action.assistors.empty())
            action.kind = AttackKind::Plain;
    }
    // A special skill replaces plain attacks alone, so a paid skill goes first and the special one
    // is not spent on that turn.
    if (action.kind == AttackKind::Plain && !skills.IsSpeInInter()) {
        action.kind = AttackKind::Special;
        skills.spendSpecial();
    }
}

int GroupFightManager::plainTarget(int actor)
{
    const int line = FightSideInfo::GetLineByPos(actor);
    const AttackReach reach = GetAtkFighterInfo(actor).base.reach;
    // A reach of neither kind is reported and then treated like Near, which takes the front
    // fighter of the line. The result may be kNoSlot, which plainAttack handles.
    check(reach == AttackReach::Near || reach == AttackReach::Far, "fightDst invalide");
    return reach == AttackReach::Far ? GetBeAtkSideInfo().GetBehindByLine(line)
                                     : GetBeAtkSideInfo().GetFrontByLine(line);
}

SlotList GroupFightManager::enemyTargets(TargetRange range, int actor)
{
    // The pick may draw from m_random, which the triggers and stuns share, so changing the order
    // of these calls changes the outcome for the same seed.
    return GetBeAtkSideInfo().GetTarget(range, actor, m_random);
}

SlotList GroupFightManager::ownTargets(TargetRange range, int actor)
{
    return GetAtkSideInfo().GetTarget(range, actor, m_random);
}

SlotList GroupFightManager::stunTargets(TargetRange range, int actor)
{
    const SlotList targets = enemyTargets(range, actor);
    check(!targets.empty(), "targetCount invalide");
    return targets;
}

TriggerState GroupFightManager::GetTriggerState(const FightDescribed& action, int target)
{
    const FightSideInfo& own = GetAtkSideInfo();
    const FightSideInfo& other = GetBeAtkSideInfo();
    const TriggerState trigger = GameFormula::GetTriggerState(
        GameFormula::GetCritProb(own.GetFighterCrit(action.attacker), other.GetFighterTenacity(target)),
        GameFormula::GetDodgeProb(other.GetFighterDodge(target), own.GetFighterHit(action.attacker)), m_random);
    // A stunned fighter cannot dodge. The draw is not repeated, so the dodge becomes a normal hit
    // and never a crit.
    if (trigger != TriggerState::Dodge || !other.fighters[target].Check(FighterCheck::Stunned))
        return trigger;
    logLine(m_log, "FightLog: 眩晕状态下闪避转为无触发:%d", TriggerState::Normal);
    return TriggerState::Normal;
}

bool GroupFightManager::stuns(int /*target*/, int chance)
{
    // The chance alone decides in a computed fight; the target makes no difference.
    return GameFormula::IsVertigo(chance, m_random);
}

void GroupFightManager::settle(FightDescribed& action)
{
    // No attack took place, so only the actor can need a refund.
    if (action.kind == AttackKind::None) {
        refund(GetAtkSide(), action.attacker, action.ownRefunds,
               "FightLog: 攻击方死亡回复怒气: 回复方:%d, 位置:%d, 增加怒气值:%d, 当前怒气值:%d");
        return;
    }
    // Those who got debuffs are looked at too, since poison or burning takes blood at once and can
    // kill without a blow.
    for (int slot : action.hurtSlots().sortedWith(action.buffedSlots(GetBeAtkSide()))) {
        refund(GetBeAtkSide(), slot, action.otherRefunds,
               "FightLog: 被攻击方死亡回复怒气: 回复方:%d, 位置:%d 增加怒气值:%d, 当前怒气值:%d");
    }
}

void GroupFightManager::refund(FightSide side, int slot, std::vector<FightBackAngerData>& refunds, const char* line)
{
    FightSideInfo& info = m_sides[side];
    FighterInfo& fighter = info.fighters[slot];
    // The living keep their paid skill for their own turn.
    if (fighter.alive())
        return;
    // Reset while reading, so a second call for the same fighter no longer finds the skill that
    // was paid for.
    const SkillEffect* unused = fighter.skills.effectFor(std::exchange(fighter.skills.paid, AttackKind::Plain));
    if (!unused || unused->angerCost <= 0)
        return;
    // A fighter who falls with a paid skill of cost 100 gives his side up to that much back; the
    // change that ChangeByAnger returns is what gets recorded.
    refunds.push_back({slot, info.ChangeByAnger(unused->angerCost)});
    logLine(m_log, line, side, slot, refunds.back().change, info.anger);
    traceAnger("TraceAnger: 双方怒气值: 左方怒气值:%d, 右方怒气值:%d");
}

} // namespace wuxia
