#pragma once

#include "protocol/messages/Campaign.h"
#include "protocol/messages/Spirits.h"

#include <algorithm>
#include <limits>
#include <vector>

/// The server's answers at the two ends of a gate fight: to AttackGate, and to GateFightResult.
namespace wuxia::msg {

struct AttackGateReply {
    static constexpr MessageId kId{201, 1002};
    std::int16_t result = kSuccess;
    int stamina = 0;
    /// What the heroes take into the fight, and what stays at home.
    std::vector<HeroSpirits> heroes;
    std::vector<SpiritStock> stocks;

    void fields(auto& io)
    {
        io(result);
        if (result != kSuccess)
            return;
        io(as<std::int16_t>(stamina));
        carriedColumns(io);
        stockColumns(io);
    }

private:
    // Both lists travel by columns: their count, then every entry's first field, then every entry's second, and so on.
    static std::int16_t countOf(const auto& list)
    {
        return static_cast<std::int16_t>(std::min<std::size_t>(list.size(), std::numeric_limits<std::int16_t>::max()));
    }

    void carriedColumns(auto& io)
    {
        std::int16_t count = countOf(heroes);
        std::vector<int> ids, spiritIds, counts;
        for (const HeroSpirits& carried : heroes) {
            ids.push_back(carried.heroId);
            spiritIds.push_back(carried.spiritId);
            counts.push_back(carried.count);
        }
        io(count);
        io(exactly(count, ids), exactly<std::int16_t>(count, spiritIds), exactly(count, counts));
        if (!reading(io))
            return;
        // A body cut short keeps the entries whose every column arrived.
        heroes.clear();
        for (std::size_t i = 0; i < std::min({ids.size(), spiritIds.size(), counts.size()}); ++i)
            heroes.push_back({ids[i], spiritIds[i], counts[i]});
    }

    void stockColumns(auto& io)
    {
        std::int16_t count = countOf(stocks);
        std::vector<int> spiritIds, amounts;
        for (const SpiritStock& store : stocks) {
            spiritIds.push_back(store.spiritId);
            amounts.push_back(store.stock);
        }
        io(count);
        io(exactly<std::int16_t>(count, spiritIds), exactly(count, amounts));
        if (!reading(io))
            return;
        stocks.clear();
        for (std::size_t i = 0; i < std::min(spiritIds.size(), amounts.size()); ++i)
            stocks.push_back({spiritIds[i], amounts[i]});
    }
};

/// The server's check does not agree with the client's fight. Its verdict follows all the same.
inline constexpr std::int16_t kFightDisputed = 1001;

struct GateVerdict {
    static constexpr MessageId kId{201, 1008};
    std::int16_t result = kSuccess;
    bool won = false;
    GateWin win;

    bool hasBody() const { return result == kSuccess || result == kFightDisputed; }
    void fields(auto& io)
    {
        io(result);
        if (hasBody())
            io(won);
        if (won)
            io(win);
    }
};

} // namespace wuxia::msg
