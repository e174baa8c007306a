/*
 * Reads the tables of player levels, VIP levels and shop prices and answers questions that need
 * more than one row, such as the next or the highest level. The player levels keep a count of
 * rows, raised by insert() and used as the top level, while the VIP levels take their limits from
 * the ordered keys. Load the rows before asking, as the answers depend on what has been inserted.
 */
#include "config/PlayerTables.h"

#include "config/RowReader.h"

namespace wuxia {

BanneretConfigData BanneretConfig::read(RowReader& row)
{
    return {
        .BanneretLevel = row.integer("BanneretLevel"),
        .BanneretName = row.text("BanneretName"),
        .LevelPrestige = row.integer("LevelPrestige"),
        .Salary = row.integer("Salary"),
        .MaxHeroInMethod = row.integer("MaxHeroInMethod"),
        .Text = row.text("Text"),
    };
}

void BanneretConfig::insert(Row&& row)
{
    // Counts rows and not distinct levels, so GetMaxLevel() is the top level only if the file
    // numbers its levels from 1 without gaps or repeats.
    ++m_rowsRead;
    KeyedTable::insert(std::move(row));
}

int BanneretConfig::getNextUpMethodNumLv(int level) const
{
    const auto heroesAt = [this](int at) { return valueOf(at, &Row::MaxHeroInMethod); };
    // An unknown level, or one that already allows as many heroes as the top level, has nothing to
    // wait for.
    if (!find(level) || heroesAt(level) == heroesAt(GetMaxLevel()))
        return 0;
    // With limits of 3, 3, 4 and 4 heroes for levels 1 to 4, level 1 passes over level 2, which is
    // equal, and returns 3.
    for (int next = level + 1; next <= GetMaxLevel(); ++next)
        if (heroesAt(next) > heroesAt(level))
            return next;
    return 0;
}

VipConfigData VipConfig::read(RowReader& row)
{
    return {
        .VIP_Level = row.integer("VIP_Level"),
        .LevelExp = row.integer("LevelExp"),
        .Description = row.text("Description"),
        .InnLightCount = row.integer("InnLightCount"),
        .YuanQiBuyLimit = row.integer("YuanQiBuyLimit"),
        .MaxBuyResCount = row.integer("MaxBuyResCount"),
        .MaxBuyThewCount = row.integer("MaxBuyThewCount"),
        .ShopRefreshTime = row.integer("ShopRefreshTime"),
        .SalaryCoe = row.integer("SalaryCoe"),
        .LunjianTimes = row.integer("LunjianTimes"),
        .LuoshenTimes = row.integer("LuoshenTimes"),
        .JingyingTimes = row.integer("JingyingTimes"),
        .ShilianTimes = row.integer("ShilianTimes"),
    };
}

int VipConfig::GetMaxVipLevel() const
{
    // The rows are sorted by key, so the last one holds the highest level.
    return rows().empty() ? -1 : rows().rbegin()->first;
}

int VipConfig::GetMinVipLevel() const
{
    return rows().empty() ? -1 : rows().begin()->first;
}

bool VipConfig::IsTopLevel(int level) const
{
    // The find() matters for an empty table, where the maximum is -1 and a level of -1 would
    // otherwise count as the top.
    return find(level) && level == GetMaxVipLevel();
}

int VipConfig::GetNextLevelExp(int level) const
{
    // If 12 is the top level, 13 is not found and the experience of 12 is used.
    return valueOf(find(level + 1) ? level + 1 : level, &Row::LevelExp);
}

int VipConfig::GetPvpNum(int level) const
{
    const Row* vip = require(level, "GetPvpNum");
    // A level without a row gives 0 fights, so callers need no null test.
    return vip ? vip->LunjianTimes : 0;
}

int VipConfig::GetResetCopyNum(int level) const
{
    const Row* vip = require(level, "GetResetCopyNum");
    return vip ? vip->JingyingTimes : 0;
}

YuanBaoShopConfigData YuanBaoShopConfig::read(RowReader& row)
{
    return {
        .PayItemID = row.integer("PayItemID"),
        .CashCount = row.integer("CashCount"),
        .Icon = row.text("Icon"),
        .Price = row.integer("Price"),
        .FirstGift = row.integer("FirstGift"),
        .NormalGift = row.integer("NormalGift"),
    };
}

MysticalShopConfData MysticalShopConf::read(RowReader& row)
{
    return {
        .Enter = row.integer("Enter"),
        .YuanbaoUsed = row.integer("YuanbaoUsed"),
    };
}

} // namespace wuxia
