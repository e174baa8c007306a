/*
 * Pins the byte layout of the shop, payment, task, present, notice and feedback messages: each
 * record is filled in and compared through isOnWire with its expected bytes, written as hex text.
 * The shared item and goods constants come as a record and its bytes, so a change to one needs the
 * same change in the other. Integers are little-endian, lists of varying length start with a
 * one-byte count and texts with a two-byte length. A reply with a result begins with it, so
 * success, 1000, reads e803.
 */
#include "protocol/messages/Feedback.h"
#include "protocol/messages/Notices.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Shop.h"
#include "protocol/messages/Tasks.h"
#include "tests/support/Wire.h"

namespace wuxia::msg {
namespace {

using test::isOnWire;

const ItemGoods kItem{1, 2, 3, 4};
const GoodsList kGoods{{{3, 9}}, {kItem}, {{5, 6, 7}}};
const std::string kItemBytes = " 01000000 02000000 0300 0400 ";
// Three lists in a row, each behind its own count: a byte with a 64-bit number, the item, and
// three 32-bit numbers.
const std::string kGoodsBytes = " 01 03 0900000000000000 | 01" + kItemBytes + "| 01 05000000 06000000 07000000 ";

TEST(ShopMessages, HaveTheirLayouts)
{
    // Six offers go out without a count: the given 7 and 8, then five empty ones of 8 bytes, or 16
    // hex digits, each.
    EXPECT_TRUE(isOnWire(RefreshShopReply{.shopType = 2, .offers = {{{7, 8}}}, .ingots = 9},
                         "e803 02 07000000 08000000" + std::string(5 * 16, '0') + "0900000000000000"));
    EXPECT_TRUE(isOnWire(BuyShopGoodsReply{.shopType = 2, .items = {kItem}, .purse = {13, 9}, .slot = 6},
                         "e803 02 01" + kItemBytes + "0d 0900000000000000 06"));
    EXPECT_TRUE(isOnWire(BuyStoreGoodsReply{.items = {kItem}, .copper = 8, .ingots = 9},
                         "e803 01" + kItemBytes + "0800000000000000 0900000000000000"));
    EXPECT_TRUE(isOnWire(PaymentOrder{.amount = 6, .orderId = "ab"}, "e803 06000000 0200 'ab'"));
    // A request has no leading result. The closing 1 is not given here; the message supplies it
    // itself.
    EXPECT_TRUE(isOnWire(ConfirmPayment{"ab"}, "0200 'ab' 01000000"));
    EXPECT_TRUE(isOnWire(PaymentCredited{.ingots = 9, .vipLevel = 1, .vipExp = 2, .productId = 3},
                         "e803 0900000000000000 01000000 02000000 03000000"));
}

TEST(TaskMessages, HaveTheirLayouts)
{
    EXPECT_TRUE(isOnWire(OpenDailyBox{4}, "04000000"));
    EXPECT_TRUE(isOnWire(OpenDailyBoxReply{.boxId = 4, .goods = kGoods}, "e803 04000000" + kGoodsBytes));
    EXPECT_TRUE(isOnWire(TasksStarted{.tasks = {{3, 4, true, 2}}}, "e803 01 0300 04000000 01 02"));
    EXPECT_TRUE(isOnWire(TasksChanged{.changes = {{3, 4, 2}}}, "e803 01 0300 04000000 02"));
    EXPECT_TRUE(isOnWire(ClaimTask{3}, "0300"));
    EXPECT_TRUE(isOnWire(ClaimTaskReply{.chainId = 3, .values = {{4, 9}}, .items = {kItem}},
                         "e803 0300 01 04 0900000000000000 01" + kItemBytes));
    EXPECT_TRUE(isOnWire(ClaimTaskReply{.result = 1801}, "0907")) << "a refused claim carries its code alone";
    EXPECT_TRUE(isOnWire(TaskSeen{.chainId = 3}, "e803 0300"));
}

TEST(PresentMessages, HaveTheirLayouts)
{
    EXPECT_TRUE(isOnWire(TakeDailyPresentReply{.day = 6, .goods = kGoods}, "e803 06 00" + kGoodsBytes));
    EXPECT_TRUE(isOnWire(TakeDailyPresentReply{.result = kBagFull}, "de05"));
    EXPECT_TRUE(isOnWire(TakeFirstRechargePresentReply{.state = 2, .goods = kGoods}, "e803 02" + kGoodsBytes));
    EXPECT_TRUE(isOnWire(TakeVipPresentReply{.goods = kGoods, .vipLevel = 3}, "e803" + kGoodsBytes + "03000000"));
    EXPECT_TRUE(isOnWire(TakeNewcomerPresentReply{.goods = kGoods}, "e803" + kGoodsBytes));
    EXPECT_TRUE(isOnWire(RedeemGiftCodeReply{.contents = {{GoodsKind::Xinfa, 8, 1}}, .goods = kGoods},
                         "e803 01 03 08000000 01000000" + kGoodsBytes));
    // Seven one-byte states are sent without a count, and those not given go out as zero.
    EXPECT_TRUE(isOnWire(DailyPresentStates{{2, 1}}, "02 01 00 00 00 00 00"));
}

TEST(NoticeMessages, OnlyAPlayerIsSentByName)
{
    // What an entry carries depends on its kind: the player (0100) sends its name after the id,
    // while the reward (0700) leaves the name out and sends the closing 4.
    EXPECT_TRUE(isOnWire(RollingNotice{7, 3, 9, {{.id = 5, .name = "ab"}, {NoticeItem::kReward, 2, 6, "", 4}}},
                         "07000000 03 0900000000000000 02 | 0100 00 05000000 0200 'ab' | 0700 02 06000000 04000000"));
}

TEST(FeedbackMessages, HaveTheirLayouts)
{
    EXPECT_TRUE(isOnWire(FeedbackTitle{FeedbackTitle::kSuggestion, "ab"}, "02 0200 'ab'"));
    EXPECT_TRUE(isOnWire(FeedbackText{"abc"}, "0300 'abc'"));
}

} // namespace
} // namespace wuxia::msg
