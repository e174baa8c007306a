#pragma once

#include "base/Service.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/contests/CampaignRecords.h"
#include "data/contests/PvpHeroManager.h"
#include "data/goods/PackManager.h"
#include "data/goods/ShopInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/InnManager.h"
#include "data/heroes/MetaInfo.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/rewards/TaskManager.h"
#include "data/social/ChatManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GangManager.h"
#include "data/social/MailManager.h"
#include "data/social/RollingNoticeManager.h"

#include <set>

namespace wuxia {

/// The client's copy of the logged-in player's state. Message handlers write it and every screen reads it, on the
/// main thread only. Each manager's header also has a short way to it: user(), heroes(), pack() and so on.
class GameData : public Service<GameData> {
public:
    /// Empties the state for a new connection. The server clock and the screen values stay.
    void Reset();
    /// Opens the per-user file and the user's settings, once the user id is known.
    void loadUserDatas();
    /// Builds what depends on the character record.
    void loadGameDatas();
    void SetLoginFinish(bool finished) { m_loginFinished = finished; }
    bool GetLoginFinish() const { return m_loginFinished; }
    /// To be called every frame; it paces the hero button's red point.
    void update(float dt) { m_redPointCounter.update(dt); }

    UserInfo& GetUserInfo() { return m_user; }
    HeroManager& GetHeroManager() { return m_heroes; }
    MethodManager& GetMethodManager() { return m_methods; }
    XinfaManager& GetXinfaManager() { return m_hearts; }
    PackManager& GetPackManager() { return m_pack; }
    TaskManager& GetTaskManager() { return m_tasks; }
    DailyTaskManager& GetDailyTaskManager() { return m_dailyTasks; }
    PvpHeroManager& GetPvpHeroManager() { return m_pvpHeroes; }
    MailManager& GetMailManager() { return m_mail; }
    ChatManager& GetChatManager() { return m_chat; }
    RollingNoticeManager& GetRollingRoticeManager() { return m_rollingNotices; }
    FriendManager& GetFriendManager() { return m_friends; }
    GangManager& GetGangManager() { return m_gang; }
    InnManager& GetInnManager() { return m_inn; }
    ShopInfo& GetShopInfo() { return m_shops; }

    /// For each kind of record below, Get gives null when it is absent and Create finds or adds it.
    std::map<int, BuildInfo>& GetBuildInfos() { return m_buildings; }
    BuildInfo* GetBuildInfo(int id);
    BuildInfo& CreateBuildInfo(int id);
    /// Takes a building id, or one of the features that only look like buildings.
    bool CheckBuildOpen(int type) const;
    /// Every build queue is in use.
    bool IsBuildPrompFull() const;
    int GetMethodTecLevel() const;
    int GetMetaTecLevel() const;
    /// Adds the formation methods or the spirits that the player's level brings, when the building is theirs.
    void autoAppearElement(int buildingId);

    std::map<int, ResourceInfo>& GetResourceInfos() { return m_resources; }
    ResourceInfo* GetResourceInfo(int id);
    ResourceInfo& CreateRescourceInfo(int id);
    TotalResourceInfo& GetTotalResourceInfo() { return m_totalResources; }

    std::map<int, CopyInfo>& GetCopyInfos() { return m_copies; }
    CopyInfo* GetCopyInfo(int id);
    CopyInfo& CreateCopyInfo(int id);
    std::map<int, CreamCopyInfo>& GetCreamCopyInfos() { return m_creamCopies; }
    CreamCopyInfo* GetCreamCopyInfo(int id);
    CreamCopyInfo& CreateCreamCopyInfo(int id);

    const std::set<int>& GetCopyOpenInfos() const { return m_openCopies; }
    void AddCopyOpen(int copyId) { m_openCopies.insert(copyId); }
    void AddCopyOpenWithTask(int taskId);
    /// The copy is marked opened, or needs no opening.
    bool GetCopyOpen(int copyId) const;

    const std::vector<TowerInfo>& getVecTowerInfo() const { return m_towerHistory; }
    void addTowerInfo(const TowerInfo& info) { m_towerHistory.push_back(info); }

    std::map<int, MetaInfo>& GetMetaInfos() { return m_metas; }
    MetaInfo* GetMetaInfo(int id);
    MetaInfo& CreateMetaInfo(int id);

    /// The sum over the heroes of the current formation.
    int getFightNum() const;
    int getFightFirstVal() const;

    /// All times are seconds on the server's clock.
    void SetSeverTime(std::int64_t serverTime);
    std::int64_t GetServerTime() const;
    /// How far the device's clock is ahead of the server's.
    std::int64_t GetDeltaTime() const { return m_clockOffset; }
    /// Never negative.
    std::int64_t GetRestTime(std::int64_t endTime) const;
    /// The ingots that end a cool-down at once.
    std::int64_t GetCoolIngot(std::int64_t endTime) const;

    void SetScreenScale(int scale) { m_screenScale = scale; }
    int GetScreenScale() const { return m_screenScale; }
    /// By how much the screen extends beyond the design size.
    void SetScreenDelta(int width, int height);
    int GetScreenWidthDelta() const { return m_screenWidthDelta; }
    int GetScreenHeighthDelta() const { return m_screenHeightDelta; }
    float posOffsetX(float x) const { return x + static_cast<float>(m_screenWidthDelta / 2); }
    float posOffsetY(float y) const { return y + static_cast<float>(m_screenHeightDelta / 2); }

private:
    int buildingLevel(int id) const;

    UserInfo m_user;
    HeroManager m_heroes;
    MethodManager m_methods;
    XinfaManager m_hearts;
    PackManager m_pack;
    TaskManager m_tasks;
    DailyTaskManager m_dailyTasks;
    PvpHeroManager m_pvpHeroes;
    MailManager m_mail;
    ChatManager m_chat;
    RollingNoticeManager m_rollingNotices;
    FriendManager m_friends;
    GangManager m_gang;
    InnManager m_inn;
    ShopInfo m_shops;
    RedPointUpdateCounter m_redPointCounter;
    bool m_loginFinished = false;

    std::map<int, BuildInfo> m_buildings;
    std::map<int, ResourceInfo> m_resources;
    TotalResourceInfo m_totalResources;
    std::map<int, CopyInfo> m_copies;
    std::map<int, CreamCopyInfo> m_creamCopies;
    std::set<int> m_openCopies;
    std::vector<TowerInfo> m_towerHistory;
    std::map<int, MetaInfo> m_metas;

    std::int64_t m_clockOffset = 0;
    int m_screenScale = 1;
    int m_screenWidthDelta = 0;
    int m_screenHeightDelta = 0;
};

inline GameData& gameData()
{
    return *GameData::instance();
}

} // namespace wuxia
