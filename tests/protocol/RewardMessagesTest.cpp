/*
 * Pins the byte layout of the reward messages, from sign-in and growth funds to presents, gift
 * codes and the online reward. A table pairs a readable name with a deferred check that holds one
 * record and the bytes expected for it, and a single test runs the table through test::isOnWire.
 * Numbers are written low byte first, so the success code 1000 (0x03e8) appears as e803, and text
 * follows a two-byte length. The sample goods and previews are shared by many rows, so changing
 * one of them means changing its byte string too.
 */
#include "protocol/messages/Rewards.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

// Nothing is compared here: the call only packs the record and its bytes into a Check that runs
// later. The optional facts go to isOnWire after the bytes, for a layout that depends on something
// the body doesn't carry. The VIP presents use this: their two entries have no count in front, so
// VipTableRows{1} goes along.
template <class T, class... Fact>
Check pinned(const T& record, std::string bytes, const Fact&... fact)
{
    // Capturing by copy is required, because most records and strings in the table are temporaries
    // that are gone before the test calls the lambda.
    return [=] { return test::isOnWire(record, bytes, fact...); };
}

/// 500 copper, then one sword in the bag.
const GoodsList kGoods{{{3, 500}}, {{12, 200, 1, 5}}, {}};
// Three lists, each behind a one-byte count, the last one empty. The amount 500 (0x01f4) takes
// eight bytes after a one-byte 3, while the sword's 12 and 200 take four bytes each and its 1 and
// 5 two each.
constexpr std::string_view kGoodsBytes = "| 01 03 f401000000000000 | 01 0c000000 c8000000 0100 0500 | 00";
/// 900 copper to be seen, then a sword.
const std::vector<PreviewGoods> kPreview{{GoodsKind::Value, 3, 900}, {GoodsKind::Item, 200, 1}};
// A preview entry is a kind byte and two four-byte numbers, so 900 (0x0384) is 84030000 here, not
// the eight bytes that an amount has in kGoodsBytes.
constexpr std::string_view kPreviewBytes = "02 | 01 03000000 84030000 | 02 c8000000 01000000";
const Present kReadyPresent{Present::kReady, kPreview};

// Joins a message's own leading bytes to a shared tail, by default the goods that end many
// replies.
std::string with(std::string_view head, std::string_view tail = kGoodsBytes)
{
    // No separator is put between the parts, so the head must end on a whole byte: "01" before
    // kPreviewBytes starts "0102 |", a state byte and then the count. Both views become strings
    // first, as the result has to own its text.
    return std::string(head) + std::string(tail);
}

