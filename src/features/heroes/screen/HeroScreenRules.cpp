/*
 * Works out what the hero screen shows or selects: which panels open, which hero comes next, how
 * full the stars are and what the totals and texts read. The functions do not call one another and
 * keep nothing between calls; the fragment sort also reads HeroConfig. Rates come in two forms:
 * sheetTotals adds its rates to 1 as fractions, while skills, effects and equipment lines use
 * ten-thousandths.
 */
#include "features/heroes/screen/HeroScreenRules.h"

#include "base/Format.h"
#include "base/Geometry.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"

#include <algorithm>
#include <cmath>

namespace wuxia {
namespace {

constexpr float kSwipeTime = 0.5f;
constexpr float kSwipeHeight = 30;
constexpr float kSwipeWidth = 20;
constexpr int kTiers = 5;
/// The star being earned never looks more than this full.
constexpr float kMostPartial = 60;

int trunc(float value)
{
    return static_cast<int>(value);
}

} // namespace

HeroScreenOpening openingOf(int type)
{
    HeroScreenOpening opening;
    switch (static_cast<OpenHeroPanelType>(type)) {
    case OpenHeroPanelType::OHPT_DEFAULT:
    case OpenHeroPanelType::OHPT_OTHER_PLAYER: break;
    case OpenHeroPanelType::OHPT_HEART: opening.right = HeroRightPanelType::HRPT_HEART; break;
    case OpenHeroPanelType::OHPT_EXP: opening.left = HeroLeftPanelType::HLPT_EXP; break;
    case OpenHeroPanelType::OHPT_FRAGMENT: opening.fragments = true; break;
    case OpenHeroPanelType::OHPT_ATTRIBUTE: opening.left = HeroLeftPanelType::HLPT_ATTRIBUTE; break;
    // A value without a case of its own is read as a hero id offset by OHPT_HERO_ID_BASE, so a new
    // opening type needs its own case.
    default: opening.heroId = type - static_cast<int>(OpenHeroPanelType::OHPT_HERO_ID_BASE); break;
    }
    return opening;
}

int nextHeroId(const std::vector<int>& ids, int current, bool next)
{
    if (ids.empty())
        return current;
    const auto found = std::ranges::find(ids, current);
    const int count = static_cast<int>(ids.size());
    const int index = found == ids.end() ? 0 : static_cast<int>(found - ids.begin());
    // Going back adds count - 1 instead of subtracting 1, which keeps the index from turning
    // negative: with four ids, back from index 0 is (0 + 3) % 4 = 3.
    return ids[static_cast<std::size_t>((index + (next ? 1 : count - 1)) % count)];
}

int swipeStep(Point start, Point end, float seconds)
{
    if (seconds >= kSwipeTime || std::abs(end.y - start.y) >= kSwipeHeight)
        return 0;
    // Exactly 20 across is no swipe yet. Moving right, say from x 100 to 130, goes back one hero.
    if (end.x - start.x > kSwipeWidth)
        return -1;
    if (start.x - end.x > kSwipeWidth)
        return 1;
    return 0;
}

void sortNotInviteHeros(std::vector<int>& ids, const std::map<int, int>& fragments)
{
    const auto ratio = [&](int heroId) {
        const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
        const auto held = fragments.find(heroId);
        const float have = held == fragments.end() ? 0.f : static_cast<float>(held->second);
        // A hero with no config row or no positive InviteNum ranks as 0. The share is not capped,
        // so 60 held of 50 comes before 50 of 50.
        return row && row->InviteNum > 0 ? have / static_cast<float>(row->InviteNum) : 0.f;
    };
    std::ranges::stable_sort(ids, [&](int a, int b) {
        const float ra = ratio(a), rb = ratio(b);
        return ra != rb ? ra > rb : a < b;
    });
}

StarFills starFills(int aptitudeLevel, int progress, int expNeed, std::optional<int> nextExpNeed)
{
    float partial = 0;
    // `progress` is divided by the span between the two needs without subtracting expNeed, so it
    // must count from the current level. Needs of 100 and 300 with progress 50 give 25 per cent;
    // progress 150 gives 75, cut to 60. The test also rules out a zero or negative span.
    if (nextExpNeed && *nextExpNeed > expNeed)
        partial = std::clamp(100.f * static_cast<float>(progress) / static_cast<float>(*nextExpNeed - expNeed), 0.f,
                             kMostPartial);
    StarFills fills;
    const int n = aptitudeLevel;
    for (int i = 0; i < kTiers; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Above five, a second-tier star takes the place of the first-tier one. Level 7 gives
        // first 0, 0, 100, 100, 100 and second 100, 100, partial, 0, 0.
        if (n > kTiers) {
            fills.first[at] = i < n - kTiers ? 0.f : 100.f;
            fills.second[at] = i + kTiers < n ? 100.f : i + kTiers == n ? partial : 0.f;
        } else {
            fills.first[at] = i < n ? 100.f : i == n ? partial : 0.f;
        }
    }
    return fills;
}

HeroAttributeData sheetTotals(const HeroLayers& layers)
{
    const HeroAttributeData sum =
        layers.base + layers.growth + layers.aptitude + layers.xuanRank + layers.equips + layers.hearts;
    const EquipRateData& equip = layers.equipRates;
    const XinfaRateData& heart = layers.xinfaRates;
    const HeroAttributeData& spirit = layers.meta;
    const auto f = [](int value) { return static_cast<float>(value); };
    // Blood alone takes the spirit before the rates. With a sum of 1000, a spirit of 100 and two
    // rates of 0.25, blood is 1100 * 1.5 = 1650 but phyAttack 1000 * 1.5 + 100 = 1600. Hit, dodge,
    // crit and tenacity are plain sums that leave out growth and xuanRank.
    return {
        .blood = trunc(f(sum.blood + spirit.blood) * (1 + equip.blood + heart.blood)),
        .phyAttack = trunc(f(sum.phyAttack) * (1 + equip.phyAttack + heart.phyAttack) + f(spirit.phyAttack)),
        .phyDF = trunc(f(sum.phyDF) * (1 + equip.phyDF) + f(spirit.phyDF)),
        .uniAttack = trunc(f(sum.uniAttack) * (1 + equip.uniAttack + heart.uniAttack) + f(spirit.uniAttack)),
        .uniDF = trunc(f(sum.uniDF) * (1 + equip.uniDF) + f(spirit.uniDF)),
        .hit = layers.base.hit + layers.aptitude.hit + layers.equips.hit + layers.hearts.hit + spirit.hit,
        .dodge = layers.base.dodge + layers.aptitude.dodge + layers.equips.dodge + layers.hearts.dodge + spirit.dodge,
        .crit = layers.base.crit + layers.aptitude.crit + layers.equips.crit + layers.hearts.crit + spirit.crit,
        .tenacity = layers.base.tenacity + layers.aptitude.tenacity + layers.equips.tenacity + layers.hearts.tenacity +
                    spirit.tenacity,
    };
}

HeroAttributeData qualityRiseGains(const HeroConfigData& row, int level, int oldQuality, int newQuality)
{
    // A quality outside 1 to 5 counts as zero growth. At level 10, blood growth going from 20 to
    // 26 gains 60.
    const auto growth = [&](int quality) {
        return quality >= 1 && quality <= kTiers ? row.growth[static_cast<std::size_t>(quality - 1)]
                                                 : HeroAttributeData{};
    };
    const HeroAttributeData from = growth(oldQuality), to = growth(newQuality);
    return {.blood = level * (to.blood - from.blood),
            .phyAttack = level * (to.phyAttack - from.phyAttack),
            .phyDF = level * (to.phyDF - from.phyDF),
            .uniAttack = level * (to.uniAttack - from.uniAttack),
            .uniDF = level * (to.uniDF - from.uniDF)};
}

std::optional<int> aptitudeGuideHero(std::vector<HeroLevel> heroes, int openLevel)
{
    std::ranges::sort(heroes, {}, &HeroLevel::heroId);
    const auto found = std::ranges::find_if(heroes, [&](const HeroLevel& hero) { return hero.level >= openLevel; });
    return found == heroes.end() ? std::nullopt : std::optional(found->heroId);
}

} // namespace wuxia

