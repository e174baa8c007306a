#pragma once

#include "base/Goods.h"
#include "data/rewards/RewardManager.h"
#include "shell/window/WindowIds.h"

#include <optional>
#include <vector>

/// The numbers behind the reward window and its pages.
namespace wuxia::rewardRules {

/// The pages of the reward window; the growth fund is built with it but never shown there.
enum ERewardPanelPage { kRechargePage = 0, kGiftPage = 1, kVipPage = 2, kGrowthPage = 4 };

/// What kOpenPending becomes: the page of the reward that waits.
int RewardType2OpenType(EGetRewardType reward);
/// The page an open type selects; none for the types that keep the last page.
std::optional<int> pageOfOpenType(int openType, EGetRewardType pending);

/// The VIP bar: how far the experience has come towards the next level, in percent.
float vipPercent(int exp, int needed);

/// Tile 0 is the first-recharge gift, tile k the product k: two to a row.
int rechargeRowCount(int products);
/// The bonus of a product: its first-purchase gift while it has never been bought and has one.
int rechargeBonus(int firstGift, int normalGift, bool boughtBefore);

/// The payout level a growth fund can take next: the lowest one not taken and within the player's level.
std::optional<int> nextGrowthPayout(const std::vector<int>& taken, int playerLevel);

} // namespace wuxia::rewardRules
