/*
 * Pins the byte layout of the arena messages. Each row of kBodies joins a record with the bytes it
 * must have on the wire, wrapped in a check that runs later. Two further tests decode hand-written
 * bytes to cover what a table of matching pairs cannot show: a side count that is too large, and
 * flag bytes other than 0 and 1. The sample records and their spelled-out bytes are shared between
 * rows, so a change to one of them must be made in both forms.
 */
#include "protocol/messages/Arena.h"
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

// Turns a record and its expected bytes into a check to be run later. Any facts are passed on to
// test::isOnWire after them, for records that cannot be handled from the bytes alone; the attack
// replies pass kNoQualities this way.
template <class T, class... Fact>
Check pinned(const T& record, std::string bytes, const Fact&... fact)
{
    // Captures by value, which copies the record, the bytes and the facts. The rows are built from
    // temporaries that are gone by the time the test runs.
    return [=] { return test::isOnWire(record, bytes, fact...); };
}

// Answers a definite false for every hero, which is different from an empty optional.
const HeroHasQuality kNoQualities = [](int) { return std::optional<bool>{false}; };

const ArenaPlayer kRival{1001, true, 2, 30, 5, 12000, "ab"};
// Numbers are little-endian: 1001 is 0x3e9 and becomes e9030000, and 12000 is 0x2ee0 and becomes
// e02e0000. A text has its length in two bytes before it, so "ab" is 0200 and then the letters.
constexpr std::string_view kRivalBytes = "e9030000 01 02000000 1e000000 05000000 e02e0000 0200'ab'";

const ArenaReport kReport{7, true, 1700000000, true, {{{1001, "ab", 6, 5, 30}, {1002, "cd", 5, 6, 28}}}};
// The id and the time take eight bytes each: 1700000000 is 0x6553f100, written 00f1536500000000.
// The two sides follow with no count before them.
constexpr std::string_view kReportBytes = "0700000000000000 01 00f1536500000000 01"
                                          "| e9030000 0200'ab' 06000000 05000000 1e000000"
                                          "| ea030000 0200'cd' 05000000 06000000 1c000000";

/// A side with nobody in its formation.
constexpr std::string_view kEmptyFightData =
    "0000 | 00000000 00000000 00000000 00000000 00000000"
    "| 00000000 00000000 00000000 00000000 00000000 | 00000000 0000 0000 00 00";

// Puts a space after every part, the last one included. Spaces and bars only group the bytes for
// the reader.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text.append(part).append(" ");
    return text;
}

// Result codes take two bytes, so kSuccess appears as e803, which is 1000. What follows a failure
// depends on the message: a refused ArenaInfo and a missing report end after the code, while a
// differing clock still sends the time and a disputed fight sends the whole verdict. Widths differ
// too: the attack reply has its time in four bytes on success but in eight when the clocks differ,
// and the list count is one byte in ArenaInfo but two in ArenaTopPlayers.
const std::pair<std::string_view, Check> kBodies[] = {
    {"open the arena", pinned(GetArenaInfo{}, "")},
    {"arena info", pinned(ArenaInfo{kSuccess, 3, 1, true, 5, 2, 9, 1700000000, true, {kReport}, {kRival}},
                          joined({"e803 03 01 01 05000000 02000000 09000000 00f1536500000000 01 | 01", kReportBytes,
                                  "| 01", kRivalBytes}))},
    {"arena info, nothing listed",
     pinned(ArenaInfo{}, "e803 00 00 00 00000000 00000000 00000000 0000000000000000 00 00 00")},
    {"arena info refused", pinned(ArenaInfo{1001}, "e903")},

    {"a rank reward came", pinned(ArenaRankReward{}, "")},
    {"the arena opened", pinned(ArenaOpened{}, "")},
    {"buy attempts", pinned(BuyArenaAttempts{}, "")},
    {"buy attempts reply", pinned(BuyArenaAttemptsReply{kSuccess, 4, 2, 300}, "e803 04 02 2c01000000000000")},
    // The cool-down dialog sends its price, as it does for every cool-down it clears.
    {"clear the cool-down", pinned(ClearArenaCoolDown{10}, "0a000000")},
    {"clear the cool-down reply", pinned(ClearArenaCoolDownReply{kSuccess, 290}, "e803 00000000 2201000000000000")},

    {"fetch a report", pinned(GetArenaFightDetail{7}, "0700000000000000")},
    {"report", pinned(ArenaFightDetail{kSuccess, 7, {0xaa, 0xbb}}, "e803 0700000000000000 aa bb")},
    {"report gone", pinned(ArenaFightDetail{kNoSuchFight}, "fc05")},

    {"attack an opponent", pinned(AttackArena{false, 1002}, "00 ea030000")},
    {"attack whoever the server picks", pinned(AttackArena{true, 0}, "01 00000000")},
    {"attack reply",
     pinned(AttackArenaReply{kSuccess, 1700000000, 2, {{30, 2, 1, "ab", 1001, {}}, {28, 0, 0, "cd", 1002, {}}}},
            joined({"e803 00f15365 02 | 1e000000 02000000 01 0200'ab' e9030000", kEmptyFightData,
                    "| 1c000000 00000000 00 0200'cd' ea030000", kEmptyFightData}),
            kNoQualities)},
    {"attack on another clock",
     pinned(AttackArenaReply{kArenaClockDiffers, 1700000000}, "fa05 00f1536500000000", kNoQualities)},
    {"the result of a fight against nobody",
     pinned(ArenaFightResult{.won = true, .fight = {.outcome = {0, 1002}}}, "01 00 ea030000 00")},
    {"verdict", pinned(ArenaVerdict{kSuccess, true, 4, 120, 5000, true}, "e803 01 04 78000000 8813000000000000 01")},
    {"verdict on a disputed fight",
     pinned(ArenaVerdict{kFightDisputed, false, 4, 0, 5000}, "e903 00 04 00000000 8813000000000000 00")},

    {"top players", pinned(GetArenaTopPlayers{}, "")},
    {"top players reply", pinned(ArenaTopPlayers{kSuccess, {kRival}}, joined({"e803 0100", kRivalBytes}))},

    {"a player's heroes", pinned(GetArenaPlayerHeroes{1002}, "ea030000")},
    {"a player's heroes reply",
     pinned(ArenaPlayerHeroes{kSuccess, 1002, {{.heroId = 140009, .quality = 3, .level = 20, .metaId = 2}}},
            "e803 ea030000 01 | e9220200 03 14000000 00000000 02 00000000 00000000"
            "| 00000000 00000000 00000000 00000000 00000000 00000000 00000000"
            "| 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000"
            "  00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000"
            "| 00000000 0000 00000000 0000 00000000 0000 00000000 0000")},
    {"a player without heroes", pinned(ArenaPlayerHeroes{kSuccess, 1002}, "e803 ea030000 00")},

    {"score rewards", pinned(GetArenaScoreRewards{}, "")},
    {"score rewards reply",
     pinned(ArenaScoreRewards{kSuccess, 6, {{2, 2}, {4, 3}}}, "e803 06000000 0200 | 02000000 02 | 04000000 03")},
    {"claim a score reward", pinned(ClaimArenaScoreReward{4}, "04000000")},
    {"claim a score reward reply", pinned(ClaimArenaScoreRewardReply{kSuccess, {{3, 5000}}, {{12, 200, 3, 5}}},
                                          "e803 01 03 8813000000000000 | 01 0c000000 c8000000 0300 0500")},
};

