/*
 * Compares guide and story progress messages with bytes written by hand.
 */
#include "protocol/messages/Guide.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

TEST(GuideMessages, BodiesHaveTheirLayouts)
{
    // The 1001 here is a four-byte field of a request, not a two-byte result code, hence the two
    // extra zero bytes.
    EXPECT_TRUE(isOnWire(msg::FinishGuide{1001}, "e9030000"));
    EXPECT_TRUE(isOnWire(
        msg::FinishGuideReply{.copper = 1, .ingots = 2, .lumber = 3, .stone = 4, .stamina = 5, .items = {{6, 7, 8, 9}}},
        "e803 | 0100000000000000 0200000000000000 0300000000000000 0400000000000000 05000000 |"
        "01 06000000 07000000 0800 0900"));
    // A refusal ends after its code: 1302 is 0x0516, written 16 05.
    EXPECT_TRUE(isOnWire(msg::FinishGuideReply{.result = 1302}, "1605"));
    EXPECT_TRUE(isOnWire(msg::SetStoryProgress{4, 1}, "04000000 01"));
    EXPECT_TRUE(isOnWire(msg::SetGateStoryProgress{3, 5, 2}, "03000000 05000000 02"));
    EXPECT_TRUE(isOnWire(msg::StoryMark{5}, "05000000"));
}

} // namespace
} // namespace wuxia::test
