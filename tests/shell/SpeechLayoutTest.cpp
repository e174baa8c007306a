#include "shell/guide/SpeechLayout.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

TEST(SpeechLayout, HerWordsTakeTheFirstPlaceThatLeavesTheAimAndTheKeptInView)
{
    const Rect screen{0, 0, 960, 576};
    // Her figure stands higher than her box, beside it: the corner above the box is free.
    const auto at = [](float x, float y) { return SpeechPlace{{x, y, 150, 200}, {x + 150, y, 250, 90}}; };
    const SpeechPlace low = at(0, 0), otherSide = at(560, 0), higher = at(0, 200), outside = at(0, 500);
    const std::vector<SpeechPlace> places{low, otherSide, higher, outside};
    const Rect aimLow{100, 100, 60, 60}, aimRight{800, 50, 60, 60}, kept{300, 20, 60, 60};
    const Rect overTheBox{300, 120, 60, 60};

    EXPECT_EQ(chooseSpeechPlace(places, {}, {}, screen), 0u) << "her own place, when it covers nothing";
    EXPECT_EQ(chooseSpeechPlace(places, std::vector{overTheBox}, {}, screen), 0u);
    EXPECT_EQ(chooseSpeechPlace(places, std::vector{aimLow}, {}, screen), 1u);
    EXPECT_EQ(chooseSpeechPlace(places, std::vector{aimRight}, std::vector{kept}, screen), 2u);
    // Nowhere is clear: the aim stays uncovered before all, and a place outside the screen is never taken.
    const Rect everywhere{0, 0, 960, 576};
    EXPECT_EQ(chooseSpeechPlace(places, std::vector{aimLow}, std::vector{everywhere}, screen), 1u);
    EXPECT_EQ(chooseSpeechPlace(std::vector<SpeechPlace>{outside}, {}, {}, screen), 0u);
}

} // namespace
} // namespace wuxia::test
