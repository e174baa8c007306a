/*
 * Works out what one side's fighters are worth at this moment and what its shared anger can buy.
 * Construction stores the formation's row bonuses and starting anger; the attribute getters then
 * combine them with base values, equipment, spirits and buffs on every call, so a death or a new
 * buff counts at once. Blood and anger change only within their limits. For skills,
 * affordableAttack() picks the best attack, CanUseSkill() tests whether it may be paid for, and
 * UseSkill() marks it as paid and takes the anger.
 */
#include "fight/sides/FightSideInfo.h"

#include "base/Check.h"
#include "config/MethodTables.h"

namespace wuxia {

namespace {

/// What a unique skill's combination asks for.
enum class Chimaera { Never, Partner, SameGroup };

constexpr int kGroupSize = 3;

// The row's first slot answers for the whole row: row 1 asks the table about slot 3 alone, and
// slots 4 and 5 share the result.
HeroAttributeData bonusesOfRow(const MethodConfigData& method, const MethodProConfigData& level, int row)
{
    const auto bonus = [&](AttributeType type) {
        return method.IsHasTecAddAttribute(row * kLineCount, static_cast<int>(type)) ? level.attributes[type] : 0;
    };
    return HeroAttributeData::byType(bonus);
}

} // namespace

FightSideInfo::FightSideInfo(const ConfigTables& tables, CharacterKind kind, FightMethod method)
    : m_kind(kind), m_method(method), m_methodRow(tables.get<MethodConfig>().GetMethodConfigData(method.id))
{
    const auto* level =
        IsHero() ? tables.get<MethodProConfig>().GetMethodProConfigData(method.id, method.level) : nullptr;
    // Other kinds of side end here too, with no anger and all row bonuses at zero.
    if (!level)
        return;
    ChangeByAnger(level->Add_BaseAnger);
    for (int row = 0; m_methodRow && row < kRowCount; ++row)
        m_rowBonuses[row] = bonusesOfRow(*m_methodRow, *level, row);
}

bool FightSideInfo::IsAllDead() const
{
    return std::ranges::none_of(fighters, &FighterInfo::alive);
}

bool FightSideInfo::IsFinish() const
{
    return std::ranges::all_of(fighters,
                               [](const FighterInfo& fighter) { return fighter.Check(FighterCheck::Finished); });
}

void FightSideInfo::ClearHasActionSign()
{
    for (FighterInfo& fighter : fighters)
        fighter.acted = fighter.assisted = false;
}

// The cursor takes the row that really acts, not the one asked for. If row 0 acted last and row 1
// is dead, GetFrontRow() goes on to row 2, the cursor becomes 2, and the next call starts at row 0
// again. With nobody alive it returns to -1.
SlotList FightSideInfo::GetActionFighter()
{
    const SlotList actors = GetFrontRow(NextRow(m_rowCursor));
    m_rowCursor = actors.empty() ? -1 : actors[0] / kLineCount;
    return actors;
}

// Puts the cursor before the front row, so that row is asked first in the next fight. The side's
// anger carries over.
void FightSideInfo::ResetForNextFight()
{
    m_rowCursor = -1;
    for (FighterInfo& fighter : fighters)
        fighter.ResetForNextFight();
}

int FightSideInfo::scaledAttribute(int slot, AttributeType type, BufKind buf, SlotBonus bonus, int spirits,
                                   float equipRate, float xinfaRate) const
{
    const FighterInfo& fighter = fighters[slot];
    // The rates are added together, not multiplied with each other, and they raise the base value
    // only. Base 100 with rates of 0.25 in all, 20 from the formation and 5 from spirits gives 125
    // + 20 + 5 = 150.
    const float factor = 1 + GetMethodPosAttributeFloat(slot, bonus) + equipRate + xinfaRate;
    const auto value = static_cast<int>(static_cast<float>(fighter.base.values[type]) * factor +
                                        static_cast<float>(GetMethodAttribute(type, slot)) +
                                        static_cast<float>(IsHero() ? spirits : 0));
    // Buffs come last and are given the finished value to work from; the outer limit keeps a
    // strong debuff from making the attribute negative.
    return std::max(0, value + fighter.bufs.GetBufAttribute(buf, value));
}

// The counterpart of scaledAttribute() for attributes without rates: everything is a plain sum,
// and the buffs get 0 as the value to work from.
int FightSideInfo::flatAttribute(int slot, AttributeType type, BufKind buf, SlotBonus bonus, int spirits) const
{
    const FighterInfo& fighter = fighters[slot];
    return std::max(0, fighter.base.values[type] + GetMethodPosAttributeInt(slot, bonus) +
                           GetMethodAttribute(type, slot) + (IsHero() ? spirits : 0) +
                           fighter.bufs.GetBufAttribute(buf, 0));
}

int FightSideInfo::GetFighterPhyAttack(int slot) const
{
    const FighterInfo& fighter = fighters[slot];
    return scaledAttribute(slot, AttributeType::PhyAttack, BufKind::PhyAttack, SlotBonus::Attack,
                           fighter.meta.GetAddPhyAtk(), fighter.equipRates.phyAttack, fighter.xinfaRates.phyAttack);
}

int FightSideInfo::GetFighterUniAttack(int slot) const
{
    const FighterInfo& fighter = fighters[slot];
    return scaledAttribute(slot, AttributeType::UniAttack, BufKind::UniAttack, SlotBonus::Attack,
                           fighter.meta.GetAddUniAtk(), fighter.equipRates.uniAttack, fighter.xinfaRates.uniAttack);
}

int FightSideInfo::GetFighterPhyDF(int slot) const
{
    const FighterInfo& fighter = fighters[slot];
    // No inner arts rate is passed for the defences, so it stays at its default of 0.
    return scaledAttribute(slot, AttributeType::PhyDF, BufKind::PhyDF, SlotBonus::Defence, fighter.meta.GetAddPhyDF(),
                           fighter.equipRates.phyDF);
}

int FightSideInfo::GetFighterUniDF(int slot) const
{
    const FighterInfo& fighter = fighters[slot];
    return scaledAttribute(slot, AttributeType::UniDF, BufKind::UniDF, SlotBonus::Defence, fighter.meta.GetAddUniDF(),
                           fighter.equipRates.uniDF);
}

int FightSideInfo::GetFighterCrit(int slot) const
{
    return flatAttribute(slot, AttributeType::Crit, BufKind::Crit, SlotBonus::HitAndCrit,
                         fighters[slot].meta.GetAddCrit());
}

int FightSideInfo::GetFighterTenacity(int slot) const
{
    return flatAttribute(slot, AttributeType::Tenacity, BufKind::Tenacity, SlotBonus::DodgeAndTenacity,
                         fighters[slot].meta.GetAddTenacity());
}

int FightSideInfo::GetFighterHit(int slot) const
{
    return flatAttribute(slot, AttributeType::Hit, BufKind::Hit, SlotBonus::HitAndCrit,
                         fighters[slot].meta.GetAddHit());
}

int FightSideInfo::GetFighterDodge(int slot) const
{
    return flatAttribute(slot, AttributeType::Dodge, BufKind::Dodge, SlotBonus::DodgeAndTenacity,
                         fighters[slot].meta.GetAddDodge());
}

int FightSideInfo::GetFighterFullBloodBase(int slot) const
{
    const FighterInfo& fighter = fighters[slot];
    const int blood =
        fighter.base.values.blood + fighter.meta.GetAddBlood() + GetMethodAttribute(AttributeType::Blood, slot);
    // Here the rates raise the whole sum, unlike in scaledAttribute(): 1000 base, 60 from spirits
    // and 40 from the formation at a rate of 0.25 give 1375.
    return static_cast<int>(static_cast<float>(blood) * (1 + fighter.equipRates.blood + fighter.xinfaRates.blood));
}

int FightSideInfo::GetFighterFullBlood(int slot) const
{
    const int base = GetFighterFullBloodBase(slot);
    // The minimum of 1 also lets GetBloodPercent() divide by this without a test for zero.
    return std::max(1, base + fighters[slot].bufs.GetBufAttribute(BufKind::FullBlood, base));
}

int FightSideInfo::GetMethodPosAttributeInt(int slot, SlotBonus bonus) const
{
    // The table counts positions from 1 and slots count from 0. IsMethodPosWork() is true only if
    // m_methodRow is set, so it must be asked before the row is used.
    return IsHero() && IsMethodPosWork() ? m_methodRow->AddAttributeInt(slot + 1, static_cast<int>(bonus)) : 0;
}

float FightSideInfo::GetMethodPosAttributeFloat(int slot, SlotBonus bonus) const
{
    return IsHero() && IsMethodPosWork() ? m_methodRow->AddAttributeFloat(slot + 1, static_cast<int>(bonus)) : 0;
}

// Asks the table about the slot itself, where bonusesOfRow() asks about the first slot of the row.
// Level 0 means no technique and is never looked up.
int FightSideInfo::GetMethodTecAddAttribute(const ConfigTables& tables, AttributeType type, int slot) const
{
    const int code = static_cast<int>(type);
    if (m_method.tecLevel == 0 || !m_methodRow || !m_methodRow->IsHasTecAddAttribute(slot, code))
        return 0;
    return tables.get<MethodTecConfig>().GetMethodTecConfigData(m_method.tecLevel).GetAddAttribute(code);
}

bool FightSideInfo::IsMethodPosWork() const
{
    const int door = GetMethodBornDoorPos();
    // Asked anew on each call, so the slot bonuses end as soon as the fighter on the door dies.
    // The row bonuses do not depend on it.
    return door != kNoSlot && fighters[door].alive();
}

int FightSideInfo::GetMethodBornDoorPos() const
{
    // Life_Pos counts from 1: 5 means slot 4. A value outside 1 to kSlotCount, or no formation
    // row, means that there is no door.
    const int position = m_methodRow ? m_methodRow->Life_Pos : 0;
    return position >= 1 && position <= kSlotCount ? position - 1 : kNoSlot;
}

void FightSideInfo::ChangeByBlood(int slot, int delta)
{
    int& blood = fighters[slot].blood;
    // The sum is made in 64 bits, so a huge delta cannot overflow before it is limited. The upper
    // limit is the full blood of this moment, which is why a delta of 0 is enough to trim blood
    // after a buff on it has ended.
    blood = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{blood} + delta, 0, GetFighterFullBlood(slot)));
}

