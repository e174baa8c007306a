#pragma once

#include "base/Geometry.h"
#include "protocol/messages/City.h"

#include <cstdint>
#include <string>

namespace wuxia {

struct BuildConfigData;
struct BuildDetailConfigData;

/// Building ids.
namespace building {
inline constexpr int kMainHall = 1;
inline constexpr int kWall = 2;
inline constexpr int kStorage = 3;
inline constexpr int kInn = 4;
inline constexpr int kMethodHall = 5;
inline constexpr int kForge = 6;
inline constexpr int kSpiritHall = 7;
inline constexpr int kHeartHill = 9;
inline constexpr int kFlowerBoard = 10;
inline constexpr int kMailbox = 11;
inline constexpr int kCampaign = 13;
inline constexpr int kTower = 14;
inline constexpr int kUnity = 15;
inline constexpr int kInvestiture = 16;
inline constexpr int kArena = 17;
inline constexpr int kPoemPavilion = 18;
inline constexpr int kMerchant = 100;
} // namespace building

enum class LevelUpState { Possible, NeedsPlayerLevel, AtTopLevel, Upgrading };

/// One building as the player owns it.
struct BuildInfo {
    int buildId = 0;
    /// The parallax layer of the city map.
    int layer = 0;
    int level = 0;
    /// Such a building is open once it is built; any other, from the player level at which it appears.
    bool hasLevels = false;
    bool upgrading = false;
    /// Server times of the running upgrade.
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    bool usesQueue = false;

    /// A built one whose running upgrade takes one of the player's build queues.
    bool holdsQueue() const { return level > 0 && upgrading && usesQueue; }
    const BuildConfigData* GetBuildConfigData() const;
    const BuildDetailConfigData* GetBuildDetailConfigData() const;
    const BuildDetailConfigData* GetBuildNextLevelDetailConfigData() const;
    Point GetPos() const;
    LevelUpState GetLevelUpState() const;
    /// Marks an upgrade as running until `end`, and works out when it began.
    void startUpgrade(std::int64_t end);
};

/// The production of the lumber yard or the stone quarry.
struct ResourceInfo {
    static constexpr int kLumber = msg::kLumberResourceId;
    static constexpr int kStone = msg::kStoneResourceId;

    int id = 0;
    /// The level of its technique.
    int level = 0;
    bool upgrading = false;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::string name;
    /// What one peasant brings in each period, and the period in seconds.
    int yield = 0;
    int period = 0;
    int peasants = 0;
    Point position;
    float scale = 0;
    std::string picture;
    /// The main hall's level limit.
    int maxLevel = 0;

    /// At level 1, with nobody working.
    static ResourceInfo create(int id);

    /// Ends any upgrade. Yield and period follow the table, or stay when it has no such level: then false.
    bool setLevel(int newLevel);
    /// Marks an upgrade as running until `end`, and works out when it began.
    void startUpgrade(std::int64_t end);
};

struct TotalResourceInfo {
    int idlePeasants = 0;
    int allPeasants = 0;
    int peasantPurchasesLeft = 0;
    /// Sent by the server; no screen shows them.
    int secondValue = 0;
    std::int64_t fifthValue = 0;
};

} // namespace wuxia
