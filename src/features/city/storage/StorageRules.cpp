/*
 * Holds the arithmetic behind the storage screens: output over time, the farmer limit of a hill,
 * and the yard seats. Drawing and touch both use yardSeat, so a moved seat takes its touch area
 * along.
 */
#include "features/city/storage/StorageRules.h"

#include "base/Strings.h"
#include "data/Lookup.h"
#include "toolkit/Layout.h"

namespace wuxia {

std::int64_t outputIn(int seconds, int yield, int period, int farmers)
{
    // Multiplying in double avoids int overflow. A yield of 5 every 60 seconds with 3 farmers
    // gives 5 * 3600 * 3 / 60 = 900 an hour.
    return period == 0 ? 0 : static_cast<std::int64_t>(static_cast<double>(yield) * seconds * farmers / period);
}

std::string hourlyOutputText(int yield, int period, int farmers)
{
    return Strprintf("%d/%s", outputIn(kSecondsPerHour, yield, period, farmers), text("hour"));
}

int farmerLimit(int kind)
{
    return kind == ResourceInfo::kLumber ? gameLimits().MaxWoodFarmer : gameLimits().MaxStoneFarmer;
}

Point yardSeat(int seat)
{
    constexpr int kPerRow = 5;
    return fromTopLeft(530, 205) + Point{65 * (seat % kPerRow), -60 * (seat / kPerRow)};
}

std::optional<int> yardFarmerAt(Point point, int idleFarmers)
{
    // Counting down tests the lower rows first; their figures overlap the row behind, as a touch
    // area is 100 high and rows are 60 apart.
    for (int seat = std::min(idleFarmers, kYardSeats) - 1; seat >= 0; --seat)
        if (Rect(yardSeat(seat) - Point{26, 11}, {52, 100}).contains(point))
            return seat;
    return std::nullopt;
}

} // namespace wuxia
