// What plain attacks and skills do: damage, anger, stuns and buffs.

#include "base/Check.h"
#include "config/CombatTables.h"
#include "config/HeroTables.h"
#include "fight/FightLog.h"
#include "fight/rounds/ActionLines.h"
#include "fight/rounds/GroupFightManager.h"

namespace wuxia {

namespace {

// Rates and scales are given in ten-thousandths: 2500 means a quarter.
constexpr float kWhole = 10000;

/// The values of BuffSlot::side.
constexpr int kOnOwnSide = 1;
constexpr int kOnEnemy = 2;

// A slot of kind 0 is unused, whatever its other values say.
bool isFor(const BuffSlot& slot, int side)
{
    return slot.kind != 0 && slot.side == side;
}

/// How far a new full-blood buff goes beyond the strongest one of its sign that the fighter has.
int fullBloodGain(const FightBuf& buf, const FightBufManager& held, int base)
{
    // With 300 held, a new buff of 500 gains 200 and one of 200 gains nothing. For a reduction the
    // same holds with the signs turned, so the result is never above zero.
    if (buf.value > 0 || buf.scale > 0)
        return std::max(0, buf.amount(base) - held.GetMaxAddBufValue(BufKind::FullBlood, base));
    return std::min(0, buf.amount(base) - held.GetMaxSubBufValue(BufKind::FullBlood, base));
}

} // namespace

void GroupFightManager::plainAttack(FightDescribed& action)
{
    const int target = plainTarget(action.attacker);
    // Without a target the action ends here, with no blow and no anger for either side.
    if (!check(target != kNoSlot, "fightDst invalide"))
        return;
    if (m_log) { // which alone needs the full blood
        const FighterInfo& victim = GetBeAtkFighterInfo(target);
        logLine(m_log, lines().plainTarget, target, GetBeAtkSideInfo().GetFighterFullBlood(target), victim.blood,
                victim.meta.GetMetaRemain());
    }

    // Drawn once, before the damage, because the same result decides the damage, the recorded blow
    // and the anger.
    const TriggerState trigger = GetTriggerState(action, target);
    logLine(m_log, lines().plainTrigger, trigger);
    const bool dodged = trigger == TriggerState::Dodge;
    // A dodge still lands as a blow of zero, so the hurts list has an entry for it, which the
    // lines below read.
    landBlow(action, target, trigger,
             dodged ? 0 : GetPhyHitBlood(action.attacker, target, trigger == TriggerState::Crit));
    logLine(m_log, lines().plainHurt, action.hurts.back().hurt);
    gainAttackAnger(action, action.hurts.back());
}

void GroupFightManager::gainAttackAnger(FightDescribed& action, const FightHurtData& blow)
{
    const auto& careers = m_tables.get<ProfessInfoConfig>();
    const auto* attacker = careers.GetProfessInfoConfigData(GetAtkFighterInfo(action.attacker).base.career);
    const auto* target = careers.GetProfessInfoConfigData(GetBeAtkFighterInfo(blow.target).base.career);
    // The rows count from one and the trigger states from zero.
    const auto* gain = m_tables.get<AtkAngerConf>().GetAtkAngerConfData(static_cast<int>(blow.trigger) + 1);
    if (!check(attacker && target && gain, "the anger of a plain attack lacks a row"))
        return;

    const int forHitting = blow.trigger == TriggerState::Crit ? attacker->Crit_Anger : attacker->Nor_Anger;
    // The row's own share is given in any case, the career's share for hitting just when the blow
    // lands. With a Self of 10 and a Nor_Anger of 5, a normal hit asks for 15 and a dodged one for
    // 10.
    const int own = gain->Self + (blow.dodged() ? 0 : forHitting);
    const int other = gain->Other + (blow.dodged() ? target->Dodge_Anger : target->Atkd_Anger);
    // What is recorded is the change that ChangeByAnger returns, not the amount asked for. It is
    // assigned, while AddBuf adds to otherAnger, so an anger debuff applied earlier in the same
    // action would be lost.
    action.attackAnger = m_sides[GetAtkSide()].ChangeByAnger(own);
    action.otherAnger = m_sides[GetBeAtkSide()].ChangeByAnger(other);
    logLine(m_log, lines().attackAnger, action.attackAnger, action.otherAnger);
    traceAnger(lines().angerAfter);
}

void GroupFightManager::landBlow(FightDescribed& action, int target, TriggerState trigger, int hurt)
{
    FightHurtData blow{.target = target, .trigger = trigger, .hurt = hurt};
    if (!blow.dodged()) {
        // The factor counts for blows against the boss and not for those it deals. The fraction is
        // cut off: 101 at a factor of 1.5 becomes 151.
        if (m_rules.worldBoss && GetBeAtkSide() == FightSide::Right)
            blow.hurt = static_cast<int>(static_cast<float>(hurt) * m_rules.hurtFactor);
        check(trigger != TriggerState::Crit || blow.hurt != 0, "a crit did no damage");
        // This just marks the blow for the description; the damage was already adjusted for the
        // careers by restrainedInjury.
        blow.restrained = GameFormula::IsCareerRestrainInjury(m_tables, GetAtkFighterInfo(action.attacker).base.career,
                                                              GetBeAtkFighterInfo(target).base.career);
    }
    m_sides[GetBeAtkSide()].ChangeByBlood(target, -blow.hurt);
    action.hurts.push_back(blow);
}

// Keeps a blow that lands at one point or more, however strong the defence or unfavourable the
// careers. The boss factor comes later, in landBlow.
int GroupFightManager::restrainedInjury(int injury, int actor, int target) const
{
    return std::max(1, GameFormula::GetCareerRestrainInjury(m_tables, injury, GetAtkFighterInfo(actor).base.career,
                                                            GetBeAtkFighterInfo(target).base.career));
}

int GroupFightManager::GetPhyHitBlood(int actor, int target, bool crit) const
{
    const int attack = GetAtkSideInfo().GetFighterPhyAttack(actor);
    const int defence = GetBeAtkSideInfo().GetFighterPhyDF(target);
    // Positive when the attacker has the higher level.
    const int levelDiff = GetAtkFighterInfo(actor).base.level - GetBeAtkFighterInfo(target).base.level;
    const int injury = GameFormula::GetPhyInjury(m_tables, attack, defence, levelDiff, m_rules.pve);
    // The crit is worked out first and the careers adjust its result, as in GetUniHitBlood.
    const int hurt = restrainedInjury(crit ? GameFormula::GetPhyCritInjury(injury) : injury, actor, target);
    logLine(m_log, "FightLog: 普通攻击伤害量: 物攻:%d,物防:%d,物理伤害:%d", attack, defence, hurt);
    return hurt;
}

int GroupFightManager::GetUniHitBlood(int actor, const SkillEffect& skill, int target, bool crit) const
{
    const auto share = [](int value, int rate) {
        return static_cast<float>(value) * static_cast<float>(rate) / kWhole;
    };
    const int phyAttack = GetAtkSideInfo().GetFighterPhyAttack(actor);
    const int uniAttack = GetAtkSideInfo().GetFighterUniAttack(actor);
    // The fraction is dropped once, after adding up. A base of 200, 1000 physical attack at a rate
    // of 5000 and 800 unique attack at 2500 give 200 + 500 + 200 = 900.
    const auto attack = static_cast<int>(static_cast<float>(skill.baseDamage) + share(phyAttack, skill.phyRate) +
                                         share(uniAttack, skill.uniRate));
    // The unique defence stands against the whole attack, including the part that comes from the
    // physical attack.
    const int defence = GetBeAtkSideInfo().GetFighterUniDF(target);
    const int levelDiff = GetAtkFighterInfo(actor).base.level - GetBeAtkFighterInfo(target).base.level;
    const int injury = GameFormula::GetUniInjury(m_tables, attack, defence, levelDiff, m_rules.pve);
    const int hurt = restrainedInjury(crit ? GameFormula::GetUniCritInjury(injury) : injury, actor, target);
    logLine(m_log, "FihgtLog: 技能伤害公式: 基础值:%d,物攻系数:%d,绝攻系数:%d", skill.baseDamage, skill.phyRate,
            skill.uniRate);
    logLine(m_log, "FightLog: 绝招攻击伤害量: 绝攻:%d,物攻:%d,绝防:%d,绝招伤害:%d", uniAttack, phyAttack, defence,
            hurt);
    return hurt;
}

void GroupFightManager::FillUniFightDescribed(FightDescribed& action, const SkillEffect& skill)
{
    logLine(m_log, skill.damageRange != 0 ? lines().damageSkill : lines().harmlessSkill);
    // The damage range decides first: a skill that has one never uses its stunRange, and its stun
    // is tried on those it strikes. The empty list then tells castBuffs that no enemies are left
    // to serve, while buffs for the own side are still cast.
    if (skill.damageRange != 0) {
        strikeWithSkill(action, skill);
        // Those who were struck have their debuffs already.
        castBuffs(action, skill, SlotList{});
    } else if (skill.stunRange != 0) {
        castBuffs(action, skill, debuffedWith(stunWithSkill(action, skill)));
    } else {
        // Nothing has picked enemies yet, so castBuffs chooses them by the range of the first
        // enemy slot.
        castBuffs(action, skill, std::nullopt);
    }
}

void GroupFightManager::strikeWithSkill(FightDescribed& action, const SkillEffect& skill)
{
    const SlotList targets = enemyTargets(TargetRange{skill.damageRange}, action.attacker);
    // An empty list is reported but does not stop the skill: the loop does nothing and the own
    // side's buffs still follow.
    check(!targets.empty(), "targetCount invalide");
    for (int target : targets) {
        logLine(m_log, lines().skillTarget, target);
        const TriggerState trigger = GetTriggerState(action, target);
        logLine(m_log, lines().skillTrigger, trigger);
        // Each target draws its own trigger. One that dodges gets a blow of zero and is spared the
        // stun and the debuffs as well.
        if (trigger == TriggerState::Dodge) {
            landBlow(action, target, trigger, 0);
            continue;
        }

        landBlow(action, target, trigger,
                 GetUniHitBlood(action.attacker, skill, target, trigger == TriggerState::Crit));
        logLine(m_log, lines().skillHurt, action.hurts.back().hurt);
        tryStun(action, skill, target, lines().stunWithDamage);
        // The debuffs go to whoever was struck, so the range of these slots plays no part here.
        for (const BuffSlot& slot : skill.buffs) {
            if (isFor(slot, kOnEnemy))
                applySlot(action, slot, GetBeAtkSide(), target, lines().debuffWithDamage);
        }
    }
}

SlotList GroupFightManager::stunWithSkill(FightDescribed& action, const SkillEffect& skill)
{
    SlotList stunned;
    for (int target : stunTargets(TargetRange{skill.stunRange}, action.attacker)) {
        if (tryStun(action, skill, target, lines().stunAlone))
            stunned.add(target);
    }
    return stunned;
}

void GroupFightManager::castBuffs(FightDescribed& action, const SkillEffect& skill, std::optional<SlotList> enemies)
{
    // On each side the first slot picks the targets for all of them.
    std::optional<SlotList> friends;
    const char* line = skill.damageRange != 0 ? lines().buffWithDamage : lines().buffAlone;
    for (const BuffSlot& slot : skill.buffs) {
        // With ranges 1 and 3 in two slots for the own side, both buffs go to the fighters picked
        // for range 1. Picking once also keeps the buffs of one skill together where the pick is
        // random.
        if (isFor(slot, kOnOwnSide)) {
            if (!friends)
                friends = ownTargets(TargetRange{slot.range}, action.attacker);
            for (int target : *friends)
                applySlot(action, slot, GetAtkSide(), target, line);
        } else if (isFor(slot, kOnEnemy)) {
            // A list handed in by the caller is kept even if it is empty; just a missing one is
            // filled here.
            if (!enemies)
                enemies = enemyTargets(TargetRange{slot.range}, action.attacker);
            for (int target : *enemies)
                applySlot(action, slot, GetBeAtkSide(), target, line);
        }
    }
}

bool GroupFightManager::tryStun(FightDescribed& action, const SkillEffect& skill, int target, const char* line)
{
    if (!stuns(target, skill.stunChance))
        return false;
    AddBuf(action, {GetBeAtkSide(), target, BufKind::Stun, skill.stunRounds});
    logLine(m_log, line, GetBeAtkSide(), target, skill.stunRounds);
    return true;
}

void GroupFightManager::applySlot(FightDescribed& action, const BuffSlot& slot, FightSide side, int target,
                                  const char* line)
{
    // Buffs that the boss's side casts on itself pass, because that side is then the attacking
    // one.
    if (m_rules.worldBoss && side == FightSide::Right && side != m_atkSide)
        return;
    AddBuf(action, {side, target, BufKind{slot.kind}, slot.rounds, slot.value, static_cast<float>(slot.scale)});
    // AddBuf appends exactly one entry per call, so the last one is this buff with its immediate
    // effect filled in.
    const FightBufData& given = action.bufs.back();
    logLine(m_log, line, side, target, given.kind, given.rounds, given.value, given.scale, given.immediate);
}

void GroupFightManager::AddBuf(FightDescribed& action, FightBufData data)
{
    const int slot = data.position;
    const bool friendly = data.side == m_atkSide;
    FightSideInfo& side = m_sides[data.side];
    FightBufManager& held = side.fighters[slot].bufs;
    // The tables give amounts without regard to the side, and the sign is set here: on an enemy a
    // value of 300 is held as -300 and a scale of 1500 as -0.15. The actor's buff on itself is
    // marked as just added.
    FightBuf buf{.kind = data.kind,
                 .value = friendly ? data.value : -data.value,
                 .scale = (friendly ? data.scale : -data.scale) / kWhole,
                 .rounds = data.rounds,
                 .justAdded = friendly && slot == action.attacker};

    switch (buf.kind) {
    // Has to be worked out before the buff is held, or it would be compared with itself and gain
    // nothing.
    case BufKind::FullBlood: data.immediate = fullBloodGain(buf, held, side.GetFighterFullBloodBase(slot)); break;
    case BufKind::Blood:
    case BufKind::Poison:
    case BufKind::Burn:
        // The effect of the first round happens right now, so that round is used up: a buff of
        // three rounds is held for two, and one of a single round is not held at all.
        --buf.rounds;
        data.immediate = buf.amount(side.GetFighterFullBlood(slot));
        side.ChangeByBlood(slot, data.immediate);
        break;
    case BufKind::Anger: {
        --buf.rounds;
        data.immediate = buf.value;
        // Anger belongs to the whole side, not to the fighter who gets the buff. The sums use +=,
        // since one action may bring several such buffs.
        const int change = side.ChangeByAnger(buf.value);
        (friendly ? action.skillAnger : action.otherAnger) += change;
        logLine(m_log, "FightLog: buff影响怒气: 影响方:%d, 怒气值:%d, 增加怒气值:%d 当前怒气值:%d", data.side,
                buf.value, change, side.anger);
        break;
    }
    case BufKind::Stun: break;
    default: data.immediate = 1;
    }

    // A larger full blood also brings its gain as blood; a reduction passes zero here, so its
    // negative amount is not taken off as damage.
    if (buf.rounds > 0) {
        held.AddBuf(buf);
        if (buf.kind == BufKind::FullBlood)
            side.ChangeByBlood(slot, std::max(0, data.immediate));
    }
    // Taken last, so that the description shows the fighter with this buff's effect included.
    // Value and scale stay in it as they were given, without the sign used for the held buff.
    data.after = vitals(data.side, slot);
    action.bufs.push_back(data);
}

} // namespace wuxia
