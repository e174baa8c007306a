/*
 * Keeps the player's state in one object: managers for the larger areas, and maps of records by id
 * for buildings, resources, copies and spirits. Reset empties it and puts back the buildings that
 * need no condition; after that loadUserDatas reads the per-user file and loadGameDatas builds
 * what rests on the character record. Queries such as CheckBuildOpen and getFightNum combine this
 * state with the config tables at the time of the call and cache nothing. The free functions
 * user(), heroes() and the like lead to the managers of the same single object.
 */
#include "data/GameData.h"

#include "base/Check.h"
#include "base/Clock.h"
#include "config/CampaignTables.h"
#include "config/CityTables.h"
#include "config/MethodTables.h"
#include "config/SpiritTables.h"
#include "config/TaskTables.h"
#include "data/Lookup.h"
#include "data/OpenUiButtonManager.h"
#include "data/SettingInfo.h"
#include "data/UserFile.h"
#include "data/UserInfo.h"
#include "data/contests/ActivityEntranceInfo.h"
#include "data/contests/PvpHeroManager.h"
#include "data/goods/ShopInfo.h"
#include "data/goods/ShopManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/InnManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/rewards/ActivityManager.h"
#include "data/rewards/RewardManager.h"
#include "data/rewards/TaskManager.h"
#include "data/social/ChatManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GangManager.h"
#include "data/social/MailManager.h"
#include "data/social/RollingNoticeManager.h"

