#pragma once

#include "config/LimitTables.h"
#include "data/OpenUiButtonManager.h"
#include "shell/guide/GuideIds.h"

#include <optional>
#include <set>

namespace wuxia {

/// All that decides which guide is due.
struct GuideFacts {
    bool inCity = false;
    int level = 0;
    int stamina = 0;
    NewOpenLevelConfigData openLevels;
    std::set<GuideId> passed;
    /// Features that the level has reached and whose buttons have still to appear.
    std::set<OpenNewButtonType> unannounced;
    std::set<int> openBuildings;
    std::set<int> clearedCopies;
    int gatesClearedInFourthCopy = 0;
    int heroesInFormation = 0;
    /// Someone wears a piece in the second slot, the armour's.
    bool someoneWearsArmour = false;
    bool someoneCanBeRecruited = false;
};

/// As the player's state stands now.
GuideFacts currentGuideFacts();

/// An announcement, a guide or None. `skipSome` leaves out the announcements of the bag and of friends.
GuideId dueGuide(const GuideFacts& facts, bool skipSome = false);
/// Empty for an id that is no announcement.
std::optional<OpenNewButtonType> announcedFeature(GuideId id);

/// A guide that begins by unfolding the menu bar skips that step when the bar is unfolded. The first guide begins on
/// the campaign map, where a new player starts, and in the city, where one who comes back starts, with the way there.
int firstStepOf(GuideId id, bool inCity, bool rightRowUnfolded);
bool leadsToAnotherScene(GuideStep at);
/// Whether the guide has business on the campaign screens, so that they must not send the player home.
bool playsInCampaign(GuideId id);

} // namespace wuxia
