#pragma once

#include "base/Geometry.h"
#include "config/Table.h"

#include <array>
#include <cstdint>

namespace wuxia {

struct BuildConfigData {
    /// Kind 201 is the player's level, any other but 0 a building's id.
    struct Precondition {
        int kind = 0;
        int level = 0;
    };

    int BuildID = 0;
    std::string BuildName;
    std::string BuildIcon;
    std::string BuildPic;
    int levelLimit = 0;                          ///< The top level; 0 for a building without levels.
    std::array<Precondition, 2> preconditions{}; ///< No column fills them.
    int AppearCondition = 0;                     ///< The player level that opens the building.
    std::string DetailComment;
    std::string BriefComment;
    int buildLayer = 0;
    Point position;
    Point spaceOffset;
    Point levelPos;
    Point namePosition;
    Point BuildingAniPos;
    Point BuildFinAniPos;

    bool CanLevelUp() const { return levelLimit != 0; }
};

class BuildConfig : public KeyedTable<BuildConfig, BuildConfigData, &BuildConfigData::BuildID> {
public:
    static constexpr std::string_view kPath = "config/BuildConfig.xml";
    static Row read(RowReader& row);

    const Row* GetBuildConfigData(int id) const { return find(id); }
    /// For a screen that stands on the building, the city's and its own: a missing one is told as a damaged table.
    const Row* buildingToShow(int id) const { return needed(find(id), "BuildConfig has no building %d", id); }
    const Rows& GetBuildConfigDatas() const { return rows(); }
    /// From the centre of the building's layer; zero for a building that is not on the map.
    static Point GetBuildPos(int id);
    /// From the centre of the building.
    static Point GetBuildNamePos(int id);
    /// The buildings that this level of the main hall opens.
    std::vector<int> ZhuchengLevelToNewBuildList(int level) const;
};

struct BuildingCommentData {
    int BuildID = 0;
    std::string RuleComment;
};

class BuildingComment : public KeyedTable<BuildingComment, BuildingCommentData, &BuildingCommentData::BuildID> {
public:
    static constexpr std::string_view kPath = "config/BuildingComment.xml";
    static Row read(RowReader& row);

    const Row* getBuildingCommentData(int id) const { return find(id); }
};

struct BuyResConsumeData {
    int Times = 0; ///< The day's first purchase is 1.
    int YuanBaoForCopper = 0;
    int YuanBaoForThew = 0;
    int yuanBaoForStone = 0;  ///< No column fills it.
    int yuanBaoForLumber = 0; ///< No column fills it.
};

class BuyResConsumeConfig : public KeyedTable<BuyResConsumeConfig, BuyResConsumeData, &BuyResConsumeData::Times> {
public:
    static constexpr std::string_view kPath = "config/BuyResConsume.xml";
    static Row read(RowReader& row);

    const Row* getBuyResConsumeData(int times) const { return find(times); }
};

struct BuyResCountConfigData {
    int Banneret = 0;
    int BuyCopperCount = 0; ///< The copper that one purchase brings.
    int buyStoneCount = 0;  ///< No column fills it.
    int buyLumberCount = 0; ///< No column fills it.
};

class BuyResCountConfig
    : public KeyedTable<BuyResCountConfig, BuyResCountConfigData, &BuyResCountConfigData::Banneret> {
public:
    static constexpr std::string_view kPath = "config/BuyResCount.xml";
    static Row read(RowReader& row);

    const Row* getBuyResCountData(int banneret) const { return find(banneret); }
};

// The three tables below may go without a file. Their named lookups are then failed checks; find() stays silent.

/// A building at one level, and what reaching that level takes.
struct BuildDetailConfigData {
    int BuildID = 0;
    int Level = 0;
    std::string Pic;
    int Stone = 0;
    int Lumber = 0;
    int Time = 0;     ///< Seconds.
    std::string Text; ///< Announces the level: "[caption]text", or "null".
};

class BuildDetailConfig : public TwoKeyTable<BuildDetailConfig, BuildDetailConfigData, &BuildDetailConfigData::BuildID,
                                             &BuildDetailConfigData::Level, Keep::First> {
public:
    static constexpr std::string_view kPath = "config/BuildDetailConfig.xml";
    static Row read(RowReader& row);
    static constexpr bool kOptional = true;

    const Levels* GetBuildDetailConfigs(int id) const;
    const Row* GetBuildDetailConfigData(int id, int level) const;
    /// When the running upgrade of a building of that level began; 0 when there is no next level.
    std::int64_t GetStartTime(int id, int level, std::int64_t endTime) const;
};

/// The technique of a hill (1 lumber, 2 stone) at one level, and what reaching that level takes.
struct HillTecConfigData {
    int ResID = 0;
    int Level = 0;
    int Stone = 0;
    int Lumber = 0;
    int Time = 0;     ///< Seconds.
    int Yield = 0;    ///< Per farmer and period.
    int Period = 0;   ///< Seconds.
    std::string Text; ///< As a building's.
};

class HillTecConfig : public TwoKeyTable<HillTecConfig, HillTecConfigData, &HillTecConfigData::ResID,
                                         &HillTecConfigData::Level, Keep::First> {
public:
    static constexpr std::string_view kPath = "config/HillTecConfig.xml";
    static Row read(RowReader& row);
    static constexpr bool kOptional = true;

    const Levels* GetHillTecDatas(int id) const;
    const Row* GetHillTecData(int id, int level) const;
    /// When the running upgrade of a technique of that level began; 0 when there is no next level.
    std::int64_t GetStartTime(int id, int level, std::int64_t endTime) const;
};

struct StorageConfigData {
    int Level = 0;
    int MaxStone = 0;
    int MaxLumber = 0;
};

class StorageConfig : public KeyedTable<StorageConfig, StorageConfigData, &StorageConfigData::Level> {
public:
    static constexpr std::string_view kPath = "config/StorageConfig.xml";
    static Row read(RowReader& row);
    static constexpr bool kOptional = true;

    const Row* GetStorageConfig(int level) const;
};

} // namespace wuxia
