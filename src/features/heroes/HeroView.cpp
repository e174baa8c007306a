/*
 * Builds a HeroView from whichever source the current view calls for, so that its readers need no
 * cases of their own. The shared HeroViewing record picks the source, and viewHero copies the
 * plain values out of it. The name and attribute methods go back to the source through own, other
 * or the configuration. Those pointers are borrowed, so a view must not be kept beyond the life of
 * its records.
 */
#include "features/heroes/HeroView.h"

#include "config/HeroTables.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "features/heroes/screen/HeroScreenRules.h"

namespace wuxia {
namespace {

/// What a player's hero and another player's cached one share, field for field.
template <class Hero>
HeroView ofPlayer(HeroView::Kind kind, const Hero& hero, const HeroConfigData& row, int fightNum)
{
    // Both record types must name these fields alike for the template to compile. The fight number
    // is passed in because their getters for it differ in name.
    return {.kind = kind,
            .heroId = hero.heroId,
            .row = &row,
            .quality = hero.quality,
            .level = hero.level,
            .exp = hero.exp,
            .xuanRank = hero.xuanRank,
            .aptitudeLevel = hero.aptitudeLevel,
            .aptitudeExp = hero.aptitudeExp,
            .fightNum = fightNum,
            .skillId = hero.skillId,
            .skillLevel = hero.skillLevel,
            .passiveSkillId = hero.passiveSkillId,
            .passiveSkillLevel = hero.passiveSkillLevel};
}

HeroView ofOwn(const HeroInfo& hero, const HeroConfigData& row)
{
    HeroView view = ofPlayer(HeroView::Kind::Own, hero, row, hero.getFightNum());
    // Only this function sets own and only ofOther sets other, so at most one of them is non-null,
    // and the methods below can tell the kinds apart by it.
    view.own = &hero;
    return view;
}

HeroView ofOther(const pvpHeroInfo& hero, const HeroConfigData& row)
{
    HeroView view = ofPlayer(HeroView::Kind::OtherPlayer, hero, row, hero.getHeroFightNum());
    view.other = &hero;
    return view;
}

/// A hero not yet recruited shows the first skill of each of its chains, at level 1.
HeroView ofConfigured(const HeroConfigData& row)
{
    // An empty chain gives id 0. A chain of 301 and 302 shows 301, and a hero without a passive
    // skill gets passive id 0 at level 0.
    const auto first = [](const std::vector<int>& chain) { return chain.empty() ? 0 : chain.front(); };
    const int passive = first(row.Special_Uni_ID);
    // Experience, rank and aptitude experience keep their default of 0, and both record pointers
    // stay null.
    return {.kind = HeroView::Kind::NotRecruited,
            .heroId = row.Hero_ID,
            .row = &row,
            .quality = row.Hero_Qua,
            .level = 1,
            .aptitudeLevel = row.Aptitude,
            .fightNum = heroes().getInitialFightNum(row.Hero_ID),
            .skillId = first(row.Hero_SkillID),
            .skillLevel = 1,
            .passiveSkillId = passive,
            .passiveSkillLevel = passive != 0 ? 1 : 0};
}

} // namespace

std::string HeroView::name() const
{
    return row ? row->Hero_Name : std::string();
}

std::string HeroView::rankName() const
{
    if (own)
        return own->GetXuanRankName();
    // A hero whom nobody holds has no rank yet and gets the name of rank 0.
    return XuanRankConfig::instance()->Get_name(other ? other->xuanRank : 0);
}

HeroAttributeData HeroView::basicAttributes() const
{
    if (own)
        return own->getHeroBaseAttribute() + own->getHeroAdvAttribute() + own->getHeroAptitudeAttribute();
    if (other)
        return other->getHeroAtrDataBase();
    return HeroFormula().getHeroBaseAttribute(heroId);
}

HeroAttributeData HeroView::totalAttributes() const
{
    if (own) {
        // The meta attributes are set in a local copy of the layers, so the total includes them
        // and the hero record stays as it was.
        HeroLayers layers = own->ownLayers();
        layers.meta = own->getHeroMetaAttribute();
        return sheetTotals(layers);
    }
    if (other)
        return other->getHeroAtrData();
    // An unrecruited hero has no bonuses, so this equals basicAttributes and the sheet's two
    // figures differ by nothing.
    return HeroFormula().getHeroBaseAttribute(heroId);
}

std::optional<HeroView> viewHero(int heroId)
{
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    if (!row)
        return std::nullopt;
    const HeroViewing& viewing = *HeroViewing::instance();
    switch (viewing.m_heroPanelType) {
    case HeroView::Kind::Own:
        if (const HeroInfo* hero = heroes().GetHeroByID(heroId))
            return ofOwn(*hero, *row);
        return std::nullopt;
    case HeroView::Kind::OtherPlayer:
        if (const pvpHeroInfo* hero = pvpHeroes().GetHeroInfo(viewing.m_pvpUserId, heroId))
            return ofOther(*hero, *row);
        return std::nullopt;
    case HeroView::Kind::NotRecruited:
        // This view holds a single hero; any other id gives none, even if it has a row.
        if (heroId == viewing.m_notInviteHeroId)
            return ofConfigured(*row);
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<int> viewHeroIds()
{
    const HeroViewing& viewing = *HeroViewing::instance();
    std::vector<int> ids;
    switch (viewing.m_heroPanelType) {
    case HeroView::Kind::Own:
        for (const HeroInfo* hero : heroes().GetActiveHeros(true))
            ids.push_back(hero->heroId);
        break;
    case HeroView::Kind::OtherPlayer:
        // Another player whose details are not cached has no list, and the result is then empty.
        if (const auto* list = pvpHeroes().GetHeroInfo(viewing.m_pvpUserId))
            for (const pvpHeroInfo& hero : *list)
                ids.push_back(hero.heroId);
        break;
    // The id is given without looking for its row, so viewHero can still return none for it.
    case HeroView::Kind::NotRecruited: ids.push_back(viewing.m_notInviteHeroId); break;
    }
    return ids;
}

} // namespace wuxia
