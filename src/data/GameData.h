#pragma once

#include "base/Service.h"
#include "data/city/CityRecords.h"
#include "data/contests/CampaignRecords.h"
#include "data/heroes/MetaInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace wuxia {

struct UserInfo;
struct ShopInfo;
class HeroManager;
class MethodManager;
class XinfaManager;
class PackManager;
class TaskManager;
class DailyTaskManager;
class PvpHeroManager;
class MailManager;
class ChatManager;
class RollingNoticeManager;
class FriendManager;
class GangManager;
class InnManager;

/// The client's copy of the logged-in player's state. Message handlers write it and every screen reads it, on the
/// main thread only. Each manager's header also has a short way to it: user(), heroes(), pack() and so on.
class GameData : public Service<GameData> {
public:
    GameData();
    ~GameData();

    /// Empties the state for a new connection. The server clock and the screen values stay.
    void Reset();
    /// Opens the per-user file and the user's settings, once the user id is known.
    void loadUserDatas();
    /// Builds what depends on the character record.
    void loadGameDatas();
    void SetLoginFinish(bool finished) { m_loginFinished = finished; }
    bool GetLoginFinish() const { return m_loginFinished; }
    /// To be called every frame; it paces the hero button's red point.
    void update(float dt);

    UserInfo& GetUserInfo();
    HeroManager& GetHeroManager();
    MethodManager& GetMethodManager();
    XinfaManager& GetXinfaManager();
    PackManager& GetPackManager();
    TaskManager& GetTaskManager();
    DailyTaskManager& GetDailyTaskManager();
    PvpHeroManager& GetPvpHeroManager();
    MailManager& GetMailManager();
    ChatManager& GetChatManager();
    RollingNoticeManager& GetRollingRoticeManager();
    FriendManager& GetFriendManager();
    GangManager& GetGangManager();
    InnManager& GetInnManager();
    ShopInfo& GetShopInfo();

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

    // The managers stand behind a pointer so that a file that asks GameData for a record need not see them all.
    struct Managers;
    std::unique_ptr<Managers> m_managers;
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
