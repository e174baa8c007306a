/*
 * Compares each reported level with the last one known and queues a notice when it has risen. The
 * setters for buildings and techniques translate ids into an ELevelType and end in setLevelInfo(),
 * while heroes have a queue without a known level. The queues wait in m_pending, from which
 * UpgradeRemindPanel takes them. initLevelInfoBase() has to run after login data arrives, or the
 * levels a player already has would count as new.
 */
#include "features/mainui/reminders/UpgradeMsgManager.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "features/mainui/reminders/UpgradeRemindPanel.h"
#include "shell/host/Cooperation.h"
#include "shell/scene/Scenes.h"

namespace wuxia {
namespace {

constexpr int kFirstNoticedHeroLevel = 10;
constexpr float kCityDelay = 1;

struct Subject {
    ELevelType type;
    int id;
};

// Read both ways: from type to id when a notice is queued, from id to type when a level is
// reported.
constexpr Subject kBuildings[] = {
    {ELevelType::Wall, building::kWall},
    {ELevelType::Storage, building::kStorage},
    {ELevelType::MethodHall, building::kMethodHall},
    {ELevelType::Forge, building::kForge},
    {ELevelType::SpiritHall, building::kSpiritHall},
    {ELevelType::Investiture, building::kInvestiture},
};

constexpr Subject kTechniques[] = {
    {ELevelType::Lumbering, ResourceInfo::kLumber},
    {ELevelType::Quarrying, ResourceInfo::kStone},
};

// Guards the index into m_lastLevels, which has no slot for Count or beyond.
bool checkLevelType(ELevelType type)
{
    return check(type >= ELevelType::Player && type < ELevelType::Count, "UpgradeRemindManager::checkLevelType err");
}

// Outside the city, or without a panel, the notice simply stays queued until a panel is asked to
// check.
void remindIfInCity()
{
    if (auto* panel = UpgradeRemindPanel::getSingletonPtr(); panel && GetCurSceneState() == sceneState::City)
        panel->checkUpgradeMsgList(kCityDelay);
}

} // namespace

void UpgradeMsgManager::followPlayer()
{
    m_asObserver = installStateObserver(*this);
    m_logouts = observe(kLoggingOut, [this] { clearMsgList(); });
}

void UpgradeMsgManager::initLevelInfoBase()
{
    // Something without a record yet counts as level 1.
    const auto levelOf = [](const auto* record) { return record ? record->level : 1; };
    lastLevel(ELevelType::Player) = user().level;
    for (const auto& [type, id] : kBuildings)
        lastLevel(type) = levelOf(gameData().GetBuildInfo(id));
    for (const auto& [type, kind] : kTechniques)
        lastLevel(type) = levelOf(gameData().GetResourceInfo(kind));
}

void UpgradeMsgManager::setLevelInfo(ELevelType type, int level)
{
    // The type is checked before it is used as an index. The new level is stored even when it is
    // lower: after 5, a report of 4 gives no notice, but a later 5 does.
    if (!checkLevelType(type) || level <= std::exchange(lastLevel(type), level))
        return;
    if (const Subject* building = findElementBy(kBuildings, &Subject::type, type))
        m_pending.buildings.push_back({building->id, level});
    else if (const Subject* technique = findElementBy(kTechniques, &Subject::type, type))
        m_pending.techniques.push_back({technique->id, level});
    else
        m_pending.player.push_back({level});
    remindIfInCity();
}

void UpgradeMsgManager::setBuildingLevelInfo(int buildingId, int level)
{
    if (const Subject* building = findElementBy(kBuildings, &Subject::id, buildingId))
        setLevelInfo(building->type, level);
}

void UpgradeMsgManager::setResTecLevelInfo(int kind, int level)
{
    if (const Subject* technique = findElementBy(kTechniques, &Subject::id, kind))
        setLevelInfo(technique->type, level);
}

void UpgradeMsgManager::addHeroUpgradeMsg(int heroId, int level)
{
    if (level < kFirstNoticedHeroLevel)
        return;
    // A waiting notice is raised and not doubled: 12 followed by 14 leaves one notice for 14.
    if (SHeroUpgradeMsg* waiting = findElementBy(m_pending.heroes, &SHeroUpgradeMsg::heroId, heroId))
        waiting->level = std::max(waiting->level, level);
    else
        m_pending.heroes.push_back({heroId, level});
    remindIfInCity();
}

// The panel shows the last player notice, so that queue must end with the highest level. Buildings
// go by id, then level. Techniques of equal level keep their order of arrival, as do all heroes.
void UpgradeMsgManager::sortUpgradeMsg()
{
    std::ranges::sort(m_pending.player, {}, &SPlayerUpgradeMsg::level);
    std::ranges::sort(m_pending.buildings);
    std::ranges::stable_sort(m_pending.techniques, {}, &SResTecUpgradeMsg::level);
}

} // namespace wuxia
