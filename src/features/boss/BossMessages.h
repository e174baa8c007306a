#pragma once

#include "engine/Notification.h"

#include <string>
#include <vector>

namespace wuxia {

/// A player's place in the boss's damage ranking; the share is of the boss's full blood, in percent.
struct BossHurt {
    std::string name;
    int totalDamage = 0;
    float share = 0;

    bool operator==(const BossHurt&) const = default;
};

/// The blood bar: what is left, and the full blood, 0 to keep the full blood that the bar has.
struct BossBlood {
    int left = 0;
    int full = 0;

    bool operator==(const BossBlood&) const = default;
};

/// One attack in the list of the latest ones.
struct BossHurtLine {
    std::string name;
    int damage = 0;

    bool operator==(const BossHurtLine&) const = default;
};

// What the boss replies and pushes tell the boss screen; each is named after the method that observes it. Those of
// the visit's answer act only while the screen is visible.
inline constexpr Notification<int> kBossInit{"CBossPlayPanel::InitBossInfo"};
inline constexpr Notification<> kBossInspireChanged{"CBossPlayPanel::UpdateAngerLabel"};
inline constexpr Notification<BossBlood> kBossBlood{"CBossPlayPanel::UpdateBossHpSlider"};
/// The ranking as the visit's answer gives it, in place of the screen's, or one player's new place in it; each is
/// followed by the redraw.
inline constexpr Notification<std::vector<BossHurt>> kBossRanking{"CBossPlayPanel::replaceHurtRank"};
inline constexpr Notification<BossHurt> kBossRankEntry{"CBossPlayPanel::setHurtRankEntry"};
inline constexpr Notification<> kBossRankRedraw{"CBossPlayPanel::UpdateHurtRank"};
inline constexpr Notification<BossHurtLine> kBossHurtListed{"CBossPlayPanel::AddToHurtList"};
/// Another player's attack; shown only while the screen is visible.
inline constexpr Notification<int> kBossHurtNumber{"CBossPlayPanel::ShowHurtNumber"};
/// The boss's phase has changed.
inline constexpr Notification<> kBossActivityTip{"CBossPlayPanel::UpdateActivityTip"};

/// The boss's phases, the screen's visits, attacks, boosts and cool-downs, and the others' attacks.
void registerBossMessages();

} // namespace wuxia
