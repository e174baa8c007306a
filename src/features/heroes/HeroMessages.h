#pragma once

#include "engine/Notification.h"
#include "features/items/ItemMessages.h"

namespace wuxia {

/// A slot whose piece changed: the uids taken off and put on, 0 for none.
struct EquipSwap {
    int oldUid = 0;
    int newUid = 0;

    bool operator==(const EquipSwap&) const = default;
};

// What the hero replies tell the hero screen and its panels; each is named after the method that observes it. The
// equipment's and the bag's are the items' (kEquipChanged, kPackChanged).
inline constexpr Notification<> kHeroInfoDirty{"GameHeroPanel::setHeroInfoDirty"};
inline constexpr Notification<> kSkillInfoDirty{"GameHeroPanel::setSkillInfoDirty"};
inline constexpr Notification<> kHeartInfoDirty{"GameHeroPanel::setHeartInfoDirty"};
inline constexpr Notification<> kInvestInfoDirty{"GameHeroPanel::setInvestInfoDirty"};
inline constexpr Notification<> kPassExpInfoDirty{"GameHeroPanel::setPassExpInfoDirty"};
inline constexpr Notification<EquipSwap> kShowLevelUpAttribute{"GameHeroPanel::ShowLevelUpAttribute"};
/// The hero's fight number before its aptitude rose, for the rise effect to count up from.
inline constexpr Notification<int> kRememberFightNum{"GameHeroPanel::rememberFightNum"};
/// With true for the active skill, false for the passive one.
inline constexpr Notification<bool> kSkillUpgraded{"HeroRightPanelEquip::activeSkillUpgradeCallback"};
inline constexpr Notification<bool> kSkillLearnt{"HeroRightPanelEquip::activeSkillLearnCallback"};
inline constexpr Notification<> kXuanRankLevelUp{"CGameInvestPanel::ShowXuanRankLevelUp"};
inline constexpr Notification<> kExperiencePassed{"PassExpPanel::passExpCallback"};
inline constexpr Notification<> kAptitudeFed{"UpAptitudeExpPanel::_upExpCallback"};
inline constexpr Notification<> kAptitudeRose{"HeroBaseInfoNode::upAptitudeEffect"};
/// The aptitude panel's bar has filled: the hero screen shows the rise.
inline constexpr Notification<> kHeroUpAptitude{"HeroBaseInfoNode::heroUpAptitude"};
/// A hero that the player has rose in quality: its figure plays its skill.
inline constexpr Notification<> kHeroRunSkill{"HeroBaseInfoNode::heroRunSkill"};
/// A hero was recruited with its fragments: the fragment list recounts them.
inline constexpr Notification<> kFragmentCountsDirty{"HeroLeftPanelHeroFragmentTable::setCellNumDirty"};
/// Posted only while the city is the current scene.
inline constexpr Notification<> kHeroOverviewStars{"HeroOverview::runStarEffect"};
inline constexpr Notification<> kInviteBackStars{"InviteBackOverview::runStarEffect"};
/// With the id of the hero who has rejoined.
inline constexpr Notification<int> kSelectRejoinedHero{"AllHeroLayer::selectHero"};

void registerHeroMessages();

} // namespace wuxia
