#include "config/CampaignTables.h"
#include "config/CityTables.h"
#include "config/ContestTables.h"
#include "config/PlayerTables.h"
#include "config/RewardTables.h"
#include "config/SocialTables.h"
#include "config/TaskTables.h"
#include "tests/config/TableFixture.h"

namespace wuxia::test {
namespace {

using ProgressTables = TableFixture;

TEST_F(ProgressTables, OnlySomePointsCarryOverFromTheRowBefore)
{
    const auto& buildings = load<BuildConfig>(R"(<Item BuildID="4" levelPos="1,2" BuildingAniPos="3,-4"/>
        <Item BuildID="5" buildPos="9,9" levelPos="" BuildingAniPos="" spaceOffset="6"/>)");
    const BuildConfigData& second = *buildings.find(5);
    EXPECT_EQ(second.levelPos, Point());
    EXPECT_EQ(second.BuildingAniPos, Point(3, -4));
    EXPECT_EQ(second.spaceOffset, Point(6, 0));
    EXPECT_EQ(second.position, Point(708, -35));

    const auto& copies =
        load<CopyConfig>(R"(<Item CopyID="3" CopyType="1"/><Item CopyID="2" CopyType="2" TextPos="5,6"/>
        <Item CopyID="1" CopyType="1" PreCopy="2;3"/>)");
    EXPECT_EQ(copies.find(3)->TextPos, Point());
    EXPECT_EQ(copies.find(1)->TextPos, Point(5, 6));
    EXPECT_THAT(copies.find(1)->PreCopy, ElementsAre(2, 3));
    EXPECT_THAT(copies.GetCopyConfigDatByTypeLocal(1, 0), ElementsAre(copies.find(1), copies.find(3)));
}

TEST_F(ProgressTables, LevelsKnowTheirNextStep)
{
    for (int level = 0; const int heroes : {2, 2, 3, 3, 4})
        tables.add<BanneretConfig>({.BanneretLevel = ++level, .MaxHeroInMethod = heroes});
    for (const auto& [level, next] : {std::pair(1, 3), {3, 5}, {5, 0}, {0, 0}})
        EXPECT_EQ(tables.get<BanneretConfig>().getNextUpMethodNumLv(level), next) << level;

    EXPECT_FALSE(tables.get<VipConfig>().IsTopLevel(-1));
    const auto& vip = load<VipConfig>(R"(<Item VIP_Level="0"/><Item VIP_Level="1" LevelExp="60" LunjianTimes="6"/>)");
    EXPECT_TRUE(vip.IsTopLevel(1));
    EXPECT_EQ(vip.GetNextLevelExp(0), 60);
    EXPECT_EQ(vip.GetNextLevelExp(1), 60);
    EXPECT_EQ(vip.GetPvpNum(1), 6);
    EXPECT_EQ(vip.GetResetCopyNum(2), 0);
    ASSERT_EQ(log.failures().size(), 1U);
    EXPECT_EQ(log.failures()[0].file, "PlayerTables.cpp");
    EXPECT_THAT(takeFailures(), ElementsAre("GetResetCopyNum"));

    const auto& stove = load<PartyBurner>(
        R"(<Item Level="1" DrugId1="7" DrugNum1="2"/><Item Level="2" BurnerValue="100"/><Item Level="3" BurnerValue="300"/>)");
    for (const auto& [exp, level] : {std::pair(-1, 0), {0, 1}, {150, 2}, {300, 3}, {5000, 3}})
        EXPECT_EQ(stove.getLevelWithExp(exp), level) << exp;
    EXPECT_EQ(stove.getNextLevelExp(1), 100);
    EXPECT_EQ(stove.getNextLevelExp(3), 300);
    EXPECT_EQ(stove.find(1)->drugs, (std::map<int, int>{{0, 0}, {7, 2}}));
}

TEST_F(ProgressTables, SectsWithHeroesFormARingThatRunsDownward)
{
    EXPECT_EQ(tables.get<PartyConfig>().getNextId(5), 0);
    const auto& sects =
        load<PartyConfig>(R"(<Item Party_ID="5" HeroId1="1" HeroId2="null" HeroId10="3" Dialog10="hail"/>
        <Item Party_ID="6"/><Item Party_ID="8" HeroId1="4"/><Item Party_ID="9" HeroId1="5"/>)");
    EXPECT_EQ(sects.find(5)->heroes.at(1).dialog, "hail");
    EXPECT_EQ(sects.getNextId(5), 9);
    EXPECT_EQ(sects.getPrevId(9), 5);
    EXPECT_EQ(sects.getPrevId(4), 8);
}

TEST_F(ProgressTables, RewardsAreReadWithMissingNumbersAsZero)
{
    const auto& tasks = load<TaskConfig>(
        R"(<Item TaskID="1" Des="4:7" Reward="1:3:500;2:1001" Next_TaskID="2:3"/><Item TaskID="2" Des="1:2:3" OpenCopy="9"/>)");
    EXPECT_THAT(tasks.find(1)->Reward,
                ElementsAre(Rewards{GoodsKind::Value, 3, 500}, Rewards{GoodsKind::Item, 1001, 0}));
    EXPECT_THAT(tasks.find(1)->Next_TaskID, ElementsAre(2, 3));
    EXPECT_EQ(tasks.find(1)->desValue, 7);
    EXPECT_EQ(tasks.GetTaskConfigWithCopyId(9)->desKind, 0);

    EXPECT_EQ(
        load<DailyRewardConfig>(R"(<Item RewardID="1" RewardList="3:501:2;2:1001:1;3:502:3"/>)").getXinfaCountWithId(1),
        5);

    const auto& awards =
        load<PvpAwardConfig>(R"(<Item min="5" max="20"/><Item min="1" max="10"/><Item min="30" max="40"/>)");
    EXPECT_EQ(awards.GetPvpAwardConfigData(10)->min, 1);
    EXPECT_EQ(awards.GetPvpAwardConfigData(25), nullptr);
}

} // namespace
} // namespace wuxia::test
