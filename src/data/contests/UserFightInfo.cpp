/*
 * Turns received fight data into one side of a fight, with method levels, first attack and nine
 * slots of ready attributes. FillInfo() looks up each hero's table row, works out its skill
 * priority and lets slotOf() build the slot through HeroFormula. The hero table also matters
 * earlier: heroHasQuality() answers from the same Nurturance column while the message is being
 * decoded.
 */
#include "data/contests/UserFightInfo.h"

#include "base/Check.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "data/Lookup.h"
#include "data/heroes/MethodManager.h"
#include "protocol/messages/Opponents.h"

namespace wuxia {
namespace {

int skillPriorityOf(int heroId, const msg::FightData& data)
{
    // Tested first, so a hero who is both forbidden and in the priority row counts as forbidden.
    if (holds(data.forbidden, heroId))
        return kSkillPriorityForbidden;
    const auto place = std::ranges::find(data.priority, heroId);
    // The place counts from 0, so the first hero in the row gets 0.
    return place == data.priority.end() ? kSkillPriorityNormal : static_cast<int>(place - data.priority.begin());
}

UserFightInfo::Slot slotOf(msg::FightHero hero, const HeroConfigData& row, int skillPriority)
{
    // Such a hero takes the quality from the table. This must precede the layers, which are worked
    // out from `hero`.
    if (row.Nurturance == 0)
        hero.quality = row.Hero_Qua;
    const HeroLayers layers = HeroFormula().fighterLayersOf(hero);
    return {
        .heroId = hero.heroId,
        .quality = hero.quality,
        .level = hero.level,
        .heroType = row.Hero_Type,
        .attributes = layers.toFight(),
        .equipRates = layers.equipRates,
        .xinfaRates = layers.xinfaRates,
        .metaId = hero.metaId,
        .metaLevel = hero.metaLevel,
        .metaCount = hero.metaCount,
        .metaMaxCount = XuanRankConfig::instance()->Get_meta_Num(hero.xuanRank),
        .skillPriority = skillPriority,
        .skill = {hero.skillId, hero.skillLevel},
        .passiveSkill = {hero.passiveSkillId, hero.passiveSkillLevel},
    };
}

} // namespace

std::optional<bool> UserFightInfo::heroHasQuality(int heroId)
{
    const auto* row = HeroConfig::instance()->GetHeroConfig(heroId);
    // An unknown hero gives no value rather than false, so the decoder can tell it from a hero
    // without a quality.
    return row ? std::optional(row->Nurturance != 0) : std::nullopt;
}

bool UserFightInfo::FillInfo(const msg::FightData& data)
{
    methodId = data.method.methodId;
    methodLevel = data.method.level;
    methodTecLevel = data.methodTecLevel;
    metaTecLevel = data.metaTecLevel;
    firstAttack = data.firstAttack;
    // The loop below adds to this, so filling the same object twice would otherwise count the
    // methods twice. Methods without a table row add nothing.
    methodsFirstAttack = 0;
    for (const msg::MethodLevel& held : data.heldMethods)
        if (const auto* row = MethodProConfig::instance()->GetMethodProConfigData(held.methodId, held.level))
            methodsFirstAttack += row->FirstAtkVal;

    slots = {};
    for (const msg::FightHero& hero : data.heroes) {
        const auto* row = HeroConfig::instance()->GetHeroConfig(hero.heroId);
        if (!check(row, "heroConfigData invalide")) {
            // Empties the slots already filled by earlier heroes. The method and first attack
            // fields keep their new values.
            slots = {};
            return false;
        }
        // Positions count from 1 and slots from 0: position 9 fills the last slot. A hero whose
        // position has no slot is skipped, and a later hero in the same position replaces the
        // earlier one.
        if (Slot* slot = findElement(slots, hero.position - 1))
            *slot = slotOf(hero, *row, skillPriorityOf(hero.heroId, data));
    }
    return true;
}

int UserFightInfo::GetCharacterCount() const
{
    return static_cast<int>(std::ranges::count_if(slots, [](const Slot& slot) { return slot.heroId != 0; }));
}

} // namespace wuxia
