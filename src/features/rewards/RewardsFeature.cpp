#include "features/rewards/RewardsFeature.h"

#include "base/Service.h"
#include "features/mainui/SceneGame.h"
#include "features/rewards/PresentMessages.h"
#include "features/rewards/RechargeMessages.h"
#include "features/rewards/RewardMessages.h"
#include "features/rewards/TaskMessages.h"
#include "features/rewards/activities/CEntracePanel.h"
#include "features/rewards/activities/GameActivityPanel.h"
#include "features/rewards/maintask/CGameTaskPanel.h"

namespace wuxia {
namespace {

/// Back from a melee replay, the city reopens the entrances, which may not have been built in it yet.
struct EntranceReturn : Service<EntranceReturn> {
    Subscription back = observe(kQuickBackToEntrance, [](int mode) { CEntracePanel::quickBackToEntrance(mode); });
};

} // namespace

void registerRewards()
{
    registerRewardMessages();
    registerPresentMessages();
    registerRechargeMessages();
    registerTaskMessages();
    registerPanel(&CEntracePanel::ShowEntracePanel);
    registerPanel(&GameActivityPanel::ShowActivityPanel);
    registerPanel(&CGameTaskPanel::showTaskPanel);
    EntranceReturn::instance();
}

} // namespace wuxia
