#include "features/rewards/RewardsFeature.h"

#include "features/rewards/PresentMessages.h"
#include "features/rewards/RechargeMessages.h"
#include "features/rewards/RewardMessages.h"
#include "features/rewards/TaskMessages.h"

namespace wuxia {

void registerRewards()
{
    registerRewardMessages();
    registerPresentMessages();
    registerRechargeMessages();
    registerTaskMessages();
}

} // namespace wuxia
