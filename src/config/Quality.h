#pragma once

#include "base/Color.h"

namespace wuxia {

/// Qualities run from 1 (grey) over green, blue and purple to 5 (gold).
inline constexpr int kLowestQuality = 1;
inline constexpr int kHighestQuality = 5;

/// Careers run from 1 to 5: sabre, sword, inner force, staff, hidden weapons.
inline constexpr int kCareerCount = 5;

constexpr bool isQuality(int quality)
{
    return quality >= kLowestQuality && quality <= kHighestQuality;
}

constexpr bool isCareer(int career)
{
    return career >= 1 && career <= kCareerCount;
}

/// The colour of names of that quality; white for 0. Any other value is a failed check and gives grey.
Color colorOfQuality(int quality);

} // namespace wuxia
