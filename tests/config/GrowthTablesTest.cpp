/*
 * Loads small XML snippets or hand-built rows into the growth tables and checks the numbers worked
 * out from them: attributes at a level, opening levels, costs and chances. Growth counts from
 * level 1, so level n adds n - 1 steps to the base value. A lookup that misses may leave a failed
 * check in the shared log, and a test that expects one has to take it before it ends, because the
 * fixture's teardown fails on whatever is left there.
 */
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/SpiritTables.h"
#include "config/XinfaTables.h"
#include "tests/config/TableFixture.h"

namespace wuxia::test {
namespace {

using GrowthTables = TableFixture;

TEST_F(GrowthTables, AHeroGrowsByTheColumnsOfItsQuality)
{
    // Hero_SkillID and a Hero_Type in range are given because a row without them is reported,
    // which would fail the teardown.
    const HeroConfigData& hero = *load<HeroConfig>(R"(<Item Hero_ID="1" Hero_SkillID="7,8" Hero_Type="2" BlueNum="30"
        PieceGate1="11" PieceGate2="0" PieceGate4="14" Base_Blood="100" Adv_Blood="10" GoldenAdvBlood="50"
        Base_UniAttack="20" BlueAdvUni="3" BlueAdvUniDF="2" BlueAdvPhyDF="1" Base_Crit="500"/>)")
                                      .find(1);
    // A gate of 0 is dropped and the list closes up, so PieceGate4 comes second.
    EXPECT_THAT(hero.pieceGates, ElementsAre(11, 14));
    // Quality 1 grows by Adv_Blood: 100 + 4 * 10 = 140. Quality 5 takes GoldenAdvBlood, and the
    // added part alone is 4 * 50 = 200.
    EXPECT_EQ(hero.GetLevelBlood(5, 1), 140);
    EXPECT_EQ(hero.GetLevelAddBlood(5, 5), 200);
    // At quality 0 the single step adds 100, as much as Base_Blood itself.
    EXPECT_EQ(hero.GetLevelBlood(2, 0), 200);
    // Quality 3 reads the Blue columns over ten steps: uniAttack is 20 + 10 * 3, uniDF 10 * 2 and
    // phyDF 10 * 1. The row has no Blue value for blood or crit, so these stay at their base.
    EXPECT_EQ(hero.atLevel(11, 3),
              (HeroAttributeData{.blood = 100, .phyDF = 10, .uniAttack = 50, .uniDF = 20, .crit = 500}));
    EXPECT_EQ(hero.atLevel(11, 9), hero.base);
    // BlueNum is what a hero of quality 2 needs to become quality 3.
    EXPECT_EQ(hero.piecesToRise(2), 30);
    EXPECT_EQ(hero.piecesToRise(5), 0);
}

TEST_F(GrowthTables, AHeroWithoutSkillOrCareerIsReportedAndKept)
{
    EXPECT_NE(load<HeroConfig>(R"(<Item Hero_ID="1" Hero_Type="6"/>)").find(1), nullptr);
    // One failure stands for the missing skill and one for career 6; the row can still be found.
    EXPECT_EQ(takeFailures().size(), 2U);
}

TEST_F(GrowthTables, RanksOpenInKeyOrderAndSpiritsInLevelOrder)
{
    const auto& ranks = load<XuanRankConfig>(R"(<Item XuanRank_Level="1" Build_Level="10"/>
        <Item XuanRank_Level="2" Build_Level="30"/><Item XuanRank_Level="3" Build_Level="20"/>)");
    // Rows are walked by key, not by level: row 2 with level 30 comes before row 3 with level 20,
    // so 30 is the answer at level 15.
    EXPECT_EQ(ranks.getNextOpenLevel(15), 30);
    EXPECT_THAT(ranks.getNextOpenId(15), ElementsAre(2));
    EXPECT_THAT(ranks.getNextOpenId(30), IsEmpty());

    const auto& spirits = load<MetaConfig>(R"(<Item Meta_ID="8" Limit_Level="5"/><Item Meta_ID="2" Limit_Level="10"/>
        <Item Meta_ID="3" Limit_Level="5"/>)");
    // Spirits are sorted by level and then by id: 3 and 8 at level 5, then 2 at level 10.
    EXPECT_THAT(spirits.GetAllMetaId(), ElementsAre(3, 8, 2));
    EXPECT_THAT(spirits.getNextOpenId(1), ElementsAre(3, 8));
    // Nothing opens above level 10, and the largest int stands for that.
    EXPECT_EQ(spirits.getNextOpenLevel(10), 2147483647);
    // Spirits 3 and 8 are within level 9; the predicate takes out 3.
    EXPECT_THAT(spirits.GetAutoAppearMeta(9, [](int id) { return id == 3; }), ElementsAre(8));
}

TEST_F(GrowthTables, AMethodCountsSlotsFromZeroAndPositionsFromOne)
{
    const MethodConfigData& method = *load<MethodConfig>(R"(<Item Method_ID="1" Pos3_Type="3" Pos3_Add_Prob="2500"
        Mothod_Pos="1,3" Middle_Type="1,9"/>)")
                                          .find(1);
    // Slot 2, counted from zero, is the column Pos3_Type.
    EXPECT_EQ(method.GetAddAttribute(2), 3);
    EXPECT_EQ(method.GetAddAttribute(9), 0);
    // Position 3, counted from one, is the same slot. Its 2500 is in ten-thousandths, and it
    // counts only for attribute type 3.
    EXPECT_FLOAT_EQ(method.AddAttributeFloat(3, 3), 0.25F);
    EXPECT_EQ(method.AddAttributeInt(3, 4), 0);
    // Slot 2 is looked up as position 3, which Mothod_Pos lists; slot 3 would be position 4.
    EXPECT_TRUE(method.isMethodPosEnable(2));
    EXPECT_FALSE(method.isMethodPosEnable(3));
    EXPECT_TRUE(method.IsHasTecAddAttribute(5, 9));
    EXPECT_FALSE(method.IsHasTecAddAttribute(6, 9));

    // The values rise from 10 in the order of the attribute types, so a swapped pair of columns
    // shows in the loop. Without key columns the row lies under (0, 0).
    const MethodProConfigData& level = *load<MethodProConfig>(R"(<Item Add_BaseAnger="10" Add_BasePhyAttack="11"
        Add_BaseUniAttack="12" Add_BasePhyDF="13" Add_BaseUniDF="14" Add_Hit="15" Add_Crit="16" Add_Dodge="17"
        Add_Tenacity="18" Add_BaseBlood="19"/>)")
                                            .find(0, 0);
    for (int type = 0; type <= 9; ++type)
        EXPECT_EQ(level.GetAttribute(type), 10 + type);
}

TEST_F(GrowthTables, HeartsGrowAndOpenByLevel)
{
    const auto& hearts = load<XinFaConfig>(
        R"(<Item XinfaID="1" XinfaType="4" UniDefense="10" AdvUniDefense="5" PhyAtkRate="100" AdvPhyAtkRate="20"/>)");
    const XinfaAttributeData heart = hearts.GetXinfaAttributeData(1, 3);
    EXPECT_EQ(heart.type, 4);
    // Two steps above level 1: 10 + 2 * 5 = 20, and for the rate 100 + 2 * 20 = 140.
    EXPECT_EQ(heart.attributes, (HeroAttributeData{.uniDF = 20}));
    EXPECT_EQ(heart.phyAttackRate, 140);
    EXPECT_EQ(hearts.GetXinfaAttributeData(2, 1).type, 0);
    EXPECT_THAT(takeFailures(), ElementsAre("GetXinfaConfigData failed"));

    for (const int level : {1, 2, 3}) {
        tables.add<XinFaExp>({.XinfaQua = 2, .XinfaLevel = level, .LevelUpExp = 100 * level});
        tables.add<XinFaOpenCount>({.HeroLevel = level, .OpenCount = level == 3 ? 2 : 1});
    }
    EXPECT_EQ(tables.get<XinFaExp>().getCurrentExp(2, 2, 350), 50);
    // Level 3 is the first to open two. No row opens three, so the answer is one past the last
    // level.
    EXPECT_EQ(tables.get<XinFaOpenCount>().getMinOpenLevel(2), 3);
    EXPECT_EQ(tables.get<XinFaOpenCount>().getMinOpenLevel(3), 4);

    const auto& places = load<XinfaPlaceOpen>(R"(<Item BanneretMin="1" BanneretMax="9" XinfaPlace="1" NeedCopper="5"/>
        <Item BanneretMin="9" BanneretMax="20" XinfaPlace="1" NeedCopper="8"/>)");
    // Both ends of a range belong to it. Level 9 lies in both rows, and the first one wins.
    EXPECT_EQ(places.GetXinfaPlaceOpenData(9, 1)->NeedCopper, 5);
    EXPECT_EQ(places.GetXinfaPlaceOpenData(20, 1)->NeedCopper, 8);
    EXPECT_EQ(places.GetXinfaPlaceOpenData(9, 2), nullptr);
}

TEST_F(GrowthTables, StrengtheningCombinesThePieceWithItsLevel)
{
    const auto& pieces = load<EquipConfig>(
        R"(<Item Equip_ID="1" Base_PhyDF="10" Adv_PhyDF="4" Base_UniAttack="7" Base_Strong_Price="100" Strong_suc_scale="10000"/>)");
    const auto& steps = load<EquipStrongConfig>(
        R"(<Item LV="1" Money_Coefficient="10"/><Item LV="2" Money_Coefficient="20" Suc_Scale="5000"/>)");
    EXPECT_EQ(pieces.GetEquipAttributeData(1, 3), (EquipAttributeData{.phyDF = 18, .uniAttack = 7}));
    // The two scales multiply as ten-thousandths: 1.0 * 0.5 gives 50 percent.
    EXPECT_FLOAT_EQ(pieces.GetEquipStrongPercent(1, 2), 50);
    EXPECT_EQ(steps.GetEquipStrongCopper(1, 1), 0);
    EXPECT_EQ(steps.GetEquipStrongCopper(1, 3), 2400);

    // Going to level 4 also needs the step of level 3, which has no row: it is reported and adds
    // nothing to the sum.
    EXPECT_EQ(steps.GetEquipStrongCopper(1, 4), 2400);
    EXPECT_EQ(pieces.GetEquipStrongPercent(2, 2), 0);
    EXPECT_THAT(takeFailures(), ElementsAre("GetEquipStrongConfigData failed", "GetEquipConfigData failed"));

    // A coefficient is read as a whole number.
    EXPECT_EQ(load<EquipStrongConfig>(R"(<Item LV="1" Money_Coefficient="2.9"/>)").find(1)->Money_Coefficient, 2);
}

TEST_F(GrowthTables, APieceConvertsIntoFourOthersOfItsLevel)
{
    for (int id = 1; id <= 8; ++id)
        tables.add<EquipConfig>({.Equip_ID = id, .Level = id % 4 == 0 ? 20 : 10});
    // Pieces 4 and 8 are of level 20, the others of level 10. The first four matches by id are
    // taken, so 7 is left out.
    EXPECT_THAT(tables.get<EquipConfig>().GetEquipChangeItem(2), ElementsAre(1, 3, 5, 6));
    // Piece 8 is the sole match; the list is filled up with zeros and the shortage reported.
    EXPECT_THAT(tables.get<EquipConfig>().GetEquipChangeItem(4), ElementsAre(8, 0, 0, 0));
    EXPECT_THAT(takeFailures(), ElementsAre("GetEquipChangeItem failed"));
}

} // namespace
} // namespace wuxia::test
