#include "shell/guide/SpeechLayout.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

constexpr Color kPlain = kWhite;
constexpr Color kName{255, 234, 0};

/// The runs as one text, with "<" and ">" around the coloured ones, and "|" where a line breaks.
std::string shown(const std::vector<SegmentAndColor>& runs)
{
    std::string text;
    for (const SegmentAndColor& run : runs) {
        std::string part = run.text;
        for (std::size_t at; (at = part.find('\n')) != std::string::npos;)
            part.replace(at, 1, "|");
        text += run.color == kPlain ? part : "<" + part + ">";
    }
    return text;
}

TEST(SpeechLayout, HerLinesBreakBetweenWords)
{
    struct Case {
        std::vector<SegmentAndColor> runs;
        std::string broken;
    };
    const Case cases[] = {
        // After the mark nearest the middle, not inside the word that the middle falls into.
        {{{"点这里", kPlain}, {"关闭", kName}, {"，我们去找帮手。", kPlain}}, "点这里<关闭>，|我们去找帮手。"},
        {{{"点击", kPlain}, {"头像", kName}, {"，该叶孤鸿出绝招了！", kPlain}}, "点击<头像>，|该叶孤鸿出绝招了！"},
        // Without a mark, between two runs, as near the middle as there is one; never inside a coloured name.
        {{{"下一站是江南点击", kPlain}, {"烟雨渡", kName}, {"前去看看吧", kPlain}},
         "下一站是江南点击|<烟雨渡>前去看看吧"},
        {{{"快来", kPlain}, {"试炼塔中的第一重天", kName}, {"看看", kPlain}}, "快来|<试炼塔中的第一重天>看看"},
        // Plain text alone breaks in its middle; a short one or one that breaks itself stays as it is.
        {{{"这是一句没有标点也没有名字的话", kPlain}}, "这是一句没有标|点也没有名字的话"},
        {{{"山贼还没走，点击", kPlain}, {"桃溪村", kName}, {"。", kPlain}}, "山贼还没走，|点击<桃溪村>。"},
        {{{"点击", kPlain}, {"战斗", kName}, {"！", kPlain}}, "点击<战斗>！"},
        {{{"第一行说到这里\n第二行说完", kPlain}}, "第一行说到这里|第二行说完"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(breakSpeech(c.runs)), c.broken) << shown(c.runs);
}

TEST(SpeechLayout, HerWordsTakeTheFirstPlaceThatLeavesTheAimAndTheKeptInView)
{
    const Rect screen{0, 0, 960, 576};
    const Rect low{0, 0, 400, 170}, otherSide{560, 0, 400, 170}, higher{0, 200, 400, 170}, outside{0, 500, 400, 170};
    const std::vector<Rect> places{low, otherSide, higher, outside};
    const Rect aimLow{100, 100, 60, 60}, aimRight{800, 50, 60, 60}, kept{300, 20, 60, 60};

    EXPECT_EQ(chooseSpeechPlace(places, {}, {}, screen), 0u) << "her own place, when it covers nothing";
    EXPECT_EQ(chooseSpeechPlace(places, std::vector{aimLow}, {}, screen), 1u);
    EXPECT_EQ(chooseSpeechPlace(places, std::vector{aimRight}, std::vector{kept}, screen), 2u);
    // Nowhere is clear: the aim stays uncovered before all, and a place outside the screen is never taken.
    const Rect everywhere{0, 0, 960, 576};
    EXPECT_EQ(chooseSpeechPlace(places, std::vector{aimLow}, std::vector{everywhere}, screen), 1u);
    EXPECT_EQ(chooseSpeechPlace(std::vector{outside}, {}, {}, screen), 0u);
}

} // namespace
} // namespace wuxia::test
