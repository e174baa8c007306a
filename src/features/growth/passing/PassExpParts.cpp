/*
 * Turns hero data and table rows into the values, texts and nodes that the passing's screens
 * share. The functions keep no state apart from one cached lookup and read the managers and tables
 * at each call. Where a row is missing they mostly answer with something usable, such as an empty
 * text, an empty node or zero, so that callers can go on building their screens. StarRow is the
 * exception in kind: it creates its stars once under a given parent, and show then only changes
 * their visibility and fill.
 */
#include "features/growth/passing/PassExpParts.h"

#include "base/Check.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/heroes/screen/HeroScreenRules.h"
#include "toolkit/Layout.h"
#include "widgets/HeroModelNode.h"

namespace wuxia::passExp {
namespace {

constexpr float kStarScale = 0.35f;

ProgressTimer* starBar(Node* parent, Point at, std::string_view picture)
{
    auto* bar = parent->add(create<ProgressTimer>(Picture(picture)), {.at = at, .z = 2, .scale = kStarScale});
    // The bar is anchored at its left edge and changes only in width, so 50 percent shows the left
    // half of the star.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    return bar;
}

std::vector<int> idsOf(const std::vector<HeroInfo*>& heroes)
{
    std::vector<int> ids;
    for (const HeroInfo* hero : heroes)
        ids.push_back(hero->heroId);
    return ids;
}

} // namespace

const LevelExp& levelExp()
{
    // The lookup is built on the first call and then reused; a level without a row adds 0
    // experience.
    static const LevelExp exp = [](int level) {
        const HeroExpConfigData* row = HeroExpConfig::instance()->GetHeroExpConfigData(level);
        return row ? row->Hero_Exp : 0;
    };
    return exp;
}

int maxLevel()
{
    return HeroExpConfig::instance()->GetMaxLevel();
}

std::int64_t totalOf(const HeroInfo& hero)
{
    return totalExp(hero.level, hero.exp, levelExp());
}

std::string levelText(int level)
{
    return level >= maxLevel() ? text("manji") : Strprintf("%d%s", level, text("ji"));
}

void showHero(Node& parent, int heroId, const HeroInfo& hero, Label& name, Label& level, Node*& rank, Point rankAt,
              HeroModelNode& figure)
{
    name.setText(heroName(heroId));
    name.setColor(ResourceData::GetColorByQua(hero.quality));
    level.setText(levelText(hero.level));
    // The caller's pointer is null the first time. Later the old picture has to go first, or the
    // ranks would pile up at the same spot.
    if (rank)
        rank->removeFromParent();
    rank = parent.add(rankPicture(hero.xuanRank), {.at = rankAt, .tag = 3});
    figure.setHeroInfo(heroId, hero.quality, true, true);
}

Node* rankPicture(int rank)
{
    const XuanRankConfigData* row = XuanRankConfig::instance()->GetXuanRankConfigData(rank);
    // An empty group stands in for the missing picture, so callers can add the result without a
    // null test.
    if (!check(row, "GetXuanRankConfigData failed"))
        return group();
    return sprite(Strprintf("icon_xuanRank/%s", row->Word_Icon));
}

std::string heroName(int heroId)
{
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    return check(row, "GetHeroConfig failed") ? row->Hero_Name : "";
}

PassMode modeRates(int mode)
{
    const AttributeLimitConfigData& limits = AttributeLimitConfig::instance()->GetAttributeLimitConfigData();
    switch (mode) {
    // Mode 1 costs nothing; the other two take their cost from the table. A number outside 1 to 3
    // is reported and gives an empty mode.
    case 1: return {limits.NormalSendExpRate, limits.NormalSendXuanRate, 0};
    case 2: return {limits.HighSendExpRate, limits.HighSendXuanRate, limits.HighSendYuanBao};
    case 3: return {limits.SuperSendExpRate, limits.SuperSendXuanRate, limits.SuperSendYuanBao};
    default: failCheck("no passing mode %d", mode); return {};
    }
}

std::vector<int> senders(bool sorted)
{
    return idsOf(heroes().GetSenderHeros(sorted));
}

std::vector<int> receivers(int senderId, bool sorted)
{
    // Until a sender is chosen its id is 0, and then there is nobody to offer.
    return senderId ? idsOf(heroes().GetReceiverHeros(senderId, sorted)) : std::vector<int>{};
}

std::vector<HeroAtrInfo> gainsFor(const ReceiverAddInfo& added)
{
    const HeroInfo* hero = heroes().GetHeroByID(added.heroId);
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(added.heroId);
    if (!hero || !check(row, "GetHeroConfig failed"))
        return passGains(added, {});
    // The growth rows start at index 0 for quality 1. With Nurturance set, a quality of 7 is
    // clamped to 5 and reads index 4; the clamp keeps the index inside 0 to 4. With Nurturance at
    // 0 the first row is used whatever the hero's quality.
    const int quality = row->Nurturance != 0 ? std::clamp(hero->quality, 1, 5) : 1;
    return passGains(added, row->growth[static_cast<std::size_t>(quality - 1)]);
}

// The parent owns the stars and this object only points to them. It may be dropped while the stars
// stay on screen, but show must not be called after the parent is gone.
StarRow::StarRow(Node* parent)
{
    for (std::size_t i = 0; i < m_first.size(); ++i) {
        const Point at{20 * static_cast<float>(i), 0};
        m_empty[i] = parent->add(sprite("ico_star_big_02.png"), {.at = at, .z = 2, .scale = kStarScale});
        m_first[i] = starBar(parent, at, "xkcz_xingxing_09.png");
        m_second[i] = starBar(parent, at, "ico_star_big_01.png");
    }
}

float StarRow::overhang() const
{
    // The width is multiplied by the scale here, so a picture 80 wide reaches 80 * 0.35 / 2 = 14
    // to each side.
    return m_empty.front()->getWidth() * kStarScale / 2;
}

float StarRow::reach() const
{
    // The fifth star stands at 80, so with an overhang of 14 the row reaches 94.
    return m_empty.back()->getPosition().x + overhang();
}

void StarRow::show(int level, int progress, int expNeed, std::optional<int> nextExpNeed)
{
    const StarFills fills = starFills(level, progress, expNeed, nextExpNeed);
    for (std::size_t i = 0; i < m_first.size(); ++i) {
        // Empty stars show only from the level onwards: at level 3 the places 0 to 2 hide theirs,
        // and 3 and 4 keep them behind whatever the bars fill. At 5 or more none is left.
        m_empty[i]->setVisible(static_cast<int>(i) >= level);
        m_first[i]->setPercentage(fills.first[i]);
        m_second[i]->setPercentage(fills.second[i]);
    }
}

} // namespace wuxia::passExp
