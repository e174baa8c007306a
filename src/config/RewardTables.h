#pragma once

#include "base/Goods.h"
#include "config/Table.h"

#include <array>
#include <cstdint>

namespace wuxia {

/// A treasure box of the daily tasks.
struct DailyRewardConfigData {
    int RewardID = 0;
    std::string RewardName;
    std::string CanTakeIcon;
    std::string TakenIcon;
    int NeedLiveness = 0;
    std::vector<Rewards> RewardList;
};

class DailyRewardConfig
    : public KeyedTable<DailyRewardConfig, DailyRewardConfigData, &DailyRewardConfigData::RewardID> {
public:
    static constexpr std::string_view kPath = "config/DailyRewardConfig.xml";
    static Row read(RowReader& row);

    const Row* GetDailyRewardConfigData(int id) const { return find(id); }
    /// A copy of every box, in the order of their ids.
    Rows GetDailyRewardConfigDatas() const { return rows(); }
    /// How many hearts the box holds.
    int getXinfaCountWithId(int id) const;
};

struct OnlineBoxConfigData {
    int Id = 0;
    int NeedTime = 0; ///< Minutes.
    int CopperCoin = 0;
    int YuanBao = 0;
    int Lumber = 0;
    int Stone = 0;
    std::array<RewardItem, 6> goods{};
    std::string Name;
};

class OnlineBoxConf : public KeyedTable<OnlineBoxConf, OnlineBoxConfigData, &OnlineBoxConfigData::Id> {
public:
    static constexpr std::string_view kPath = "config/OnLineReward.xml";
    static Row read(RowReader& row);

    const Row* GetOnlineBoxConfData(int id) const { return find(id); }
    /// The player's current box if there is such a box, else 0.
    int GetCurAwardId(int boxId) const { return find(boxId) ? boxId : 0; }
    /// The seconds until a box is due (negative once it is), given the seconds that the server had counted and the
    /// server time at which it said so. 0 when there is no such box.
    std::int64_t GetLastAwardTime(int boxId, std::int64_t secondsCounted, std::int64_t countedAt,
                                  std::int64_t now) const;
};

/// The growth fund: its price, and the ingots that it pays at four player levels.
struct GrowUpMoneyConfData {
    int Id = 0;
    int BuyCost = 0;
    int TakeNum10 = 0;
    int TakeNum30 = 0;
    int TakeNum50 = 0;
    int TakeNum70 = 0;
};

class GrowUpMoneyConf : public KeyedTable<GrowUpMoneyConf, GrowUpMoneyConfData, &GrowUpMoneyConfData::Id> {
public:
    static constexpr std::string_view kPath = "config/GrowUpMoney.xml";
    static Row read(RowReader& row);

    const Row* GetGrowUpMoneyConfData(int id) const { return find(id); }
    const Rows& GetGrowUpMoneys() const { return rows(); }
};

struct UpgradeRewardConfigData {
    int Banneret = 0;
    std::string Theme;
    std::string Content;
    std::vector<Rewards> rewards;
};

class UpgradeRewardConfig
    : public KeyedTable<UpgradeRewardConfig, UpgradeRewardConfigData, &UpgradeRewardConfigData::Banneret> {
public:
    static constexpr std::string_view kPath = "config/UpgradeRewardConfig.xml";
    static Row read(RowReader& row);

    const Row* GetUpgradeRewardConfigData(int banneret) const { return find(banneret); }
};

} // namespace wuxia
