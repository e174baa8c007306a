#pragma once

#include "protocol/Fields.h"

/// Buildings, their work and the market.
namespace wuxia::msg {

/// Messages that name this building also carry the peasant counts.
inline constexpr int kStorageBuildingId = 3;
/// The resource ids of the two hills, by which messages name their technique, its work and their peasants.
inline constexpr int kLumberResourceId = 1, kStoneResourceId = 2;

struct PeasantCounts {
    int idle = 0;
    int all = 0;
    int atQuarry = 0;
    int atLumberYard = 0;
    int secondValue = 0;
    int purchasesLeft = 0;
    int fifthValue = 0;

    void fields(auto& io) { io(idle, all, atQuarry, atLumberYard, secondValue, purchasesLeft, fifthValue); }
};

struct BuildingLevel {
    int id = 0;
    int level = 0;

    void fields(auto& io) { io(id, level); }
};

/// Pushed when a player level opens buildings.
struct BuildingsOpened {
    static constexpr MessageId kId{2, 21};
    std::vector<BuildingLevel> buildings;
    PeasantCounts peasants;

    bool namesStorage() const { return std::ranges::count(buildings, kStorageBuildingId, &BuildingLevel::id) > 0; }

    void fields(auto& io)
    {
        io(counted<std::int8_t>(buildings));
        if (namesStorage())
            io(peasants);
    }
};

/// The amounts that grow with time.
struct VolatileAmounts {
    static constexpr MessageId kId{2, 17};
    std::int64_t stone = 0;
    std::int64_t lumber = 0;
    int stamina = 0;

    void fields(auto& io) { io(stone, lumber, stamina); }
};

/// How often each resource was bought today.
struct PurchaseCounts {
    static constexpr MessageId kId{232, 1};
    int copper = 0;
    int stone = 0;
    int lumber = 0;
    int stamina = 0;

    void fields(auto& io) { io(copper, stone, lumber, stamina); }
};

/// How a purchase of resources or stamina is refused.
inline constexpr std::int16_t kIngotsShort = 1080, kPurchasesUsedUp = 1081;

using BuyStamina = Empty<232, 9>;

struct BuyStaminaReply {
    static constexpr MessageId kId{232, 10};
    std::int16_t result = kSuccess;
    int stamina = 0;
    std::int64_t ingots = 0;
    int purchasesToday = 0;

    void fields(auto& io) { resultThen(io, result, stamina, ingots, purchasesToday); }
};

} // namespace wuxia::msg
