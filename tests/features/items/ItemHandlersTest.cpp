/*
 * Feeds encoded server replies through the network layer and checks what the item handlers leave
 * behind. A test fills the bag, calls answer(), and reads the result back from the pack, user and
 * hero stores, from the log, or from a notification it has subscribed to. The handlers must be
 * registered and the hero loaded before the first reply, which the fixture's constructor does. The
 * replies also stand for the end of a request, so several tests check that the input lock is gone.
 */
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "features/items/ItemMessages.h"
#include "protocol/messages/Items.h"
#include "shell/net/Messages.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

// Goods of the demo pack.
constexpr int kSword = 10102, kBetterSword = 10202, kSwordScroll = 20102, kIron = 3001;
// Two stages of one gift bag: opening the first leaves the second in its place.
constexpr int kFirstGiftBag = 5001, kSecondGiftBag = 5002;
constexpr int kCharm = 4301, kInvitation = 6001, kPill = 4001;
constexpr int kHero = 130001;

class ItemHandlers : public ShellFixture {
protected:
    ItemHandlers()
    {
        registerItemMessages();
        heroes().LoadUsrHeroInfo({.heroId = kHero, .level = 10, .exp = 5});
    }

    /// Delivers a reply to the request that took a hold on the locker.
    template <msg::Message Reply>
    void answer(const Reply& reply)
    {
        // The hold is taken first, as a real request would do. Without it, a later check that
        // nothing is locked would pass even if the handler released nothing.
        lockInput();
        network().OnReceiveData(Reply::kId, msg::encode(reply));
    }

    static bool isLocked() { return GetGameSystemPtr()->isLocked(); }

    /// The entry as (item id, count, position, wearer), or nothing.
    static std::optional<std::tuple<int, int, int, int>> entry(int uid)
    {
        const PackItemInfo* item = pack().GetPackItemInfo(uid);
        if (!item)
            return std::nullopt;
        return std::tuple{item->itemId, item->count, item->position, item->heroId};
    }

    // Wearing is stored on both sides, in the item's heroId and in the hero's equipUids, and the
    // two must agree. Slots count from 1 and the array from 0. The item and the hero must already
    // exist, since both lookups are dereferenced directly.
    static void wear(int uid, int slot)
    {
        pack().GetPackItemInfo(uid)->heroId = kHero;
        heroes().GetHeroByID(kHero)->equipUids[slot - 1] = uid;
    }

    // The observer keeps a reference to the vector, so the vector has to outlive the returned
    // subscription. Tests declare it first for that reason, and keep the subscription in a
    // variable, since recording lasts as long as it does.
    template <class Value>
    Subscription record(Notification<Value> notification, std::vector<Value>& into)
    {
        return observe(notification, [&into](const Value& value) { into.push_back(value); });
    }
};

TEST_F(ItemHandlers, ASaleKeepsWhatIsLeftOfTheStackAndNothingOfAWholeOne)
{
    // The stack of 5 is created anew for both runs: 2 remaining is stored as the new count, and 0
    // removes the entry. Copper reads 900 after either run, so the reply's amount replaces the old
    // total and is not added to it.
    for (const auto& [remaining, after] :
         {std::pair{2, std::optional{std::tuple{kIron, 2, 0, 0}}}, {0, std::nullopt}}) {
        pack().CreatePackItemInfo(7, kIron, 5, 0);
        answer(msg::SellItemReply{.uid = 7, .remaining = remaining, .copper = 900});
        EXPECT_EQ(entry(7), after) << remaining;
        EXPECT_EQ(user().copper, 900);
        EXPECT_FALSE(isLocked());
    }
    EXPECT_FALSE(log.contains("setCoin2")) << "a sale's copper has no line in the change log";
}

TEST_F(ItemHandlers, AUseOfAnItemThatTheBagLacksStillAppliesTheRest)
{
    std::vector<int> converted;
    const auto watching = record(kWeaponConverted, converted);
    // Uid 99 is not in the bag. The failed lookup is logged, but the amounts, the hero's level and
    // the new item must still be stored, or the client would drift from the server.
    answer(msg::UseItemReply{.uid = 99,
                             .secondValue = 10101,
                             .amounts = {.copper = 1, .ingots = 2, .stamina = 30, .vigour = 4, .heartFragments = 6},
                             .heroes = {{kHero, 12, 7}},
                             .items = {{8, kIron, 3, 1}}});
    EXPECT_TRUE(log.contains("GetPackItemInfo failed"));
    EXPECT_EQ(std::tuple(user().copper, user().ingots, user().stamina, user().tower.vigour), std::tuple(1, 2, 30, 4));
    EXPECT_EQ(hearts().getXinfafindInfo().fragments, 6);
    EXPECT_EQ(std::pair(heroes().GetHeroByID(kHero)->level, heroes().GetHeroByID(kHero)->exp), std::pair(12, 7));
    EXPECT_EQ(entry(8), std::tuple(kIron, 3, 1, 0));
    // The conversion panel hears of every use, and shows its effect only while it is visible.
    EXPECT_THAT(converted, ElementsAre(10101));
    EXPECT_FALSE(isLocked());
}