namespace wuxia {

// Members are built in this order and destroyed in reverse, so a manager that comes to need
// another one in its constructor has to stand below it.
struct GameData::Managers {
    UserInfo user;
    HeroManager heroes;
    MethodManager methods;
    XinfaManager hearts;
    PackManager pack;
    TaskManager tasks;
    DailyTaskManager dailyTasks;
    PvpHeroManager pvpHeroes;
    MailManager mail;
    ChatManager chat;
    RollingNoticeManager rollingNotices;
    FriendManager friends;
    GangManager gang;
    InnManager inn;
    ShopInfo shops;
    RedPointUpdateCounter redPointCounter;
};

GameData::GameData() : m_managers(std::make_unique<Managers>()) {}
// Defined here because the unique_ptr can delete Managers only where the struct is complete; a
// default in the header would not compile.
GameData::~GameData() = default;

// clang-format off
UserInfo& GameData::GetUserInfo() { return m_managers->user; }
HeroManager& GameData::GetHeroManager() { return m_managers->heroes; }
MethodManager& GameData::GetMethodManager() { return m_managers->methods; }
XinfaManager& GameData::GetXinfaManager() { return m_managers->hearts; }
PackManager& GameData::GetPackManager() { return m_managers->pack; }
TaskManager& GameData::GetTaskManager() { return m_managers->tasks; }
DailyTaskManager& GameData::GetDailyTaskManager() { return m_managers->dailyTasks; }
PvpHeroManager& GameData::GetPvpHeroManager() { return m_managers->pvpHeroes; }
MailManager& GameData::GetMailManager() { return m_managers->mail; }
ChatManager& GameData::GetChatManager() { return m_managers->chat; }
RollingNoticeManager& GameData::GetRollingRoticeManager() { return m_managers->rollingNotices; }
FriendManager& GameData::GetFriendManager() { return m_managers->friends; }
GangManager& GameData::GetGangManager() { return m_managers->gang; }
InnManager& GameData::GetInnManager() { return m_managers->inn; }
ShopInfo& GameData::GetShopInfo() { return m_managers->shops; }
// clang-format on

void GameData::update(float dt)
{
    m_managers->redPointCounter.update(dt);
}

// clang-format off
UserInfo& user() { return gameData().GetUserInfo(); }
HeroManager& heroes() { return gameData().GetHeroManager(); }
MethodManager& methods() { return gameData().GetMethodManager(); }
XinfaManager& hearts() { return gameData().GetXinfaManager(); }
PackManager& pack() { return gameData().GetPackManager(); }
TaskManager& tasks() { return gameData().GetTaskManager(); }
DailyTaskManager& dailyTasks() { return gameData().GetDailyTaskManager(); }
PvpHeroManager& pvpHeroes() { return gameData().GetPvpHeroManager(); }
MailManager& mailbox() { return gameData().GetMailManager(); }
ChatManager& chat() { return gameData().GetChatManager(); }
RollingNoticeManager& rollingNotices() { return gameData().GetRollingRoticeManager(); }
FriendManager& friends() { return gameData().GetFriendManager(); }
GangManager& gang() { return gameData().GetGangManager(); }
InnManager& inn() { return gameData().GetInnManager(); }
ShopInfo& shopInfo() { return gameData().GetShopInfo(); }

// A pointer from these lookups stays good while other records are added, since map nodes do not
// move, but Reset clears the maps and leaves it dangling.
BuildInfo* GameData::GetBuildInfo(int id) { return findValue(m_buildings, id); }
ResourceInfo* GameData::GetResourceInfo(int id) { return findValue(m_resources, id); }
CopyInfo* GameData::GetCopyInfo(int id) { return findValue(m_copies, id); }
CreamCopyInfo* GameData::GetCreamCopyInfo(int id) { return findValue(m_creamCopies, id); }
MetaInfo* GameData::GetMetaInfo(int id) { return findValue(m_metas, id); }
// clang-format on

void GameData::Reset()
{
    m_loginFinished = false;
    m_managers->user.reset();
    m_managers->heroes.Reset();
    m_managers->methods.Reset();
    m_managers->hearts.reset();
    m_managers->pack.Reset();
    m_managers->tasks.Reset();
    m_managers->dailyTasks.reset();
    m_managers->pvpHeroes.Reset();
    m_managers->mail.reset();
    m_managers->chat.reset();
    m_managers->rollingNotices.reset();
    m_managers->friends.reset();
    m_managers->gang.reset();
    // The shops are replaced by a freshly built value, so fields added to ShopInfo later are
    // covered without a change here.
    m_managers->shops = {};

    m_buildings.clear();
    m_resources.clear();
    m_totalResources = {};
    m_copies.clear();
    m_creamCopies.clear();
    m_openCopies.clear();
    m_towerHistory.clear();
    m_metas.clear();

    rewards().Reset();
    activityManager().Reset();
    settingInfo().Reset();
    meleeFight().Reset();
    bossFight().Reset();
    entrances().Reset();
    uiButtons().reset();

    // This has to follow the clearing of m_buildings, or the new records would be lost. Buildings
    // with another AppearCondition get a record only when CreateBuildInfo is called for them.
    for (const auto& [id, row] : BuildConfig::instance()->GetBuildConfigDatas())
        if (row.AppearCondition == 0)
            CreateBuildInfo(id);
    // Told last, so that observers find the emptied state with the starting buildings already in
    // place.
    outlet::report(&StateObserver::onStateReset);
}

void GameData::loadUserDatas()
{
    // The file is prepared before the four loads below, which read what was stored for this user.
    UserFile::prepare();
    m_managers->chat.loadMsgFromFile();
    uiButtons().loadStateFromFile();
    settingInfo().loadSettingInfo();
    m_managers->friends.loadDatasFromFile();
}

void GameData::loadGameDatas()
{
    entrances().initEntrances();
    store().initStoreSellGoods();
    // Reported after both steps, so that observers can already use the entrances and the store.
    outlet::report(&StateObserver::onLoginDataLoaded);
}

BuildInfo& GameData::CreateBuildInfo(int id)
{
    // The record is prepared even when the id is already held; try_emplace then keeps the held one
    // with its level and drops this one. Without a config row, layer and hasLevels keep their
    // defaults.
    BuildInfo fresh{.buildId = id};
    if (const auto* row = fresh.GetBuildConfigData()) {
        fresh.layer = row->buildLayer;
        fresh.hasLevels = row->CanLevelUp();
    }
    return m_buildings.try_emplace(id, fresh).first->second;
}

ResourceInfo& GameData::CreateRescourceInfo(int id)
{
    // The early return avoids creating a resource that is already held, and keeps its present
    // values from being overwritten.
    if (ResourceInfo* held = GetResourceInfo(id))
        return *held;
    return m_resources[id] = ResourceInfo::create(id);
}

CopyInfo& GameData::CreateCopyInfo(int id)
{
    return m_copies.try_emplace(id, CopyInfo{.copyId = id}).first->second;
}

CreamCopyInfo& GameData::CreateCreamCopyInfo(int id)
{
    return m_creamCopies.try_emplace(id, CreamCopyInfo{.copyId = id}).first->second;
}

MetaInfo& GameData::CreateMetaInfo(int id)
{
    return m_metas.try_emplace(id, MetaInfo{.metaId = id}).first->second;
}

bool GameData::CheckBuildOpen(int type) const
{
    // These types depend on the player's level alone and are answered before the map is searched,
    // so they need no building record.
    switch (type) {
    case building::kForge: return m_managers->user.level >= featureLevels().EquipStrong;
    case building::kUnity: return m_managers->user.level >= featureLevels().Unity;
    case building::kInvestiture: return m_managers->user.level >= featureLevels().Exercise;
    case building::kMerchant:
        return m_managers->user.level >= OpenUiButtonManager::getLevelWithType(OpenNewButtonType::Shop);
    }

    // For the other types a missing record means closed.
    const BuildInfo* owned = findValue(m_buildings, type);
    if (!owned)
        return false;
    // A building with levels can have a record at level 0, which still counts as closed; the
    // player's level plays no part here.
    if (owned->hasLevels)
        return owned->level >= 1;
    // For a building without levels AppearCondition is compared with the player's level: a
    // condition of 20 is closed at 19 and open at 20. A missing row means closed.
    const auto* row = owned->GetBuildConfigData();
    return row && m_managers->user.level >= row->AppearCondition;
}

bool GameData::IsBuildPrompFull() const
{
    const int busy = countValues(m_buildings, &BuildInfo::holdsQueue);
    // More busy buildings than queues means that the records and the user's data disagree, which
    // is reported as a failed check.
    check(busy <= m_managers->user.buildQueues, "BuildPromp failed");
    return busy == m_managers->user.buildQueues;
}

int GameData::buildingLevel(int id) const
{
    const BuildInfo* owned = findValue(m_buildings, id);
    // A building without a record counts as level 0, so the callers need no null test.
    return owned ? owned->level : 0;
}

int GameData::GetMethodTecLevel() const
{
    return buildingLevel(building::kMethodHall);
}

int GameData::GetMetaTecLevel() const
{
    return buildingLevel(building::kSpiritHall);
}

void GameData::autoAppearElement(int buildingId)
{
    // Nothing appears before the building has a record, whatever the player's level is.
    if (!m_buildings.contains(buildingId))
        return;

    if (buildingId == building::kMethodHall) {
        // The table is given this test because only the manager knows which methods the player
        // has.
        const auto isHeld = [&](int id) { return m_managers->methods.GetMethod(id) != nullptr; };
        std::vector<HoldMethodInfo> appeared;
        for (const int id : MethodConfig::instance()->GetAutoAppearMethod(m_managers->user.level, isHeld))
            appeared.push_back({.methodId = id, .level = 1});
        // The new methods go over in a single call, together with the id of the current method, so
        // that this id is not changed by the addition.
        m_managers->methods.LoadMethod(m_managers->methods.GetCurMethodID(), appeared);
    } else if (buildingId == building::kSpiritHall) {
        const MetaConfig& table = *MetaConfig::instance();
        for (const int id :
             table.GetAutoAppearMeta(m_managers->user.level, [&](int held) { return m_metas.contains(held); })) {
            // The assignment replaces the whole record, so a spirit already held would fall back
            // to level 1. The test handed to the table tells it which ones are held.
            MetaInfo& meta = CreateMetaInfo(id) = {.metaId = id, .level = 1};
            // Without a row the spirit is still added, but its stock keeps the default.
            if (const auto* row = table.GetMetaData(id); check(row, "GetMetaData failed"))
                meta.stock = row->InitNum;
        }
    }
}

void GameData::AddCopyOpenWithTask(int taskId)
{
    // An unknown task, or one whose OpenCopy is 0, changes nothing.
    if (const auto* task = TaskConfig::instance()->GetTaskConfigData(taskId); task && task->OpenCopy > 0)
        AddCopyOpen(task->OpenCopy);
}

bool GameData::GetCopyOpen(int copyId) const
{
    const auto* row = CopyConfig::instance()->GetCopyConfigData(copyId);
    // A copy without a config row can still be open, but only through m_openCopies.
    return (row && row->TaskFlag == 0) || m_openCopies.contains(copyId);
}

int GameData::getFightNum() const
{
    const HoldMethodInfo* method = m_managers->methods.GetCurMethod();
    // Without a current formation there is nothing to add up.
    if (!method)
        return 0;
    int total = 0;
    // A position of 0 is an empty place. It is tested before the check, so that only a hero id
    // that leads to no hero is reported; such a hero is left out of the sum.
    for (const int heroId : method->positions)
        if (const HeroInfo* hero = m_managers->heroes.GetHeroByID(heroId);
            heroId != 0 && check(hero, "GetHeroByID failed"))
            total += hero->getTroopFightnum();
    return total;
}

int GameData::getFightFirstVal() const
{
    return getFightNum() + m_managers->methods.GetMethodFirstAtkValue();
}

void GameData::SetSeverTime(std::int64_t serverTime)
{
    // With the device at 1000 and the server at 990 the offset is 10, so a device time of 1030
    // later reads as 1020. A change of the device's clock shifts the result until the next call.
    m_clockOffset = unixTime() - serverTime;
}

std::int64_t GameData::GetServerTime() const
{
    return unixTime() - m_clockOffset;
}

std::int64_t GameData::GetRestTime(std::int64_t endTime) const
{
    const std::int64_t now = GetServerTime();
    return endTime > now ? endTime - now : 0;
}

std::int64_t GameData::GetCoolIngot(std::int64_t endTime) const
{
    const std::int64_t rest = GetRestTime(endTime);
    const int secondsPerIngot = gameLimits().CoolingTimeValue;
    // The rest is tested first, so a finished cool-down costs 0 and does not report a missing
    // CoolingTimeValue. The check also keeps the division below from dividing by zero.
    if (rest == 0 || !check(secondsPerIngot > 0, "GetCoolIngot without a CoolingTimeValue"))
        return 0;
    // Rounds up, so that a started interval is paid in full: with 60 seconds per ingot, 1 and 60
    // seconds cost 1 and 61 seconds cost 2.
    return (rest - 1) / secondsPerIngot + 1;
}

void GameData::SetScreenDelta(int width, int height)
{
    m_screenWidthDelta = width;
    m_screenHeightDelta = height;
}

} // namespace wuxia
