#pragma once

#include "base/Service.h"
#include "data/Outlets.h"

#include <array>
#include <deque>

namespace wuxia {

/// What can gain a level, heroes apart.
enum class ELevelType {
    Player,
    Wall,
    Storage,
    MethodHall,
    Forge,
    SpiritHall,
    Investiture,
    Lumbering,
    Quarrying,
    Count
};

struct SPlayerUpgradeMsg {
    int level = 0;
};

struct SBuildingUpgradeMsg {
    int buildingId = 0;
    int level = 0;

    auto operator<=>(const SBuildingUpgradeMsg&) const = default;
};

struct SResTecUpgradeMsg {
    /// ResourceInfo::kLumber or kStone.
    int kind = 0;
    int level = 0;
};

struct SHeroUpgradeMsg {
    int heroId = 0;
    int level = 0;
};

/// Collects level-ups until an UpgradeRemindPanel shows them. In the city that happens a second after each.
class UpgradeMsgManager : public Service<UpgradeMsgManager>, private StateObserver {
public:
    struct Pending {
        std::deque<SPlayerUpgradeMsg> player;
        std::deque<SBuildingUpgradeMsg> buildings;
        std::deque<SResTecUpgradeMsg> techniques;
        std::deque<SHeroUpgradeMsg> heroes;
    };

    /// Follows the player's level, the logins and the logouts from now on.
    void followPlayer();

    /// Takes the present levels as known, without any notice.
    void initLevelInfoBase();

    /// Only a level above the last one seen gives a notice. Other buildings and kinds are ignored.
    void setLevelInfo(ELevelType type, int level);
    void setBuildingLevelInfo(int buildingId, int level);
    void setResTecLevelInfo(int kind, int level);

    /// A hero has one notice at most, and none below level 10.
    void addHeroUpgradeMsg(int heroId, int level);

    Pending& pending() { return m_pending; }
    void sortUpgradeMsg();
    void clearMsgList() { m_pending = {}; }
    void clearPlayerUpgradeMsg() { m_pending.player.clear(); }

private:
    void onStateReset() override { clearMsgList(); }
    void onLoginDataLoaded() override { initLevelInfoBase(); }
    void onLevelChanged(int level) override { setLevelInfo(ELevelType::Player, level); }

    int& lastLevel(ELevelType type) { return m_lastLevels[static_cast<std::size_t>(type)]; }

    std::array<int, static_cast<std::size_t>(ELevelType::Count)> m_lastLevels{};
    Pending m_pending;
    Subscription m_asObserver;
    Subscription m_logouts;
};

inline UpgradeMsgManager& upgradeMessages()
{
    return *UpgradeMsgManager::instance();
}

} // namespace wuxia
