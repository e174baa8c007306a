#pragma once

#include "config/Table.h"

namespace wuxia {

/// A player level.
struct BanneretConfigData {
    int BanneretLevel = 0;
    std::string BanneretName;
    int LevelPrestige = 0;
    int Salary = 0;
    int MaxHeroInMethod = 0;
    std::string Text;
};

class BanneretConfig : public KeyedTable<BanneretConfig, BanneretConfigData, &BanneretConfigData::BanneretLevel> {
public:
    static constexpr std::string_view kPath = "config/BanneretConfig.xml";
    static Row read(RowReader& row);
    void insert(Row&& row);

    const Row* GetDataByLevel(int level) const { return find(level); }
    /// The number of rows in the file.
    int GetMaxLevel() const { return m_rowsRead; }
    /// The next level at which one more hero may fight, or 0.
    int getNextUpMethodNumLv(int level) const;

private:
    int m_rowsRead = 0;
};

struct VipConfigData {
    int VIP_Level = 0;
    int LevelExp = 0;
    std::string Description;
    int InnLightCount = 0;
    int YuanQiBuyLimit = 0;
    int MaxBuyResCount = 0;
    int MaxBuyThewCount = 0;
    int ShopRefreshTime = 0;
    int SalaryCoe = 0;
    int LunjianTimes = 0;  ///< Arena fights a day.
    int LuoshenTimes = 0;  ///< Free calls of the heart hunt.
    int JingyingTimes = 0; ///< Resets of elite copies.
    int ShilianTimes = 0;  ///< Resets of the tower.

    /// SalaryCoe is in ten-thousandths.
    std::int64_t salaryFor(const BanneretConfigData& level) const
    {
        return std::int64_t{level.Salary} * SalaryCoe / 10000;
    }
};

class VipConfig : public KeyedTable<VipConfig, VipConfigData, &VipConfigData::VIP_Level> {
public:
    static constexpr std::string_view kPath = "config/vip/VipConfig.xml";
    static Row read(RowReader& row);

    const Row* GetVipConfigData(int level) const { return find(level); }
    /// -1 for an empty table.
    int GetMaxVipLevel() const;
    int GetMinVipLevel() const;
    bool IsTopLevel(int level) const;
    /// The experience of the next level; at the top, that of the level itself.
    int GetNextLevelExp(int level) const;
    int GetPvpNum(int level) const;
    int GetResetCopyNum(int level) const;
};

/// Something to buy with real money.
struct YuanBaoShopConfigData {
    int PayItemID = 0;
    int CashCount = 0;
    std::string Icon;
    int Price = 0;
    int FirstGift = 0;
    int NormalGift = 0;
};

class YuanBaoShopConfig
    : public KeyedTable<YuanBaoShopConfig, YuanBaoShopConfigData, &YuanBaoShopConfigData::PayItemID> {
public:
    static constexpr std::string_view kPath = "config/vip/YuanBaoShopConfig.xml";
    static Row read(RowReader& row);

    const Row* GetYuanBaoShopConfigData(int id) const { return find(id); }
    const Rows& GetYuanbaoShopConfigDatas() const { return rows(); }
};

enum class MysticalShopEnter { Mystical = 1, Arena, Trial, Guild, Activity };

struct MysticalShopConfData {
    int Enter = 0;
    int YuanbaoUsed = 0;
};

class MysticalShopConf : public KeyedTable<MysticalShopConf, MysticalShopConfData, &MysticalShopConfData::Enter> {
public:
    static constexpr std::string_view kPath = "config/MysticalShopConf.xml";
    static Row read(RowReader& row);

    int getRefreshYuanbao(MysticalShopEnter enter) const { return valueOf(static_cast<int>(enter), &Row::YuanbaoUsed); }
};

} // namespace wuxia
