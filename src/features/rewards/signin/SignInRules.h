#pragma once

#include "base/Goods.h"
#include "data/UserInfo.h"

#include <optional>
#include <vector>

/// The numbers behind the sign-in calendar.
namespace wuxia::signInRules {

inline constexpr int kDays = 30;
inline constexpr float kCellWidth = 141;

/// A day's reward as shown: values, items and hearts grow by the day's VIP factor for each VIP level. Empty for a day
/// outside the calendar.
std::optional<SGoods> GetDailyItemInfo(const SignInState& signIn, int day, int vipLevel);

/// The days before today that were not signed.
int GetNoSignNum(const SignInState& signIn);

/// The calendar's x offset that brings a day to the middle of the view, as far as the ends allow.
float calendarOffset(int day, float viewWidth, float minOffset, float maxOffset);

/// The three losing faces of a draw in a random order after the prize, which stays first. `pick(n)` gives an index
/// below n.
template <class Goods, class Pick>
std::vector<Goods> shuffleLosers(const std::vector<Goods>& faces, Pick pick)
{
    if (faces.empty())
        return {};
    std::vector<Goods> shuffled{faces.front()};
    std::vector<Goods> rest(faces.begin() + 1, faces.end());
    while (!rest.empty()) {
        const auto at = rest.begin() + pick(static_cast<int>(rest.size()));
        shuffled.push_back(*at);
        rest.erase(at);
    }
    return shuffled;
}

} // namespace wuxia::signInRules
