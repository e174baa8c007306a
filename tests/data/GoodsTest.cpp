/*
 * Checks how the player's belongings change when server messages, purchases and rewards arrive.
 * The tests follow one path: configuration rows go in first, then the records the player holds,
 * then a manager is called and the stored state is read back. What the call showed or sent is read
 * from `outlets`, and what it refused or could not find from `log.failedChecks()`. `Bag` supplies
 * its own item, equipment and hero rows, while `Currencies`, `Shops` and `Gifts` are aliases of
 * `PlayerState`, so a test there adds the rows it needs. GoogleTest builds a new fixture object
 * for each test, which runs the `Bag` constructor again.
 */
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/Quality.h"
#include "data/ResourceData.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/goods/ShopManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/rewards/ActivityManager.h"
#include "data/rewards/RewardManager.h"
#include "data/rewards/TaskManager.h"
#include "tests/data/PlayerState.h"

namespace wuxia::test {
namespace {

// Gives the bag tests a small world: two swords for slot 1, a charm for slot 3, a recipe, and two
// heroes of different types. Many expected lists below depend on these rows, so a changed level,
// quality or type here shifts results in several tests.
class Bag : public PlayerState {
protected:
    // The values matter beyond being distinct: the hand-written message bytes below name a sword
    // as 1 and iron as 5.
    enum Item { kSword = 1, kFineSword, kCharm, kScroll, kIron, kFragment };

