/*
 * Compares the inn's messages with spelt-out bytes, one table row for each form of a message. A
 * row defers its check until the loop at the end runs it, and a row that fails is reported by its
 * name.
 */
#include "protocol/messages/Inn.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::test {
namespace {

using namespace msg;

struct Layout {
    std::string_view name;
    // The type-erased call lets rows of different message types share one array.
    std::function<testing::AssertionResult()> holds;
};

template <class T>
Layout layout(std::string_view name, T record, std::string_view bytes)
{
    // The lambda holds its own copy of the record but only a view of the bytes, so these must be
    // literals or otherwise outlive the table.
    return {name, [=] { return isOnWire(record, bytes); }};
}

TEST(InnMessages, EveryMessageHasItsLayout)
{
    // Numbers go low byte first: hero 110001 is 0x1adb1 and is sent as b1ad0100. A successful
    // reply sends its result 1000 as e803 and then its fields, while a refusal such as 1001 ends
    // after e903. A list with nothing in it still sends its zero count.
    const Layout layouts[] = {
        layout("reset", InnReset{5, 0x0102030405}, "05000000 0504030201000000"),
        layout("draw", InnDraw{InnPlace::Special, 10}, "02 0a"),
        layout("draw reply",
               InnDrawReply{.place = InnPlace::Normal,
                            .results = {{InnResultKind::Goods, 100, 3}, {InnResultKind::Hero, 110001, 1}},
                            .items = {{7, 100, 9, 4}},
                            .hearts = {{8, 300, 5}},
                            .heroIds = {110001},
                            .coins = 10000,
                            .nextFreeTime = 0x0102030405,
                            .placeState = 4},
               "e803 01 | 02 01 64000000 03 | 02 b1ad0100 01"
               "| 01 07000000 64000000 0900 0400 | 01 08000000 2c010000 05000000 | 01 b1ad0100"
               "| 1027000000000000 0504030201000000 04"),
        layout("draw of nothing", InnDrawReply{.place = InnPlace::Special, .coins = 1, .placeState = 1},
               "e803 02 00 00 00 00 0100000000000000 0000000000000000 01"),
        layout("refused draw", InnDrawReply{1001}, "e903"),
        layout("improve", ImproveHero{110001}, "b1ad0100"),
        layout("improve reply", ImproveHeroReply{kSuccess, 110001, 3, {{7, 100, 0, -1}}},
               "e803 b1ad0100 03 01 07000000 64000000 0000 ffff"),
        layout("refused improvement", ImproveHeroReply{1001}, "e903"),
    };
    for (const Layout& entry : layouts)
        EXPECT_TRUE(entry.holds()) << entry.name;
}

} // namespace
} // namespace wuxia::test
