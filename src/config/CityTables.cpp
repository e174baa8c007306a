/*
 * Reads the tables of the city: buildings and their texts, upgrade steps, hill techniques, storage
 * limits, and what purchases cost and bring. Each read() turns one row into a record, and the
 * lookups search the keyed tables by building, level or a similar number. Positions on the map
 * come from a list built in here instead of the rows. Upgrade rows are filed under the level they
 * lead to, so the start of a running upgrade is worked out from the row of the next level.
 */
#include "config/CityTables.h"

#include "base/Check.h"
#include "config/RowReader.h"

#include <algorithm>

namespace wuxia {
namespace {

// The defaults matter: a building that is not in the list is given a Site of zeros.
struct Site {
    int building = 0;
    Point position;
    Point namePosition;
};

// Each entry holds the building's number, its place on the layer and the place of its name
// relative to the building. The search is linear, so the order is free, but of two entries with
// one number only the first would be found. The size has to match the entries: a spare element
// would be a Site for building 0.
constexpr std::array<Site, 8> kSites{{
    {4, {-25, -16}, {-60, -105}},
    {5, {708, -35}, {0, -85}},
    {7, {-782, 118}, {-12, -87}},
    {9, {234, -25}, {0, -72}},
    {13, {-220, 161}, {-60, -111}},
    {14, {243, 250}, {0, -140}},
    {17, {30, 180}, {0, -110}},
    {18, {-560, -35}, {-40, -90}},
}};

// Building 5 gives the position (708, -35) and the name position (0, -85). Building 6 has no entry
// and gives zeros, which a caller cannot tell from a building placed at the very centre.
Site siteOf(int building)
{
    const auto site = std::ranges::find(kSites, building, &Site::building);
    return site == kSites.end() ? Site{} : *site;
}

} // namespace

BuildConfigData BuildConfig::read(RowReader& row)
{
    // Needed before the record is built, as both built-in positions are looked up by it.
    const int id = row.integer("BuildID");
    // The file gives each building a position of its own, yet the map places it at the built-in one.
    row.point("buildPos");
    return {
        .BuildID = id,
        .BuildName = row.text("BuildName"),
        .BuildIcon = row.text("BuildIcon"),
        .BuildPic = row.text("BuildPic"),
        .levelLimit = row.optionalInteger("LevelLimit"),
        .AppearCondition = row.integer("AppearCondition"),
        .DetailComment = row.text("DetailComment"),
        .BriefComment = row.text("BriefComment"),
        .buildLayer = row.integer("buildLayer"),
        .position = GetBuildPos(id),
        .spaceOffset = row.point("spaceOffset"),
        .levelPos = row.point("levelPos"),
        .namePosition = GetBuildNamePos(id),
        .BuildingAniPos = row.lastingPoint("BuildingAniPos"),
        .BuildFinAniPos = row.lastingPoint("BuildFinAniPos"),
    };
}

Point BuildConfig::GetBuildPos(int id)
{
    return siteOf(id).position;
}

Point BuildConfig::GetBuildNamePos(int id)
{
    return siteOf(id).namePosition;
}

std::vector<int> BuildConfig::ZhuchengLevelToNewBuildList(int level) const
{
    constexpr int kMainHall = 1;
    return keysIf([&](const Row& building) {
        return std::ranges::any_of(building.preconditions, [&](const Row::Precondition& needed) {
            return needed.kind == kMainHall && needed.level == level;
        });
    });
}

BuildingCommentData BuildingComment::read(RowReader& row)
{
    return {
        .BuildID = row.integer("BuildID"),
        .RuleComment = row.text("RuleComment"),
    };
}

BuyResConsumeData BuyResConsumeConfig::read(RowReader& row)
{
    return {
        .Times = row.integer("Times"),
        .YuanBaoForCopper = row.integer("YuanBaoForCopper"),
        .YuanBaoForThew = row.integer("YuanBaoForThew"),
    };
}

BuyResCountConfigData BuyResCountConfig::read(RowReader& row)
{
    return {
        .Banneret = row.integer("Banneret"),
        .BuyCopperCount = row.integer("BuyCopperCount"),
    };
}

BuildDetailConfigData BuildDetailConfig::read(RowReader& row)
{
    return {
        .BuildID = row.integer("BuildID"),
        .Level = row.integer("Level"),
        .Pic = row.text("Pic"),
        .Stone = row.integer("Stone"),
        .Lumber = row.integer("Lumber"),
        .Time = row.integer("Time"),
        .Text = row.text("Text"),
    };
}

// The check only reports an empty table; the search runs either way and then finds nothing.
const BuildDetailConfig::Levels* BuildDetailConfig::GetBuildDetailConfigs(int id) const
{
    check(!rows().empty(), "GetBuildDetailConfigs");
    return find(id);
}

// Null both for an unknown building and for a level it lacks. On an empty table this check fails
// and so does the one in GetBuildDetailConfigs().
const BuildDetailConfigData* BuildDetailConfig::GetBuildDetailConfigData(int id, int level) const
{
    check(!rows().empty(), "GetBuildDetailConfigData");
    return GetBuildDetailConfigs(id) ? find(id, level) : nullptr;
}

// Time belongs to the level being reached, hence level + 1. For a building at level 3 whose
// upgrade ends at 10000, a level 4 row with a Time of 600 gives 9400. endTime has to be in
// seconds, as Time is.
std::int64_t BuildDetailConfig::GetStartTime(int id, int level, std::int64_t endTime) const
{
    const Row* next = GetBuildDetailConfigData(id, level + 1);
    return next ? endTime - next->Time : 0;
}

HillTecConfigData HillTecConfig::read(RowReader& row)
{
    return {
        .ResID = row.integer("ResID"),
        .Level = row.integer("Level"),
        .Stone = row.integer("Stone"),
        .Lumber = row.integer("Lumber"),
        .Time = row.integer("Time"),
        .Yield = row.integer("Yield"),
        .Period = row.integer("Period"),
        .Text = row.text("Text"),
    };
}

const HillTecConfig::Levels* HillTecConfig::GetHillTecDatas(int id) const
{
    check(!rows().empty(), "GetHillTecDatas");
    return find(id);
}

// The technique is looked up first and its level second, so either one missing gives null.
const HillTecConfigData* HillTecConfig::GetHillTecData(int id, int level) const
{
    check(!rows().empty(), "GetHillTecData");
    return GetHillTecDatas(id) ? find(id, level) : nullptr;
}

// Searches directly instead of through GetHillTecData(), so an empty table fails one check here.
// With an end at 5000 and a Time of 300 in the next level's row, the start is 4700.
std::int64_t HillTecConfig::GetStartTime(int id, int level, std::int64_t endTime) const
{
    check(!rows().empty(), "GetStartTime");
    const Row* next = find(id, level + 1);
    return next ? endTime - next->Time : 0;
}

StorageConfigData StorageConfig::read(RowReader& row)
{
    return {
        .Level = row.integer("Level"),
        .MaxStone = row.integer("MaxStone"),
        .MaxLumber = row.integer("MaxLumber"),
    };
}

// Matches the level exactly: a level without a row gives null, not the limits of the nearest lower
// one.
const StorageConfigData* StorageConfig::GetStorageConfig(int level) const
{
    check(!rows().empty(), "GetStorageConfig");
    return find(level);
}

} // namespace wuxia