TEST_F(ItemHandlers, AGiftBagWithANextStageBecomesItUnlessTheReplySaysOtherwise)
{
    pack().CreatePackItemInfo(7, kFirstGiftBag, 1, 4);
    // The reply does not mention uid 7, so the handler itself turns the bag into its next stage,
    // keeping the uid and cell 4.
    answer(msg::UseItemReply{.uid = 7, .items = {{8, kPill, 3, 5}}});
    EXPECT_EQ(entry(7), std::tuple(kSecondGiftBag, 1, 4, 0));
    EXPECT_EQ(entry(8), std::tuple(kPill, 3, 5, 0));
    EXPECT_EQ(pack().GetPackItemInfo(7)->type, GoodsType::GiftBag);

    // One bag of a stack: the rest stays as it was.
    pack().CreatePackItemInfo(7, kFirstGiftBag, 5, 4);
    // Here the reply lists uid 7, and that entry wins: the stack stays at the first stage with 4
    // left, and the next stage arrives as a separate uid 9.
    answer(msg::UseItemReply{.uid = 7, .items = {{7, kFirstGiftBag, 4, 4}, {9, kSecondGiftBag, 1, 6}}});
    EXPECT_EQ(entry(7), std::tuple(kFirstGiftBag, 4, 4, 0));
    EXPECT_EQ(entry(9), std::tuple(kSecondGiftBag, 1, 6, 0));
}

TEST_F(ItemHandlers, AConvertedWeaponComesOffItsWearer)
{
    pack().CreatePackItemInfo(7, kCharm, 1, 0);
    // Position -1 belongs to a worn piece, which takes up no cell of the bag.
    pack().CreatePackItemInfo(9, kSword, 3, -1);
    wear(9, 1);
    std::vector<int> shown;
    const auto watching = record(kWeaponConverted, shown);
    // The first value is the uid of the converted weapon, the second its new item id. The reply
    // moves uid 9 to cell 2, so the hero's slot and the item's wearer must both be cleared, or the
    // hero would go on wearing a piece that lies in the bag. The charm's count of 0 removes it.
    answer(msg::UseItemReply{
        .uid = 7, .firstValue = 9, .secondValue = 10101, .items = {{7, kCharm, 0, 0}, {9, 10101, 3, 2}}});
    EXPECT_EQ(heroes().GetHeroByID(kHero)->equipUids[0], 0);
    EXPECT_EQ(entry(9), std::tuple(10101, 3, 2, 0));
    EXPECT_EQ(entry(7), std::nullopt);
    EXPECT_THAT(shown, ElementsAre(10101));
}

TEST_F(ItemHandlers, AHeroCardRecruitsItsHero)
{
    constexpr int kNewHero = 130002;
    pack().CreatePackItemInfo(7, kInvitation, 2, 0);
    answer(msg::UseItemReply{.uid = 7, .secondValue = kNewHero, .items = {{7, kInvitation, 1, 0}}});
    ASSERT_NE(heroes().GetHeroByID(kNewHero), nullptr);
    // The reply carries just the hero's id, so the quality has to come from the hero table.
    EXPECT_EQ(heroes().GetHeroByID(kNewHero)->quality, HeroConfig::instance()->GetHeroConfig(kNewHero)->Hero_Qua);
}

TEST_F(ItemHandlers, EverydayRefusalsReleaseTheLockerAndOthersGiveUpTheConnection)
{
    pack().CreatePackItemInfo(7, kIron, 5, 0);
    for (const std::int16_t code : {msg::kUseHeartBagFull, msg::kBagFull, msg::kHeroAlreadyOwned}) {
        answer(msg::UseItemReply{.result = code});
        EXPECT_FALSE(isLocked()) << code;
    }
    // This has to be checked before the next reply, whose code 1001 does write a fatal error to
    // the log.
    EXPECT_FALSE(log.contains("fatal error"));
    answer(msg::UseItemReply{.result = 1001});
    EXPECT_TRUE(log.contains("OnSUB_S_REP_GOOD_USE fatal error 1001"));
    EXPECT_EQ(entry(7), std::tuple(kIron, 5, 0, 0));
}

TEST_F(ItemHandlers, AMoveSwapsWithWhatStoodThereOrTakesAnEmptyCell)
{
    pack().CreatePackItemInfo(7, kIron, 5, 0);
    pack().CreatePackItemInfo(8, kPill, 1, 3);
    // Item 7 leaves cell 0 for cell 3, and item 8 takes the cell that 7 left. The second reply
    // names no item to swap with, so 8 stays in cell 0.
    answer(msg::MoveItemReply{.uid = 7, .swapUid = 8, .position = 3});
    EXPECT_EQ(std::pair(std::get<2>(*entry(7)), std::get<2>(*entry(8))), std::pair(3, 0));
    answer(msg::MoveItemReply{.uid = 7, .position = 9});
    EXPECT_EQ(std::pair(std::get<2>(*entry(7)), std::get<2>(*entry(8))), std::pair(9, 0));
}

