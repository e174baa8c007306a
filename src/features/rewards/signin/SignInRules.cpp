/*
 * Works out the numbers of the sign-in calendar from the state passed in, keeping nothing between
 * calls. Days are zero-based indexes into the list of days.
 */
#include "features/rewards/signin/SignInRules.h"

#include "base/Check.h"

#include <algorithm>

namespace wuxia::signInRules {

std::optional<SGoods> GetDailyItemInfo(const SignInState& signIn, int day, int vipLevel)
{
    if (!check(day >= 0 && day < static_cast<int>(signIn.days.size()), "GetDailyItemInfo"))
        return std::nullopt;
    const SignInState::Day& entry = signIn.days[static_cast<std::size_t>(day)];
    SGoods goods = entry.reward;
    switch (goods.kind) {
    case GoodsKind::Value:
    case GoodsKind::Item:
    // The 64-bit factor keeps the product from overflowing int: value 2 at VIP level 3 adds 6.
    case GoodsKind::Xinfa: goods.count += std::int64_t{entry.value} * vipLevel; break;
    default: break;
    }
    return goods;
}

int GetNoSignNum(const SignInState& signIn)
{
    // The clamp keeps the end iterator inside the list; today itself is not counted.
    const int today = std::clamp(signIn.today, 0, static_cast<int>(signIn.days.size()));
    return static_cast<int>(std::count_if(signIn.days.begin(), signIn.days.begin() + today,
                                          [](const SignInState::Day& day) { return !day.signedIn; }));
}

float calendarOffset(int day, float viewWidth, float minOffset, float maxOffset)
{
    return std::clamp(viewWidth / 2 - static_cast<float>(day) * kCellWidth, minOffset, maxOffset);
}

} // namespace wuxia::signInRules
