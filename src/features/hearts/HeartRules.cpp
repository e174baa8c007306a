/*
 * Works out the rules for heart levels, merges, conflicts, list order and scrolling from its
 * arguments, the config tables and the heart bag, and sends nothing. standingOf reduces a bag
 * record to the figures that planCombineAll and draggedEats compare. conflictFor and changeGroup
 * together give the sort key of changeListOrder, and both list orders share sortedBy.
 */
#include "features/hearts/HeartRules.h"

#include "config/XinfaTables.h"
#include "data/heroes/HeroManager.h"

#include <algorithm>
#include <tuple>

namespace wuxia {
namespace {

// Three hearts make a row and a part row counts as a whole one: 6 give 2, 7 give 3, 0 give 0.
int rowsFor(int hearts)
{
    return (hearts + 2) / 3;
}

constexpr int kScrollRows = 26;

} // namespace

int HeartLevels::need(int level) const
{
    // The cost of leaving a level is stored under the next one, so level 3 reads entry 4. At the
    // top level its own entry is read.
    const int at = std::clamp(level < maxLevel() ? level + 1 : level, 0, maxLevel());
    return at >= 0 ? levelUpExp[static_cast<std::size_t>(at)] : 0;
}

HeartLevels HeartLevels::ofQuality(int quality)
{
    const XinFaExp& table = *XinFaExp::instance();
    // Entry 0 is a filler that makes the index equal the level. For the same reason a missing row
    // adds 0 and is not skipped.
    HeartLevels levels{{0}};
    for (int level = 1; level <= table.getMaxLevel(quality); ++level) {
        const XinFaExpData* row = table.GetXinFaExpData(quality, level);
        levels.levelUpExp.push_back(row ? row->LevelUpExp : 0);
    }
    return levels;
}

// Reaching the need exactly counts as a level gained. With 30 in hand at level 1, needs of 100 and
// then 150, and a gain of 200, the rest is 130: level 2 is reached with 130 towards the next. At
// the top the loop stops and the surplus stays in the rest.
HeartPrediction predictLevel(const HeartLevels& levels, int level, int inLevelExp, int gain)
{
    const int top = levels.maxLevel();
    if (level >= top)
        return {level, 0, 0};
    const int need = levels.need(level);
    if (gain < need - inLevelExp)
        return {level, inLevelExp, inLevelExp + gain};
    int rest = gain + inLevelExp - need;
    int reached = level + 1;
    while (reached < top && rest >= levels.need(reached)) {
        rest -= levels.need(reached);
        ++reached;
    }
    return {reached, 0, rest};
}

int inLevelExp(const XinfaBagItem& heart)
{
    const XinFaConfigData* row = XinFaConfig::instance()->GetXinFaConfigData(heart.xinfaId);
    return row ? XinFaExp::instance()->getCurrentExp(row->XinfaQua, heart.level, heart.exp) : 0;
}

HeartStanding standingOf(const XinfaBagItem& heart)
{
    const XinFaConfigData* row = XinFaConfig::instance()->GetXinFaConfigData(heart.xinfaId);
    const int quality = row ? row->XinfaQua : 0;
    const XinFaExpData* exp = XinFaExp::instance()->GetXinFaExpData(quality, heart.level);
    // The value is what a heart yields when merged: the table's worth of its level plus the
    // progress within it, so 500 and 30 give 530.
    return {.uid = heart.uid,
            .quality = quality,
            .level = heart.level,
            .bagPos = heart.bagPos,
            .locked = heart.locked,
            .value = (exp ? exp->ValueExp : 0) + inLevelExp(heart)};
}

CombineAllPlan planCombineAll(std::vector<HeartStanding> hearts)
{
    constexpr int kTopQuality = 5;
    std::erase_if(hearts, [](const HeartStanding& heart) {
        return heart.bagPos == 0 || heart.locked || heart.quality == kTopQuality;
    });
    std::ranges::sort(hearts, {}, &HeartStanding::bagPos);
    CombineAllPlan plan;
    if (hearts.empty())
        return plan;
    const auto best = std::ranges::min_element(hearts, [](const HeartStanding& a, const HeartStanding& b) {
        // Quality and level are negated so that the smallest tuple is the best heart. Quality 4,
        // level 2 beats quality 3, level 9; on a full tie the lower bag place wins.
        return std::tuple(-a.quality, -a.level, a.bagPos) < std::tuple(-b.quality, -b.level, b.bagPos);
    });
    plan.eater = best->uid;
    for (const HeartStanding& heart : hearts) {
        plan.candidates.push_back(heart.uid);
        // The eater is listed as a candidate but adds nothing to its own gain.
        if (heart.uid != plan.eater)
            plan.gain += heart.value;
    }
    return plan;
}

bool draggedEats(const HeartStanding& dragged, const HeartStanding& target)
{
    // Level matters only at equal quality, and on a tie the dragged heart eats.
    return std::pair(dragged.quality, dragged.level) >= std::pair(target.quality, target.level);
}

int conflictFor(int heroId, int heartId, int replacedUid)
{
    const int conflict = hearts().getConflictXinfaId(heroId, heartId);
    if (conflict == 0 || replacedUid == 0)
        return conflict;
    const XinfaBagItem* replaced = hearts().getXinfaBagItem(replacedUid);
    const XinFaConfigData* replacedRow =
        replaced ? XinFaConfig::instance()->GetXinFaConfigData(replaced->xinfaId) : nullptr;
    const XinFaConfigData* row = XinFaConfig::instance()->GetXinFaConfigData(heartId);
    // A replaced heart of the same type leaves the slot, so the conflict falls away. If either
    // config row is missing, the conflict stands.
    return replacedRow && row && replacedRow->XinfaType == row->XinfaType ? 0 : conflict;
}

// Lower groups are listed first: bag hearts without conflict, worn without, worn with, then bag
// hearts with one.
int changeGroup(bool worn, bool conflict)
{
    if (!worn)
        return conflict ? 3 : 0;
    return conflict ? 2 : 1;
}

namespace {

template <class Key>
std::vector<int> sortedBy(std::vector<int> uids, Key key)
{
    const XinfaManager& bag = hearts();
    std::ranges::stable_sort(uids, [&](int a, int b) {
        const XinfaBagItem* x = bag.getXinfaBagItem(a);
        const XinfaBagItem* y = bag.getXinfaBagItem(b);
        // Uids without a record go last and compare equal among themselves, which keeps the
        // ordering consistent for the sort.
        if (!x || !y)
            return x != nullptr && y == nullptr;
        const int kx = key(*x), ky = key(*y);
        if (kx != ky)
            return kx < ky;
        return XinfaManager::sortXinfaAlgorithm(*x, *y);
    });
    return uids;
}

} // namespace

std::vector<int> changeListOrder(std::vector<int> uids, int heroId, int replacedUid)
{
    return sortedBy(std::move(uids), [=](const XinfaBagItem& heart) {
        return changeGroup(heart.heroId != 0, conflictFor(heroId, heart.xinfaId, replacedUid) != 0);
    });
}

std::vector<int> upgradeListOrder(std::vector<int> uids)
{
    return sortedBy(std::move(uids), [](const XinfaBagItem& heart) { return heart.slot != 0 ? 1 : 0; });
}

bool higherPlacesBusy(const XinfaFindInfo& info)
{
    return info.placeOpen[3] || info.placeOpen[4] || info.cashMode;
}

SummonWay summonWay(int freeLeft, int tokens)
{
    if (freeLeft >= 1)
        return SummonWay::Free;
    return tokens >= 1 ? SummonWay::Token : SummonWay::Ingots;
}

int scrollCellFor(int hearts)
{
    const int rows = rowsFor(hearts);
    if (rows <= 3)
        return -1;
    // Cells count back from row 26: 10 hearts fill 4 rows and give cell 22, while 78 or more give
    // 0.
    return rows <= kScrollRows ? kScrollRows - rows : 0;
}

int scrollCellAfterAdding(int filledBefore)
{
    const int before = rowsFor(filledBefore), after = rowsFor(filledBefore + 1);
    // Scrolls only when the new heart starts a row from the third to the 26th: 6 before gives cell
    // 23, 7 before gives -1.
    return after <= kScrollRows && after > before && after > 2 ? kScrollRows - after : -1;
}

} // namespace wuxia
