/*
 * Checks the tower messages against their expected bytes with a table of named checks. Each row
 * binds a record to its hex text through pinned, and one test runs the rows and reports a mismatch
 * under the row's name. The constants above the table are used while it is being built, so they
 * must stay ahead of it. A last test settles that the fight report and its verdict are not sent in
 * parts.
 */
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"
#include "protocol/messages/Tower.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

template <class T>
Check pinned(const T& record, std::string_view bytes)
{
    // The record is copied into the check, but bytes stays a view, so its text must outlive the
    // table. Literals and kFloorReply do; a string joined inside a row would be gone before the
    // check ran.
    return [=] { return test::isOnWire(record, bytes); };
}

/// A fight that nobody has touched and that guards nothing.
constexpr std::string_view kBareFight = "00 00000000 00000000 | 00000000 00000000 00000000 00000000 00000000 00000000"
                                        "00000000 00000000 00000000";

// Four fights follow the floor number without a count: the first with its goods 02, 200 (c8) and 2
// and then nine numbers, the other three untouched.
const std::string kFloorReply = "e803 03 | 02 c8000000 02000000 | 64000000 00000000 00000000 00000000 00000000 "
                                "00000000 00000000 00000000 07000000" +
                                ("|" + std::string(kBareFight)) + ("|" + std::string(kBareFight)) +
                                ("|" + std::string(kBareFight));

// Goes out as the rating, four lists behind a one-byte count each, then the reward and the coins
// without a count. A lost fight therefore still sends nine zero bytes for the reward and eight for
// the coins.
const TowerGains kGains{.rating = 3,
                        .heroes = {{7, 12, 340, true}},
                        .values = {{13, 20}},
                        .items = {{12, 200, 3, 5}},
                        .hearts = {{50, 1001, 6}},
                        .reward = {GoodsKind::Value, 13, 20},
                        .dragonCoins = 20};

// A refused reply is its code alone: 1001 is 0x03e9, hence e903. The verdicts and the sweep reply
// have four zero bytes before the 64-bit number, as between 38 (2600) and 5000 (8813), that no
// value in the row supplies.
const std::pair<std::string_view, Check> kBodies[] = {
    {"floor info", pinned(TowerFloorInfo{3}, "03")},
    {"floor info reply",
     pinned(TowerFloorInfoReply{kSuccess, 3, {{{{GoodsKind::Item, 200, 2}, {100, 0, 0, 0, 0, 0, 0, 0, 7}}}}},
            kFloorReply)},
    {"floor info refused", pinned(TowerFloorInfoReply{1001}, "e903")},

    {"attack reply", pinned(AttackTowerReply{kSuccess, 3, 9, 40, {100, 0, 0, 0, 0, 0, 0, 0, 7}},
                            "e803 03 09000000 2800 | 64000000 00000000 00000000 00000000 00000000 00000000 00000000"
                            "00000000 07000000")},
    {"attack refused", pinned(AttackTowerReply{1001}, "e903")},
    {"attack", pinned(AttackTower{3, 9, 256}, "03 09000000 00010000")},
    // The client's verdict on its own fight, never framed in parts: the heroes after a win, the enemies after a loss.
    {"won fight report", pinned(TowerFightResult{3, 9, 256, true, {4, 1, {{7, true, 300, 120}}}},
                                "03 09000000 00010000 01 | 04 01 01 | 07000000 01 2c01 7800")},
    {"lost fight report", pinned(TowerFightResult{3, 9, 256, false, {}, {100, 0, 0, 0, 0, 0, 0, 0, 7}},
                                 "03 09000000 00010000 00 | 64000000 00000000 00000000 00000000 00000000 00000000 "
                                 "00000000 00000000 07000000")},

    {"won fight", pinned(TowerFightVerdict{kSuccess, 3, 9, true, 38, 5000, kGains},
                         "e803 03 09000000 01 2600 00000000 8813000000000000 | 03 | 01 07000000 0c000000 54010000 01"
                         "| 01 0d 1400000000000000 | 01 0c000000 c8000000 0300 0500 | 01 32000000 e9030000 06000000"
                         "| 01 0d000000 14000000 | 1400000000000000")},
    {"lost fight", pinned(TowerFightVerdict{kSuccess, 3, 9, false, 37, 5000},
                          "e803 03 09000000 00 2500 00000000 8813000000000000 | 00 | 00 00 00 00 | 00 00000000 00000000"
                          "| 0000000000000000")},

    {"buy vigour", pinned(BuyVigour{}, "")},
    {"buy vigour reply", pinned(BuyVigourReply{kSuccess, 60, 480}, "e803 3c00 e001000000000000")},
    {"new day", pinned(TowerRenewed{}, "")},

    {"reset", pinned(ResetTower{}, "")},
    {"reset reply", pinned(ResetTowerReply{kSuccess, 2}, "e803 02000000")},
    {"reset refused", pinned(ResetTowerReply{1001}, "e903")},

    {"sweep", pinned(SweepTower{3, 9}, "03 09000000")},
    {"sweep reply",
     pinned(SweepTowerReply{kSuccess, 3, 9, 36, 5200, {.rating = 2, .reward = {GoodsKind::Item, 200, 1}}},
            "e803 03 09000000 2400 00000000 5014000000000000 | 02 | 00 00 00 00 | 02 c8000000 01000000"
            "| 0000000000000000")},
};

TEST(TowerMessages, EveryBodyHasItsLayout)
{
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

TEST(TowerMessages, OnlyTheBossAttacksAnswerIsFramedInParts)
{
    // BareClient reads by the same trait: a kind sent in parts is joined from several packets
    // before decoding, while for these two one packet is one whole message.
    EXPECT_FALSE(SentInParts<TowerFightResult>);
    EXPECT_FALSE(SentInParts<TowerFightVerdict>);
}

} // namespace
} // namespace wuxia::msg
