/*
 * Pins the bytes of the campaign's messages for sweeping a gate, resetting an elite copy and
 * taking a chapter award. The fields are given mostly distinct small numbers, so that two swapped
 * fields change the bytes.
 */
#include "protocol/messages/Campaign.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

TEST(CampaignMessages, SweepsResetsAndAwardsHaveTheirLayouts)
{
    // The copy id takes four bytes here, 65000000 for 101, but two in the reset messages below.
    EXPECT_TRUE(isOnWire(msg::SweepGate{101, 3}, "65000000 03"));
    // The order on the wire is not that of the initialiser: the box, 6, travels behind copper,
    // stone and lumber. Each list starts with a one-byte count, and an item has two numbers of
    // four bytes and two of two.
    EXPECT_TRUE(isOnWire(msg::SweepGateReply{.win = {.copyId = 101,
                                                     .gateNumber = 2,
                                                     .gateId = 0x5214,
                                                     .stars = 3,
                                                     .stamina = 4,
                                                     .copyState = 1,
                                                     .shownItem = 5,
                                                     .box = 6,
                                                     .copper = 7,
                                                     .stone = 8,
                                                     .lumber = 9,
                                                     .heroes = {{10, 11, 12, true}},
                                                     .items = {{13, 14, 15, 16}},
                                                     .copperGained = 17,
                                                     .prestigeGained = 18,
                                                     .expGained = 19}},
                         "e803 01 | 65000000 02 14520000 03 04000000 01 05000000"
                         "0700000000000000 0800000000000000 0900000000000000 06000000"
                         "01 0a000000 0b000000 0c000000 01 | 01 0d000000 0e000000 0f00 1000"
                         "11000000 12000000 13000000"));

    EXPECT_TRUE(isOnWire(msg::ResetEliteCopy{101}, "6500"));
    // Two zero bytes stand between the copy id and the ingots, although no field set here supplies
    // them.
    EXPECT_TRUE(isOnWire(msg::ResetEliteCopyReply{.copyId = 101, .ingots = 9}, "e803 6500 0000 0900000000000000"));

    EXPECT_TRUE(isOnWire(msg::TakeChapterAward{2}, "0200"));
    // The chapter takes two bytes and the four amounts eight each; the item has the same layout as
    // in a sweep.
    EXPECT_TRUE(isOnWire(
        msg::TakeChapterAwardReply{
            .chapter = 2, .ingots = 3, .copper = 4, .lumber = 5, .stone = 6, .items = {{7, 8, 9, 10}}},
        "e803 0200 0300000000000000 0400000000000000 0500000000000000 0600000000000000 01 07000000 08000000 0900 "
        "0a00"));
}

} // namespace
} // namespace wuxia::test
