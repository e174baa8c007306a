/*
 * Fills the sweep's result list until it first outgrows its view, then steps frames to check how
 * far and how long it scrolls. A second test checks the texts for the ways a sweep can end.
 */
#include "features/campaign/sweep/RaidScroll.h"

#include "base/Color.h"
#include "base/Text.h"
#include "tests/driver/Driver.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

TEST(RaidScroll, FollowsEachNewEntryForAsLongAsTheEntryIsHigh)
{
    const Sandbox sandbox;
    const LogCapture log;
    Driver driver;
    useDemoPack();
    auto* results = driver.show(create<RaidScroll>(Size{520, 228}, 0));
    const std::string entry = raidRun(kWhite, "一");

    // The entry that first outgrows the view scrolls by what it outgrows, for the time of its whole height.
    while (-results->minContainerOffset().y <= 0)
        results->append(entry);
    // The entries all hold the same text, so the average height is the height of one.
    const float entryHeight = results->getContentSize().height / static_cast<float>(results->entryCount());
    ASSERT_LT(-results->getContentOffset().y, entryHeight) << "the shift is what the list outgrew";
    int frames = 0;
    // The limit of 400 frames ends the loop if the scrolling never stops.
    while (results->isScrollingByItself() && frames < 400) {
        driver.step();
        ++frames;
    }
    EXPECT_EQ(results->getContentOffset().y, 0);
    // Frames are counted as fortieths of a second. At 0.003 seconds per unit, an entry 100 units
    // high takes 0.3 seconds, or 12 frames; two frames of difference are allowed.
    EXPECT_NEAR(frames / 40.f, entryHeight * 0.003f, 2 / 40.f);
    EXPECT_THAT(log.failedChecks(), testing::IsEmpty());
}

TEST(RaidScroll, NamesEachEndOfASweepAndNoOtherNumber)
{
    const Sandbox sandbox;
    LogCapture log;
    useDemoPack();
    EXPECT_EQ(raidEndText(RaidEnd::Stopped), text("shaodangtishi_3"));
    EXPECT_EQ(raidEndText(RaidEnd::NoStamina), text("shaodangtishi_4"));
    // A number that names no end gives an empty text and a failed check in the log.
    EXPECT_EQ(raidEndText(RaidEnd{5}), "");
    EXPECT_THAT(log.failedChecks(), testing::ElementsAre("FinishRaid failed"));
}

} // namespace
} // namespace wuxia::test
