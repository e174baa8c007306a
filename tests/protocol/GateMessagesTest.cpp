/*
 * Checks the two replies of a gate fight, the one that starts it and the verdict that ends it,
 * against bytes written by hand. The checks centre on order and presence: lists that travel by
 * columns, and parts of the verdict that depend on its result code and on the win flag.
 */
#include "protocol/messages/Gates.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

TEST(GateMessages, TheStartReplyListsCarriedAndStoredSpirits)
{
    // With one entry in each list, rows and columns give the same bytes; only the two-entry case
    // below tells them apart.
    EXPECT_TRUE(isOnWire(msg::AttackGateReply{.stamina = 115, .heroes = {{0x0222e9, 3, 40}}, .stocks = {{3, 500}}},
                         "e803 7300 | 0100 e9220200 0300 28000000 | 0100 0300 f4010000"));
    // Each list travels by columns: all ids, then all spirit ids, then all counts.
    EXPECT_TRUE(isOnWire(msg::AttackGateReply{.stamina = 115,
                                              .heroes = {{0x0222e9, 3, 40}, {0x0222ea, 4, 50}},
                                              .stocks = {{3, 500}, {4, 600}}},
                         "e803 7300 | 0200 e9220200 ea220200 | 0300 0400 | 28000000 32000000"
                         "| 0200 0300 0400 | f4010000 58020000"));
    EXPECT_TRUE(isOnWire(msg::AttackGateReply{.result = 1001}, "e903"));
}

TEST(GateMessages, AVerdictHasABodyWhenAcceptedOrDisputedAndRewardsOnlyForAWin)
{
    const msg::GateWin win{.copyId = 2,
                           .gateNumber = 3,
                           .gateId = 10023,
                           .stars = 2,
                           .stamina = 90,
                           .copyState = 1,
                           .shownItem = 7,
                           .box = 8,
                           .copper = 9,
                           .stone = 10,
                           .lumber = 11,
                           .heroes = {{12, 13, 14, true}},
                           .items = {{15, 7, 1, 4}},
                           .copperGained = 16,
                           .prestigeGained = 17,
                           .expGained = 18};
    // The leading 01 is the win flag, not part of the win record. The box (8) is written after
    // copper, stone and lumber, although the record names it before them.
    const std::string won = "01 | 02000000 03 27270000 02 5a000000 01 07000000"
                            "| 0900000000000000 0a00000000000000 0b00000000000000 08000000"
                            "| 01 0c000000 0d000000 0e000000 01 | 01 0f000000 07000000 0100 0400"
                            "| 10000000 11000000 12000000";
    EXPECT_TRUE(isOnWire(msg::GateVerdict{.won = true, .win = win}, "e803" + won));
    // Code 1001 keeps the whole body here, unlike in the start reply above, where it stands alone.
    EXPECT_TRUE(isOnWire(msg::GateVerdict{msg::kFightDisputed, true, win}, "e903" + won));
    // A loss stops after the flag, so no rewards follow.
    EXPECT_TRUE(isOnWire(msg::GateVerdict{.won = false}, "e803 00"));
    EXPECT_TRUE(isOnWire(msg::GateVerdict{.result = 1002}, "ea03"));
}

} // namespace
} // namespace wuxia::test
