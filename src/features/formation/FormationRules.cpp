/*
 * Edits a HoldMethodInfo in place and works out what the edit is worth in fight numbers. Board
 * edits that change who stands there end in updateBuzhenSetting, which brings the three setting
 * rows back in line with the positions. SpiritReserve keeps its own copies of the stocks and of
 * the filled heroes, and fightValueOf reads heroes through it, so a fill counts before the
 * player's data changes. ResetFillMetaInfo has to run before the first fill, because the stocks
 * are empty until then.
 */
#include "features/formation/FormationRules.h"

#include "base/Check.h"
#include "config/MethodTables.h"
#include "config/PlayerTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia {
namespace {

constexpr int kLowStock = 5;

} // namespace

int heroLimitAt(int level)
{
    // A level without a row gives 0, and with that limit placeHero never places anybody.
    const auto* row = BanneretConfig::instance()->GetDataByLevel(level);
    return check(row, "GetDataByLevel failed") ? row->MaxHeroInMethod : 0;
}

bool isSlotOpen(const HoldMethodInfo& method, int slot)
{
    const MethodConfigData* row = method.GetMethodConfigData();
    return check(row, "GetMethodConfigData failed") && row->isMethodPosEnable(slot);
}

Placing placeHero(HoldMethodInfo& method, int slot, int heroId, int limit)
{
    if (!isSlotOpen(method, slot))
        return Placing::Sealed;
    // Emptying the slot comes before the count: with 5 heroes and a limit of 5, an exchange counts
    // 4 and passes, while a sixth hero on an empty slot counts 5 and is refused.
    takeOffHero(method, slot);
    if (method.heroCount() >= limit)
        return Placing::LimitReached;
    method.positions[slot] = heroId;
    updateBuzhenSetting(method);
    return Placing::Placed;
}

void takeOffHero(HoldMethodInfo& method, int slot)
{
    method.positions[slot] = 0;
    updateBuzhenSetting(method);
}

void moveHero(HoldMethodInfo& method, int from, int to)
{
    // A swap leaves the same heroes on the board, so the setting rows need no update. A sealed
    // slot that still has a hero may take part.
    if (method.heroAt(to) != 0 || isSlotOpen(method, to))
        std::swap(method.positions[from], method.positions[to]);
}

void dropInactiveHeroes(HoldMethodInfo& method)
{
    std::ranges::replace_if(
        method.positions, [](int heroId) { return !heroes().getIsHeroActive(heroId); }, 0);
    updateBuzhenSetting(method);
}

void updateBuzhenSetting(HoldMethodInfo& method)
{
    auto& [normal, priority, forbidden] = method.setting;
    // Leavers go first, since the zeros they leave are the places that the loop below hands out.
    // If 9 replaces 4 on the board, a normal row of {4, 7, 0} becomes {0, 7, 0} and then {9, 7,
    // 0}.
    for (SBuzhenSetting::Row* row : {&normal, &priority, &forbidden})
        std::ranges::replace_if(
            *row, [&](int heroId) { return !holds(method.positions, heroId); }, 0);

    for (const int heroId : method.positions) {
        if (heroId == 0 || holds(normal, heroId) || holds(priority, heroId) || holds(forbidden, heroId))
            continue;
        // With no free place in the normal row, the hero stays on the board but in no row.
        if (const auto place = std::ranges::find(normal, 0); place != normal.end())
            *place = heroId;
    }
}

bool greatemark(const HeroInfo& a, const HeroInfo& b)
{
    // The id comes last to settle ties, so two different heroes never compare as equal.
    return std::tie(a.quality, a.level, a.heroId) > std::tie(b.quality, b.level, b.heroId);
}

std::vector<HeroInfo> benchOf(const HoldMethodInfo& method)
{
    std::vector<HeroInfo> bench;
    for (const HeroInfo* hero : heroes().GetActiveHeros())
        if (!method.contains(hero->heroId))
            bench.push_back(*hero);
    std::ranges::sort(bench, greatemark);
    return bench;
}

std::vector<HoldMethodInfo> changedMethods(const std::map<int, HoldMethodInfo>& drafts)
{
    std::vector<HoldMethodInfo> changed;
    // A draft of a method that the player does not hold counts as changed.
    for (const auto& [id, draft] : drafts)
        if (const HoldMethodInfo* held = methods().GetMethod(id); !held || held->isMethodModify(draft))
            changed.push_back(draft);
    return changed;
}

void SpiritReserve::ResetFillMetaInfo()
{
    m_filled.clear();
    m_stores = gameData().GetMetaInfos();
}

int SpiritReserve::ImitationFillMeta(int heroId)
{
    const HeroInfo* owned = heroes().GetHeroByID(heroId);
    // A second fill of the same hero adds nothing, even if stock is left.
    if (!check(owned && owned->metaId != 0, "imitation fill meta failed") || GetImitationHero(heroId))
        return 0;
    MetaInfo* store = findValue(m_stores, owned->metaId);
    if (!check(store, "find hero meta id failed"))
        return 0;

    // The smaller of stock and room decides: with a stock of 30, a capacity of 100 and 85 already
    // in, 15 are added and 15 stay in stock.
    const int added = std::min(store->stock, spiritCapacity(owned->xuanRank) - owned->metaCount);
    // A hero that gets nothing is not recorded, so it does not appear in filledHeroIds.
    if (added <= 0)
        return 0;
    store->stock -= added;
    // The fill goes onto a copy, and the player's hero keeps its count. The vector may move its
    // elements here, so pointers from GetImitationHero do not outlast the next fill.
    m_filled.emplace_back(*owned).metaCount += added;
    return added;
}

const HeroInfo* SpiritReserve::GetImitationHero(int heroId) const
{
    return findElementBy(m_filled, &HeroInfo::heroId, heroId);
}

const HeroInfo* SpiritReserve::hero(int heroId) const
{
    const HeroInfo* filled = GetImitationHero(heroId);
    const HeroInfo* found = filled ? filled : heroes().GetHeroByID(heroId);
    check(found, "GetHeroByID failed");
    return found;
}

std::vector<int> SpiritReserve::filledHeroIds() const
{
    const auto ids = m_filled | std::views::transform(&HeroInfo::heroId);
    return {ids.begin(), ids.end()};
}

bool SpiritReserve::runsLow() const
{
    // A stock of 4 is low, a stock of 5 is not.
    return anyValue(m_stores, [](const MetaInfo& store) { return store.stock < kLowStock; });
}

int getBZFightNum(const HeroInfo& hero, const HoldMethodInfo& method, int slot)
{
    HeroLayers layers = hero.ownLayers();
    layers.meta = hero.getHeroMetaAttribute();
    layers.position = method.positionAttribute(slot);
    layers.buff = method.positionBuff(slot);
    return hero.getFightNumWithTroopAttribute(layers);
}

int fightValueOf(const HoldMethodInfo& method, const SpiritReserve& reserve)
{
    int sum = 0;
    // Empty slots are sorted out before the reserve is asked, because asking it for hero 0 would
    // be a failed check.
    for (int slot = 0; slot < kSlots; ++slot)
        if (const HeroInfo* hero = method.heroAt(slot) != 0 ? reserve.hero(method.heroAt(slot)) : nullptr)
            sum += getBZFightNum(*hero, method, slot);
    return sum;
}

} // namespace wuxia
