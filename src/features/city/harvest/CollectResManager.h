#pragma once

#include "base/Service.h"

#include <cstdint>
#include <string_view>

namespace wuxia {

/// What the farmers of one hill bring in, and the room for it.
struct Harvest {
    std::uint32_t period = 0; ///< Seconds.
    std::uint32_t amount = 0; ///< In one period.
    std::int64_t stock = 0;
    std::int64_t cap = 0;

    /// 0 without a period.
    int gainOfTenSeconds() const;
    /// A load that would fill the storage is not taken in, not even in part.
    bool hasRoomFor(std::int64_t load) const { return load > 0 && stock + load < cap; }
};

/// Lets wood and stone grow between the server's replies, in every scene. The server owns the true amounts.
class CollectResManager : public Service<CollectResManager> {
public:
    ~CollectResManager();

    /// Starts afresh the ten-second tick that shows the gains, and the two-minute tick that adds a harvest.
    void resetUpdate();
    void resetUpdateRiseRes();

    /// Reads the player's state; false while a hill, the storage or its table row is missing.
    bool getCollectResInfo();
    /// As last read, for ResourceInfo::kLumber or kStone.
    const Harvest& harvestOf(int kind) const;

private:
    void restart(std::string_view timer, float interval, void (CollectResManager::*tick)());
    void updateCollectRes();
    void updateRiseRes();

    Harvest m_lumber;
    Harvest m_stone;
};

} // namespace wuxia