namespace wuxia {

std::vector<AttributeRow> equipmentRows(const EquipAttributeData& flat, const EquipAttributeData& rates, bool plus)
{
    std::vector<AttributeRow> rows;
    const char* number = plus ? "+%d" : "%d";
    for (const auto& [key, value] : {std::pair<std::string_view, int>{"qixue", flat.blood},
                                     {"wugong", flat.phyAttack},
                                     {"wufang", flat.phyDF},
                                     {"juegong", flat.uniAttack},
                                     {"juefang", flat.uniDF}})
        if (value != 0)
            rows.push_back({key, Strprintf(number, value)});
    // %g drops trailing zeros: a rate of 1250 reads 12.5% and 1200 reads 12%. An attribute with
    // both a flat bonus and a rate gets two rows under the same key.
    const char* share = plus ? "+%g%s" : "%g%s";
    for (const auto& [key, value] : {std::pair<std::string_view, int>{"qixue", rates.blood},
                                     {"wugong", rates.phyAttack},
                                     {"juegong", rates.uniAttack},
                                     {"wufang", rates.phyDF},
                                     {"juefang", rates.uniDF}})
        if (value != 0)
            rows.push_back({key, Strprintf(share, static_cast<double>(value) / 100, "%")});
    return rows;
}

int passiveFirstTurn(int quality)
{
    return quality <= 3 ? 4 : quality == 4 ? 3 : 2;
}

int skillDamage(int base, int phyRate, int uniRate, int phyAttack, int uniAttack)
{
    // Dividing by 10000.0 keeps the shares in floating point, and the fraction is cut once at the
    // end: 100 + 0.5 * 301 + 0.25 * 200 = 300.5 gives 300.
    return static_cast<int>(base + phyRate / 10000.0 * phyAttack + uniRate / 10000.0 * uniAttack);
}

std::string effectAmountText(int kind, int amount, int percent)
{
    if (amount != 0 && percent != 0)
        return Strprintf("%d+%d%%", amount, percent / 100);
    // The kind matters only when there is no percent. Kind 6 with amount 250 reads 2%, since the
    // division is whole.
    if (amount != 0)
        return kind >= 5 && kind <= 8 ? Strprintf("%d%%", amount / 100) : Strprintf("%d", amount);
    if (percent != 0)
        return Strprintf("%d%%", percent / 100);
    return {};
}

Point attributeCell(int k, Point first, float columnWidth, float rowHeight)
{
    // Row k = 3 from (10, 200) with cells of 150 by 30 lands at (160, 170).
    return {first.x + static_cast<float>(k % 2) * columnWidth, first.y - static_cast<float>(k / 2) * rowHeight};
}

} // namespace wuxia
