/*
 * Picks a name colour from a table indexed by the quality itself, with white at 0.
 */
#include "config/Quality.h"

#include "base/Check.h"

#include <array>

namespace wuxia {

Color colorOfQuality(int quality)
{
    constexpr std::array<Color, 6> kColors{
        {kWhite, {191, 189, 180}, {58, 214, 87}, {45, 228, 249}, {255, 64, 226}, {243, 152, 0}}};
    const bool known = check(quality == 0 || isQuality(quality), "GetColorByQua failed");
    // A quality of 7 fails the check and reads kColors[1], so the index stays within 0 to 5.
    return kColors[known ? quality : kLowestQuality];
}

} // namespace wuxia