TEST_F(ItemHandlers, TheStrengthenEffectComesFromTheModeAndTheLevelsGained)
{
    // The effect does not rise steadily with the gain: 1 gives effect 1, 11 gives 2, while 5 and
    // 12 both give 3. Mode 0 gives 0.
    for (const auto& [mode, gained, effect] : {std::tuple{1, 12, 3}, {1, 11, 2}, {1, 1, 1}, {1, 5, 3}, {0, 5, 0}})
        EXPECT_EQ(strengthenEffect(mode, gained), effect) << mode << " " << gained;

    pack().CreatePackItemInfo(9, kSword, 3, 1);
    std::vector<int> effects;
    const auto watching = record(kStrengthened, effects);
    answer(msg::StrengthenEquipReply{.mode = 1, .gained = 12, .uid = 9, .level = 6, .copper = 10, .ingots = 20});
    // A piece keeps its level in the count field. The level comes from the reply as 6 and is not
    // worked out from the gain, which would make 3 + 12 = 15.
    EXPECT_EQ(entry(9), std::tuple(kSword, 6, 1, 0));
    EXPECT_EQ(std::tuple(user().copper, user().ingots), std::tuple(10, 20));
    EXPECT_THAT(effects, ElementsAre(3));
}

TEST_F(ItemHandlers, ACombinedPieceStaysOnItsWearerUnlessItCameOff)
{
    for (const int mode : {0, msg::CombineEquipReply::kTakenOff}) {
        // The second run needs an empty pack, since the first one leaves uid 12 and the iron
        // behind.
        pack().Reset();
        pack().CreatePackItemInfo(9, kSword, 4, -1);
        pack().CreatePackItemInfo(10, kSwordScroll, 1, 0);
        pack().CreatePackItemInfo(11, kIron, 5, 1);
        wear(9, 1);
        std::vector<CombinedEquip> combined;
        const auto watching = record(kCombined, combined);
        const int newPosition = mode == 0 ? -1 : 0;
        // The combined piece gets the new uid 12, and source 9 disappears without being listed. In
        // mode 0 the new piece inherits the wearer and the hero's slot must point to 12; when
        // taken off, both sides are cleared. The used-up scroll comes with count 0, and the iron
        // goes from 5 to 3.
        answer(msg::CombineEquipReply{
            .mode = mode,
            .sourceUid = 9,
            .newUid = 12,
            .ingots = 30,
            .items = {{12, kBetterSword, 4, newPosition}, {10, kSwordScroll, 0, 0}, {11, kIron, 3, 1}}});
        const int wearer = mode == 0 ? kHero : 0;
        EXPECT_EQ(entry(12), std::tuple(kBetterSword, 4, newPosition, wearer)) << mode;
        EXPECT_EQ(heroes().GetHeroByID(kHero)->equipUids[0], mode == 0 ? 12 : 0) << mode;
        EXPECT_EQ(entry(9), std::nullopt);
        EXPECT_EQ(entry(10), std::nullopt);
        EXPECT_EQ(entry(11), std::tuple(kIron, 3, 1, 0));
        ASSERT_EQ(combined.size(), 1u);
        EXPECT_EQ(std::pair(combined[0].takenOff, combined[0].newUid), std::pair(mode != 0, 12));
    }
}

TEST_F(ItemHandlers, AnExperiencePillStoresTheHerosLevelAndLeavesTheBag)
{
    pack().CreatePackItemInfo(7, kPill, 2, 0);
    // The reply names the pill by item id and says nothing about a remaining count, so the stack
    // of 2 is left as it is.
    answer(msg::UseExpPillReply{
        .copper = 1, .ingots = 2, .itemId = kPill, .heroId = kHero, .levelledUp = true, .level = 11, .exp = 3});
    EXPECT_EQ(std::pair(heroes().GetHeroByID(kHero)->level, heroes().GetHeroByID(kHero)->exp), std::pair(11, 3));
    EXPECT_EQ(std::tuple(user().copper, user().ingots), std::tuple(1, 2));
    EXPECT_EQ(entry(7), std::tuple(kPill, 2, 0, 0));
    EXPECT_FALSE(isLocked());
}

TEST_F(ItemHandlers, OpenedCellsAndASortAreStored)
{
    pack().CreatePackItemInfo(7, kIron, 5, 4);
    pack().CreatePackItemInfo(8, kPill, 1, 3);
    answer(msg::OpenBagCellsReply{.extraCells = 15, .ingots = 40});
    EXPECT_EQ(std::tuple(user().extraBagCells, user().ingots), std::tuple(15, 40));
    // Each pair is a uid and its new cell: 8 goes to 0 and 7 to 1.
    answer(msg::SortBagReply{.places = {{8, 0}, {7, 1}}});
    EXPECT_EQ(std::pair(std::get<2>(*entry(7)), std::get<2>(*entry(8))), std::pair(1, 0));
    EXPECT_FALSE(isLocked());
}

} // namespace
} // namespace wuxia::test
