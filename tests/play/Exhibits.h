#pragma once

#include "shell/scene/Scenes.h"
#include "shell/window/WindowsShowManager.h"

#include <initializer_list>

namespace wuxia::demo {
struct Player;
}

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

/// Where a window shows as a player meets it only for a player unlike the veteran, such a file makes the player's
/// record on the server so, beside its list: `const VeteranChange kUnbuiltForge{[](demo::Player& player) {...}};`.
/// The gallery makes them all before it logs in.
struct VeteranChange {
    explicit VeteranChange(void (*change)(demo::Player& player));
};

Exhibit exhibitOf(EWindowShowId window);
/// Makes every such change.
void prepareForExhibits(demo::Player& player);

} // namespace wuxia::test
