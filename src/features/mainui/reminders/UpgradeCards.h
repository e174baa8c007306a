#pragma once

#include "base/HeroAttributeData.h"
#include "engine/graph/Node.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"

namespace wuxia {

/// What a new level brings.
struct UpgradeNews {
    std::string caption;
    std::string text;

    bool operator==(const UpgradeNews&) const = default;
};

/// Splits a table's "[caption]text". The marker "null" gives no news.
UpgradeNews cutMsgContent(std::string_view message);

/// What the dialog says of the player, and a board of a building or a technique.
struct UpgradeCard {
    std::string name;
    int level = 0;
    UpgradeNews news;
    /// Null when the tables name none.
    Ref<Node> icon;
};

/// A level that its table lacks has no news.
UpgradeCard cardOf(const SPlayerUpgradeMsg& notice);
UpgradeCard cardOf(const SBuildingUpgradeMsg& notice);
UpgradeCard cardOf(const SResTecUpgradeMsg& notice);

struct SShowHeroInfo {
    std::string name;
    std::string value;
};

/// One line for each attribute that has grown.
std::vector<SShowHeroInfo> gainLines(const HeroAttributeData& gains);

} // namespace wuxia
