#pragma once

#include "features/city/CityGuideSteps.h"

namespace wuxia {

/// The recruiting guide across the inn and its result layers; it starts at the inn's building (kInnBuilding).
inline constexpr GuideStep kInnNormalDraw{GuideId::Inn, 2};
inline constexpr GuideStep kInnFirstResultOk{GuideId::Inn, 3};
inline constexpr GuideStep kInnSpecialDraw{GuideId::Inn, 4};
inline constexpr GuideStep kInnSecondResultOk{GuideId::Inn, 5};
inline constexpr GuideStep kInnExit{GuideId::Inn, 6};

} // namespace wuxia
