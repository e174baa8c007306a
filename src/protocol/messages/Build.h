#pragma once

#include "protocol/messages/City.h"

/// Timed work on buildings and on the techniques of the two hills. Amounts in replies are new totals.
namespace wuxia::msg {

using BuyBuildQueue = Empty<2, 1>;

struct BuyBuildQueueReply {
    static constexpr MessageId kId{2, 2};
    std::int16_t result = kSuccess;
    std::int8_t queues = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, queues, ingots); }
};

struct CreateBuilding {
    static constexpr MessageId kId{2, 12};
    int buildingId = 0;

    void fields(auto& io) { io(buildingId); }
};

struct CreateBuildingReply {
    static constexpr MessageId kId{2, 13};
    int buildingId = 0;
    std::int8_t result = kByteSuccess;
    std::int64_t stone = 0;
    std::int64_t lumber = 0;
    PeasantCounts peasants;

    void fields(auto& io)
    {
        io(buildingId, result);
        if (result != kByteSuccess)
            return;
        io(stone, lumber);
        if (buildingId == kStorageBuildingId)
            io(peasants);
    }
};

struct UpgradeBuilding {
    static constexpr MessageId kId{2, 14};
    int buildingId = 0;
    /// 1 when the newbie guide asked for this upgrade.
    int guided = 0;

    void fields(auto& io) { io(buildingId, guided); }
};

struct UpgradeBuildingReply {
    static constexpr MessageId kId{2, 15};
    int buildingId = 0;
    std::int8_t result = kByteSuccess;
    std::int64_t endTime = 0;
    /// Above 0 when the work takes a build queue.
    std::int8_t queued = 0;
    std::int64_t stone = 0;
    std::int64_t lumber = 0;

    void fields(auto& io)
    {
        io(buildingId, result);
        if (result == kByteSuccess)
            io(endTime, queued, stone, lumber);
    }
};

struct BuildingsUpgraded {
    static constexpr MessageId kId{2, 16};
    std::vector<BuildingLevel> buildings;

    void fields(auto& io) { io(counted<std::int16_t>(buildings)); }
};

struct RaiseHillTechnique {
    static constexpr MessageId kId{2, 18};
    int resourceId = 0;

    void fields(auto& io) { io(as<std::int8_t>(resourceId)); }
};

struct RaiseHillTechniqueReply {
    static constexpr MessageId kId{2, 19};
    /// No work starts, and the amounts put the client's own count right.
    static constexpr std::int8_t kStockShort = 6;

    int resourceId = 0;
    std::int8_t result = kByteSuccess;
    std::int64_t endTime = 0;
    std::int64_t stone = 0;
    std::int64_t lumber = 0;

    bool carriesAmounts() const { return result == kByteSuccess || result == kStockShort; }

    void fields(auto& io)
    {
        io(as<std::int8_t>(resourceId), result);
        if (result == kByteSuccess)
            io(endTime);
        if (carriesAmounts())
            io(stone, lumber);
    }
};

struct HillLevel {
    int resourceId = 0;
    int level = 0;

    void fields(auto& io) { io(as<std::int8_t>(resourceId), level); }
};

struct HillTechniquesRaised {
    static constexpr MessageId kId{2, 20};
    std::vector<HillLevel> hills;

    void fields(auto& io) { io(counted<std::int8_t>(hills)); }
};

enum class WorkKind : std::int8_t { Building, HillTechnique };

/// Pays to end a work at once, at the price that the player was shown.
struct FinishWork {
    static constexpr MessageId kId{2, 22};
    WorkKind kind = WorkKind::Building;
    /// The building's or the resource's.
    int id = 0;
    int ingots = 0;

    void fields(auto& io) { io(kind, id, ingots); }
};

struct FinishWorkReply {
    static constexpr MessageId kId{2, 23};
    /// The two clocks disagree about the work; both refusals carry the server's time.
    static constexpr std::int16_t kWrongPrice = 1014, kWrongTime = 1061;

    std::int16_t result = kSuccess;
    std::int64_t serverTime = 0;
    WorkKind kind = WorkKind::Building;
    int id = 0;
    int level = 0;
    std::int64_t ingots = 0;

    bool clocksDisagree() const { return result == kWrongPrice || result == kWrongTime; }

    void fields(auto& io)
    {
        io(result);
        if (result == kSuccess || clocksDisagree())
            io(serverTime);
        if (result == kSuccess)
            io(kind, id, level, ingots);
    }
};

} // namespace wuxia::msg