float FightSideInfo::GetBloodPercent(int slot) const
{
    return static_cast<float>(fighters[slot].blood) / static_cast<float>(GetFighterFullBlood(slot));
}

std::array<int, kSlotCount> FightSideInfo::bloodBySlot() const
{
    std::array<int, kSlotCount> blood{};
    std::ranges::transform(fighters, blood.begin(), &FighterInfo::blood);
    return blood;
}

int FightSideInfo::ChangeByAnger(int delta)
{
    // Limits the change rather than the result, so that the caller learns what really happened: at
    // 90 anger, a delta of 30 gives 10.
    const int change = std::clamp(delta, -anger, kMaxAnger - anger);
    anger += change;
    return change;
}

AttackKind FightSideInfo::affordableAttack(int slot) const
{
    const FightSkill& skill = fighters[slot].skills.unique;
    const int state = skill ? skill.effect->GetSkillAngerState(anger) : 0;
    if (state == 0)
        return AttackKind::Plain;
    // IsHero() must come first, because combinationMembers() reports an error for a fighter that
    // is not a hero. When the condition fails, the anger still buys the plain unique skill.
    return state == 2 && IsHero() && CheckChimaeraCondition(slot) ? AttackKind::Combination : AttackKind::Unique;
}

bool FightSideInfo::CanUseSkill(int slot) const
{
    // The bounds are tested before the slot is used as an index. The paid test keeps a fighter
    // from paying twice for the same turn.
    return slot >= 0 && slot < kSlotCount && fighters[slot].alive() &&
           fighters[slot].skills.paid == AttackKind::Plain && affordableAttack(slot) != AttackKind::Plain;
}

