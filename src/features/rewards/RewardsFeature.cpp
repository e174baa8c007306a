/*
 * Connects the rewards features to the rest of the game at startup. It registers the message
 * handlers first, then the functions that show each panel, and fills a hook through which the main
 * UI creates the first-recharge gift. A small service also listens for the return from a melee
 * replay.
 */
#include "features/rewards/RewardsFeature.h"

#include "base/Service.h"
#include "features/mainui/MainUiHooks.h"
#include "features/mainui/SceneGame.h"
#include "features/rewards/PresentMessages.h"
#include "features/rewards/RechargeMessages.h"
#include "features/rewards/RewardMessages.h"
#include "features/rewards/TaskMessages.h"
#include "features/rewards/activities/CEntracePanel.h"
#include "features/rewards/activities/GameActivityPanel.h"
#include "features/rewards/maintask/CGameTaskPanel.h"
#include "features/rewards/signin/DailySignPanel.h"
#include "features/rewards/tasks/GameDailyTaskPanel.h"
#include "features/rewards/window/GameRewardPanel.h"
#include "features/rewards/window/RechargePage.h"

namespace wuxia {
namespace {

/// Back from a melee replay, the city reopens the entrances, which may not have been built in it yet.
struct EntranceReturn : Service<EntranceReturn> {
    // The subscription lives as long as the service. The static call needs no existing panel, so
    // the lambda captures nothing.
    Subscription back = observe(kQuickBackToEntrance, [](int mode) { CEntracePanel::quickBackToEntrance(mode); });
};

} // namespace

void registerRewards()
{
    registerRewardMessages();
    registerPresentMessages();
    registerRechargeMessages();
    registerTaskMessages();

    registerPanel(&GameRewardPanel::ShowRewardPanel);
    registerPanel(&DailySignPanel::ShowPanel);
    registerPanel(&GameDailyTaskPanel::ShowDailyTaskPanel);
    // The cast makes the lambda return a plain Node*, so the main UI does not need to know the
    // concrete type.
    mainUiHooks().makeFirstRechargeGift = [] { return static_cast<Node*>(create<FirstRechageGift>()); };
    registerPanel(&CEntracePanel::ShowEntracePanel);
    registerPanel(&GameActivityPanel::ShowActivityPanel);
    registerPanel(&CGameTaskPanel::showTaskPanel);
    // Asking for the instance brings the service into being; without this call nobody would
    // observe the return.
    EntranceReturn::instance();
}

} // namespace wuxia
