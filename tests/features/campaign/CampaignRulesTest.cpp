/*
 * Builds a small campaign out of table rows and checks the rules that decide what the player may
 * enter, where play goes on, what a sweep or reset allows and how a win is recorded. The rules
 * read the tables and the progress in gameData() and user(), so each test changes progress step by
 * step and asks again. Steps within a test build on each other and cannot be reordered freely.
 */
#include "features/campaign/CampaignRules.h"

#include "config/LimitTables.h"
#include "config/PlayerTables.h"
#include "tests/data/PlayerState.h"
#include "tests/support/LogCapture.h"

namespace wuxia::test {
namespace {

// Added to a normal copy's number to give its elite twin; id % kElite leads back to the number
// they share.
constexpr int kElite = 100;

/// Four chapters of two copies each, 1 to 8, and their elite copies 101 to 108. Copy n has the gates 10n + 1 to 3.
class Campaign : public PlayerState {
protected:
    Campaign()
    {
        for (int number = 1; number <= 8; ++number) {
            const int before = number - 1;
            // Copy 1 gets 0 as its predecessor, which stands for none.
            addCopy(number, kNormalCopy, {before});
            // An elite copy needs two others: the elite copy before it and the normal copy of its
            // own number. So 103 needs 102 and 3.
            addCopy(kElite + number, kEliteCopy, {before > 0 ? kElite + before : 0, number});
        }
        // Three attempts a day for each elite gate, and 30 ingots to reset one; the sweep and
        // reset tests calculate with both.
        tables.add<AttributeLimitConfig>({.CreamNum = 3, .ResetYuanBao = 30});
        // Above the level of all eight copies, so levels stay out of the way until a test lowers
        // this.
        user().level = 20;
    }

    void addCopy(int id, int type, std::vector<int> before)
    {
        // The level equals the shared number, so 3 and 103 both need level 3. Two copies share a
        // map: 1 and 2 lie on map 0, 3 and 4 on map 1, up to 7 and 8 on map 3.
        tables.add<CopyConfig>({.CopyID = id,
                                .CopyType = type,
                                .PreCopy = std::move(before),
                                .CopyLevel = id % kElite,
                                .LocatedMap = (id % kElite - 1) / 2,
                                .gates = {10 * id + 1, 10 * id + 2, 10 * id + 3}});
        // The third gate costs no stamina, which the sweep test uses as its edge case.
        for (int gate = 1; gate <= 3; ++gate)
            tables.add<GateConfig>({.ID = 10 * id + gate, .staminaCost = gate == 3 ? 0 : 5});
    }

    // Writes complete progress, with three gates and three stars on each, over whatever the copy
    // had before.
    static void clear(std::initializer_list<int> copies)
    {
        for (const int id : copies)
            gameData().CreateCopyInfo(id) = {id, CopyInfo::kCleared, 3, {3, 3, 3}};
    }