// Must stay below the samples, which are initialised in order of definition and copied into the
// rows. A refusal is usually the bare code, as in de05 for kBagFull (1502), yet kTooEarly still
// sends its whole body. The calendar carries goods in its kJustSigned row but none, not even empty
// lists, in its kRewardWaiting row. DailyPresents has no count and fills up to seven days: two are
// given, so five "00 00" pairs follow. A VIP reply puts the level after the goods, not before.
const std::pair<std::string_view, Check> kBodies[] = {
    {"activities", pinned(GetActivities{}, "")},
    {"activity list start", pinned(ActivityListStart{}, "e803")},
    {"activity begin", pinned(ActivityBegin{12}, "0c000000")},
    {"activity part", pinned(ActivityPart{{0x02, 0x00, 'h'}}, "0200 'h'")},
    {"activity end", pinned(ActivityEnd{{'i', 0x00, 0x00}}, "'i' 0000")},
    {"activity list end", pinned(ActivityListEnd{}, "")},
    {"an activity's bytes", pinned(SActivity{"A", "", "BC", "", "D"}, "0100 'A' | 0000 | 0200 'BC' | 0000 | 0100 'D'")},

    {"growth funds", pinned(GetGrowthFunds{}, "")},
    // The bound of the growth fund is the highest level at which it may be bought.
    {"growth fund list", pinned(GrowthFunds{kSuccess, 60, {{1, {10, 30}}, {2, {}}}},
                                "e803 3c00000000000000 | 0200 | 01000000 0200 0a000000 1e000000 | 02000000 0000")},
    {"buy a growth fund", pinned(BuyGrowthFund{2}, "02000000")},
    {"buy a growth fund reply", pinned(BuyGrowthFundReply{kSuccess, 2, 1200}, "e803 02000000 b004000000000000")},
    {"growth fund no longer offered", pinned(BuyGrowthFundReply{BuyGrowthFundReply::kOfferEnded}, "0510")},
    {"take a payout", pinned(TakeGrowthFundPayout{2, 30}, "02000000 1e000000")},
    {"take a payout reply",
     pinned(TakeGrowthFundPayoutReply{kSuccess, 2, 30, 1500}, "e803 02000000 1e000000 dc05000000000000")},
    {"growth fund end time", pinned(GrowthFundEndTime{60}, "3c00000000000000")},

    {"sign in", pinned(TakeSignInReward{}, "")},
    {"sign in reply", pinned(TakeSignInRewardReply{kSuccess, 4, 2, kGoods}, with("e803 04000000 02000000"))},
    {"sign in with a full bag", pinned(TakeSignInRewardReply{kBagFull}, "de05")},
    {"draw", pinned(DrawLottery{}, "")},
    {"draw reply",
     pinned(DrawLotteryReply{kSuccess,
                             {{GoodsKind::Item, 200, 1},
                              {GoodsKind::Value, 3, 900},
                              {GoodsKind::Xinfa, 7, 1},
                              {GoodsKind::Value, 4, 20}},
                             5,
                             kGoods},
            with("e803 04 | 02 c8000000 01000000 | 01 03000000 84030000 | 03 07000000 01000000 | 01 04000000 14000000"
                 "| 05000000"))},
    {"make up a day", pinned(MakeUpSignIn{}, "")},
    {"make up a day reply", pinned(MakeUpSignInReply{kSuccess, 2, 1, kGoods}, with("e803 02000000 01000000"))},
    {"make up with a full bag", pinned(MakeUpSignInReply{kBagFull}, "de05")},
    {"notices", pinned(GetSignInNotices{}, "")},
    {"notice list",
     pinned(
         SignInNotices{kSuccess, {{{{NoticeItem::kPlayer, 0, 9, "Li", 1}, {NoticeItem::kReward, 2, 200, "", 3}}}, {}}},
         "e803 02000000 | 02 | 0100 00 09000000 0200 'Li' | 0700 02 c8000000 03000000 | 00")},
    {"notices refused", pinned(SignInNotices{1001}, "e903")},
    {"a new day", pinned(SignInDayChanged{}, "")},

    {"the login calendar",
     pinned(SignInCalendar{3,
                           SignInCalendar::kRewardWaiting,
                           {{{GoodsKind::Value, 3, 900}, 2, 1}, {{GoodsKind::Item, 200, 1}, 0, 0}},
                           1},
            "03000000 0200 02 | 01 03000000 84030000 02000000 01 | 02 c8000000 01000000 00000000 00"
            "| 01000000")},
    {"the login calendar of a day just signed",
     pinned(SignInCalendar{3, SignInCalendar::kJustSigned, {}, 1, kGoods}, with("03000000 0000 00 01000000"))},

    {"the seven days' presents", pinned(DailyPresents{{Present{Present::kTaken, {}}, kReadyPresent}},
                                        with("02 00 | 01", kPreviewBytes) + "| 00 00 | 00 00 | 00 00 | 00 00 | 00 00")},
    {"the days' present states", pinned(DailyPresentStates{{2, 1, 0, 0, 0, 0, 0}}, "02 01 00 00 00 00 00")},
    {"the first-recharge present", pinned(FirstRechargePresent{kReadyPresent}, with("01", kPreviewBytes))},
    {"the newcomer present", pinned(NewcomerPresent{kReadyPresent}, with("01", kPreviewBytes))},
    // One VIP table row: the levels 0 and 1.
    {"the VIP presents",
     pinned(VipPresents{{Present{1, {}}, kReadyPresent}}, with("01 00 | 01", kPreviewBytes), VipTableRows{1})},
    {"take a day's present", pinned(TakeDailyPresent{3}, "03")},
    {"a day's present taken", pinned(TakeDailyPresentReply{kSuccess, 3, kGoods}, with("e803 03 00"))},
    {"a day's present with a full bag", pinned(TakeDailyPresentReply{kBagFull}, "de05")},
    {"the first-recharge present taken", pinned(TakeFirstRechargePresentReply{kSuccess, 2, kGoods}, with("e803 02"))},
    {"a VIP present taken", pinned(TakeVipPresentReply{kSuccess, kGoods, 4}, with("e803", kGoodsBytes) + "04000000")},
    {"the newcomer present taken", pinned(TakeNewcomerPresentReply{kSuccess, kGoods}, with("e803"))},
    {"a gift code redeemed",
     pinned(RedeemGiftCodeReply{kSuccess, kPreview, kGoods}, with("e803", kPreviewBytes) + std::string(kGoodsBytes))},
    {"a code of someone else's", pinned(RedeemGiftCodeReply{kCodeUsed}, "0f07")},
    {"an expired code", pinned(RedeemGiftCodeReply{kCodeExpired}, "1207")},
    {"take the first-recharge present", pinned(TakeFirstRechargePresent{}, "")},
    {"take a VIP present", pinned(TakeVipPresent{4}, "04000000")},
    {"a VIP present taken before", pinned(TakeVipPresentReply{kVipPresentTaken}, "0c07")},
    {"redeem a gift code", pinned(RedeemGiftCode{"JH"}, "0200 'JH'")},
    {"a code used before", pinned(RedeemGiftCodeReply{kGiftTaken}, "0907")},
    {"no such code", pinned(RedeemGiftCodeReply{kNoSuchCode}, "0e07")},
    {"an empty first-recharge present", pinned(FirstRechargePresent{}, "00 00")},
    {"an empty newcomer present", pinned(NewcomerPresent{}, "00 00")},
    {"the first recharge was made", pinned(FirstRechargeMade{}, "")},
    {"the online reward's box", pinned(OnlineRewardState{2, 75}, "02000000 4b000000")},
    {"take the online reward", pinned(TakeOnlineReward{}, "")},
    {"the online reward taken",
     pinned(TakeOnlineRewardReply{kSuccess, {3, 0}, 5000, 80, 600, 700, {{12, 200, 1, 5}}},
            "e803 03000000 00000000 8813000000000000 5000000000000000 5802000000000000 bc02000000000000"
            "| 01 0c000000 c8000000 0100 0500")},
    {"the online reward asked for too early",
     pinned(TakeOnlineRewardReply{TakeOnlineRewardReply::kTooEarly, {2, 10}, 5000, 80, 0, 0, {}},
            "a20f 02000000 0a000000 8813000000000000 5000000000000000 0000000000000000 0000000000000000 00")},
    {"the online reward with a full bag", pinned(TakeOnlineRewardReply{kBagFull}, "de05")},
    {"free stamina waits", pinned(StaminaGift{}, "")},
    {"take free stamina", pinned(TakeStaminaGift{}, "")},
    {"free stamina taken", pinned(TakeStaminaGiftReply{kSuccess, 90}, "e803 5a000000")},
};

// A new message or reply state is covered by adding a row to kBodies; the test body stays as it
// is.
TEST(RewardMessages, EveryBodyHasItsLayout)
{
    // EXPECT_TRUE lets the loop go on after a mismatch, so one run reports all the broken layouts,
    // each with its row's name.
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

} // namespace
} // namespace wuxia::msg
