/*
 * Answers what the building windows ask: what a building's record and rows say, what a level
 * brings, which upgrades hold the queues and what hurrying costs. The three lookups of records and
 * rows do not hand out null: a missing row becomes a blank one and a missing record one with just
 * its id, so callers read fields without testing. techniqueRows() and nextOpening() choose by the
 * building's id and give an empty result for one they do not know.
 */
#include "features/city/build/BuildRules.h"

#include "base/Format.h"
#include "config/CityTables.h"
#include "config/GoodsTables.h"
#include "config/HeroFormula.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/SpiritTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "toolkit/Style.h"

namespace wuxia {
namespace {

// There is one blank per type of row, made at first use and kept from then on, so the reference
// stays valid after the call.
template <class Row>
const Row& orBlank(const Row* row)
{
    static const Row blank;
    return row ? *row : blank;
}

// Rates come in hundredths of a percent.

LevelEntry plain(std::string_view key, int value)
{
    return {key, Strprintf("+%d", value)};
}

LevelEntry percent(std::string_view key, int rate)
{
    return {key, "+" + convertToPercent(rate)};
}

/// The method hall writes a rate as it stands, to the hundredth.
LevelEntry exactPercent(std::string_view key, int rate)
{
    // 1250 reads +12.5% and 1234 reads +12.34%, since %g drops trailing zeros.
    return {key, Strprintf("+%g%s", rate / 100.0, "%")};
}

LevelEntry wholePercent(std::string_view key, int rate)
{
    // The integer division cuts the fraction off: 1299 reads +12%.
    return {key, Strprintf("+%d%%", rate / 100)};
}

/// The share of a cost that a reduction leaves.
LevelEntry remainder(std::string_view key, int reduction)
{
    // The reduction is cut to whole percents before it is subtracted: 1550 counts as 15 and leaves
    // 85%.
    return {key, Strprintf("%d%%", 100 - reduction / 100)};
}

// A heading is an entry without a value, in a colour of its own; the method hall uses three to
// part its bonuses.
LevelEntry heading(std::string_view key, Color color)
{
    return {key, "", color};
}

std::vector<LevelRow> rowsOf(const WeaponStrenProbConfingData& forge)
{
    return {{wholePercent("qianghuachenggonglv", forge.successRate)},
            {wholePercent("baojilv", forge.critRate)},
            {wholePercent("dabaoji", forge.bigCritRate)},
            {remainder("qianghuaxiaohaoziyuanjiangdi", forge.costReduction)}};
}

std::vector<LevelRow> rowsOf(const MetaTecConfigData& spirits)
{
    // The names bind by position, so they must follow the order of `bonuses`. If two values of the
    // same type changed places there, this would still compile but show them under the wrong
    // captions.
    const auto [blood, phyAttack, uniAttack, phyDF, uniDF, hit, crit, dodge, tenacity] = spirits.bonuses;
    return {{plain("qixue", blood)},
            {plain("wugong", phyAttack), plain("wufang", phyDF)},
            {plain("juegong", uniAttack), plain("juefang", uniDF)},
            {percent("mingzhong", hit), percent("shanbi", dodge)},
            {percent("baoji", crit), percent("renxing", tenacity)},
            {remainder("yuanshenshengjijianmiancailiao", spirits.upgradeReduction)},
            {remainder("yuanshenbuchongjianmiancailiao", spirits.replenishReduction)}};
}

std::vector<LevelRow> rowsOf(const MethodTecConfigData& methods)
{
    const HeroAttributeData& bonus = methods.attributes;
    return {{plain("xiangongzhi", methods.firstAttack)},
            {heading("qianjun", kGainText)},
            {plain("wufang", bonus.phyDF), plain("juefang", bonus.uniDF)},
            {plain("qixue", bonus.blood)},
            {heading("zhongjun", kSkyText)},
            {plain("wugong", bonus.phyAttack), plain("juegong", bonus.uniAttack)},
            {exactPercent("baoji", bonus.crit)},
            {heading("houjun", kOrchidText)},
            {exactPercent("mingzhong", bonus.hit), exactPercent("shanbi", bonus.dodge)},
            {exactPercent("renxing", bonus.tenacity)},
            {remainder("zhenfashengjijianmiancailiao", methods.materialReduction)}};
}

// Fits a table that has these two getters. Both are asked with the same level, so that the level
// and the id describe one opening.
template <class Table>
NextOpening openingIn(int level, std::string_view captionKey)
{
    return {Table::instance()->getNextOpenLevel(level), Table::instance()->getNextOpenId(level), captionKey};
}

} // namespace

// Returns a copy, so changing it does not touch the player's data. A building not owned yet gets a
// default record that still carries its id.
BuildInfo buildingRecord(int buildingId)
{
    const BuildInfo* building = gameData().GetBuildInfo(buildingId);
    return building ? *building : BuildInfo{.buildId = buildingId};
}

const BuildConfigData& buildingRow(int buildingId)
{
    return orBlank(BuildConfig::instance()->GetBuildConfigData(buildingId));
}

const BuildDetailConfigData& buildingLevelRow(int buildingId, int level)
{
    return orBlank(BuildDetailConfig::instance()->find(buildingId, level));
}

// The flag decides, not the end time, because reachLevel() leaves the old end time in the record.
std::int64_t upgradeTimeLeft(const BuildInfo& building)
{
    return building.upgrading ? gameData().GetRestTime(building.endTime) : 0;
}

std::vector<LevelRow> techniqueRows(int buildingId, int level)
{
    // A level without a row still gives its building's lines, filled from a blank row; a building
    // without techniques gives no lines at all.
    switch (buildingId) {
    case building::kMethodHall: return rowsOf(orBlank(MethodTecConfig::instance()->find(level)));
    case building::kForge: return rowsOf(orBlank(WeaponStrenProbConfing::instance()->find(level)));
    case building::kSpiritHall: return rowsOf(orBlank(MetaTecConfig::instance()->find(level)));
    default: return {};
    }
}

NextOpening nextOpening(int buildingId, int level)
{
    switch (buildingId) {
    case building::kMethodHall: return openingIn<MethodConfig>(level, "jiesuoxindezhenfa");
    case building::kSpiritHall: return openingIn<MetaConfig>(level, "jiesuoxindeyuanshen");
    case building::kInvestiture: return openingIn<XuanRankConfig>(level, "jiesuoxindexuanjie");
    default: return {};
    }
}

BuildQueues buildQueues()
{
    BuildQueues queues;
    // The count is held between 0 and kMostBuildQueues before fill_n() writes that many entries.
    const int owned = std::clamp(user().buildQueues, 0, kMostBuildQueues);
    std::fill_n(queues.begin(), owned, BuildQueue{.owned = true});

    int busy = 0;
    // Busy queues fill the owned ones from the front, and `busy < owned` stops further records
    // from spilling over. With two owned and one upgrade that holds a queue, entry 0 gets its id
    // and end time, entry 1 is owned and idle, and the rest are not owned.
    for (const auto& [id, building] : gameData().GetBuildInfos())
        if (busy < owned && building.holdsQueue())
            queues[busy++] = {true, id, building.endTime};
    return queues;
}

// The first queue is not charged for: with a base of 10 and a step of 5, a player with one queue
// pays 10 for the next, and one with three pays 20.
int nextQueuePrice()
{
    return gameLimits().buildQueueBasePrice + gameLimits().buildQueuePriceStep * (user().buildQueues - 1);
}

// Full units of time plus one, so even no time left costs 1 ingot. At 60 seconds per ingot, 59
// seconds cost 1, 60 cost 2 and 150 cost 3. A rate of zero or less is not divided by and gives 1.
std::int64_t fixedCoolingPrice(std::int64_t secondsLeft, int secondsPerIngot)
{
    return (secondsPerIngot > 0 ? secondsLeft / secondsPerIngot : 0) + 1;
}

} // namespace wuxia
