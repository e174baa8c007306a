/*
 * Fills the tables of rewards for daily activity, time online, the growth fund and levels reached.
 * Each table is produced by a loop whose counter sets both the ids and the size of the gifts, so
 * changing a range or a list also shifts the rewards. The single entry point writes the daily
 * tasks and their boxes first, then the rest; the rows go straight into the world it is given.
 */
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

// The last box needs 120 liveness. The chores add up to 170, so a player can skip some and still
// open it.
constexpr int kDailyBoxes = 12;

// Position in kChores decides the task id, so a new chore belongs at the end.
struct Chore {
    std::string_view words;
    int times = 0;
    int destination = 0; ///< The screen that its button opens; 1 for none.
    int liveness = 10;
};

/// From task 1001 on. The game knows 1001 as the spending of ingots and 1003 as the elite gates.
constexpr Chore kChores[] = {
    {"花费50元宝", 1, 1},          {"通关普通关卡10次", 10, 2, 20},
    {"通关精英关卡3次", 3, 2, 15}, {"给好友送花1次", 1, 3},
    {"强化装备3次", 3, 4},         {"凝聚元神1次", 1, 7},
    {"论剑3次", 3, 9, 15},         {"寻访心法5次", 5, 11},
    {"挑战试炼塔1次", 1, 12},      {"在客栈打听2次", 2, 13},
    {"领取俸禄1次", 1, 15},        {"兑换铜币1次", 1, 17},
    {"在世界频道发言1次", 1, 18},  {"对诗1次", 1, 21},
    {"购买体力1次", 1, 22},
};

void writeDailyTasks(World& world)
{
    constexpr int kSpendingTask = 1001;
    for (int id = kSpendingTask; const Chore& chore : kChores) {
        world.table("config/DailyTaskConfig.xml")
            .add({{"TaskID", id},
                  {"TaskParam", id == kSpendingTask ? 50 : 0},
                  {"TaskNum", chore.times},
                  {"TaskInfo", chore.words},
                  {"DestID", chore.destination},
                  {"AddLiveness", chore.liveness}});
        ++id;
    }
    for (int id = 1; id <= kDailyBoxes; ++id) {
        // The remainder by four picks the extra: box 4 brings 20 ingots, box 5 two pills of grade
        // 2. Box 12 would bring ingots again, but gets a heart of quality 4 instead.
        const std::array extras{ingots(5 * id), SGoods::item(expPill(1 + id / 5), 2),
                                SGoods::value(PureNumType::BookFragments, id),
                                SGoods::value(PureNumType::StoneFragments, id)};
        const std::string icon = fmt::format("box_{}.png", 1 + id / 3);
        world.table("config/DailyRewardConfig.xml")
            .add({{"RewardID", id},
                  {"RewardName", fmt::format("{}点活跃宝箱", 10 * id)},
                  {"CanTakeIcon", icon},
                  {"TakenIcon", icon},
                  {"NeedLiveness", 10 * id},
                  {"RewardList", rewardText({copper(1000 * id), id == kDailyBoxes ? SGoods::xinfa(heart(4, 2), 1)
                                                                                  : extras[id % extras.size()]})}});
    }
}

} // namespace

void writeRewards(World& world)
{
    writeDailyTasks(world);

    // The counter runs beside the minutes, so the fourth box, at 20 minutes, has id 4 and holds
    // 4000 copper, 40 ingots and two buns.
    for (int id = 0; const int minutes : {1, 5, 10, 20, 30, 60}) {
        ++id;
        world.table("config/OnLineReward.xml")
            .add(Row{{"Id", id},
                     {"NeedTime", minutes},
                     {"CopperCoin", 1000 * id},
                     {"YuanBao", 10 * id},
                     // The last box brings wood and stone too.
                     {"Lumber", id == 6 ? 600 : 0},
                     {"Stone", id == 6 ? 300 : 0},
                     {"Name", fmt::format("在线{}分钟礼盒", minutes)}} +
                 goodsCells("Good{}", "Good{}_Num", 6, {{id % 2 == 0 ? kBun : expPill(1), 1 + id / 3}}));
    }
    // Every size pays back five times its cost: size 2 costs 1000 and returns 600, 1000, 1400 and
    // 2000.
    for (const int size : {1, 2, 3})
        world.table("config/GrowUpMoney.xml")
            .add({{"Id", size},
                  {"BuyCost", 500 * size},
                  {"TakeNum10", 300 * size},
                  {"TakeNum30", 500 * size},
                  {"TakeNum50", 700 * size},
                  {"TakeNum70", 1000 * size}});
    // At level 100 the gift is 62000 copper, 50 ingots and three pills of grade 5, the highest
    // grade. A top level of 125 or more would ask for a grade beyond kGrades.
    for (int level = 5; level <= kTopLevel; level += 5)
        world.table("config/UpgradeRewardConfig.xml")
            .add({{"Banneret", level},
                  {"Theme", fmt::format("{}级贺礼", level)},
                  {"Content", fmt::format("恭喜掌门升到{}级！一点心意，还请笑纳。", level)},
                  {"Rewards",
                   rewardText({copper(10 * copperAt(level)), ingots(50), SGoods::item(expPill(1 + level / 25), 3)})}});
}

} // namespace wuxia::demo
