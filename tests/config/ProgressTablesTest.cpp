/*
 * Checks the tables behind a player's progress: buildings, copies, levels, sects, tasks, guides
 * and rewards. Rows go in as XML or as structs, and the expectations pin down how the loader
 * treats gaps, lists and repeated keys before the lookups work on the result. Tables differ on a
 * repeated key, some keeping the first row and others the last, so these cases should be kept
 * apart when the loading is changed. Where a lookup reports a miss, the test takes the message
 * before the teardown looks at the log.
 */
#include "config/CampaignTables.h"
#include "config/CityTables.h"
#include "config/ContestTables.h"
#include "config/GuideTables.h"
#include "config/LimitTables.h"
#include "config/PlayerTables.h"
#include "config/RewardTables.h"
#include "config/SocialTables.h"
#include "config/TaskTables.h"
#include "tests/config/TableFixture.h"

#include <tuple>

namespace wuxia::test {
namespace {

using ProgressTables = TableFixture;

TEST_F(ProgressTables, OnlySomePointsCarryOverFromTheRowBefore)
{
    // Row 5 leaves two points empty to show the difference: levelPos falls back to the default
    // point, while BuildingAniPos keeps the value of row 4.
    const auto& buildings = load<BuildConfig>(R"(<Item BuildID="4" levelPos="1,2" BuildingAniPos="3,-4"/>
        <Item BuildID="5" buildPos="9,9" levelPos="" BuildingAniPos="" spaceOffset="6"/>)");
    const BuildConfigData& second = *buildings.find(5);
    EXPECT_EQ(second.levelPos, Point());
    EXPECT_EQ(second.BuildingAniPos, Point(3, -4));
    // A point with one number gets 0 for the other.
    EXPECT_EQ(second.spaceOffset, Point(6, 0));
    // The position does not come from the file: buildPos says 9,9 and is not used.
    EXPECT_EQ(second.position, Point(708, -35));
    // Read though unused, so that the game's own file is held to carry it.
    load<BuildConfig>(R"(<Item BuildID="4"/>)");
    // The first load did have buildPos, so the list has to follow the latest load of a table.
    EXPECT_THAT(tables.columnsNeverFound(), testing::Contains("config/BuildConfig.xml: buildPos"));

    // The ids run downward on purpose. TextPos carries over in the order of the file, from copy 2
    // to copy 1, and copy 3, which is read first, has nothing to take over.
    const auto& copies =
        load<CopyConfig>(R"(<Item CopyID="3" CopyType="1"/><Item CopyID="2" CopyType="2" TextPos="5,6"/>
        <Item CopyID="1" CopyType="1" PreCopy="2;3"/>)");
    EXPECT_EQ(copies.find(3)->TextPos, Point());
    EXPECT_EQ(copies.find(1)->TextPos, Point(5, 6));
    EXPECT_THAT(copies.find(1)->PreCopy, ElementsAre(2, 3));
    // Results come by id, not in the order of the file, so copy 1 stands before copy 3.
    EXPECT_THAT(copies.GetCopyConfigDatByTypeLocal(1, 0), ElementsAre(copies.find(1), copies.find(3)));
}

TEST_F(ProgressTables, LevelsKnowTheirNextStep)
{
    // Levels 1 to 5 allow 2, 2, 3, 3 and 4 heroes. The next step from level 1 is therefore 3, the
    // first level with a higher number, and from 3 it is 5. The top level and a level without a
    // row both give 0.
    for (int level = 0; const int heroes : {2, 2, 3, 3, 4})
        tables.add<BanneretConfig>({.BanneretLevel = ++level, .MaxHeroInMethod = heroes});
    for (const auto& [level, next] : {std::pair(1, 3), {3, 5}, {5, 0}, {0, 0}})
        EXPECT_EQ(tables.get<BanneretConfig>().getNextUpMethodNumLv(level), next) << level;

    // Asked before any row is loaded: an empty table has no top level, not even for -1.
    EXPECT_FALSE(tables.get<VipConfig>().IsTopLevel(-1));
    const auto& vip = load<VipConfig>(R"(<Item VIP_Level="0"/><Item VIP_Level="1" LevelExp="60" LunjianTimes="6"/>)");
    EXPECT_TRUE(vip.IsTopLevel(1));
    // The experience is read from the row of the next level. At the top there is none, and the row
    // of the level itself answers.
    EXPECT_EQ(vip.GetNextLevelExp(0), 60);
    EXPECT_EQ(vip.GetNextLevelExp(1), 60);
    EXPECT_EQ(vip.GetPvpNum(1), 6);
    EXPECT_EQ(vip.GetResetCopyNum(2), 0);
    // The file name has to be checked before takeFailures, which clears the log. The assertion
    // stops the test before an empty list is indexed.
    ASSERT_EQ(log.failures().size(), 1U);
    EXPECT_EQ(log.failures()[0].file, "PlayerTables.cpp");
    EXPECT_THAT(takeFailures(), ElementsAre("GetResetCopyNum"));

    // Row 1 has no BurnerValue and so begins at 0.
    const auto& stove = load<PartyBurner>(
        R"(<Item Level="1" DrugId1="7" DrugNum1="2"/><Item Level="2" BurnerValue="100"/><Item Level="3" BurnerValue="300"/>)");
    // A level is reached at its exact value, as 300 shows for level 3. Anything below the first
    // row is level 0, and anything beyond the last stays at the last.
    for (const auto& [exp, level] : {std::pair(-1, 0), {0, 1}, {150, 2}, {300, 3}, {5000, 3}})
        EXPECT_EQ(stove.getLevelWithExp(exp), level) << exp;
    EXPECT_EQ(stove.getNextLevelExp(1), 100);
    EXPECT_EQ(stove.getNextLevelExp(3), 300);
    // Drug columns that are missing read as id 0 with number 0 and fall together on one entry of
    // the map.
    EXPECT_EQ(stove.find(1)->drugs, (std::map<int, int>{{0, 0}, {7, 2}}));
}

TEST_F(ProgressTables, SectsWithHeroesFormARingThatRunsDownward)
{
    EXPECT_EQ(tables.get<PartyConfig>().getNextId(5), 0);
    const auto& sects =
        load<PartyConfig>(R"(<Item Party_ID="5" HeroId1="1" HeroId2="null" HeroId10="3" Dialog10="hail"/>
        <Item Party_ID="6"/><Item Party_ID="8" HeroId1="4"/><Item Party_ID="9" HeroId1="5"/>)");
    // The word "null" in HeroId2 counts as no hero. The list closes up, so the hero of column 10
    // comes second and keeps the dialog of his own column.
    EXPECT_EQ(sects.find(5)->heroes.at(1).dialog, "hail");
    // Sect 6 has no heroes and is left out, which makes the ring 5, 8, 9. Next goes down and wraps
    // from 5 to 9; previous goes up and wraps from 9 to 5.
    EXPECT_EQ(sects.getNextId(5), 9);
    EXPECT_EQ(sects.getPrevId(9), 5);
    // There is no sect 4. The answer is 8, not the nearer 5.
    EXPECT_EQ(sects.getPrevId(4), 8);
}

TEST_F(ProgressTables, RewardsAreReadWithMissingNumbersAsZero)
{
    const auto& tasks = load<TaskConfig>(
        R"(<Item TaskID="1" Des="4:7" Reward="1:3:500;2:1001" Next_TaskID="2:3"/><Item TaskID="2" Des="1:2:3" OpenCopy="9"/>)");
    // The second reward names no amount, which reads as 0 and does not drop the entry.
    EXPECT_THAT(tasks.find(1)->Reward,
                ElementsAre(Rewards{GoodsKind::Value, 3, 500}, Rewards{GoodsKind::Item, 1001, 0}));
    EXPECT_THAT(tasks.find(1)->Next_TaskID, ElementsAre(2, 3));
    // Des is taken as kind and value when it has two parts. With three parts, as in task 2, the
    // kind stays 0.
    EXPECT_EQ(tasks.find(1)->desValue, 7);
    EXPECT_EQ(tasks.GetTaskConfigWithCopyId(9)->desKind, 0);

    // Only entries of kind 3 are counted, 2 + 3 = 5; the item of kind 2 is passed over.
    EXPECT_EQ(
        load<DailyRewardConfig>(R"(<Item RewardID="1" RewardList="3:501:2;2:1001:1;3:502:3"/>)").getXinfaCountWithId(1),
        5);

    // The ranges overlap and are out of order. Rank 10 fits the first two rows and gets the one
    // that starts at 1, although it is written second.
    const auto& awards =
        load<PvpAwardConfig>(R"(<Item min="5" max="20"/><Item min="1" max="10"/><Item min="30" max="40"/>)");
    EXPECT_EQ(awards.GetPvpAwardConfigData(10)->min, 1);
    EXPECT_EQ(awards.GetPvpAwardConfigData(25), nullptr);
}

/// Each column by the name that the files use, from rows that carry all of them.
TEST_F(ProgressTables, TheTaskGuideAndRewardTablesReadEveryColumnByItsName)
{
    // The second row repeats id 3 to show that the first one is kept. Des has a single part, so
    // kind and value both stay 0.
    const auto& tasks = load<TaskConfig>(
        R"(<Item TaskID="3" Task_Type="2" Task_Name="n" Icon="i.png" Task_Desc="d" Is_First="1" Is_Notice="1"
        Next_TaskID="4:5" Banner_Limit="6" Copy_ID="7" Gate_ID="8" Des="5" Reward="3:501:2" OpenCopy="9"/>
        <Item TaskID="3" Task_Name="second"/>)");
    const TaskConfigData& task = *tasks.GetTaskConfigData(3);
    EXPECT_EQ(std::tie(task.Task_Type, task.Task_Name, task.Icon, task.Task_Desc, task.Is_First, task.Is_Notice),
              std::tuple(2, "n", "i.png", "d", 1, 1));
    EXPECT_EQ(std::tie(task.Banner_Limit, task.Copy_ID, task.Gate_ID, task.desKind, task.desValue, task.OpenCopy),
              std::tuple(6, 7, 8, 0, 0, 9));
    EXPECT_THAT(task.Reward, ElementsAre(Rewards{GoodsKind::Xinfa, 501, 2}));

    const auto& chores = load<DailyTaskConfig>(
        R"(<Item TaskID="1001" TaskParam="50" TaskNum="2" TaskInfo="t" DestID="1" AddLiveness="10"/>)");
    const DailyTaskConfigData& chore = *chores.GetDailyTaskConfigData(1001);
    EXPECT_EQ(std::tie(chore.TaskParam, chore.TaskNum, chore.TaskInfo, chore.DestID, chore.AddLiveness),
              std::tuple(50, 2, "t", 1, 10));

    const auto& steps = load<NewStepConfig>(R"(<Item NewStepID="1005" NextStep="1006" GoodID4="7" Num4="2"/>)");
    EXPECT_EQ(steps.GetNextStep(1005), 1006);
    // The columns count goods from 1 and the array from 0, so GoodID4 is goods[3].
    EXPECT_EQ(steps.GetNewStepConfigData(1005)->goods[3], (RewardItem{7, 2}));
    EXPECT_EQ(steps.GetNextStep(1006), 0);
    // Here the later row of the same ID and Step replaces the earlier one.
    const auto& words = load<NewStepTextConfig>(R"(<Item ID="1" Step="2" Text="a"/><Item ID="1" Step="2" Text="b"/>)");
    EXPECT_EQ(words.getStepText(1, 2), "b");
    EXPECT_EQ(words.getStepText(1, 3), "");

    // The lookup takes no key: the first row is the one in force.
    EXPECT_EQ(load<NewOpenLevelConfig>(R"(<Item Aptitude="30" EquipStrong="12"/><Item Aptitude="1"/>)")
                  .GetNewOpenLevelConfigData()
                  .Aptitude,
              30);
    // Of two rows with the same OpenNum the last one counts.
    EXPECT_EQ(load<OpenGradConfig>(R"(<Item OpenNum="2" NeedYuanBao="4"/><Item OpenNum="2" NeedYuanBao="6"/>)")
                  .GetOpenGradConfigData(2)
                  ->NeedYuanBao,
              6);
    // Id 1 comes twice. Its first row, open from -1, is kept; with the second, open from 9, the
    // button "a" would be missing at level 0.
    const auto& buttons = load<InterfaceConfig>(R"(<Item ID="2" Name="b" Icon="b.jpg" OpenLevel="0"/>
        <Item ID="1" Name="a" OpenLevel="-1"/><Item ID="3" OpenLevel="1"/><Item ID="1" OpenLevel="9"/>)");
    EXPECT_EQ(buttons.GetInterfaceConfigData(2)->Icon, "b.jpg");
    const std::vector<InterfaceConfigData> open = buttons.GetVecInterfaceConfigWithLevel(0);
    ASSERT_EQ(open.size(), 2U);
    // Buttons come by id, so "a" precedes "b" although its row is written later.
    EXPECT_EQ(open[0].Name, "a");
    EXPECT_EQ(open[1].Name, "b");
    const auto& texts = load<Text>(R"(<Item ID="4" Text="first"/><Item ID="4" Text="second"/>)");
    EXPECT_EQ(*texts.GetTextData(4), "first");
    EXPECT_EQ(texts.GetTextData(5), nullptr);

    const DailyRewardConfig::Rows boxes =
        load<DailyRewardConfig>(R"(<Item RewardID="2" RewardName="r" CanTakeIcon="c.png" TakenIcon="t.png"
        NeedLiveness="20" RewardList="1:3:5"/>)")
            .GetDailyRewardConfigDatas();
    const DailyRewardConfigData& box = boxes.at(2);
    EXPECT_EQ(std::tie(box.RewardName, box.CanTakeIcon, box.TakenIcon, box.NeedLiveness),
              std::tuple("r", "c.png", "t.png", 20));
    const auto& onlineBoxes = load<OnlineBoxConf>(R"(<Item Id="1" NeedTime="5" CopperCoin="1" YuanBao="2" Lumber="3"
        Stone="4" Good6="8" Good6_Num="9" Name="m"/>)");
    const OnlineBoxConfigData& online = *onlineBoxes.GetOnlineBoxConfData(1);
    EXPECT_EQ(std::tie(online.NeedTime, online.CopperCoin, online.YuanBao, online.Lumber, online.Stone, online.Name),
              std::tuple(5, 1, 2, 3, 4, "m"));
    EXPECT_EQ(online.goods[5], (RewardItem{8, 9}));
    const auto& funds =
        load<GrowUpMoneyConf>(R"(<Item Id="1" BuyCost="5" TakeNum10="1" TakeNum30="2" TakeNum50="3" TakeNum70="4"/>)");
    const GrowUpMoneyConfData& fund = *funds.GetGrowUpMoneyConfData(1);
    EXPECT_EQ(std::tie(fund.BuyCost, fund.TakeNum10, fund.TakeNum30, fund.TakeNum50, fund.TakeNum70),
              std::tuple(5, 1, 2, 3, 4));
    const auto& chapters = load<TwelfthConf>(R"(<Item ID="1" Icon="i" Name="n" Finish_Copy="3" Good1="7" Map_ID="0"
        YuanBao="5" Copper_Coin="6" CopyIcon="c"/><Item ID="2" Good2="8"/>)");
    const TwelfthConfData& chapter = *chapters.GetTwelfthConfData(1);
    EXPECT_EQ(std::tie(chapter.Icon, chapter.Name, chapter.Finish_Copy, chapter.YuanBao, chapter.Copper_Coin,
                       chapter.CopyIcon),
              std::tuple("i", "n", 3, 5, 6, "c"));
    // Empty slots stay as zeros here and the list does not close up, so Good2 keeps its place in
    // chapter 2.
    EXPECT_THAT(chapter.goods, ElementsAre(7, 0, 0, 0));
    EXPECT_THAT(chapters.GetTwelfthConfData(2)->goods, ElementsAre(0, 8, 0, 0));
    // The first row of a level is kept, and "later" is not seen.
    const auto& upgrades = load<UpgradeRewardConfig>(R"(<Item Banneret="5" Theme="t" Content="c" Rewards="2:1001:1"/>
        <Item Banneret="5" Theme="later"/>)");
    const UpgradeRewardConfigData& upgrade = *upgrades.GetUpgradeRewardConfigData(5);
    EXPECT_EQ(std::tie(upgrade.Theme, upgrade.Content), std::tuple("t", "c"));
    EXPECT_THAT(upgrade.rewards, ElementsAre(Rewards{GoodsKind::Item, 1001, 1}));
}

} // namespace
} // namespace wuxia::test
