#pragma once

#include "shell/scene/Scenes.h"
#include "shell/window/WindowsShowManager.h"

#include <initializer_list>

namespace wuxia::test {

/// Windows open in the city with the argument 0, unless a feature's file in tests/play/exhibits/ lists them.
struct Exhibit {
    EWindowShowId window;
    sceneState scene = sceneState::City;
    int argument = 0;
    /// Asks the server for what the window shows, with the argument; the gallery waits for the answer before opening.
    void (*prepare)(int argument) = nullptr;
};

/// Stands at namespace scope in such a file: `const ExhibitList kCampaignExhibits{{EWindowShowId::..., ...}};`
struct ExhibitList {
    ExhibitList(std::initializer_list<Exhibit> exhibits);
};

Exhibit exhibitOf(EWindowShowId window);

} // namespace wuxia::test
