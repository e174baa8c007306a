#include "base/Random.h"

#include "tests/support/FakeClock.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

TEST(Random, FollowsTheCLibrarysSequence)
{
    for (const long seed : {0L, -1L, 0x1'2345'6789L}) {
        Random random(seed);
        srand48(seed);
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(random.next(), lrand48());
            ASSERT_EQ(random.randInt(-3, 9), -3 + lrand48() % 13);
        }
    }
}

TEST(Random, TheSharedGeneratorIsSeededOnceFromTheClock)
{
    FakeClock clock(1234);
    Random expected(1234);
    utilRandom::reset();
    EXPECT_EQ(utilRandom::randInt(0, 1'000'000), expected.randInt(0, 1'000'000));
    clock.advance(std::chrono::hours(1));
    utilRandom::Init();
    EXPECT_EQ(utilRandom::generator(), expected);
    utilRandom::reset();
}

} // namespace
} // namespace wuxia::test
