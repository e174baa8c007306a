/*
 * Checks the numbers computed for heroes and the managers behind them: attributes and fight
 * numbers, formations, recruiting, and the hearts worn by heroes. `HeroNumbers` gives one hero a
 * contribution from each layer and compares the player's own record with two kinds of opponent
 * record, which carry their equipment and hearts inside them. The other tests load small records
 * through the managers and read back order, prices, flags or slots. Records refer to each other by
 * id, so heroes, items and methods have to be loaded before the calls that combine them. Missing
 * links are expected to show up in `log.failedChecks()`.
 */
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/MethodTables.h"
#include "config/SkillTables.h"
#include "config/SpiritTables.h"
#include "config/XinfaTables.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "tests/data/PlayerState.h"

namespace wuxia::test {
namespace {

/// One hero with something in every layer, held by the player and described as two kinds of opponent.
class HeroNumbers : public PlayerState {
protected:
    // Fills each layer with different numbers, so that a layer left out or counted twice changes
    // the result. Rates are in ten-thousandths: 2500 means a quarter more.
    HeroNumbers()
    {
        HeroConfigData row{
            .Hero_ID = 1, .Hero_SkillID = {11}, .Aptitude = 1, .Hero_Qua = 2, .Hero_Type = 4, .Nurturance = 1};
        row.base = {1000, 100, 50, 80, 40, 100, 200, 300, 400};
        row.growth[2] = {100, 10, 5, 8, 4};
        tables.add<HeroConfig>(row);
        tables.add<HeroConfig>({.Hero_ID = 2, .Hero_Qua = 4});
        tables.add<AptitudeConfig>({1, {10, 1, 2, 3, 4, 5, 6, 7, 8}});
        tables.add<XuanRankConfig>(
            {.XuanRank_Level = 1, .IN_Attack = 200, .Out_Attack = 100, .Blood = 500, .Meta_Num = 9});
        tables.add<GoodConfig>({.ID = 501, .type = GoodsType::Equipment});
        tables.add<EquipConfig>({.Equip_ID = 501, .base = {100, 20}, .rates = {2500, 5000}, .growth = {10, 2}});
        // At level 2 one step of growth is added: blood 70 + 100 = 170 and the rate 2500 + 2500 =
        // 5000, or one half.
        tables.add<XinFaConfig>({.XinfaID = 601,
                                 .base = {.attributes = {.blood = 70, .hit = 10}, .bloodRate = 2500},
                                 .growth = {.attributes = {.blood = 100}, .bloodRate = 2500}});
        // The blood of 999 must not reach any result; only the two attacks count, each multiplied
        // by the hero's `metaCount` of 5.
        tables.add<MetaProConfig>(
            {.Meta_ID = 1, .Level = 2, .attributes = {.blood = 999, .phyAttack = 3, .uniAttack = 2}});
        tables.add<UniHurtConfig>({.ID = 11, .fightFactor = {100, 10}});
        // Position 5 is the one that switches on the bonus of 2500. The 99 in the row below is a
        // defence that a hero in the front row does not get.
        tables.add<MethodConfig>({.Method_ID = 2, .Life_Pos = 5, .bonuses = {{{1, 2500}}}, .Front_Type = {9, 1}});
        tables.add<MethodProConfig>({.Method_ID = 2, .Level = 1, .FirstAtkVal = 30, .attributes = {200, 7, 99}});

        describe(hero);
        // The player's hero holds only uids; the item and the heart themselves live in their
        // managers and are looked up on each calculation.
        hero.equipUids[0] = 90;
        hero.heartUids[7] = 91;
        pack().ReceivePackItemInfo(90, 501, 3, 0);
        hearts().gainXinfaWithLevel(91, 601, 2, 0, 0);
        gameData().CreateMetaInfo(1).level = 2;
    }

    // A template because the same field names are filled on the player's hero and on both opponent
    // records, which keeps their expected numbers comparable.
    static void describe(auto& record)
    {
        record.heroId = record.xuanRank = record.aptitudeLevel = record.metaId = 1;
        record.level = 11;
        record.quality = 3;
        record.metaCount = 5;
        record.skillId = 11;
        record.skillLevel = 2;
    }

