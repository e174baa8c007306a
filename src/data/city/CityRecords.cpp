/*
 * Turns the player's building and resource records into answers by joining them with the config
 * tables. BuildInfo looks its rows up by id and level on each call, while ResourceInfo copies
 * yield and period into itself in setLevel(). Both startUpgrade() methods take the end time and
 * derive the start from the table.
 */
#include "data/city/CityRecords.h"

#include "base/Text.h"
#include "config/CityTables.h"
#include "data/UserInfo.h"

namespace wuxia {

const BuildConfigData* BuildInfo::GetBuildConfigData() const
{
    return BuildConfig::instance()->GetBuildConfigData(buildId);
}

const BuildDetailConfigData* BuildInfo::GetBuildDetailConfigData() const
{
    return BuildDetailConfig::instance()->GetBuildDetailConfigData(buildId, level);
}

const BuildDetailConfigData* BuildInfo::GetBuildNextLevelDetailConfigData() const
{
    return BuildDetailConfig::instance()->GetBuildDetailConfigData(buildId, level + 1);
}

Point BuildInfo::GetPos() const
{
    const auto* row = GetBuildConfigData();
    return row ? row->position + row->spaceOffset : Point{};
}

// The order matters: a running upgrade hides both limits, and the top level hides the player's. A
// building at level 5 with limit 10 needs a player of level 6 or more. Without a config row the
// limit is 0, so the building counts as at its top.
LevelUpState BuildInfo::GetLevelUpState() const
{
    if (upgrading)
        return LevelUpState::Upgrading;
    if (const auto* row = GetBuildConfigData(); level >= (row ? row->levelLimit : 0))
        return LevelUpState::AtTopLevel;
    return level >= user().level ? LevelUpState::NeedsPlayerLevel : LevelUpState::Possible;
}

void BuildInfo::startUpgrade(std::int64_t end)
{
    upgrading = true;
    endTime = end;
    // The level is still the one being left, so the table is asked with that one.
    startTime = BuildDetailConfig::instance()->GetStartTime(buildId, level, end);
}

ResourceInfo ResourceInfo::create(int id)
{
    ResourceInfo info{.id = id, .scale = 10};
    info.setLevel(1);
    if (const auto* mainHall = BuildConfig::instance()->GetBuildConfigData(building::kMainHall))
        info.maxLevel = mainHall->levelLimit;

    if (id == kLumber || id == kStone) {
        const bool isLumber = id == kLumber;
        info.name = text(isLumber ? "lumberResource" : "stoneResource");
        info.picture = isLumber ? "hs_fmc" : "hs_ckc";
        info.position = isLumber ? Point{841, 296} : Point{240, 492};
    }
    return info;
}

bool ResourceInfo::setLevel(int newLevel)
{
    // The level changes even when the table has no row for it.
    level = newLevel;
    upgrading = false;
    const auto* row = HillTecConfig::instance()->find(id, level);
    if (row) {
        yield = row->Yield;
        period = row->Period;
    }
    return row != nullptr;
}

void ResourceInfo::startUpgrade(std::int64_t end)
{
    upgrading = true;
    endTime = end;
    startTime = HillTecConfig::instance()->GetStartTime(id, level, end);
}

} // namespace wuxia
