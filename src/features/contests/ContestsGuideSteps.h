#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the poem pavilion hosts, named after what they point at.

inline constexpr GuideStep kPoemStartButton{GuideId::Poem, 2};
/// The tile of the second line's first character; the next four tiles are the steps after it.
inline constexpr GuideStep kPoemFirstTile{GuideId::Poem, 3};
inline constexpr GuideStep kPoemLastTile{GuideId::Poem, 7};
inline constexpr GuideStep kPoemRewardsButton{GuideId::Poem, 8};
inline constexpr GuideStep kPoemClaimButton{GuideId::Poem, 9};

/// The step at which the tile of the character at a place of the couplet, from 6 to 10, is placed.
constexpr GuideStep poemTileStep(int place)
{
    return {GuideId::Poem, place - 3};
}

} // namespace wuxia
