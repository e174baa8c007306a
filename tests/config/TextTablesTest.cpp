/*
 * Checks the tables that hold texts: story scripts, colours, guide texts, forbidden words and
 * poems. Most cases feed in short or broken input to fix what the parsers make of it, such as a
 * missing number, an empty entry or an incomplete colour mark. The poem test also depends on the
 * shared random generator, which it seeds first.
 */
#include "base/Random.h"
#include "config/GuideTables.h"
#include "config/PoemTables.h"
#include "config/SensitiveWords.h"
#include "config/StoryTables.h"
#include "tests/config/TableFixture.h"

#include <numeric>

namespace wuxia::test {
namespace {

using TextTables = TableFixture;
using Kind = StoryContentData::Kind;

TEST_F(TextTables, AStoryPicksItsScriptBySexAndStage)
{
    const auto& stories = load<StoryConfig>(R"(<Item fbId="0" before1="2:1" after1="2:2"/>
        <Item fbId="1" before2="1:10,0:3" after2="2" after1="null"/>)");
    // Sex 0 reads the columns that end in 2 and sex 1 those that end in 1. Without a second
    // argument the stage is the one before.
    EXPECT_EQ(stories.find(1)->GetContent(0), (StoryScript{{Kind::Dialogue, 10}, {Kind::Video, 3}}));
    // "2" has a kind and no number, and the number becomes 0.
    EXPECT_EQ(stories.find(1)->GetContent(0, 1), (StoryScript{{Kind::Animation, 0}}));
    EXPECT_THAT(stories.find(1)->GetContent(1, 1), IsEmpty());
    // Story 0 answers the later stage with before1, which holds 2:1, and not with its after1, 2:2.
    EXPECT_EQ(stories.find(0)->GetContent(1, 1), (StoryScript{{Kind::Animation, 1}}));
}

TEST_F(TextTables, AMissingStoryRowIsReportedOnceAndReadsEmpty)
{
    const auto& colors = load<ColorConfig>(R"(<Item id="1" color="255,10"/>)");
    // The missing third part of the colour reads as 0.
    EXPECT_EQ(colors.GetColorConfigData(1).color, (Color{255, 10, 0}));
    EXPECT_EQ(colors.GetColorConfigData(2).color, kBlack);
    // The same miss is repeated on purpose: it must give black again but add no second report.
    EXPECT_EQ(colors.GetColorConfigData(2).color, kBlack);
    EXPECT_EQ(takeFailures().size(), 1U);
}

TEST_F(TextTables, AGuideTextIsCutAtColourMarksAndLineBreaks)
{
    using Runs = std::vector<SegmentAndColor>;
    // A line break ends the run and returns to white, and the empty line between yields no run.
    EXPECT_EQ(NewStepTextConfig::getVecSegByString("点击#FF0000客栈\n\n招募"),
              (Runs{{"点击", kWhite}, {"客栈", kRed}, {"招募", kWhite}}));
    // A mark followed at once by another yields no run, and the unfinished #12 at the end is
    // dropped.
    EXPECT_EQ(NewStepTextConfig::getVecSegByString("#00ff00#0000ffa#12"), (Runs{{"a", kBlue}}));
}

TEST_F(TextTables, TheShortestForbiddenWordIsMaskedCharacterByCharacter)
{
    // PQ wins over PQR, so R stays readable. A false start must not hide a match: ABABC is tried
    // again from its second A. Z, a single letter after an empty entry, is not masked.
    const auto& words = load<SensitiveWords>(R"(<Item ItemWords="PQR,PQ,坏蛋,,Z"/><Item ItemWords="ABC"/>)");
    for (const auto& [given, masked] :
         {std::pair("XPQRY", "X**RY"), {"坏坏蛋PQ", "坏****"}, {"ABABC", "AB***"}, {"ZAB", "ZAB"}}) {
        std::string text = given;
        const bool forbidden = text != masked;
        // With the last flag off nothing is reported. The middle flag decides whether the text is
        // changed, so the masking call has to come last.
        EXPECT_FALSE(words.CheckSensitiveWords(text, true, false));
        EXPECT_EQ(words.CheckSensitiveWords(text, false, true), forbidden);
        EXPECT_EQ(text, given);
        EXPECT_EQ(words.CheckSensitiveWords(text, true, true), forbidden);
        EXPECT_EQ(text, masked);
    }
}

TEST_F(TextTables, OnlyThePoemsSecondLineIsShuffled)
{
    const auto& poems = load<PoemConf>(R"(<Item ID="1" Type="0"/><Item ID="2" Type="1"/>)");
    // A fixed seed keeps the run repeatable; a shuffle may by chance leave the order as it was,
    // which would fail the inequality below.
    utilRandom::seed(1);
    for (const auto& [id, half] : {std::pair(1, 5), {2, 7}}) {
        std::vector<int> order, sorted(14);
        const PoemChars chars = poems.RandPoemCharList(id).value();
        std::ranges::transform(chars, std::back_inserter(order), &sPoemChar::number);
        std::iota(sorted.begin(), sorted.end(), 1);
        EXPECT_NE(order, sorted);
        // Sorting just the second line, places 5 to 9 or 7 to 13, restores 1 to 14 only if no
        // character outside it has moved.
        std::sort(order.begin() + half, order.begin() + 2 * half);
        EXPECT_EQ(order, sorted);
    }

    const auto& rewards = load<PoemRewardConf>(R"(<Item Score="10" VIP_Reward="1,2|3"/><Item Score="20"/>)");
    EXPECT_THAT(rewards.find(10)->VIP_Reward, ElementsAre(RewardItem{1, 2}, RewardItem{3, 0}));
    EXPECT_EQ(rewards.GetAwardNum(9), 0);
    // The result counts the score rows that are reached, with 20 itself included.
    EXPECT_EQ(rewards.GetAwardNum(20), 2);
}

} // namespace
} // namespace wuxia::test
