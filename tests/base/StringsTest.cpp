/*
 * Pins down the text helpers: formatting, failure reports, translated texts, list splitting,
 * UTF-8, file names, and the display of amounts and times. Most tests compare results directly.
 * Those that expect complaints hold a LogCapture while the helper runs and then ask it what was
 * logged. Tests that need translated words put them into a sandbox first, as the units shown after
 * numbers come from those texts.
 */
#include "base/Strings.h"

#include "base/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace utilString;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Format, TakesAnyNumberEnumOrStringType)
{
    enum class Rank : char { Third = 3 };
    // The argument's own type decides, not the length given in the pattern: %d prints 5000000000
    // in full and %lld takes a plain int. An enum over char prints as the number 3, and a
    // string_view stops at its length, so "bc" of length 1 gives b.
    EXPECT_EQ(Strprintf("%02d %d %d %lld %.2f%% %s%s", Rank::Third, std::int8_t{-4}, 5'000'000'000, 6, 0.5f,
                        std::string("a"), std::string_view("bc", 1)),
              "03 -4 5000000000 6 0.50% ab");
}

TEST(Format, APatternThatDoesNotFitIsLoggedAndComesBack)
{
    // One integer is passed each time: it is the wrong type for %s, too few for two %d, refused
    // for %n, and left over beside a lone percent sign.
    for (const char* pattern : {"%s", "%d and %d", "%n", "50%"}) {
        const LogCapture log;
        EXPECT_EQ(Strprintf(pattern, 1), pattern);
        EXPECT_EQ(log.failedChecks().size(), 1u) << pattern;
    }
}

TEST(Check, AFailureNamesItsPlace)
{
    const LogCapture log;
    EXPECT_TRUE(check(&log, "unseen"));
    // Must stay directly above the failing check, as it works out that line's number.
    const int line = __LINE__ + 1;
    EXPECT_FALSE(check(std::optional<int>(), "no hero %d", 7));
    const auto failures = log.failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "no hero 7");
    EXPECT_EQ(failures[0].file, "StringsTest.cpp");
    EXPECT_EQ(failures[0].line, line);
}

TEST(Text, AMissingKeyIsEmptyAndObservable)
{
    Sandbox sandbox;
    sandbox.setTexts({{"qu", "%d区"}});
    const LogCapture log;
    EXPECT_EQ(text("qu"), "%d区");
    EXPECT_EQ(text("qu", 3), "3区");
    // A missing key is recorded apart from failed checks, and the unused argument 3 raises no
    // format complaint.
    EXPECT_EQ(text("nope", 3), "");
    EXPECT_THAT(log.missingTexts(), ElementsAre("nope"));
    EXPECT_THAT(log.failedChecks(), IsEmpty());
}

TEST(Strings, AnEmptyFieldEndsAListUnlessItIsTheFirst)
{
    EXPECT_THAT(Tokenize("a,,b", ","), ElementsAre("a"));
    EXPECT_THAT(Tokenize("a,b,", ","), ElementsAre("a", "b"));
    // The separator is matched as a whole: taken as two single bars, the second empty field would
    // have ended the list before a.
    EXPECT_THAT(Tokenize("||a", "||"), ElementsAre("", "a"));
    EXPECT_THAT(Tokenize("", ","), IsEmpty());
    // Text that is no number counts as 0, and trailing letters are ignored.
    EXPECT_THAT(GetIntListTokenByComma("3,x, -5y"), ElementsAre(3, 0, -5));
}

TEST(Strings, Utf8SplitsIntoCharactersEvenWhenDamaged)
{
    EXPECT_THAT(Utf8StringSplit("武é😀a"), ElementsAre("武", "é", "😀", "a"));
    // A stray continuation byte and the invalid F8 are dropped, while a character cut short at the
    // end is kept as it is.
    EXPECT_THAT(Utf8StringSplit("\x80z\xF8\xE6\xAD"), ElementsAre("z", "\xE6\xAD"));
}

TEST(Strings, FileNamesLoseFoldersAndExtensions)
{
    EXPECT_EQ(GetFileNameExceptExtension("a/b\\hero.1.plist"), "hero.1");
    EXPECT_EQ(GetFileNameExceptExtension("a.b/hero"), "hero");
}

TEST(Strings, AmountsAndTimesAreShownInTheirShortForms)
{
    Sandbox sandbox;
    sandbox.setTexts({{"wan", "W"}, {"yi", "Y"}, {"day", "d"}, {"hour", "h"}, {"minute", "m"}, {"second", "s"}});
    // The first shortener starts at 100000 and rounds down, so 999999999 becomes 99999W. The award
    // one shortens exact multiples: 150001 stays whole, and 310000000 is no multiple of 100000000,
    // so it becomes 31000W. Server times run eight hours ahead of UTC: 57661 is 16:01:01 there and
    // 00:01:01 here. Building times keep the two largest units, so 90061 seconds show as 01d01h.
    const struct {
        std::string (*show)(std::int64_t);
        std::int64_t value;
        const char* shown;
    } cases[] = {
        {resourcenumTostring, 99'999, "99999"},
        {resourcenumTostring, 100'000, "10W"},
        {resourcenumTostring, 999'999'999, "99999W"},
        {resourcenumTostring, 1'234'567'890, "12Y"},
        {resourcenumTostring, -200'000, "-200000"},
        {awardnumTostring, 0, "0"},
        {awardnumTostring, 10'000, "1W"},
        {awardnumTostring, 150'001, "150001"},
        {awardnumTostring, 300'000'000, "3Y"},
        {awardnumTostring, 310'000'000, "31000W"},
        {ServertimeTostring, 0, "08:00"},
        {ServertimeTostring2, 57'661, "00:01:01"},
        {timeTostring, 90'061, "01:01:01"},
        {timeTostring2, 3'725, "02:05"},
        {timeTostring4, 3'599, "00:59:59"},
        {timeTostring4, 360'000, "100:00:00"},
        {buildtimeTostring, -90, "-90s"},
        {buildtimeTostring, 59, "59s"},
        {buildtimeTostring, 60, "01m00s"},
        {buildtimeTostring, 86'399, "23h59m"},
        {buildtimeTostring, 90'061, "01d01h"},
    };
    for (const auto& [show, value, shown] : cases)
        EXPECT_EQ(show(value), shown) << value;
}

TEST(Strings, TheServersYearBeginsEightHoursEarly)
{
    // Midnight of 1 January 2024 at UTC+8, which is 28800 seconds before midnight UTC. One second
    // earlier is day 364, counted from 0, of the 365 days of 2023.
    constexpr std::int64_t kNewYear = 1'704'038'400;
    EXPECT_EQ(serverLocalTime(kNewYear - 1).tm_yday, 364);
    EXPECT_EQ(serverMkTime({.tm_mday = 1, .tm_year = 124}), kNewYear);
}

} // namespace
} // namespace wuxia::test
