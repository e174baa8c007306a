/*
 * Checks the text and time rules of the chat window: cutting ticker lines, merging player lines
 * with notices, placing date lines, enabling the send button and colouring runs. The functions
 * take plain values and return runs, entries or flags, so the tests need no open window. The
 * shared fixture still surrounds them. Several tests join the returned runs back into one string,
 * because how a line is divided matters less there than what is read.
 */
#include "features/social/chat/ChatRules.h"

#include "base/Strings.h"
#include "tests/features/social/SocialFixture.h"
#include "toolkit/Style.h"

namespace wuxia::test {
namespace {

using namespace chatRules;

std::string joined(const Segments& runs)
{
    std::string text;
    for (const SegmentAndColor& run : runs)
        text += run.text;
    return text;
}

class ChatRules : public SocialFixture {};

TEST_F(ChatRules, TheTickerCutsAtEightyBytesWithoutSplittingACharacter)
{
    struct Case {
        std::string line;
        std::string shown;
    };
    // The limit counts the bytes of the line, not the name before it. At 79 bytes the line passes
    // untouched; at exactly 80 its whole text stays but already gets the mark.
    const std::string seventyNine(79, 'a');
    const std::string eighty(80, 'a');
    // 78 bytes, then a three-byte character that would end at 81.
    const std::string straddling = std::string(78, 'a') + "侠";
    for (const auto& [line, shown] :
         {Case{seventyNine, seventyNine}, Case{eighty, eighty + " …"}, Case{straddling, std::string(78, 'a') + " …"}}) {
        const Segments runs = tickerRuns({{line, kWhite}}, "bob", kGoldText, "…");
        EXPECT_EQ(joined(runs), "bob: " + shown) << line.size();
    }
    // The cut falls inside the second run; the runs after it are dropped.
    const Segments runs = tickerRuns({{std::string(50, 'a'), kWhite}, {std::string(50, 'b'), kGoldText}, {"c", kWhite}},
                                     "bob", kGoldText, "…");
    // The first run is the name, the second the 50 bytes of a, and the third the 30 bytes of b
    // that are left of the 80. The cut run keeps its own colour, and the mark joins it instead of
    // forming a new run.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[2].text, std::string(30, 'b') + " …");
    EXPECT_EQ(runs[2].color, kGoldText);
}

TEST_F(ChatRules, ARebuiltWorldPutsTheEarlierFirstAndThePlayerLineFirstAmongEquals)
{
    const std::vector<PlayerMsg> lines{{.time = 10, .content = "a"}, {.time = 20, .content = "b"}};
    // Each notice is an id and a time. Notice 2 shares time 10 with line "a" and must come after
    // it, whatever the order in which the two lists are read.
    const std::vector<SystemMsg> notices{{1, 5}, {2, 10}, {3, 30}};
    std::vector<std::string> order;
    for (const WorldEntry& entry : mergeWorld(lines, notices))
        order.push_back(std::holds_alternative<PlayerMsg>(entry)
                            ? std::get<PlayerMsg>(entry).content
                            : std::to_string(std::get<SystemMsg>(entry).promptInfoId));
    EXPECT_THAT(order, testing::ElementsAre("1", "a", "2", "b", "3"));
}

TEST_F(ChatRules, ADateLineMarksTheFirstLineAndEveryOtherDate)
{
    // The tm structure counts months from 0 and years from 1900, hence the shifts. Going through
    // the server's clock keeps the dates independent of the time zone of the machine running the
    // test.
    const auto at = [](int year, int month, int day, int hour) {
        return utilString::serverMkTime({.tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900});
    };
    struct Case {
        std::int64_t last;
        std::int64_t time;
        bool dateLine;
    };
    const Case cases[] = {
        {at(2026, 5, 3, 12), at(2026, 5, 3, 13), false},
        {at(2026, 5, 3, 0), at(2026, 5, 3, 23), false},
        {at(2026, 5, 3, 23), at(2026, 5, 4, 0), true},
        {at(2025, 5, 3, 12), at(2026, 5, 3, 12), true}, // a year apart, the same day of the year
        {at(2025, 12, 31, 12), at(2026, 1, 1, 12), true},
        {kNoLineShown, at(2026, 5, 3, 12), true},
        {kNoLineShown, at(1970, 1, 1, 12), true}, // the first line shares its day with time 0
        {kNoLineShown, at(2024, 1, 1, 4), true},  // the same day of the year as time 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(needsDateLine(c.last, c.time), c.dateLine) << dateText(c.last) << " to " << dateText(c.time);
    EXPECT_EQ(dateText(at(2026, 5, 3, 12)), "2026-5-3");
}

TEST_F(ChatRules, TheSendButtonWantsAWordAndTheEndOfTheCooling)
{
    EXPECT_FALSE(canSend("", 0));
    EXPECT_FALSE(canSend("   ", 0));
    // Blanks alone do not count as a word, but blanks around one do no harm.
    EXPECT_TRUE(canSend(" a ", 0));
    EXPECT_FALSE(canSend("a", 0.1f));
    EXPECT_EQ(coolingSeconds(kSendCooling), 10);
    // The countdown rounds up, so the button shows 1 until the cooling is really over and 0 only
    // at the end.
    EXPECT_EQ(coolingSeconds(0.2f), 1);
    EXPECT_EQ(coolingSeconds(0), 0);
}

TEST_F(ChatRules, AFaceFitsBelowTheLimitAndAnOpenCodeIsKnownByItsTail)
{
    // A code such as [001] has five characters, so a line of 55 grows to 60 and still fits, while
    // one of 56 would reach 61.
    EXPECT_TRUE(faceFits(55, kInputLimit));
    EXPECT_FALSE(faceFits(56, kInputLimit));
    // An open code is a bracket and three digits at the very end, waiting for its closing bracket.
    // The text "[00" is shorter than those four characters, so the check must cope with having too
    // little to look back on.
    EXPECT_TRUE(endsInOpenFaceCode("hi[007"));
    EXPECT_FALSE(endsInOpenFaceCode("hi[07"));
    EXPECT_FALSE(endsInOpenFaceCode("hi 007"));
    EXPECT_FALSE(endsInOpenFaceCode("[00"));
}

TEST_F(ChatRules, ALineIsWhiteOrGoldAndItsForbiddenWordsAreStarred)
{
    const Segments plain = lineRuns("hello[001]", 0, true);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[1].text, "[001]");
    EXPECT_EQ(plain[0].color, kWhite);
    EXPECT_EQ(lineRuns("hello", 1, true).at(0).color, kGoldText);
    // Each forbidden character becomes one star: the two characters take six bytes in UTF-8 but
    // give two stars.
    EXPECT_EQ(joined(lineRuns("你是笨蛋", 0, true)), "你是**");
}

} // namespace
} // namespace wuxia::test
