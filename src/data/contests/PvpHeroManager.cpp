/*
 * Stores the heroes of other players and works out their attributes and fight number from the
 * received record. HeroFormula does the arithmetic; a caller fills the list from CreateHeroInfo()
 * and reads it back through GetHeroInfo().
 */
#include "data/contests/PvpHeroManager.h"

#include "config/HeroFormula.h"
#include "data/Lookup.h"

namespace wuxia {

HeroAttributeData pvpHeroInfo::getHeroAtrDataBase() const
{
    const HeroFormula formula;
    return formula.getHeroBaseAttribute(heroId) + formula.getHeroAdvAttribute(heroId, level, quality);
}

HeroAttributeData pvpHeroInfo::getHeroAtrData() const
{
    const HeroFormula formula;
    // The layers are built from the record first, and then the meta layer is replaced by one
    // worked out with 0 for the technique.
    HeroLayers layers = formula.layersOf(*this);
    // The other player's spirit technique is not sent.
    layers.meta = formula.getHeroMetaAttribute(metaId, metaLevel, metaCount, 0);
    return layers.getTroopAttribute();
}

int pvpHeroInfo::getHeroFightNum() const
{
    return HeroFormula().getFightNum(getHeroAtrData(), {skillId, skillLevel}, {passiveSkillId, passiveSkillLevel});
}

std::vector<pvpHeroInfo>& PvpHeroManager::CreateHeroInfo(int playerId)
{
    // Creates the entry if the player is new. Asking again for the same player empties the list
    // that earlier callers still refer to.
    auto& list = m_heroes[playerId];
    list.clear();
    return list;
}

const std::vector<pvpHeroInfo>* PvpHeroManager::GetHeroInfo(int playerId) const
{
    return findValue(m_heroes, playerId);
}

const pvpHeroInfo* PvpHeroManager::GetHeroInfo(int playerId, int heroId) const
{
    const auto* list = GetHeroInfo(playerId);
    // Null stands both for a player who was not stored and for a hero missing from the list.
    return list ? findElementBy(*list, &pvpHeroInfo::heroId, heroId) : nullptr;
}

} // namespace wuxia