    // Sets directly in the record what the player's hero finds through its managers: the same
    // equipment at level 3, heart at level 2 and meta level 2.
    template <class Record>
    static Record opponent()
    {
        Record record;
        describe(record);
        record.metaLevel = 2;
        record.equips[0] = {501, 3};
        record.hearts[7] = {601, 2};
        return record;
    }

    // The flat sums before any rate. Blood is 1000 + 10 * 100 from levels, 10 from aptitude, 500
    // from rank, 120 from equipment and 170 from the heart. Attack is 100 + 10 * 10 + 1 + 110 + 24
    // = 335.
    static constexpr HeroAttributeData kToFight{2800, 335, 179, 493, 304, 115, 206, 307, 408};

    HeroInfo hero;
};

// The equipment's and the heart's blood rates are multiplied here, while the formation and
// opponent figures further down add them up first.
TEST_F(HeroNumbers, ShownAttributesApplyTheRatesOneAfterTheOther)
{
    EXPECT_EQ(hero.getHeroXRAttribute(), (HeroAttributeData{500, 110, 77, 330, 220}));
    EXPECT_EQ(hero.getHeroAttributeToFight(), kToFight);
    // Blood is 2800 * 1.25 * 1.5 and the attack (335 + 15) * 1.5.
    EXPECT_EQ(hero.getHeroAttributeToShow(), (HeroAttributeData{5250, 525, 179, 503, 304, 115, 206, 307, 408}));
    // 14110 * 41036 * 110 * 100 / 4e9, the missing passive skill counting 100.
    EXPECT_EQ(hero.getFightNum(), 1592);
    EXPECT_THAT(log.failedChecks(), IsEmpty());
}

// The formation adds the rates before applying them: 0.25 + 0.5 gives 1.75, not 1.25 * 1.5.
TEST_F(HeroNumbers, TheDoorBuffNeedsAHeroOnTheBornPosition)
{
    heroes().LoadUsrHeroInfo(hero);
    heroes().LoadUsrHeroInfo({.heroId = 2, .level = 1, .quality = 1, .aptitudeLevel = 1});
    methods().LoadMethod(2, std::array{HoldMethodInfo{.methodId = 2, .level = 1, .positions = {1}}});
    // Blood is (2800 + 200) * 1.75 and the attack 335 * 1.5 + 15 + 7; the front row gets no defence.
    EXPECT_EQ(hero.getTroopAttribute(), (HeroAttributeData{5250, 524, 179, 503, 304, 115, 206, 307, 408}));

    // Index 4 is position 5, the one the method names. With a hero there the first hero's attacks
    // gain a quarter: 335 * 1.75 + 22 gives 608, and 493 * 1.25 + 10 gives 626. Fractions are cut
    // off.
    methods().GetCurMethod()->positions[4] = 2;
    EXPECT_EQ(hero.getTroopAttribute(), (HeroAttributeData{5250, 608, 179, 626, 304, 115, 206, 307, 408}));
    EXPECT_EQ(hero.getTroopFightnum(), 1722);
    // The second hero has only its aptitude: 62 * 40026 * 100 * 100 / 4e9.
    EXPECT_EQ(gameData().getFightNum(), 1722 + 6);
    // The method's own 30 is added to the heroes' total.
    EXPECT_EQ(gameData().getFightFirstVal(), 1728 + 30);
}

// With the equipment gone, its flat 24 and its attack rate both vanish, and the unknown meta adds
// no 15. The result is 311, with one report for each missing record.
TEST_F(HeroNumbers, WhatIsMissingIsReportedAndAddsNothing)
{
    pack().ErasePackItemInfo(90);
    hero.metaId = 2;
    EXPECT_EQ(hero.getHeroAttributeToShow().phyAttack, 335 - 24);
    EXPECT_THAT(log.failedChecks(), ElementsAre("GetPackItemInfo failed", "GetMetaInfo failed"));
}

// The rates are added as in a formation, but no method bonus comes in: blood is 2800 * 1.75 = 4900
// and attack 335 * 1.5 + 15, cut to 517.
TEST_F(HeroNumbers, AnotherPlayersHeroCountsAsOutsideAFormation)
{
    const auto viewed = opponent<pvpHeroInfo>();
    EXPECT_EQ(viewed.getHeroAtrData(), (HeroAttributeData{4900, 517, 179, 503, 304, 115, 206, 307, 408}));
    EXPECT_EQ(viewed.getHeroFightNum(), 1545);
}

TEST_F(HeroNumbers, FightDataFillsTheSlotsOfItsPositions)
{
    msg::FightData sent{
        .method = {2, 1}, .priority = {0, 2, 1}, .forbidden = {1}, .firstAttack = 5, .heldMethods = {{2, 1}, {3, 1}}};
    // Positions count from 1 and there are nine slots. The third hero, at position 10, is sent but
    // not placed.
    sent.heroes = {{.heroId = 2, .level = 1, .position = 1, .aptitudeLevel = 1},
                   opponent<msg::FightHero>(),
                   {.heroId = 2, .position = 10}};
    sent.heroes[1].position = 9;
    // Whether a hero's quality byte is present depends on the hero's id, so encoding and decoding
    // must use the same test or the fields after it shift.
    const msg::HeroHasQuality fact = UserFightInfo::heroHasQuality;
    const Body body = msg::encode(sent, fact);
    // The header, and three heroes of which only one has a quality byte.
    EXPECT_EQ(body.size(), 56u + 3 * 130 + 1);

    UserFightInfo side;
    ASSERT_TRUE(side.FillInfo(msg::decode<msg::FightData>(body, fact)));
    EXPECT_EQ(side.GetCharacterCount(), 2);
    // The 5 from the message plus 30 from method 2 at level 1.
    EXPECT_EQ(side.GetTotalFirstAtkVal(), 35);
    // Hero 2 is sent without a quality byte, so its quality is taken from its table row.
    EXPECT_EQ(side.slots[0].quality, 4);
    // The priority is the index of hero 2 in the row {0, 2, 1}.
    EXPECT_EQ(side.slots[0].skillPriority, 1);
    // The slot keeps the flat attributes and holds the rates separately, as the 0.5 below shows.
    EXPECT_EQ(side.slots[8].attributes, kToFight);
    // Hero 1 is in both the priority and the forbidden row; forbidden wins.
    EXPECT_EQ(side.slots[8].skillPriority, kSkillPriorityForbidden);
    EXPECT_EQ(side.slots[8].metaMaxCount, 9);
    EXPECT_EQ(side.slots[8].xinfaRates.blood, 0.5f);

    // Hero 3 has no configuration row. One such hero makes the whole fill fail, and the heroes of
    // the earlier fill are gone too.
    sent.heroes[1].heroId = 3;
    EXPECT_FALSE(side.FillInfo(msg::decode<msg::FightData>(msg::encode(sent, fact), fact)));
    EXPECT_EQ(side.GetCharacterCount(), 0);
    EXPECT_THAT(log.failedChecks(), ElementsAre("heroConfigData invalide"));
}

using Heroes = PlayerState;

TEST_F(Heroes, SortByPlacementQualityLevelAndIdUnlessTheGuideHasAFavourite)
{
    // Hero 1 is the weakest but stands in the formation, so it comes first. The last two tie on
    // quality and level, which leaves the larger id in front until the guide is on.
    for (const auto& [id, quality, level] : {std::tuple{1, 1, 1}, {2, 3, 1}, {3, 2, 9}, {140009, 2, 5}, {150000, 2, 5}})
        heroes().LoadUsrHeroInfo({.heroId = id, .level = level, .quality = quality});
    heroes().LoadUsrHeroInfo({.heroId = 4, .fired = true, .quality = 5});
    methods().LoadMethod(1, std::array{HoldMethodInfo{.methodId = 1, .positions = {0, 1}}});

    EXPECT_THAT(column(heroes().GetActiveHeros(true), &HeroInfo::heroId), ElementsAre(1, 2, 3, 150000, 140009));
    user().guideOrdering = true;
    // The favourite wins only the tie: hero 3, with its higher level, stays ahead of it.
    EXPECT_THAT(column(heroes().GetActiveHeros(true), &HeroInfo::heroId), ElementsAre(1, 2, 3, 140009, 150000));
    const HeroInfo* favourite = heroes().GetHeroByID(140009);
    // A sort comparison must say no for an element compared with itself; otherwise `std::sort` has
    // undefined behaviour.
    EXPECT_FALSE(HeroManager::_sortHeroAlgorithm(favourite, favourite));
    // The hero asked about is left out, and so is hero 3, whose level 9 is above that hero's 5.
    EXPECT_THAT(column(heroes().GetReceiverHeros(140009, false), &HeroInfo::heroId), ElementsAre(1, 2, 150000));
}

// The row has an active chain of 11 and 12 and no passive one, so the recruit starts with 11 at
// level 1 and the passive fields stay 0. At the end of a chain the next skill is 0.
TEST_F(Heroes, ARecruitStartsEachSkillChainThatItHas)
{
    tables.add<HeroConfig>({.Hero_ID = 1, .Hero_SkillID = {11, 12}});
    heroes().addHeroByID(1, 2);
    const HeroInfo& hero = *heroes().GetHeroByID(1);
    EXPECT_EQ(std::tuple(hero.skillId, hero.skillLevel, hero.passiveSkillId, hero.passiveSkillLevel),
              std::tuple(11, 1, 0, 0));
    EXPECT_EQ(heroes().getNextSkillID(1), 12);
    EXPECT_EQ(heroes().getNextPassiveSkillID(1), 0);
    heroes().learnNewSkill(1, 12, true);
    EXPECT_EQ(heroes().getNextSkillID(1), 0);
}

TEST_F(Heroes, ADismissedHeroComesBackFreshWithNothingOnAndAHeldOneKeepsItsRecord)
{
    // Both heroes are recruited in the same way below; only the `fired` mark decides whether the
    // old record is replaced or kept.
    tables.add<HeroConfig>({.Hero_ID = 1});
    tables.add<HeroConfig>({.Hero_ID = 2});
    heroes().LoadUsrHeroInfo({.heroId = 1, .fired = true, .level = 30, .quality = 4, .equipUids = {7, 0, 9, 0}});
    heroes().LoadUsrHeroInfo({.heroId = 2, .level = 30, .quality = 4});

    heroes().addHeroByID(1, 1);
    heroes().addHeroByID(2, 1);
    const HeroInfo& returned = *heroes().GetHeroByID(1);
    EXPECT_EQ(std::tuple(returned.quality, returned.level, returned.fired), std::tuple(1, 1, false));
    EXPECT_THAT(returned.equipUids, testing::Each(0));
    EXPECT_EQ(heroes().GetHeroByID(2)->level, 30);
}

TEST_F(Heroes, AHeroPlaceCostsAStepMoreForEachBoughtAndIsBoughtOnlyWithTheIngots)
{
    tables.add<AttributeLimitConfig>({.BaseBuyHeroNum = 100, .AddBuyHeroNum = 50, .InitMaxHeroNum = 10});
    useKeysAsTexts({"yuanbaobuzu"});
    // Two places beyond the initial ten have been bought, so the next costs 100 + 2 * 50 = 200.
    user().heroLimit = 12;
    EXPECT_EQ(heroes().heroPlacePrice(), 200);
    // One ingot short: a message is shown and no request goes out.
    user().ingots = 199;
    heroes().buyHeroPlace();
    EXPECT_THAT(outlets.take(), ElementsAre("message yuanbaobuzu"));
    user().ingots = 200;
    heroes().buyHeroPlace();
    EXPECT_THAT(outlets.take(), ElementsAre("lock", "221/1027"));
    user().heroLimit = 10;
    EXPECT_EQ(heroes().heroPlacePrice(), 100);
}

TEST_F(Heroes, TheRedPointIsWorkedOutOnceASecond)
{
    tables.add<HeroConfig>({.Hero_ID = 1, .Nurturance = 1, .PieceId = 70, .GreenNum = 5});
    tables.add<GoodConfig>({.ID = 70});
    heroes().addHeroByID(1, 1);
    methods().LoadMethod(1, std::array{HoldMethodInfo{.methodId = 1, .positions = {1}}});
    pack().ReceivePackItemInfo(1, 70, 5, 0);

    // The time adds up to 0.4, 0.8 and 1.2 seconds, so only the third update passes the second and
    // notices the five fragments.
    for (const bool expected : {false, false, true}) {
        gameData().update(0.4f);
        EXPECT_EQ(heroes().getIsShowRedPoint(), expected);
    }
    // Four fragments are no longer enough, but the old answer is kept until the next calculation.
    pack().ReceivePackItemInfo(1, 70, 4, 0);
    EXPECT_TRUE(heroes().getIsShowRedPoint());
    // More than a full second, so the outcome does not depend on whether time left over from the
    // last round is carried on.
    gameData().update(1.1f);
    EXPECT_FALSE(heroes().getIsShowRedPoint());
}

using Methods = PlayerState;

// Hero 1 gets its index 2 in the priority row, hero 2 in the normal row gets 5, and forbidden hero
// 3 gets 6. A hero in no row, an empty position and one out of range all give 7.
TEST_F(Methods, SkillPriorityFollowsTheRowsOfTheSetting)
{
    const HoldMethodInfo method{.positions = {1, 2, 3, 4},
                                .setting = {.normal = {2}, .priority = {0, 0, 1}, .forbidden = {3}}};
    EXPECT_THAT(
        column(std::array{0, 1, 2, 3, 4, 9}, [&](int position) { return method.GetPosSkillPriorityLevel(position); }),
        ElementsAre(2, 5, 6, 7, 7, 7));
}

TEST_F(Methods, AMissingCurrentMethodIsReportedOnceForEachId)
{
    // Repeated calls, as from a frame loop, must not fill the log with the same report.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(methods().getMethodHeroNum(), 0);
    // A different id is missing now, so it is reported once more, again only the first time.
    methods().SetMethod(4);
    EXPECT_FALSE(methods().MethodContainHero(1));
    EXPECT_FALSE(methods().MethodContainHero(1));
    EXPECT_THAT(log.failedChecks(), ElementsAre("GetCurMethodID failed", "GetMethod failed"));
}

TEST_F(Methods, AppearWithThePlayersLevelAndRiseWithTheHall)
{
    for (const auto& [id, level] : {std::pair{1, 1}, {2, 30}, {3, 10}, {4, 40}})
        tables.add<MethodConfig>({.Method_ID = id, .Max_Level = 5, .Appear_Level = level});
    // Level 10 reaches methods 1 and 3. The list with unopened methods adds only the next one to
    // appear, method 2 at level 30, and leaves out method 4.
    user().level = 10;
    gameData().CreateBuildInfo(building::kMethodHall).level = 2;
    gameData().autoAppearElement(building::kMethodHall);

    EXPECT_THAT(column(methods().GetHoldMethodInfo(), &HoldMethodInfo::methodId), ElementsAre(1, 3));
    EXPECT_THAT(methods().GetMethodInfoWithNoOpen().methodIds, ElementsAre(1, 3, 2));
    EXPECT_TRUE(methods().HasSomeMethodCanLevelUp());
    // The hall's level 2 is the ceiling here, although `Max_Level` would allow 5.
    methods().GetMethod(3)->level = 2;
    EXPECT_FALSE(methods().HasSomeMethodCanLevelUp());
}

// Hero 9 has two open slots at level 10. Hearts 1 to 4 are of kind 1 and heart 5 is of kind 5 with
// quality 5; each starts at the bag position equal to its uid.
class Hearts : public PlayerState {
protected:
    Hearts()
    {
        tables.add<XinFaConfig>({.XinfaID = 1, .XinfaType = 1, .XinfaQua = 2});
        tables.add<XinFaConfig>({.XinfaID = 5, .XinfaType = 2, .XinfaQua = 5});
        tables.add<XinFaOpenCount>({.HeroLevel = 10, .OpenCount = 2});
        heroes().LoadUsrHeroInfo({.heroId = 9, .level = 10});
        for (int uid = 1; uid <= 5; ++uid)
            hearts().gainXinfa(uid, uid == 5 ? 5 : 1, uid);
    }