    static std::vector<int> openMaps(int type)
    {
        std::vector<int> open;
        // Starts below the first map and ends beyond the last one, 3, so indexes outside the table
        // are tried as well.
        for (int index = -1; index <= 4; ++index)
            if (CheckOpenMap({index, type}))
                open.push_back(index);
        return open;
    }
};

TEST_F(Campaign, ACopyNeedsItsLevelItsPredecessorsAndItsTask)
{
    EXPECT_TRUE(CheckOpenFB(1));
    // Progress within copy 1 is not enough; copy 2 opens only once copy 1 is marked as cleared.
    gameData().CreateCopyInfo(1).gatesCleared = 2;
    EXPECT_FALSE(CheckOpenFB(2));
    clear({1});
    EXPECT_TRUE(CheckOpenFB(2));
    user().level = 1;
    EXPECT_FALSE(CheckOpenFB(2));

    // This copy has no predecessors, so its task flag alone keeps it closed until AddCopyOpen
    // names it.
    tables.add<CopyConfig>({.CopyID = 50, .TaskFlag = 1});
    EXPECT_FALSE(CheckOpenFB(50));
    gameData().AddCopyOpen(50);
    EXPECT_TRUE(CheckOpenFB(50));
}

TEST_F(Campaign, ACopyMissingFromItsTableIsClosedAndNamedInTheLog)
{
    // Hides the inherited log of the same name that other tests read.
    const LogCapture log;
    EXPECT_FALSE(CheckOpenFB(999, true));
    EXPECT_TRUE(log.contains("GetCopyConfigData failed")) << testing::PrintToString(log.failedChecks());
}

TEST_F(Campaign, OneChapterAheadCanBeSeenButTheSecondHardMapDecidesForItself)
{
    EXPECT_THAT(openMaps(kNormalCopy), ElementsAre(0, 1));
    EXPECT_THAT(openMaps(kEliteCopy), ElementsAre(0));
    clear({1, 2});
    EXPECT_THAT(openMaps(kNormalCopy), ElementsAre(0, 1, 2));
    // Elite map 2 shows up although no elite copy has been cleared, so normal progress is enough
    // here.
    EXPECT_THAT(openMaps(kEliteCopy), ElementsAre(0, 1, 2));
}

TEST_F(Campaign, ThePlayerGoesOnAtTheFirstCopyThatIsNotCleared)
{
    // Gives the furthest map, the copy to play on it and the first copy still barred. A 0 in the
    // last two places means there is none.
    const auto where = [] {
        const int map = GetMaxFightMap();
        return std::array{map, copyToPlayNext({map, kNormalCopy}), GetFirstDebarFB(kNormalCopy)};
    };
    EXPECT_THAT(where(), ElementsAre(0, 1, 2));
    clear({1, kElite + 1});
    EXPECT_THAT(where(), ElementsAre(0, 2, 3));
    clear({2});
    // Clearing copy 2 finishes map 0, so play moves to map 1 with copy 3 open and copy 4 barred.
    EXPECT_THAT(where(), ElementsAre(1, 3, 4));
    // With 101 and 2 cleared, 102 is open but 103 still waits for it, so the furthest elite map
    // stays 0.
    EXPECT_EQ(GetMaxFightMapHard(), 0);
    // Copy 3 needs level 3, so the furthest map falls back to 0. Both copies there are cleared,
    // which leaves nothing to play next.
    user().level = 2;
    EXPECT_THAT(where(), ElementsAre(0, 0, 3));
    user().level = 20;
    clear({3, 4, 5, 6, 7, 8});
    EXPECT_THAT(where(), ElementsAre(3, 0, 0));
}

TEST_F(Campaign, TheChapterAwardWaitsFromTheLastCopyUntilItIsTaken)
{
    // The award hangs on copy 2, the last one of map 0, and counts as taken once its ID is in
    // twelfthRewards.
    tables.add<TwelfthConf>({.ID = 1, .Finish_Copy = 2, .Map_ID = 0});
    clear({1});
    EXPECT_FALSE(isChapterAwardWaiting(0));
    clear({2});
    EXPECT_TRUE(isChapterAwardWaiting(0));
    user().twelfthRewards = {1};
    EXPECT_FALSE(isChapterAwardWaiting(0));
}

TEST_F(Campaign, ChapterNumbersFromTenOnUseTheGlyphForTen)
{
    EXPECT_EQ(chapterNumeral(9), "9");
    // ':' follows '9' in ASCII, so it picks the tenth glyph of the strip. 15 becomes ten and five,
    // and 36 becomes three, ten and six.
    EXPECT_EQ(chapterNumeral(10), ":");
    EXPECT_EQ(chapterNumeral(15), ":5");
    // The strip starts at '1', so a tens digit leads and a zero is left out.
    EXPECT_EQ(chapterNumeral(20), "2:");
    EXPECT_EQ(chapterNumeral(36), "3:6");
}

TEST_F(Campaign, OnlyAGateWonWithAllItsStarsCanBeSwept)
{
    tables.add<NewOpenLevelConfig>({.Sweep = 20});
    // Gate 1 has all three stars, gate 2 has two and gate 3 has not been won. The player's level
    // of 20 just meets the sweep level.
    gameData().CreateCopyInfo(1) = {1, 0, 2, {3, 2}};
    EXPECT_TRUE(canBeSwept(1, 1));
    EXPECT_FALSE(canBeSwept(1, 2));
    EXPECT_FALSE(canBeSwept(1, 3));
    user().level = 19;
    EXPECT_FALSE(canBeSwept(1, 1));
}

TEST_F(Campaign, FiveGatesAreShownButSixAreCounted)
{
    tables.add<CopyConfig>({.CopyID = 60, .CopyType = kEliteCopy, .gates = {1, 2, 3, 4, 5, 6}});
    gameData().CreateCopyInfo(60).gatesCleared = 5;
    // The sixth gate is next by count, but the answer stops at 5, the last gate that is shown.
    EXPECT_EQ(gateToPlayNext(*copyRow(60)), 5);
    EXPECT_EQ(GetGateIndex(60, 6), 6);
    // No attempts have been recorded for this copy yet, so there is nothing to reset.
    EXPECT_EQ(GetResetCopyCostIngot(60), 0);

    // Refers to the stored record, so the change to the last gate further down is seen by the next
    // calls.
    PerGate& attempts = gameData().CreateCreamCopyInfo(60).attempts;
    attempts = {3, 3, 3, 3, 3, 2};
    // Only used-up gates are paid for: five at three attempts cost 5 * 30, and the sixth with two
    // costs nothing. At three it adds 30 and the copy is exhausted.
    EXPECT_EQ(GetResetCopyCostIngot(60), 150);
    EXPECT_FALSE(isCopyExhausted(*copyRow(60)));
    attempts.back() = 3;
    EXPECT_EQ(GetResetCopyCostIngot(60), 180);
    EXPECT_TRUE(isCopyExhausted(*copyRow(60)));
}

TEST_F(Campaign, AGateShowsItsDropsOrElseItsSureRewards)
{
    using enum FBAwardType;
    GateConfigData gate;
    EXPECT_THAT(awardsOf(gate), IsEmpty());
    gate.copper = 50;
    gate.prestige = 7;
    gate.extraDrop = 9;
    EXPECT_THAT(awardsOf(gate), ElementsAre(GateAward{Copper, 50}, GateAward{Prestige, 7}, GateAward{Item, 9}));
    // Once there are drops, copper and prestige are no longer listed. The empty slot 0 is skipped,
    // and the extra drop still comes last.
    gate.drops = {1, 0, 3, 4};
    EXPECT_THAT(awardsOf(gate), ElementsAre(GateAward{Item, 1}, GateAward{Item, 3}, GateAward{Item, 9}));
}

TEST_F(Campaign, SweepsAreLimitedByStaminaAndByTodaysAttempts)
{
    clear({1, kElite + 1});
    user().stamina = 54;
    // 54 stamina at 5 a run is enough for 10 runs. The elite gate costs the same but is held to
    // its three attempts a day.
    EXPECT_EQ(GetMaxRaidNum(1, 1), 10);
    EXPECT_EQ(GetMaxRaidNum(kElite + 1, 2), 3);
    // Gate 1 has used its three attempts and gate 2 one of them, which leaves 0 and 2.
    gameData().CreateCreamCopyInfo(kElite + 1).attempts = {3, 1};
    EXPECT_EQ(GetMaxRaidNum(kElite + 1, 1), 0);
    EXPECT_EQ(GetMaxRaidNum(kElite + 1, 2), 2);
    // Now stamina is the tighter limit: 9 / 5 gives one run although two attempts are left.
    user().stamina = 9;
    EXPECT_EQ(GetMaxRaidNum(kElite + 1, 2), 1);

    // With a cost of 0 there is no number of runs to work out, so the answer is 0 and the case is
    // logged.
    EXPECT_EQ(GetMaxRaidNum(1, 3), 0) << "a gate that costs nothing";
    EXPECT_THAT(log.failedChecks(), ElementsAre("StartRaid failed"));
}

TEST_F(Campaign, AWinNeverLowersProgressAndCountsAnEliteAttempt)
{
    const int copy = kElite + 1;
    // Starts with two gates cleared, with 3 stars on the first and 1 on the second.
    gameData().CreateCopyInfo(copy) = {copy, 0, 2, {3, 1}};
    applyGateWin({.copyId = copy, .gateNumber = 1, .stars = 2});
    applyGateWin({.copyId = copy, .gateNumber = 2, .stars = 2});
    applyGateWin({.copyId = copy, .gateNumber = 1, .stars = 1});
    // A copy has room for six gates, so 0 and 7 fall just outside. They must change neither stars
    // nor attempts, nor take over the copy state they carry; each one logs a failed check.
    for (const int outOfRange : {0, 7})
        applyGateWin({.copyId = copy, .gateNumber = outOfRange, .stars = 3, .copyState = 1});

    const CopyInfo& progress = *gameData().GetCopyInfo(copy);
    EXPECT_EQ(progress.gatesCleared, 2);
    // Gate 1 keeps its 3 stars after wins with 2 and 1, while gate 2 rises from 1 to 2.
    EXPECT_EQ(progress.stars, (PerGate{3, 2}));
    EXPECT_FALSE(progress.isCleared());
    // Each valid win counts as an attempt even when it improves nothing: two at gate 1 and one at
    // gate 2.
    EXPECT_EQ(gameData().GetCreamCopyInfo(copy)->attempts, (PerGate{2, 1}));
    EXPECT_EQ(log.failedChecks().size(), 2);
}

} // namespace
} // namespace wuxia::test
