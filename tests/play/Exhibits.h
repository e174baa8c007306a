#pragma once

#include "data/city/CityRecords.h"
#include "shell/scene/Scenes.h"
#include "shell/window/WindowsShowManager.h"

#include <algorithm>

namespace wuxia::test {

/// Windows open in the city with the argument 0, unless they are listed here.
struct Exhibit {
    EWindowShowId window;
    sceneState scene = sceneState::City;
    int argument = 0;
};

inline constexpr Exhibit kSpecialExhibits[] = {
    {EWindowShowId::GateSelection, sceneState::Campaign, 1},
    {EWindowShowId::Build, sceneState::City, building::kSpiritHall},
    {EWindowShowId::BuildUpgrade, sceneState::City, building::kMethodHall},
    {EWindowShowId::BuildQuickUpgrade, sceneState::City, building::kInvestiture},
    {EWindowShowId::BuildInfo, sceneState::City, building::kStorage},
};

inline Exhibit exhibitOf(EWindowShowId window)
{
    const auto found = std::ranges::find(kSpecialExhibits, window, &Exhibit::window);
    return found != std::end(kSpecialExhibits) ? *found : Exhibit{window};
}

} // namespace wuxia::test