    // Lists the positions in order of uid, because the bag is a map. A 0 marks a worn heart, and a
    // heart that was used up is missing from the list.
    static std::vector<int> bagPositions()
    {
        return column(hearts().getMapXinfaBagItem(), [](const auto& entry) { return entry.second.bagPos; });
    }

    static std::pair<int, int> worn()
    {
        const auto& uids = heroes().GetHeroByID(9)->heartUids;
        return {uids[0], uids[1]};
    }
};

TEST_F(Hearts, MovesKeepTheBagAndTheHerosSlotsInStep)
{
    hearts().bagToEmptyEquip(1, 9, 1);
    hearts().bagToEmptyEquip(2, 9, 2);
    // Both open slots are taken, so there is none left to offer; position 1 in the bag was freed
    // by the first move.
    EXPECT_EQ(hearts().findBlankEquipPos(9), -1);
    EXPECT_EQ(hearts().findBlankBagPos(), 1);

    // Heart 3 takes the slot, and heart 1 drops into the bag position that 3 has left.
    hearts().bagToNonEmptyEquip(3, 1, 9, 1);
    EXPECT_EQ(worn(), std::pair(3, 2));
    // Heart 3 moves from slot 1 to slot 2, and heart 2, which was there, goes to bag position 8.
    hearts().equipToNonEmptyEquip(3, 2, 9, 2, 8);
    EXPECT_EQ(worn(), std::pair(0, 3));
    EXPECT_THAT(bagPositions(), ElementsAre(3, 8, 0, 4, 5));

    // The worn heart 3 is merged into heart 4: it disappears from both slot and bag, and 4 keeps
    // its position with experience 15.
    hearts().equipToNonEmptyBag(3, 4, 1, 4, 2, 15, false);
    EXPECT_EQ(worn(), std::pair(0, 0));
    EXPECT_THAT(bagPositions(), ElementsAre(3, 8, 4, 5));
    EXPECT_EQ(hearts().getXinfaBagItem(4)->exp, 15);
}

TEST_F(Hearts, CombiningAllSparesTheLockedTheWornAndTheGolden)
{
    hearts().lockXinfa(2, true);
    hearts().bagToEmptyEquip(3, 9, 1);
    // Heart 4 is the only one used up. Heart 1 receives it, 2 is locked, 3 is worn, and 5 survives
    // through its quality and moves to position 3.
    hearts().combineAll(1, 3, 40, {{5, 3}});
    EXPECT_THAT(bagPositions(), ElementsAre(1, 2, 0, 3));
}

TEST_F(Hearts, CombiningAllWithNothingToMergeIntoStillEatsTheBag)
{
    hearts().lockXinfa(2, true);
    // Uid 0 names no heart to merge into, yet 1, 3 and 4 are still removed. The locked heart stays
    // and heart 5 moves to position 1.
    hearts().combineAll(0, 0, 0, {{5, 1}});
    EXPECT_THAT(bagPositions(), ElementsAre(2, 1));
}

TEST_F(Hearts, HuntingClosesEveryUsedPlaceButTheFirst)
{
    hearts().reset();
    EXPECT_EQ(hearts().getHighestPlaceId(), 1);
    // Hunting at place 1 opens place 3, and place 1 itself remains open.
    hearts().updatePlaceInfo(1, 3, false);
    EXPECT_EQ(hearts().getHighestPlaceId(), 3);
    // Place 3 closes after use and 6 is not opened as a place, so the highest falls back to 1.
    hearts().updatePlaceInfo(3, 6, false);
    EXPECT_EQ(hearts().getHighestPlaceId(), 1);
}

} // namespace
} // namespace wuxia::test
