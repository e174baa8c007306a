/*
 * Holds the reward window's choices and sums as free functions that keep no state, so the pages
 * and their buttons can share one answer.
 */
#include "features/rewards/window/RewardRules.h"

#include "data/UserInfo.h"

#include <algorithm>

namespace wuxia::rewardRules {

int RewardType2OpenType(EGetRewardType reward)
{
    switch (reward) {
    case EGetRewardType::FirstRecharge: return kOpenFirstRecharge;
    case EGetRewardType::Vip: return kOpenVip;
    default: return 0;
    }
}

std::optional<int> pageOfOpenType(int openType, EGetRewardType pending)
{
    // Resolved first, so a waiting reward goes through the same switch as a direct request.
    if (openType == kOpenPending)
        openType = RewardType2OpenType(pending);
    switch (openType) {
    case kOpenRecharge:
    case kOpenFirstRecharge: return kRechargePage;
    case kOpenGrowth: return kGrowthPage;
    case kOpenGift: return kGiftPage;
    case kOpenVip: return kVipPage;
    default: return std::nullopt;
    }
}

float vipPercent(int exp, int needed)
{
    return needed > 0 ? static_cast<float>(exp) * 100.f / static_cast<float>(needed) : 100.f;
}

int rechargeRowCount(int products)
{
    // Six products and the gift make seven tiles, so (6 + 2) / 2 = 4 rows.
    return (products + 2) / 2;
}

int rechargeBonus(int firstGift, int normalGift, bool boughtBefore)
{
    return !boughtBefore && firstGift >= 1 ? firstGift : normalGift;
}

std::optional<int> nextGrowthPayout(const std::vector<int>& taken, int playerLevel)
{
    // At level 55 with 10 and 50 taken, the answer is 30.
    for (const int level : GrowthFundState::kPayoutLevels)
        if (level <= playerLevel && std::ranges::find(taken, level) == taken.end())
            return level;
    return std::nullopt;
}

} // namespace wuxia::rewardRules
