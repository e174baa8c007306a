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
#include "data/contests/ActivityEntranceInfo.h"
#include "data/goods/ShopManager.h"
#include "data/rewards/ActivityManager.h"
#include "data/rewards/RewardManager.h"

namespace wuxia {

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

BuildInfo* GameData::GetBuildInfo(int id) { return findValue(m_buildings, id); }
ResourceInfo* GameData::GetResourceInfo(int id) { return findValue(m_resources, id); }
CopyInfo* GameData::GetCopyInfo(int id) { return findValue(m_copies, id); }
CreamCopyInfo* GameData::GetCreamCopyInfo(int id) { return findValue(m_creamCopies, id); }
MetaInfo* GameData::GetMetaInfo(int id) { return findValue(m_metas, id); }
// clang-format on

void GameData::Reset()
{
    m_loginFinished = false;
    m_user.reset();
    m_heroes.Reset();
    m_methods.Reset();
    m_hearts.reset();
    m_pack.Reset();
    m_tasks.Reset();
    m_dailyTasks.reset();
    m_pvpHeroes.Reset();
    m_mail.reset();
    m_chat.reset();
    m_rollingNotices.reset();
    m_friends.reset();
    // The guild's own reset() is for leaving a guild, and keeps what the next account must not see.
    m_gang = {};
    m_inn = {};
    m_shops = {};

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

    for (const auto& [id, row] : BuildConfig::instance()->GetBuildConfigDatas())
        if (row.AppearCondition == 0)
            CreateBuildInfo(id);
    outlet::report(&StateObserver::onStateReset);
}

void GameData::loadUserDatas()
{
    UserFile::prepare();
    m_chat.loadMsgFromFile();
    uiButtons().loadStateFromFile();
    settingInfo().loadSettingInfo();
    m_friends.loadDatasFromFile();
}

void GameData::loadGameDatas()
{
    entrances().initEntrances();
    store().initStoreSellGoods();
    outlet::report(&StateObserver::onLoginDataLoaded);
}

BuildInfo& GameData::CreateBuildInfo(int id)
{
    BuildInfo fresh{.buildId = id};
    if (const auto* row = fresh.GetBuildConfigData()) {
        fresh.layer = row->buildLayer;
        fresh.hasLevels = row->CanLevelUp();
    }
    return m_buildings.try_emplace(id, fresh).first->second;
}

ResourceInfo& GameData::CreateRescourceInfo(int id)
{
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
    switch (type) {
    case building::kForge: return m_user.level >= featureLevels().EquipStrong;
    case building::kUnity: return m_user.level >= featureLevels().Unity;
    case building::kInvestiture: return m_user.level >= featureLevels().Exercise;
    case building::kMerchant: return m_user.level >= OpenUiButtonManager::getLevelWithType(OpenNewButtonType::Shop);
    }

    const BuildInfo* owned = findValue(m_buildings, type);
    if (!owned)
        return false;
    if (owned->hasLevels)
        return owned->level >= 1;
    const auto* row = owned->GetBuildConfigData();
    return row && m_user.level >= row->AppearCondition;
}

bool GameData::IsBuildPrompFull() const
{
    const int busy = countValues(m_buildings, &BuildInfo::holdsQueue);
    check(busy <= m_user.buildQueues, "BuildPromp failed");
    return busy == m_user.buildQueues;
}

int GameData::buildingLevel(int id) const
{
    const BuildInfo* owned = findValue(m_buildings, id);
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
    if (!m_buildings.contains(buildingId))
        return;

    if (buildingId == building::kMethodHall) {
        const auto isHeld = [&](int id) { return m_methods.GetMethod(id) != nullptr; };
        std::vector<HoldMethodInfo> appeared;
        for (const int id : MethodConfig::instance()->GetAutoAppearMethod(m_user.level, isHeld))
            appeared.push_back({.methodId = id, .level = 1});
        m_methods.LoadMethod(m_methods.GetCurMethodID(), appeared);
    } else if (buildingId == building::kSpiritHall) {
        const MetaConfig& table = *MetaConfig::instance();
        for (const int id : table.GetAutoAppearMeta(m_user.level, [&](int held) { return m_metas.contains(held); }))
            m_metas[id] = {.metaId = id, .level = 1, .stock = table.GetMetaData(id)->InitNum};
    }
}

void GameData::AddCopyOpenWithTask(int taskId)
{
    if (const auto* task = TaskConfig::instance()->GetTaskConfigData(taskId); task && task->OpenCopy > 0)
        AddCopyOpen(task->OpenCopy);
}

bool GameData::GetCopyOpen(int copyId) const
{
    const auto* row = CopyConfig::instance()->GetCopyConfigData(copyId);
    return (row && row->TaskFlag == 0) || m_openCopies.contains(copyId);
}

int GameData::getFightNum() const
{
    const HoldMethodInfo* method = m_methods.GetCurMethod();
    if (!method)
        return 0;
    int total = 0;
    for (const int heroId : method->positions)
        if (const HeroInfo* hero = m_heroes.GetHeroByID(heroId); heroId != 0 && check(hero, "GetHeroByID failed"))
            total += hero->getTroopFightnum();
    return total;
}

int GameData::getFightFirstVal() const
{
    return getFightNum() + m_methods.GetMethodFirstAtkValue();
}

void GameData::SetSeverTime(std::int64_t serverTime)
{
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
    if (rest == 0 || !check(secondsPerIngot > 0, "GetCoolIngot without a CoolingTimeValue"))
        return 0;
    return (rest - 1) / secondsPerIngot + 1;
}

void GameData::SetScreenDelta(int width, int height)
{
    m_screenWidthDelta = width;
    m_screenHeightDelta = height;
}

} // namespace wuxia
