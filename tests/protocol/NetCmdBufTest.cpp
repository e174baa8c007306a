/*
 * Checks how a long message is cut into flagged parts and joined again, when a send fails, and
 * when the message would grow too long.
 */
#include "protocol/NetCmdBuf.h"

#include <gtest/gtest.h>

#include <numeric>

namespace wuxia {
namespace {

TEST(Parts, AreCutAt2000BytesAndPutTogetherAgain)
{
    using FlagsAndSizes = std::vector<std::pair<int, std::size_t>>;
    // The flag is 0 for the first part, 1 for one in the middle and 2 for the last, so a message
    // of one part has only a 2. An empty body makes no part.
    const std::pair<std::size_t, FlagsAndSizes> cases[] = {
        {0, {}},
        {1, {{2, 1}}},
        {2000, {{2, 2000}}},
        {4000, {{0, 2000}, {2, 2000}}},
        {4001, {{0, 2000}, {1, 2000}, {2, 1}}},
    };
    NetCmdBuf buffer;
    for (const auto& [size, expected] : cases) {
        Body body(size);
        // The bytes wrap at 256, which does not divide 2000, so parts joined in the wrong order
        // would show.
        std::iota(body.begin(), body.end(), 0);
        FlagsAndSizes parts;
        buffer.Clear();
        EXPECT_TRUE(sendInParts(body, [&](BodyView part) {
            EXPECT_FALSE(buffer.IsCmdCompleted());
            parts.emplace_back(part[0], part.size() - 1);
            // An empty part must be accepted and change nothing.
            return buffer.addCmdData(part) && buffer.addCmdData({});
        }));
        EXPECT_EQ(parts, expected);
        EXPECT_EQ(buffer.IsCmdCompleted() ? buffer.GetCmd() : Body{}, body);
    }
}

TEST(Parts, AFailedSendEndsTheMessage)
{
    int calls = 0;
    // The body needs three parts; the second send fails and the third is not tried.
    EXPECT_FALSE(sendInParts(Body(5000), [&](BodyView) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

TEST(Parts, AMessageMayNotPassItsSixteenBitLength)
{
    NetCmdBuf buffer;
    EXPECT_TRUE(sendInParts(Body(kMaxAssembledSize), [&](BodyView part) { return buffer.addCmdData(part); }));
    // One more byte, with the flag of a last part, is refused, and the message that was complete
    // is then no longer so.
    EXPECT_FALSE(buffer.addCmdData(Body{2, 0}));
    EXPECT_FALSE(buffer.IsCmdCompleted());
}

} // namespace
} // namespace wuxia
