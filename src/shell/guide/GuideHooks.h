#pragma once

#include "base/Geometry.h"
#include "data/OpenUiButtonManager.h"
#include "engine/Notification.h"
#include "shell/guide/GuideIds.h"

#include <functional>

namespace wuxia {

class Node;

/// Whether a story comes before or after the guide, copy or battle that it belongs to.
enum class StoryStage { Before, After };

/// What the guide asks of the features. Each fills its own in its registration function, through `guide().hooks`.
/// Any may stay empty, and each must cope with its screen not existing. Positions are in world space.
struct GuideHooks {
    struct MapMove {
        /// Where the building stands on screen once the map has stopped.
        Point position;
        float seconds = 0;
    };

    /// A bag item's icon with its count.
    std::function<Node*(int itemId, int count)> makeGoodsIcon;

    /// Starts the guide's story if it has one, and says whether it did.
    std::function<bool(GuideId, StoryStage)> startStory;
    /// A story is being told: the guide's words and ring wait for its end.
    std::function<bool()> isStoryTelling;

    std::function<bool()> isRightRowUnfolded;
    std::function<Point()> rightTogglePosition;
    std::function<Point(int button, int row)> menuButtonPosition;
    std::function<Point(int taskId)> taskTraceButtonPosition;
    /// Puts the fly-in of a newly opened feature on top of the main UI.
    std::function<void(OpenNewButtonType)> showFlyIn;

    /// Starts scrolling the city map to a building.
    std::function<MapMove(int buildingId)> moveToBuilding;

    std::function<Point()> usableSkillIconPosition;
    std::function<Point()> campaignLeaveButtonPosition;
};

/// A guide step is about to be shown.
inline constexpr Notification<> kStopUpgradeReminders{"UpgradeRemindPanel::uncheckUpgradeMsgList"};
/// A guide starts in the city while the mail panel is visible; the mail messages close it too.
inline constexpr Notification<> kHideMailPanel{"GameMailPanel::HideMailPanel"};
inline constexpr Notification<> kShowHeroesThatCanPassExp{"HeroOverview::changeToCanPassExpHero"};

} // namespace wuxia
