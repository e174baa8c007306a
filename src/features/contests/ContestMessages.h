#pragma once

#include "engine/Notification.h"

namespace wuxia {

// What the poem contest's replies tell its panel; each is named after the method that observes it. The melee's
// replies tell the listeners of meleeFight() and entrances() instead.
/// With the question's PoemConf row.
inline constexpr Notification<int> kShowPoemQuestion{"CGamePoemPanel::ShowPoemQuesTion"};
inline constexpr Notification<> kUpdateUserPoemInfo{"CGamePoemPanel::UpdateUserPoemInfo"};
inline constexpr Notification<> kShowPoemWin{"CGamePoemPanel::ShowPoemQueWin"};
/// With the place on the ladder of the reward just taken, from 0.
inline constexpr Notification<int> kUpdatePoemReward{"CGamePoemPanel::UpdateRewardItem"};

void registerContestMessages();

} // namespace wuxia
