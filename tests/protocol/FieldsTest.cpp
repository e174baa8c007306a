/*
 * Tests the layers the messages are built on: MessageIn and MessageOut for single values, and the
 * field helpers that let one fields() function both read and write a record. The small records
 * declared here cover widths, lists, facts passed to nested records and tails that depend on a
 * result. Damaged or short input must give defined values and short lists instead of a read past
 * the end.
 */
#include "protocol/Fields.h"

#include "tests/support/Wire.h"

#include <gmock/gmock.h>

#include <set>

namespace wuxia::msg {
namespace {

using test::hex;
using test::isOnWire;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(MessageIn, ANumberPastTheEndIsAllOnesAndStillAdvances)
{
    // The second 16-bit read finds one byte where it needs two and gives -1. It also uses that
    // byte up: the next read yields 255 and not 0x56. The float is the number -1, not the bit
    // pattern of all ones.
    const Body body = hex("3412 56");
    utilNet::MessageIn in(body);
    EXPECT_EQ(in.readInt16(), 0x1234);
    EXPECT_EQ(in.readInt16(), -1);
    EXPECT_EQ(in.readUint8(), 255);
    EXPECT_EQ(in.readUint64(), ~0ull);
    EXPECT_EQ(in.readFloat32(), -1.f);
}

TEST(MessageIn, AStringEndsAtItsFirstZeroButTakesItsWholeField)
{
    // The first string's field is three bytes long, so the 'b' behind the zero is skipped with it.
    // The fixed-width read takes four bytes without a length or a closing zero.
    const Body body = hex("0300 'a' 00 'b' | 'abcd' | 0000 | 07");
    utilNet::MessageIn in(body);
    EXPECT_EQ(in.readString(), "a");
    EXPECT_EQ(in.readString(4), "abcd");
    EXPECT_EQ(in.readString(), "");
    EXPECT_EQ(in.readInt8(), 7);
}

TEST(MessageIn, AStringThatDoesNotFitSpoilsTheRest)
{
    // A length of 9 with two bytes left and a length of -2 are treated alike: an empty string,
    // after which even the bytes that are there no longer count.
    for (const Body& body : {hex("0900 'ab'"), hex("feff 'ab'")}) {
        utilNet::MessageIn in(body);
        EXPECT_EQ(in.readString(), "");
        EXPECT_EQ(in.readInt8(), -1);
    }
}

TEST(MessageOut, WritesLittleEndianAndFitsStringsToTheirWidth)
{
    utilNet::MessageOut out;
    out.writeInt16(-2);
    out.writeUint32(0x01020304);
    out.writeFloat32(1);
    out.writeDouble64(-2);
    out.writeString("abcdef", 4);
    out.writeString("ab", 4);
    out.writeString("ab");
    // At width 4 "abcdef" is cut and "ab" is padded with zeros; without a width the length goes in
    // front.
    EXPECT_EQ(std::move(out).take(), hex("feff 04030201 0000803f 00000000000000c0 'abcd' 'ab' 0000 0200 'ab'"));
}

enum class Colour : std::int16_t { Red = 3 };

struct Plain {
    Colour colour{};
    bool flag = false;
    int narrow = 0;
    std::array<int, 2> pair{};
    std::string name;
    std::string tag;

    // The order of the calls is the order on the wire, for reading as well as writing. The unused
    // value takes two zero bytes between the pair and the name.
    void fields(auto& io)
    {
        io(colour, flag, as<std::int8_t>(narrow), as<std::int16_t>(pair), unused<std::int16_t>(), name);
        io(fixedWidth(tag, 3));
    }
};

TEST(Fields, EachKindOfValueHasItsWidth)
{
    constexpr auto kBytes = "0300 01 fe 0100 0200 0000 0200 'hi' 'x' 0000";
    EXPECT_TRUE(isOnWire(Plain{Colour::Red, true, -2, {1, 2}, "hi", "x"}, kBytes));
    // Read back as a signed byte, fe is -2 and not 254.
    EXPECT_EQ(decode<Plain>(hex(kBytes)).narrow, -2);
    // A byte other than 1 also counts as true.
    EXPECT_TRUE(decode<Plain>(hex("0000 02")).flag);
}

struct Lists {
    std::set<int> ids;
    std::vector<bool> flags;
    std::vector<std::int16_t> rest;

    // The list that runs to the end has to come last, as it takes all that is left.
    void fields(auto& io) { io(counted<std::int32_t, std::int16_t>(ids), exactly(2, flags), untilEnd(rest)); }
};

TEST(Fields, ListsAreCountedOrFilledUpOrRunToTheEnd)
{
    // One flag is given where two are expected, so the second is filled up with 00.
    EXPECT_TRUE(isOnWire(Lists{{5, 6}, {true}, {7, 8}}, "02000000 0500 0600 | 01 00 | 0700 0800"));
}

TEST(Fields, AHostileCountGivesOnlyTheWholeElementsThatAreThere)
{
    // The count claims 0x7fffffff elements, but the bytes hold two and a half; the odd 07 is not
    // made into an element. A count of -1 gives none.
    EXPECT_THAT(decode<Lists>(hex("ffffff7f 0500 0600 07")).ids, ElementsAre(5, 6));
    EXPECT_THAT(decode<Lists>(hex("ffffffff 0500")).ids, IsEmpty());
    EXPECT_THAT(decode<Lists>({}).flags, IsEmpty());
}

struct GradedFrom {
    int id = 0;
};

struct Entry {
    std::int8_t id = 0;
    std::int8_t grade = 0;

    // The id has to go first, because when reading it decides whether a grade follows.
    void fields(auto& io, const GradedFrom& graded)
    {
        io(id);
        if (id >= graded.id)
            io(grade);
    }
};

struct Reply {
    std::int16_t result = kSuccess;
    std::vector<Entry> entries;

    void fields(auto& io)
    {
        io(result);
        if (result == kSuccess)
            io(counted<std::int8_t>(entries));
    }
};

TEST(Fields, AFactReachesNestedRecordsAndARefusalHasNoTail)
{
    // Reply's own fields() takes no fact, yet the entries receive it. Entry 1 is below 5 and goes
    // without its grade, while entry 5 is followed by 09.
    EXPECT_TRUE(isOnWire(Reply{.entries = {{1, 9}, {5, 9}}}, "e803 02 01 0509", GradedFrom{5}));
    EXPECT_TRUE(isOnWire(Reply{1001, {{1, 9}}}, "e903", GradedFrom{5}));
}

TEST(Fields, AListIsCutToWhatItsCountCanSay)
{
    const Body body = encode(Reply{.entries = std::vector<Entry>(200)}, GradedFrom{5});
    // A signed one-byte count reaches 127, so 73 of the 200 entries are left out. Each has id 0,
    // below 5, and takes one byte: two for the result, one for the count and 127 entries make 130.
    EXPECT_EQ(body.size(), 3u + 127);
    EXPECT_EQ(body[2], 127);
}

} // namespace
} // namespace wuxia::msg
