#pragma once

#include "base/Geometry.h"
#include "base/Goods.h"

#include <cstdint>
#include <string>

/// The player's currencies and counters by their PureNumType. A type that is no currency has no name and no small
/// icon, counts 0 and cannot be set.
namespace wuxia {

std::string nameWithPureNumType(PureNumType type);
std::string iconWithPureNumType(PureNumType type);
std::string smallIconWithPureNumType(PureNumType type);

std::int64_t getPureNumTypeCount(PureNumType type);
/// Stores the amount without a line in the change log.
void setPureNumTypeCount(PureNumType type, std::int64_t amount);
/// Stores the amount as a claimed task or the temporary bag does: copper, ingots, stamina and prestige are logged.
void updateWithRewardNum(PureNumType type, std::int64_t amount);
/// Like updateWithRewardNum(), under the caller's tag; false for a type that is no currency.
bool setAndLogPureNumTypeCount(PureNumType type, std::int64_t amount, std::string_view tag);

/// Where the flying icons of a reward end, on the top bar; (0, 0) for a currency that the bar does not show.
Point getAwardIconTerminalPos(PureNumType type, Size visible);

constexpr int getAwardIconNum(PureNumType, std::int64_t /*amount*/)
{
    return 3;
}

} // namespace wuxia
