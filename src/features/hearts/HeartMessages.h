#pragma once

#include "engine/Notification.h"
#include "features/heroes/HeroMessages.h"

#include <vector>

namespace wuxia {

/// A heart that a one-key hunt found, as the hunting panel replays it.
struct AutoFindItem {
    int kind = 0;
    int uid = 0;
};

/// The arguments of the hunting panel's answers to a hunt.
struct RubbishFound {
    int place = 0;
    int copper = 0;
};
struct HeartFound {
    int place = 0;
    int heartId = 0;
    int openedPlace = 0;
    bool cashMode = false;
    int uid = 0;
};
struct HeartsAutoFound {
    std::vector<AutoFindItem> items;
    int stopReason = 0;
    bool fragmentFound = false;
    int openedPlace = 0;
};

/// The hunting panel: the three results of a single hunt, with the place hunted; the one-key result; the places
/// to show afresh after either; the place that an auspicious call opened; a heart bought with fragments, by uid.
inline constexpr Notification<RubbishFound> kRubbishFound{"GameFindHeartPanel::findRubbishCallback"};
inline constexpr Notification<int> kFragmentFound{"GameFindHeartPanel::findFragmentCallback"};
inline constexpr Notification<HeartFound> kHeartFound{"GameFindHeartPanel::findXinfaCallback"};
inline constexpr Notification<HeartsAutoFound> kHeartsAutoFound{"GameFindHeartPanel::autoFindXinfaCallback"};
inline constexpr Notification<> kHuntPlacesChanged{"GameFindHeartPanel::updatePlaces"};
inline constexpr Notification<int> kXiangruiCalled{"GameFindHeartPanel::setCashModeCallback"};
inline constexpr Notification<int> kHeartBought{"GameFindHeartPanel::scrollViewAddItem"};

/// The hero screen hears of a heart that moves between the bag and a hero, or is merged, by kHeartInfoDirty.

/// The upgrade panel: the chosen hearts have been merged into its heart.
inline constexpr Notification<> kHeartUpgraded{"HeartUpgradePanel::upgradeCallback"};
/// The heart overview: the bag has changed; a heart has been unlocked, which the slots show too.
inline constexpr Notification<> kHeartBagChanged{"HeartOverview::updateBag"};
inline constexpr Notification<> kHeartSlotsChanged{"HeartOverview::updateEquipPos"};

void registerHeartMessages();

} // namespace wuxia
