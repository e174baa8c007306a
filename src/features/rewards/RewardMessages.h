#pragma once

#include "base/Goods.h"
#include "data/social/ChatManager.h"
#include "engine/Notification.h"

#include <array>

namespace wuxia {

/// A day of the sign-in calendar to stamp, with or without its animation.
struct SignFlag {
    int day = 0;
    bool animated = false;

    bool operator==(const SignFlag&) const = default;
};

/// The faces of the lottery's four cards; the first is the prize.
using LotteryFaces = std::array<SGoods, 4>;

// What the sign-in replies tell the sign-in window; each is named after the method that observes it. Those that only
// a visible window must act on are posted only then.
inline constexpr Notification<> kSignInPanelUpdate{"DailySignPanel::UpdatePanel"};
inline constexpr Notification<SignFlag> kShowSignFlag{"DailySignPanel::ShowSignFlag"};
inline constexpr Notification<> kUpdateSignTip{"DailySignPanel::UpdateSignTip"};
inline constexpr Notification<> kUpdateIphoneTip{"DailySignPanel::UpdateIphoneTip"};
inline constexpr Notification<LotteryFaces> kFlipLottery{"DailySignPanel::FilpLotteryPanel"};
inline constexpr Notification<> kClearDailyNotice{"DailySignPanel::ClearDailyNotice"};
inline constexpr Notification<SystemMsg> kAddDailyNotice{"DailySignPanel::AddDailyNotice"};

/// The growth-fund records have changed: the growth page redraws them.
inline constexpr Notification<> kGrowthFundChanged{"GrowRewardPage::updateShow"};

/// The sign-in calendar with its lottery and notices, the growth fund and the operators' activities.
void registerRewardMessages();

} // namespace wuxia