    Bag()
    {
        tables.add<AttributeLimitConfig>({.InitGradNum = 30, .GradMaxOpenNum = 30, .EquipPos3OpenLevel = 20});
        tables.add<GoodConfig>({.ID = kSword, .type = GoodsType::Equipment, .quality = 1});
        tables.add<GoodConfig>({.ID = kFineSword, .type = GoodsType::Equipment, .quality = 3});
        tables.add<GoodConfig>({.ID = kScroll, .type = GoodsType::Scroll});
        tables.add<GoodConfig>({.ID = kIron, .name = "iron"});
        // The icon "9" is what ties this fragment to hero 9 in these tables.
        tables.add<GoodConfig>({.ID = kFragment, .icon = "9", .type = GoodsType::HeroFragment});
        tables.add<EquipConfig>({.Equip_ID = kSword, .Pos = 1});
        tables.add<EquipConfig>({.Equip_ID = kFineSword, .Pos = 1, .Level = 10, .Profess = 2});
        tables.add<EquipConfig>({.Equip_ID = kCharm, .Pos = 3});
        // The recipe is keyed by its scroll and takes one sword and three pieces of iron.
        tables.add<EquipCombineConfig>({.Good_ID = kScroll, .ingredients = {{{kSword, 1}, {kIron, 3}}}});
        tables.add<HeroConfig>({.Hero_ID = 8, .Hero_Type = 1});
        tables.add<HeroConfig>({.Hero_ID = 9, .Hero_Type = 2, .InviteNum = 2, .GreenNum = 4});
        heroes().addHeroByID(8, 1);
    }
};

/// A record cut short by the end of the message is dropped whole: its missing fields would read as -1, which would set
/// the ingots to -1 or take a sword out of the bag that the player still has.
TEST_F(Bag, AGoodsListDropsARecordThatTheMessageCutsShort)
{
    // The first body announces one value but carries two of its eight amount bytes. The second has
    // no values and one item, whose count stops after the first of two bytes.
    for (const char* body : {"01 | 04 8813", "00 | 01 | 01000000 01000000 04"}) {
        SCOPED_TRACE(body);
        user().ingots = 7;
        pack().ReceivePackItemInfo(1, kSword, 1, 0);
        GoodsManager::readAndHandleGoodsListFromNetMsg(msg::decode<msg::GoodsList>(hex(body)));
        EXPECT_EQ(user().ingots, 7);
        ASSERT_NE(pack().GetPackItemInfo(1), nullptr);
        EXPECT_EQ(pack().GetPackItemInfo(1)->count, 1);
    }
}

TEST_F(Bag, AGoodsListSetsTotalsAndReplacesOrRemovesEntries)
{
    user().ingots = 7;
    pack().ReceivePackItemInfo(1, kSword, 1, 0);
    // The message carries no wearer, so this shows that replacing an entry keeps the hero it was
    // given to.
    pack().GetPackItemInfo(1)->heroId = 8;
    pack().ReceivePackItemInfo(2, kIron, 5, 1);
    // Numbers are little-endian, so 8813 is 0x1388, or 5000. The three lists are values, bag items
    // and hearts, each led by a one-byte count. Item 1 gets count 4 at position 0, item 2 has
    // position ffff, which is -1 and removes it, and heart 3 goes to bag position 2.
    GoodsManager::readAndHandleGoodsListFromNetMsg(
        msg::decode<msg::GoodsList>(hex("02 | 04 8813000000000000 | 0a 0100000000000000"
                                        "02 | 01000000 01000000 0400 0000 | 02000000 05000000 0500 ffff"
                                        "01 | 03000000 07000000 02000000")));

    // The amount is a new total, not a gain: 7 becomes 5000, not 5007.
    EXPECT_EQ(user().ingots, 5000);
    // Type 0x0a has no place to be stored. It is reported, and the records after it are still
    // handled.
    EXPECT_THAT(log.failedChecks(), ElementsAre("GoodsManager::handleValueGoods err"));
    EXPECT_EQ(pack().GetPackItemInfo(1)->count, 4);
    EXPECT_EQ(pack().GetPackItemInfo(1)->heroId, 8);
    EXPECT_EQ(pack().GetPackItemInfo(2), nullptr);
    EXPECT_EQ(hearts().getXinfaBagItem(3)->bagPos, 2);
}

TEST_F(Bag, IsFullOnlyWithMoreEntriesThanCells)
{
    // With keys standing in for texts, the expected messages can be compared by key.
    useKeysAsTexts({"beibaoyiman", "beibaoyimanshifojingong"});
    for (int uid = 1; uid <= 30; ++uid)
        pack().ReceivePackItemInfo(uid, kIron, 1, uid);
    // Position -1 keeps this entry out of the count. With it the bag holds 31 entries, but only 30
    // of them take up a cell.
    pack().CreatePackItemInfo(99, kSword, 1, -1);
    EXPECT_FALSE(pack().IsPackFull(true));
    // Thirty entries in thirty cells do not yet count as full; this 31st one tips it over.
    pack().ReceivePackItemInfo(31, kIron, 1, 31);
    EXPECT_TRUE(pack().IsPackFull(true));
    // Passing a callback turns the plain message into a question to confirm.
    EXPECT_TRUE(pack().IsPackFull(true, [] {}));
    EXPECT_THAT(outlets.take(), ElementsAre("message beibaoyiman", "confirm beibaoyimanshifojingong"));

    // The page count stops at 4: opening all 30 extra cells gives no more pages than opening 15.
    for (const auto& [opened, pages] : {std::pair{0, 3}, {15, 4}, {30, 4}}) {
        user().extraBagCells = opened;
        EXPECT_EQ(pack().GetPackPageNum(), pages);
    }
}

TEST_F(Bag, EquipmentIsListedByWearerQualityLevelAndId)
{
    heroes().LoadUsrHeroInfo({.heroId = 9, .level = 10});
    // Hero 10 is dismissed, yet piece 6 below still names it as wearer.
    heroes().LoadUsrHeroInfo({.heroId = 10, .fired = true});
    for (const auto& [uid, item, level, wearer] : {std::tuple{1, kSword, 1, 8},
                                                   {2, kSword, 1, 0},
                                                   {3, kSword, 1, 0},
                                                   {4, kFineSword, 1, 0},
                                                   {5, kSword, 6, 0},
                                                   {6, kSword, 1, 10}}) {
        // For equipment the third argument is the level, not a count.
        pack().ReceivePackItemInfo(uid, item, level, uid);
        pack().GetPackItemInfo(uid)->heroId = wearer;
    }
    // Piece 1 leads because it is worn, 4 has the higher quality, 5 the higher level, and between
    // the equal 3 and 2 the larger id comes first. Piece 6, on the dismissed hero, is left out.
    EXPECT_THAT(column(pack().GetEquipItemInfo(), &PackItemInfo::uid), ElementsAre(1, 4, 5, 3, 2));
    // Here the third argument leaves out piece 3 and the flag lets worn pieces in, placed after
    // the free ones.
    EXPECT_THAT(pack().GetEquipAssignList(9, 1, 3, true), ElementsAre(4, 5, 2, 1, 6));
    // Without the flag only free pieces are offered. The fine sword is missing because it asks for
    // type 2 and hero 8 is type 1.
    EXPECT_THAT(pack().GetEquipAssignList(8, 1), ElementsAre(5, 3, 2));
    // Each sword counts once whatever its level: the level 6 piece adds one, not six.
    EXPECT_EQ(pack().GetPackItemNum(kSword), 4);
}

TEST_F(Bag, ARefusedPieceSaysWhyUnlessItIsForAnotherSlot)
{
    useKeysAsTexts({"gaizhuanbeiweizhi", "jikaiqi", "zhuangbeizhiyebufu", "yingxiongdengjibugou"});
    heroes().addHeroByID(9, 1);
    // The four cases fail in turn on the slot, the slot's opening level of 20, the hero's type and
    // the hero's level. The first is refused silently, so only three messages follow.
    for (const auto& [item, hero, slot] :
         {std::tuple{kSword, 8, 2}, {kCharm, 8, 3}, {kFineSword, 8, 1}, {kFineSword, 9, 1}})
        EXPECT_FALSE(pack().CheckEquipAssign(true, item, hero, slot));
    EXPECT_THAT(outlets.take(), ElementsAre("message gaizhuanbeiweizhi20jikaiqi", "message zhuangbeizhiyebufu",
                                            "message yingxiongdengjibugou"));
}

// The item asked about is an ingredient, not the product: `kSword` leads to the recipe that uses
// it up, while `kFineSword` is in none.
TEST_F(Bag, CombiningNeedsARecipeItsScrollAndEveryMaterial)
{
    EXPECT_EQ(pack().IsEquipCombine(kFineSword), CombineState::NoRecipe);
    EXPECT_EQ(pack().IsEquipCombine(kSword), CombineState::NoScroll);
    pack().ReceivePackItemInfo(1, kScroll, 1, 0);
    pack().ReceivePackItemInfo(2, kSword, 1, 1);
    pack().ReceivePackItemInfo(3, kIron, 2, 2);
    EXPECT_EQ(pack().IsEquipCombine(kSword), CombineState::MaterialShort);
    EXPECT_FALSE(pack().IsEquipCombine());
    // Two and one pieces of iron lie in separate entries, so the need for three is met by adding
    // up the stacks.
    pack().ReceivePackItemInfo(4, kIron, 1, 3);
    EXPECT_EQ(pack().IsEquipCombine(kSword), CombineState::Possible);
    EXPECT_TRUE(pack().IsEquipCombine());
}

// Three fragments are held throughout. They cover the 2 needed to invite a hero not yet owned, but
// not the 4 for the first upgrade once hero 9 is there.
TEST_F(Bag, TheFragmentsNeededDependOnTheHerosQuality)
{
    pack().ReceivePackItemInfo(1, kFragment, 3, 0);
    EXPECT_TRUE(pack().IsHeroPieceEnough(kFragment));
    heroes().addHeroByID(9, 1);
    EXPECT_FALSE(pack().IsHeroPieceEnough(kFragment));
    heroes().heroUpQua(9, 5);
    // No count for a later step is set in the row, and the answer is still no: an unset need is
    // not treated as met.
    EXPECT_FALSE(pack().IsHeroPieceEnough(kFragment));
}

TEST_F(Bag, NamesAndPicturesFallBackForWhatIsUnknown)
{
    useKeysAsTexts({"chenghao", "icon2"});
    // A count of one is not written out, whereas three adds the separator text and the number. An
    // id without a row gives an empty name.
    EXPECT_EQ(GoodsInfo::getGoodsShowName(SGoods::item(kIron, 1), true), "iron");
    EXPECT_EQ(GoodsInfo::getGoodsShowName(SGoods::item(kIron, 3), true), "ironchenghao3");
    EXPECT_EQ(GoodsInfo::getGoodsShowName(SGoods::item(99, 3), true), "");
    EXPECT_EQ(GoodsInfo::getGoodsShowName(SGoods::value(PureNumType::Copper, 50), true), "icon2 50");
    // The tower names money in the lowest quality's colour; the goods' name labels name it in black.
    EXPECT_EQ(GoodsInfo::getGoodsNameColor(SGoods::value(PureNumType::Copper, 50)), colorOfQuality(1));
    EXPECT_EQ(ResourceData::GetUserIcon(false, 1), "icon_userface/wanjia_05.png");
    EXPECT_EQ(ResourceData::GetHeroTypeFlag(0), "icon_zhiye/ico_zhiye_dao2.png");
    EXPECT_EQ(ResourceData::GetEquipIconBg(3, 0), "zhuangbeidi_mapi_001.png");
    // Unlike the three pictures above, this one comes back empty and is reported, which accounts
    // for the single failed check.
    EXPECT_EQ(ResourceData::GetUserFace(true, 3), "");
    EXPECT_THAT(log.failedChecks(), ElementsAre("GetUserFace failed"));
}

using Currencies = PlayerState;

TEST_F(Currencies, EachHasAPlaceOfItsOwnAndThreeWaysToBeSet)
{
    // Each type gets a different value, so two types sharing one place would show up when read
    // back.
    for (int type = 0; type <= 16; ++type)
        setPureNumTypeCount(PureNumType{type}, 100 + type);
    for (int type = 0; type <= 16; ++type) {
        // Types 0 to 2, 10, 11 and 16 have no place: setting them changes nothing and reading them
        // gives 0.
        const bool exists = (type >= 3 && type <= 9) || (type >= 12 && type <= 15);
        EXPECT_EQ(getPureNumTypeCount(PureNumType{type}), exists ? 100 + type : 0);
    }
    // Type 6 is kept with the hearts rather than with the user, so it must be visible there as
    // well.
    EXPECT_EQ(hearts().getXinfafindInfo().fragments, 106);

    // This changes prestige from 109 to 1 without a line in the change log. The 1 appears as the
    // previous value in the last expected entry.
    GoodsManager::handleValueGoods({.type = 9, .amount = 1});
    GoodsManager::handleValueGoods({.type = 3, .amount = 1});
    updateWithRewardNum(PureNumType::Prestige, 2);
    EXPECT_THAT(changeLog(), ElementsAre("setCoin2 [ShopManager::onBuyGoodsSuccessResponse] :pre_103,1",
                                         "setPrestige [PICK_TEMP_BAG] :pre_1,2"));
}

using Shops = PlayerState;

TEST_F(Shops, APurchaseOutsideTheShelvesIsIgnoredAndAListenerIsToldOnce)
{
    struct : IShopListener {
        void onRefreshShop() override {}
        void onBuyGoodsSuccess(int index) override { bought.push_back(index); }
        std::vector<int> bought;
    } page;
    {
        // Both subscriptions must stay in named variables, since they end with the block. The same
        // page is registered twice, yet is told of a purchase once.
        const Subscription first = shops().addListener(page);
        const Subscription second = shops().addListener(page);
        // Only the last pair is valid: shelf 1 has offers 0 to 5, and types 5 and -1 have no
        // shelf.
        for (const auto& [type, index] : {std::pair{1, -1}, {1, 6}, {5, 0}, {-1, 0}, {1, 5}})
            shops().onBuyGoodsSuccessResponse({ShopType{type}, index});
    }
    // The subscriptions have ended by now, so the offer is marked as bought but the page hears
    // nothing.
    shops().onBuyGoodsSuccessResponse({ShopType::Arena, 0});
    EXPECT_THAT(page.bought, ElementsAre(5));
    EXPECT_THAT(column(shopInfo().shelves[1], &ShopInfo::Offer::bought),
                ElementsAre(true, false, false, false, false, true));
}

TEST_F(Shops, TheStoreSellsInSortOrderAndOnlyKnownProductsArePaidFor)
{
    // Good 20 has currency 0 and is not for sale, although its order would put it first. Goods 10
    // and 30 share order 5 and fall back to the smaller id.
    for (const auto& [id, currency, order] : {std::tuple{30, 1, 5}, {10, 2, 5}, {40, 1, 2}, {20, 0, 1}})
        tables.add<GoodConfig>({.ID = id, .storeCurrency = currency, .storeOrder = order});
    // The rows must be in the tables before this call, because the store's list is checked right
    // after it.
    gameData().loadGameDatas();
    ASSERT_EQ(store().getSellGoodsNum(), 3);
    EXPECT_THAT(column(std::array{0, 1, 2}, [](int index) { return store().getGoodConfDataByIdx(index)->ID; }),
                ElementsAre(40, 10, 30));

    // Product 1 is not known, so nothing goes out, not even a lock. Both outlet entries below come
    // from the guild purchase.
    recharge().sendRepPayMsg(1);
    shops().sendBuyGoodsMsg(ShopType::Guild, 2);
    EXPECT_THAT(outlets.take(), ElementsAre("lock", "250/5 03 02"));
}

using Gifts = PlayerState;

// Each step adds a gift of higher rank while the earlier ones stay open, so the answers show the
// ranking and not just which gift exists.
TEST_F(Gifts, ThePlayerIsPointedToTheFirstRechargeThenVipThenTheFund)
{
    user().level = 35;
    user().growthFund.takenLevels[1] = {10, 30};
    rewards().onSetVipRewardState(2, false);
    EXPECT_EQ(rewards().getCurrReward(), EGetRewardType::None);
    // At level 35 the reward for level 30 is reached but no longer marked as taken, which opens
    // the fund.
    user().growthFund.takenLevels[1] = {10};
    EXPECT_EQ(rewards().getCurrReward(), EGetRewardType::GrowthFund);
    user().vipLevel = 3;
    // The argument is the VIP level before the rise, so level 1 itself stays untouched.
    rewards().checkLastVipLevelToVipReward(1);
    EXPECT_EQ(rewards().getVipRewardStateByLevel(1), GiftState::Unknown);
    EXPECT_EQ(rewards().getCurrReward(), EGetRewardType::Vip);
    rewards().onFirstRecharge();
    EXPECT_EQ(rewards().getCurrReward(), EGetRewardType::FirstRecharge);
}

TEST_F(Gifts, ADayOutsideTheWeekIsIgnored)
{
    // Valid days are 0 to 6. The two outside are reported, and only the last is marked as taken.
    for (const int day : {-1, 7, 6})
        rewards().onRes_TakeDailyReward(day);
    EXPECT_EQ(log.failedChecks().size(), 2u);
    EXPECT_EQ(rewards().dailyRewards()[6].state, GiftState::Taken);
}

TEST_F(Gifts, ActivitiesAreReadOnlyFromWhatWasAnnouncedAndReceived)
{
    ActivityManager& manager = activityManager();
    // No size has been announced yet, so this data is dropped.
    manager.onOneActivityDataEnd(hex("0100 'x'"));
    // Both sizes are refused, and the data that follows each must not become an activity.
    for (const int size : {-1, 65536}) {
        manager.onOneActivityDataBegin(size);
        manager.onOneActivityDataEnd(hex("0100 'x'"));
    }
    // Seven bytes cover the title "ab" and the time "c": 2 + 2 + 2 + 1. The title is split over
    // both pieces, so they must be joined before reading, and the trailing "d" lies beyond the
    // announced size and is cut off.
    manager.onOneActivityDataBegin(7);
    manager.onOneActivityDataPart(hex("0200 'a'"));
    manager.onOneActivityDataEnd(hex("'b' 0100 'c' | 0100 'd'"));
    // Far fewer bytes arrive than announced; the fields that are not there stay empty.
    manager.onOneActivityDataBegin(5000);
    manager.onOneActivityDataEnd(hex("0100 'e'"));
    manager.onGetActivityFinish();

    EXPECT_THAT(
        column(manager.activities(), [](const SActivity& a) { return a.title + "|" + a.time + "|" + a.content; }),
        ElementsAre("ab|c|", "e||"));
    EXPECT_THAT(outlets.take(), ElementsAre("activities", "unlock"));
}

TEST_F(Gifts, TheBoxPageTurnsOnceItsFourBoxesAreOpened)
{
    for (int boxId = 1; boxId <= 8; ++boxId) {
        dailyTasks().loadTreasureBoxInfo({boxId, BoxState::Closed});
        // A closed box does not open. At box 4, with three boxes opened, the page is therefore
        // still 1; it turns only after the second attempt below.
        dailyTasks().openTreasureBox(boxId);
        EXPECT_EQ(dailyTasks().getCurrentPage(), boxId <= 4 ? 1 : 2);
        dailyTasks().loadTreasureBoxInfo({boxId, BoxState::Ready});
        dailyTasks().openTreasureBox(boxId);
    }
    EXPECT_EQ(dailyTasks().getCurrentPage(), 3);
}

} // namespace
} // namespace wuxia::test
