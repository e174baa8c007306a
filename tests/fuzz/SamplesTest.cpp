/*
 * Runs the samples of each fuzz target as ordinary tests, one test for each target, so they are
 * replayed without a fuzzer.
 */
#include "tests/fuzz/FuzzTarget.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

void replay(const FuzzTarget& target)
{
    int number = 0;
    for (const Body& sample : target.samples()) {
        // Names the sample in any failure, counting from 1.
        SCOPED_TRACE(fmt::format("sample {}", ++number));
        target.run(sample);
    }
    // Lets go of what the target kept, such as the shared game, before the next test begins.
    target.finish();
}

TEST(FuzzSamples, DoNoHarmAsPackets)
{
    replay(kPackets);
}

TEST(FuzzSamples, DoNoHarmAsMessages)
{
    replay(kMessages);
}

TEST(FuzzSamples, DoNoHarmAsSavedFiles)
{
    replay(kSavedFiles);
}

TEST(FuzzSamples, DoNoHarmAsFightRecords)
{
    replay(kFightRecords);
}

TEST(FuzzSamples, DoNoHarmAsDataFiles)
{
    replay(kDataFiles);
}

TEST(FuzzSamples, DoNoHarmAsPackages)
{
    replay(kPackages);
}

} // namespace
} // namespace wuxia::test
