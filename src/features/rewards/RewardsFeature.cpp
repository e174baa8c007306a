#include "features/rewards/RewardsFeature.h"

#include "features/mainui/MainUiHooks.h"
#include "features/rewards/PresentMessages.h"
#include "features/rewards/RechargeMessages.h"
#include "features/rewards/RewardMessages.h"
#include "features/rewards/TaskMessages.h"
#include "features/rewards/recharge/RechargePage.h"
#include "features/rewards/signin/DailySignPanel.h"
#include "features/rewards/tasks/GameDailyTaskPanel.h"
#include "features/rewards/window/GameRewardPanel.h"

namespace wuxia {

void registerRewards()
{
    registerRewardMessages();
    registerPresentMessages();
    registerRechargeMessages();
    registerTaskMessages();

    registerPanel(&GameRewardPanel::ShowRewardPanel);
    registerPanel(&DailySignPanel::ShowPanel);
    registerPanel(&GameDailyTaskPanel::ShowDailyTaskPanel);
    mainUiHooks().makeFirstRechargeGift = [] { return static_cast<Node*>(create<FirstRechageGift>()); };
}

} // namespace wuxia
