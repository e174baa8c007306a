/*
 * Pins bodies from the building, mail, present, shop, task, friend, chat and contest families. The
 * first tests take messages whose length depends on a value inside them; the last one collects
 * plain layouts. Each check stands alone.
 */
#include "protocol/messages/Boss.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/City.h"
#include "protocol/messages/Contests.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Shop.h"
#include "protocol/messages/Tasks.h"
#include "tests/support/Wire.h"

namespace wuxia::msg {
namespace {

using test::isOnWire;

TEST(LoginPushes, OnlyTheStorageBringsThePeasantCounts)
{
    const PeasantCounts peasants{1, 2, 3, 4, 5, 6, 7};
    // The seven counts are given but not sent, because the list holds only building 4. With
    // building 3 in the list, as in the next check, they follow the last building.
    EXPECT_TRUE(isOnWire(BuildingsOpened{{{4, 1}}, peasants}, "01 04000000 01000000"));
    EXPECT_TRUE(isOnWire(BuildingsOpened{{{3, 1}, {4, 1}}, peasants},
                         "02 03000000 01000000 04000000 01000000"
                         "01000000 02000000 03000000 04000000 05000000 06000000 07000000"));
}

TEST(LoginPushes, AMailsKindDecidesWhetherTextsFollow)
{
    // The record of kind 14 ends after its empty goods list, while this one of kind 1 goes on with
    // two texts. A reader has to look at the kind, since nothing else in the record tells whether
    // texts come.
    const MailRecord letter{7, 1, 2, 1, 3, {{GoodsKind::Item, 4, 5}}, "T", "b"};
    EXPECT_TRUE(isOnWire(MailChanges{{9}, {{.id = 8, .kind = 14}, letter}},
                         "0100 09000000 0200 | 08000000 0e 00000000 00 0000000000000000 00"
                         "07000000 01 02000000 01 0300000000000000 01 02 04000000 05000000 0100 'T' 0100 'b'"));
    EXPECT_TRUE(isOnWire(TempBag{{{GoodsKind::Xinfa, 4, 5}}}, "01 03 04000000 05000000"));
}

TEST(LoginPushes, PresentsAndTheCalendar)
{
    const PreviewGoods copper{GoodsKind::Value, 3, 9};
    const Present present{1, {copper}};
    // A present is a state byte, a count of goods and the goods. There are seven places without a
    // count in front, so the one present given is followed by six empty places of two zero bytes
    // each.
    EXPECT_TRUE(isOnWire(DailyPresents{{present}}, "01 01 01 03000000 09000000 | 0000 0000 0000 0000 0000 0000"));
    // The number of places is not in the message, so it has to be passed in from outside. With 2
    // as the argument, two empty places follow the present.
    EXPECT_TRUE(isOnWire(VipPresents{{present}}, "01 01 01 03000000 09000000 | 0000 0000", VipTableRows{2}));
    EXPECT_TRUE(isOnWire(OnlineRewardState{1, 2}, "01000000 02000000"));
    EXPECT_TRUE(isOnWire(SignInCalendar{5, SignInCalendar::kSignedBefore, {{copper, 2, 1}}, 4},
                         "05000000 0100 01 | 01 03000000 09000000 02000000 01 | 04000000"));
    // The form for a day just signed ends in three more zero bytes, which the form above does not
    // have.
    EXPECT_TRUE(isOnWire(SignInCalendar{5, SignInCalendar::kJustSigned}, "05000000 0000 00 00000000 | 00 00 00"));
}

TEST(LoginPushes, TheRest)
{
    // The shop has six places of nine bytes and no count: one is filled, the other five are sent
    // as zeros. The body is always 1 + 8 + 54 = 63 bytes.
    EXPECT_TRUE(isOnWire(ShopStock{2, 3, {{{4, 5, true}}}},
                         "02 0300000000000000 | 04000000 05000000 01 | 000000000000000000 000000000000000000"
                         "000000000000000000 000000000000000000 000000000000000000"));
    EXPECT_TRUE(isOnWire(BoughtProducts{{7}}, "01 07000000"));
    EXPECT_TRUE(isOnWire(PurchaseCounts{1, 2, 3, 4}, "01000000 02000000 03000000 04000000"));
    EXPECT_TRUE(isOnWire(VolatileAmounts{1, 2, 3}, "0100000000000000 0200000000000000 03000000"));
    EXPECT_TRUE(isOnWire(DailyTaskList{9, {{1, 2, 3}}}, "09000000 0100 01000000 0200 03000000"));
    EXPECT_TRUE(isOnWire(DailyBoxList{{{1, 2}}}, "0100 01000000 02"));
    EXPECT_TRUE(
        isOnWire(Friendship{2, "Li", 1, 3, 4, true, 5, 6, 7, 8, -1},
                 "02000000 0200 'Li' 01 03000000 04000000 01 0500000000000000 06000000 07000000 08000000 ffff"));
    EXPECT_TRUE(isOnWire(RecentChatLine{kSuccess, 2, "Li", 3, 4, 1, 5, "hi", 0, 6},
                         "e803 02000000 0200 'Li' 03000000 04000000 01 0500000000000000 0200 'hi' 00 06000000"));
    EXPECT_TRUE(isOnWire(BossStatus{kSuccess, 2, 3}, "e803 02 03"));
    // The result keeps its default of success, and the three flags take one byte each.
    EXPECT_TRUE(isOnWire(SubstituteFlags{.engaged = {true, false, true}}, "e803 01 00 01"));
}

} // namespace
} // namespace wuxia::msg
