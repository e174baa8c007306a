/*
 * Checks heart messages in the direction the client uses them. Requests are encoded and compared
 * with the literal bytes; replies are read from the literal bytes and then compared with an
 * expected record. Both helpers return a named check, the table collects them, and the test runs
 * them in order. A reply passes only if reading consumes the body exactly and the result encodes
 * to the same bytes as the expected record.
 */
#include "protocol/messages/Hearts.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::test {
namespace {

using namespace msg;

/// One body of the family, written out by hand.
struct Literal {
    // Shown in the trace of a failure; a request and its reply may share one, as "buy" does.
    std::string name;
    std::function<testing::AssertionResult()> matches;
};

/// A request is written as exactly these bytes.
template <class Request>
Literal request(std::string name, const Request& message, std::string_view bytes)
{
    // The message is copied into the closure because the table's temporaries do not outlive its
    // construction. The bytes stay a view of a string literal.
    return {std::move(name), [=] {
                const auto written = encode(message);
                if (written == hex(bytes))
                    return testing::AssertionSuccess();
                // Shows the bytes produced, in hexadecimal, so that they can be held against the
                // literal in the row.
                return testing::AssertionFailure() << "written " << toHex(written);
            }};
}

/// A reply read from these bytes uses them all and holds the expected fields. Fields are compared through what they
/// write, which leaves out the numbers that the client skips: the bytes give those a value of their own.
template <class Reply>
Literal reply(std::string name, const Reply& expected, std::string_view bytes)
{
    return {std::move(name), [=] {
                const Body literal = hex(bytes);
                utilNet::MessageIn in(literal);
                const auto read = msg::read<Reply>(in);
                // Overrun means the body was too short for the fields read, and remaining bytes
                // mean that a field was not read. This comes first because a reader that stops
                // early could still give a record equal to the expected one.
                if (in.overrun() || in.remaining() > 0)
                    return testing::AssertionFailure() << "reading does not end where the body does";
                // Neither side is compared with the literal itself. The pick reply shows why: its
                // body carries 1, 2 and 3 before the 5000, and the expected record names none of
                // them. A difference counts only if encoding writes it.
                if (encode(read) != encode(expected))
                    return testing::AssertionFailure()
                           << "read as " << toHex(encode(read)) << "\nexpected " << toHex(encode(expected));
                return testing::AssertionSuccess();
            }};
}

// Heart 60105 (0xeac9), uids 41 to 44 (0x29 to 0x2c), hero 1002 (0x3ea), 5000 copper (0x1388).
const std::vector<Literal> kBodies{
    request("hunt", FindHeart{3}, "03000000"),
    request("one-key hunt", AutoFindHearts{}, ""),
    request("auspicious call", CallXiangrui{}, ""),
    request("drop on a bag position", DragToBagPos{41, 7}, "29000000 07000000"),
    request("drop on a hero", DragToEquipPos{41, 1002, 3}, "29000000 ea030000 03000000"),
    request("merge all", AutoCombineHearts{}, ""),
    request("buy", BuyHeart{60105}, "c9ea0000"),
    request("lock", LockHeart{41, true}, "29000000 01"),
    request("tidy", CleanUpHearts{}, ""),
    request("merge chosen", CombineHearts{41, {42, 43}}, "29000000 0200 2a000000 2b000000"),

    reply("hunt finds a heart",
          FindHeartReply{kSuccess, 3, 4, true, 5000, 12, {.kind = 60105, .uid = 41, .position = 7}},
          "e803 03 04 01 8813000000000000 0c000000 | c9ea0000 29000000 07000000"),
    reply("hunt finds copper", FindHeartReply{kSuccess, 2, 0, false, 5000, 12, {.kind = kFoundCopper, .copper = 300}},
          "e803 02 00 00 8813000000000000 0c000000 | 65000000 2c010000"),
    reply("hunt finds a fragment", FindHeartReply{kSuccess, 1, 0, false, 5000, 13, {.kind = kFoundFragment}},
          "e803 01 00 00 8813000000000000 0d000000 | 66000000"),
    reply("hunt with a full bag", FindHeartReply{kHuntBagFull}, "1705"),
    reply(
        "one-key hunt",
        AutoFindHeartsReply{
            kSuccess,
            {{.kind = kFoundCopper, .copper = 10}, {.kind = kFoundFragment}, {.kind = 60105, .uid = 41, .position = 7}},
            3,
            0,
            kAutoFindCopperSpent,
            5000,
            13},
        "e803 0300 65000000 0a000000 | 66000000 | c9ea0000 29000000 07000000 | 03 00 02 8813000000000000 0d000000"),
    reply("pick", PickHeartReply{kSuccess, 5000, 12}, "e803 01000000 02000000 03000000 8813000000000000 0c000000"),
    reply("pick all", PickAllHeartsReply{kSuccess, 5000, 12, {{1, 2, 3}}},
          "e803 8813000000000000 0c000000 0100 01000000 02000000 03000000"),
    reply("auspicious call with a token", CallXiangruiReply{kSuccess, 4, 800, 77, 2, 5, 1},
          "e803 04 2003000000000000 4d000000 0200 0500 01000000"),
    reply("auspicious call without a token", CallXiangruiReply{kSuccess, 4, 600, 0, 0, 0, 1},
          "e803 04 5802000000000000 00000000 01000000"),
    reply("sell rubbish", SellRubbishReply{kSuccess, 5000, {41}}, "e803 8813000000000000 0100 29000000"),
    reply("drop on a bag position", DragToBagPosReply{kSuccess, 42, 41, 60105, 3, 250, 7, true},
          "e803 2a000000 29000000 c9ea0000 03000000 fa000000 07000000 01"),
    reply("drop on a fatal code", DragToBagPosReply{1001}, "e903"),
    reply("drop on a worn hero slot", DragToEquipPosReply{kSuccess, 41, 1002, 3, 42, 9},
          "e803 29000000 ea030000 03000000 2a000000 09000000"),
    reply("drop on an empty hero slot", DragToEquipPosReply{kSuccess, 41, 1002, 3, 0},
          "e803 29000000 ea030000 03000000 00000000"),
    reply("merge all", AutoCombineHeartsReply{kSuccess, {41, 4, 120}, {{41, 1}, {43, 2}}},
          "e803 29000000 04000000 78000000 0200 29000000 01000000 2b000000 02000000"),
    reply("merge all into nothing", AutoCombineHeartsReply{kSuccess, {0}, {}}, "e803 00000000 0000"),
    reply("buy", BuyHeartReply{kSuccess, 20, {51, 60105, 1, 0, 8}},
          "e803 14000000 | 33000000 c9ea0000 01000000 00000000 08000000"),
    reply("lock", LockHeartReply{kSuccess, 41, false}, "e803 29000000 00"),
    reply("hearts given", HeartsGiven{{{51, 60105, 2, 30, 8}, {52, 60105, 1, 0, 9}}},
          "02 33000000 c9ea0000 02000000 1e000000 08000000 | 34000000 c9ea0000 01000000 00000000 09000000"),
    reply("tidy", CleanUpHeartsReply{kSuccess, {{41, 1}}}, "e803 0100 29000000 01000000"),
    reply("tidy refused", CleanUpHeartsReply{1001}, "e903"),
    reply("one-key hunt refused", AutoFindHeartsReply{1001}, "e903"),
    reply("auspicious call refused", CallXiangruiReply{1001}, "e903"),
    reply("free calls are back", FreeCallsReset{}, ""),
    reply("merge chosen", CombineHeartsReply{kSuccess, {41, 5, 10}, {42, 43}, {{44, 2}}},
          "e803 29000000 05000000 0a000000 | 0200 2a000000 2b000000 | 0100 2c000000 02000000"),
};

// Several replies vary in length with a value read earlier, and the table has a row for each form.
// A find starts with its kind: copper (0x65) is followed by an amount, a fragment (0x66) by
// nothing, and heart 60105 by uid and position. A call with token 77 goes on with 2 and 5, while
// token 0 skips both. A drop on a hero slot adds a position only when a heart was displaced, so
// uid 42 is followed by 9 and uid 0 by nothing.
TEST(HeartMessages, EveryBodyOfTheFamilyHasItsLayout)
{
    for (const Literal& body : kBodies) {
        // The trace lasts for one pass of the loop, so a failure carries the name of its own row
        // only.
        SCOPED_TRACE(body.name);
        EXPECT_TRUE(body.matches());
    }
}

} // namespace
} // namespace wuxia::test
