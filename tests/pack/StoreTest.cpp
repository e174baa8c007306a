/*
 * Checks that updateStore does no more work than needed, by counting the jobs made and looking at
 * the files left in temporary folders. The first test updates a single folder repeatedly, each
 * call building on the last; the second shares a cache between two folders.
 */
#include "demo/pack/output/Store.h"

#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::demo {
namespace {

using namespace testing;

TEST(Store, MakesOnlyWhatChangedOrVanishedAndRemovesWhatIsNoLongerWanted)
{
    const test::TempDir pack;
    const auto update = [&](const std::vector<Job>& jobs) { return updateStore(pack.path(), jobs, {}).made; };
    EXPECT_EQ(update({fileJob("a", "1"), fileJob("b", "1"), fileJob("c", "1")}), 3);
    // Only b has new content, so one job is made; c is no longer listed and its file goes.
    EXPECT_EQ(update({fileJob("a", "1"), fileJob("b", "2")}), 1);
    EXPECT_EQ(pack.read("b"), "2");
    EXPECT_THAT(pack.files(), ElementsAre(".manifest", "a", "b"));

    // The jobs stay the same, so only the missing file can cause the next update to make one.
    std::filesystem::remove(pack.path("a"));
    EXPECT_EQ(update({fileJob("a", "1"), fileJob("b", "2")}), 1);
    EXPECT_EQ(update({fileJob("a", "1"), fileJob("b", "2")}), 0);
}

TEST(Store, SharesGoodResultsThroughTheCacheButRepeatsFailures)
{
    const test::TempDir first, second, cache;
    // The explicit length keeps the final zero byte, at which a plain literal would end.
    const std::string bytes("two\nlines\0", 10);
    int goodRuns = 0;
    const std::vector<Job> jobs = {{1,
                                    [&](Words&) {
                                        ++goodRuns;
                                        return Files{{"x/good", bytes}, {"empty", ""}};
                                    }},
                                   {2, [](Words& errors) {
                                        errors.push_back("spoilt");
                                        return Files{{"bad", ""}};
                                    }}};
    // The repeated folder tests its own store, the second one the cache. The failing job must
    // report its error in all three runs, although it returns a file.
    for (const test::TempDir* pack : {&first, &first, &second})
        EXPECT_THAT(updateStore(pack->path(), jobs, cache.path()).errors, ElementsAre("spoilt"));
    EXPECT_EQ(goodRuns, 1);
    EXPECT_EQ(second.read("x/good"), bytes);
}

} // namespace
} // namespace wuxia::demo
