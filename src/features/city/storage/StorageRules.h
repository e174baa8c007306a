#pragma once

#include "base/Geometry.h"
#include "data/city/CityRecords.h"

#include <array>
#include <optional>
#include <string_view>

namespace wuxia {

/// The two hills differ in these names only.
struct Hill {
    int kind = 0;
    std::string_view icon;
    std::string_view techniqueKey;
    std::string_view limitKey;
    std::string_view workAnimation;
    std::string_view walkAnimation;
};

/// In the order in which the screens show them.
inline constexpr std::array kHills{
    Hill{ResourceInfo::kStone, "ico_shi_003.png", "caishijineng", "caishinongmilimit",
         "characterModel/nongming-2/nongming_2_attack.ani", "characterModel/nongming-2/nongming_2_walk_02.ani"},
    Hill{ResourceInfo::kLumber, "ico_mu_003.png", "famujineng", "famunongmilimit",
         "characterModel/nongming-1/nongming_1_attack.ani", "characterModel/nongming-1/nongming_1_walk_01.ani"},
};

inline constexpr int kYardSeats = 25;

/// In ingots; each farmer costs more than the last.
constexpr int farmerPrice(int farmersForSale)
{
    return 550 - 50 * farmersForSale;
}

/// What the farmers bring in during that time, rounded down; 0 without a period.
std::int64_t outputIn(int seconds, int yield, int period, int farmers = 1);
/// The output of an hour with its unit.
std::string hourlyOutputText(int yield, int period, int farmers = 1);

int farmerLimit(int kind);

/// Seats fill row by row, five to a row. Points are in world space.
Point yardSeat(int seat);
/// Of the farmers under the point, the one in front.
std::optional<int> yardFarmerAt(Point point, int idleFarmers);

} // namespace wuxia
