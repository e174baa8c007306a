#pragma once

#include "base/Geometry.h"
#include "base/Goods.h"
#include "base/SegmentAndColor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What the friend screens decide from plain values.
namespace wuxia::friendsRules {

inline constexpr float kFriendRowPitch = 139;
inline constexpr float kRecommendationPitch = 166;

/// The centre's height of row i of n friends, the first at the top.
float friendRowY(int count, int row, float rowHeight);
/// Where recommendation i stands: two columns, rows 166 apart.
Point recommendationAt(int index);
/// The row that takes the selection when row `removed` of a list goes: the one now in its place, or the last; none
/// when the list is empty. A row that was not in the list hands it to the first.
std::optional<int> rowAfterRemoval(std::optional<int> removed, int remaining);
/// "online", or how long ago a friend logged out.
std::string presenceText(bool online, std::int64_t now, std::int64_t lastTime);
/// No second gift before the lock time has passed.
bool mayGiveFlowers(std::int64_t lockTime, std::int64_t now);
/// What a gift brings its giver: a currency's short amount and name, or goods with their count from two on.
SegmentAndColor flowerGain(const Rewards& reward);
/// The request dialog's words, with the name as a run of its own so that nothing in it reads as a colour.
std::vector<SegmentAndColor> requestRuns(const std::string& nickname);

} // namespace wuxia::friendsRules
