/*
 * Turns rows of four reward tables into structs and answers two questions about them: how many
 * hearts a daily box holds and how long an online box still has to wait. Each read() asks for its
 * columns in a fixed order, which lets RowReader guess the next column from the previous row.
 */
#include "config/RewardTables.h"

#include "base/Strings.h"
#include "config/RowReader.h"

namespace wuxia {

DailyRewardConfigData DailyRewardConfig::read(RowReader& row)
{
    return {
        .RewardID = row.integer("RewardID"),
        .RewardName = row.text("RewardName"),
        .CanTakeIcon = row.text("CanTakeIcon"),
        .TakenIcon = row.text("TakenIcon"),
        .NeedLiveness = row.integer("NeedLiveness"),
        .RewardList = row.rewards("RewardList"),
    };
}

int DailyRewardConfig::getXinfaCountWithId(int id) const
{
    int count = 0;
    // Adds up the counts and not the entries: two heart entries of 2 and 3 give 5.
    for (const Rewards& reward : valueOf(id, &Row::RewardList))
        if (reward.kind == GoodsKind::Xinfa)
            count += reward.count;
    return count;
}

OnlineBoxConfigData OnlineBoxConf::read(RowReader& row)
{
    // Goods come from six pairs of columns, Good1 with Good1_Num up to Good6 with Good6_Num.
    return {
        .Id = row.integer("Id"),
        .NeedTime = row.integer("NeedTime"),
        .CopperCoin = row.integer("CopperCoin"),
        .YuanBao = row.integer("YuanBao"),
        .Lumber = row.integer("Lumber"),
        .Stone = row.integer("Stone"),
        .goods = row.items<6>("Good", "Good", "_Num"),
        .Name = row.text("Name"),
    };
}

std::int64_t OnlineBoxConf::GetLastAwardTime(int boxId, std::int64_t secondsCounted, std::int64_t countedAt,
                                             std::int64_t now) const
{
    const Row* box = find(boxId);
    // NeedTime is widened before the multiplication so that the product cannot overflow an int. A
    // box of 5 minutes with 100 seconds counted at time 1000 has 300 - 100 - 50 = 150 seconds left
    // at time 1050.
    return box ? std::int64_t{box->NeedTime} * kSecondsPerMinute - secondsCounted - (now - countedAt) : 0;
}

GrowUpMoneyConfData GrowUpMoneyConf::read(RowReader& row)
{
    return {
        .Id = row.integer("Id"),
        .BuyCost = row.integer("BuyCost"),
        .TakeNum10 = row.integer("TakeNum10"),
        .TakeNum30 = row.integer("TakeNum30"),
        .TakeNum50 = row.integer("TakeNum50"),
        .TakeNum70 = row.integer("TakeNum70"),
    };
}

UpgradeRewardConfigData UpgradeRewardConfig::read(RowReader& row)
{
    return {
        .Banneret = row.integer("Banneret"),
        .Theme = row.text("Theme"),
        .Content = row.text("Content"),
        .rewards = row.rewards("Rewards"),
    };
}

} // namespace wuxia