int FightSideInfo::UseSkill(int slot)
{
    if (!check(CanUseSkill(slot), "the fighter in slot %d cannot pay for a skill", slot))
        return 0;
    FightSkillManager& skills = fighters[slot].skills;
    // The attack must be chosen before the anger falls, and marked before the cost is read, since
    // Unique and Combination have costs of their own.
    skills.UseSkill(affordableAttack(slot));
    // Both signs turn: a cost of 50 goes in as -50, and the change of -50 comes back as 50 paid.
    return -ChangeByAnger(-skills.effectFor(skills.paid)->angerCost);
}

SlotList FightSideInfo::combinationMembers(int slot) const
{
    const FightSkillManager& skills = fighters[slot].skills;
    if (!check(skills.kind == CharacterKind::Hero, "m_characterType invalide") || !skills.unique.row)
        return {};

    // Collects the first awake fighters whose trait has the wanted value, in slot order, and gives
    // all of them or none: two of a sect where three are wanted make an empty list.
    const auto firstAwake = [&](int count, int FightSkillManager::*trait, int wanted) {
        SlotList found;
        for (int other = 0; other < kSlotCount && found.size() < count; ++other) {
            if (fighters[other].Check(FighterCheck::Awake) && fighters[other].skills.*trait == wanted)
                found.add(other);
        }
        return found.size() == count ? found : SlotList{};
    };
    switch (Chimaera{skills.unique.row->combinationKind}) {
    case Chimaera::Never: return {};
    case Chimaera::Partner:
        return firstAwake(1, &FightSkillManager::characterId, skills.unique.row->combinationPartner);
    case Chimaera::SameGroup: return firstAwake(kGroupSize, &FightSkillManager::group, skills.group);
    }
    // Reached only when the table holds a number that is no Chimaera value.
    failCheck("chimaeraCondition invalide");
    return {};
}

bool FightSideInfo::CheckChimaeraCondition(int slot) const
{
    return !combinationMembers(slot).empty();
}

SlotList FightSideInfo::GetChimaeraAssistor(int slot) const
{
    SlotList assistors;
    for (int member : combinationMembers(slot)) {
        // The size limit matters when the caster is not among the members found. With slots 0, 1,
        // 4 and 7 of one sect and slot 7 casting, the members are 0, 1 and 4, and only 0 and 1
        // assist.
        if (member != slot && assistors.size() < kGroupSize - 1)
            assistors.add(member);
    }
    return assistors;
}

} // namespace wuxia