// Records and rankings come in parts however short they are, and so does the fight result.
static_assert(ArenaFightDetail::kInParts && ArenaTopPlayers::kInParts && ArenaFightResult::kInParts);

TEST(ArenaMessages, EveryBodyHasItsLayout)
{
    // EXPECT_TRUE lets the loop go on after a mismatch, so one run reports every wrong row, each
    // by its name.
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

TEST(ArenaMessages, AnAttackReplyReadsNoMoreThanTwoSides)
{
    // The count says three sides, but only two follow, and then a single stray ff where a third
    // would begin.
    const std::string spelling = joined({"e803 00f15365 03 | 1e000000 02000000 01 0200'ab' e9030000", kEmptyFightData,
                                         "| 1c000000 00000000 00 0200'cd' ea030000", kEmptyFightData, "| ff"});
    const auto reply = decode<AttackArenaReply>(test::hex(spelling), kNoQualities);
    // The count is kept as it was sent, although only two sides are stored.
    EXPECT_EQ(reply.sideCount, 3);
    // An ASSERT, because the next line indexes the second side and must not run if it is absent.
    ASSERT_EQ(reply.sides.size(), 2u);
    EXPECT_EQ(reply.sides[1].userId, 1002);
}

TEST(ArenaMessages, TheirFlagsAreSetByTheValueOneOnly)
{
    // One value that sets a flag and two that must not. As an unsigned byte -1 is 0xff, so toHex
    // spells it ff.
    for (const std::int8_t byte : {1, 2, -1}) {
        const std::string flag = test::toHex(Body{static_cast<std::uint8_t>(byte)});
        const auto verdict = decode<ArenaVerdict>(test::hex("e803" + flag + "04 78000000 8813000000000000 01"));
        // The same byte goes into both flags of the report, on either side of the time. The bytes
        // stop before the two sides, so only fields ahead of that point are compared.
        const auto report = decode<ArenaReport>(test::hex("0700000000000000" + flag + "00f1536500000000" + flag));
        // Ends right after the flag being tested; the other flag of this message needs the longer
        // body below.
        const auto info = decode<ArenaInfo>(test::hex("e803 05 01" + flag));
        // Here the earlier flag is fixed at 01 and the tested byte comes after the time. The two
        // zero bytes at the end are the empty lists of reports and opponents.
        const auto rewarding =
            decode<ArenaInfo>(test::hex("e803 05 01 01 00000000 00000000 00000000 0000000000000000" + flag + "00 00"));
        // The verdict's second flag is its last byte, so it gets a body of its own with the first
        // flag fixed at 01.
        const auto judged = decode<ArenaVerdict>(test::hex("e803 01 04 78000000 8813000000000000" + flag));
        const bool set = byte == 1;
        // The byte is widened to int for the failure message, since a stream would print an int8_t
        // as a character.
        EXPECT_EQ(verdict.won, set) << int{byte};
        EXPECT_EQ(std::pair(report.flag, report.attackerWon), std::pair(set, set)) << int{byte};
        EXPECT_EQ(info.flag, set) << int{byte};
        EXPECT_EQ(std::pair(rewarding.scoreRewardWaiting, judged.scoreRewardWaiting), std::pair(set, set)) << int{byte};
    }
}

} // namespace
} // namespace wuxia::msg
