/*
 * Holds a fighter's identity and its two skills, and decides when each may be used. One of the
 * three Init methods resets everything and looks up the skill rows; after that passRound() must be
 * called once a round, since both waiting times are counted by it. The unique skill rests after
 * UseSkill(), while the special one charges up and starts over in spendSpecial(). The other
 * methods read an attack's effect, healing range or animation from the rows found at the start.
 */
#include "fight/sides/FightSkillManager.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/HeroTables.h"
#include "fight/sides/FightBufManager.h"

#include <algorithm>

namespace wuxia {

namespace {

constexpr int kFirstSpecialGrade = 3;
constexpr int kTopGrade = 5;
constexpr int kSpecialRechargeRounds = 3;
constexpr int kAngerBand = 25;

FightSkill findSkill(const ConfigTables& tables, SkillAtLevel skill)
{
    // Id 0 means no skill, and leaves both pointers null.
    if (skill.id == 0)
        return {};
    return {tables.get<UniConfig>().GetUniConfigData(skill.id),
            tables.get<UniEffectConfig>().GetUniEffectConfigData(skill.id, skill.level)};
}

bool strikesAll(const FightSkill& skill)
{
    return TargetRange{skill.effect->effect.damageRange} == TargetRange::All;
}

int animationKind(const FightSkill& skill)
{
    // This test must come first, because both strikesAll() and the row access below follow the
    // pointers.
    if (!skill)
        return 0;
    return strikesAll(skill) ? kProjectileSkill : skill.row->animationType;
}

} // namespace

void FightSkillManager::Init(const ConfigTables& tables, int monsterId, int priority, int grade)
{
    *this = {};
    // Fields are set only after the reset above, which would otherwise wipe them; it also clears
    // paid and the round counters.
    kind = CharacterKind::Monster;
    characterId = monsterId;
    this->priority = priority;
    this->grade = grade;
    if (const auto* monster = tables.get<MonsterConfig>().GetMonsterConfigData(monsterId))
        unique = findSkill(tables, {monster->skill, monster->skillLevel});
}

void FightSkillManager::InitByHero(const ConfigTables& tables, int heroId, SkillAtLevel unique, int priority,
                                   SkillAtLevel special, int grade)
{
    *this = {};
    kind = CharacterKind::Hero;
    characterId = heroId;
    this->priority = priority;
    this->grade = grade;
    // The parameters hide the members of the same name, so this-> is needed to reach the members.
    this->unique = findSkill(tables, unique);
    this->special = findSkill(tables, special);
    if (const auto* hero = tables.get<HeroConfig>().GetHeroConfig(heroId))
        group = hero->Party;
}

void FightSkillManager::InitByBoss(const ConfigTables& tables, SkillAtLevel unique, int priority)
{
    *this = {};
    kind = CharacterKind::Boss;
    this->priority = priority;
    this->unique = findSkill(tables, unique);
}

FightSkill FightSkillManager::skillFor(AttackKind attack) const
{
    if (attack == AttackKind::Special)
        return special;
    return attack == AttackKind::Unique || attack == AttackKind::Combination ? unique : FightSkill{};
}

const SkillEffect* FightSkillManager::effectFor(AttackKind attack) const
{
    const UniEffectConfigData* levelRow = skillFor(attack).effect;
    if (!levelRow)
        return nullptr;
    // Unique and Combination share one level row and differ only in the part of it they use. The
    // pointer leads into that row.
    return attack == AttackKind::Combination ? &levelRow->combination : &levelRow->effect;
}

void FightSkillManager::UseSkill(AttackKind attack)
{
    paid = attack;
    m_roundsSinceUse = 0;
}

bool FightSkillManager::IsInInter() const
{
    // With 2 rest rounds the skill is still resting at counts 0, 1 and 2 and is free at 3. The
    // counter's high starting value lets a new fighter begin rested.
    return (unique.row ? unique.row->restRounds : 0) >= m_roundsSinceUse;
}

bool FightSkillManager::RandAutoSkill(int anger, Random& random) const
{
    // Anger 1 to 25 falls in band 0, 26 to 50 in band 1, and 76 to 100 in band 3. Anger 0 also
    // lands in band 0.
    const int band = std::clamp((anger - 1) / kAngerBand, 0, 3);
    // The number is drawn even without a skill row, so the generator moves on by one draw in
    // either case.
    return random.randInt(0, 10000) < (unique.row ? unique.row->autoChances[band] : 0);
}

const BuffSlot* FightSkillManager::healingSlot(AttackKind attack) const
{
    const SkillEffect* effect = effectFor(attack);
    if (!effect)
        return nullptr;
    // If an effect has several blood buffs, the first one decides the range.
    const auto found = std::ranges::find(effect->buffs, static_cast<int>(BufKind::Blood), &BuffSlot::kind);
    return found != effect->buffs.end() ? &*found : nullptr;
}

TargetRange FightSkillManager::GetAddBloodRange(AttackKind attack) const
{
    const BuffSlot* slot = healingSlot(attack);
    return check(slot, "GetAddBloodRange") ? TargetRange{slot->range} : TargetRange::None;
}

int FightSkillManager::GetSpeInterRound() const
{
    if (m_specialUsed)
        return kSpecialRechargeRounds;
    // Higher grades charge faster the first time: grade 3 takes 3 rounds, grade 4 takes 2 and
    // grade 5 takes 1. After the first use the wait is the same for all.
    return grade >= kFirstSpecialGrade && grade <= kTopGrade ? 1 + kTopGrade - grade : 0;
}

bool FightSkillManager::IsSpeInInter() const
{
    const int rounds = GetSpeInterRound();
    // A wait of 0 means that the grade has no special skill, so it must count as unavailable and
    // not as charged.
    return !special.effect || rounds == 0 || m_specialCharge < rounds;
}

bool FightSkillManager::IsHaveSpeFirstSkill() const
{
    return special.effect && grade >= kFirstSpecialGrade && special.effect->SUF == 1;
}

void FightSkillManager::ResetSpeInter(int rounds)
{
    m_specialCharge = rounds;
    specialReady = false;
}

void FightSkillManager::spendSpecial()
{
    // From the -1 set below, passRound() has to run four times before the charge reaches the 3
    // rounds now wanted.
    m_specialUsed = true;
    // The round in which it fires does not count toward the next one.
    ResetSpeInter(-1);
}

void FightSkillManager::passRound()
{
    ++m_roundsSinceUse;
    ++m_specialCharge;
}

int FightSkillManager::GetUniType() const
{
    return animationKind(unique);
}

int FightSkillManager::GetSpeUniType() const
{
    return animationKind(special);
}

int FightSkillManager::GetChimaeraUniType() const
{
    // The two kinds can differ only for a skill that strikes all, where animationKind() gives
    // kProjectileSkill whatever the row says.
    check(!unique || animationKind(unique) == unique.row->animationType, "GetChimaeraUniType");
    return animationKind(unique);
}

} // namespace wuxia
