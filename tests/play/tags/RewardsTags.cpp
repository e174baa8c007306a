/*
 * Lists the reward, daily task and activity screens, each with an opener and the tagged nodes
 * expected under the node it returns. Two entries open the rewards window but return one of its
 * pages, so their paths start at that page; the other two use the window helper directly.
 */
#include "data/UserInfo.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/rewards/activities/CEntracePanel.h"
#include "features/rewards/tasks/GameDailyTaskPanel.h"
#include "features/rewards/window/GameRewardPanel.h"
#include "features/rewards/window/RechargePage.h"
#include "features/rewards/window/RewardPages.h"
#include "tests/play/ScreenTags.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia::test {
namespace {

// Gives null if the rewards window does not open, and in that case leaves the player's level as it
// was.
Node* vipPage(ScreenTags& test)
{
    if (!openExhibit(test, EWindowShowId::Rewards))
        return nullptr;
    // The page opens on the player's level: the first one.
    user().vipLevel = VipRewardPage::_pageIdxToVipLevel(0);
    // Has to come after the level is set, because the page picks its starting point from it. The
    // new level stays in user() after this function returns.
    GameRewardPanel::getSingletonPtr()->menu_vipInfo();
    test.driver->runFor(1);
    return VipRewardPage::getSingletonPtr();
}

// The menus here are told apart by the tag of an item they hold: heldBy<Menu, 1> followed by 1
// means the item tagged 1 in the menu that has such an item.
const TagTable kRewardsTags{"rewards",
                            {
                                {"the recharge page",
                                 [](ScreenTags& test) -> Node* {
                                     // No page is chosen here, unlike in vipPage: the recharge
                                     // page has to exist as soon as the window is open.
                                     return openExhibit(test, EWindowShowId::Rewards) ? RechargePage::getSingletonPtr()
                                                                                      : nullptr;
                                 },
                                 {
                                     {"the first tile", {heldBy<Menu, 0>}, 0, is<MenuItem>},
                                     {"the second tile", {heldBy<Menu, 1>}, 1, is<MenuItem>},
                                 }},
                                {"the VIP page",
                                 vipPage,
                                 {
                                     {"the first page's take button", {heldBy<Menu, 0>}, 0, is<MenuItem>},
                                 }},
                                {"the daily tasks",
                                 window<GameDailyTaskPanel>(EWindowShowId::DailyTasks),
                                 {
                                     {"the boxes", {}, 1, is<ScrollView>},
                                     {"a box's picture", {1, is<DailyTreasureBox>}, 1, is<Sprite>},
                                 }},
                                {"the activity entrances",
                                 window<CEntracePanel>(EWindowShowId::Entrances),
                                 {
                                     {"the boss's times", {is<ActivityEntranceNode>}, 1},
                                     {"the boss's in progress", {is<ActivityEntranceNode>}, 2, is<Label>},
                                     {"the boss's effects", {is<ActivityEntranceNode>}, 3},
                                 }},
                            }};

} // namespace
} // namespace wuxia::test
