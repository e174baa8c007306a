/*
 * Holds a table of hero messages, from equipment and skills to passing on experience and feeding
 * aptitude, each with the bytes of its body. Rows come in two sorts: complete bodies, and requests
 * that end before an optional last field. Both become deferred checks that the test runs at the
 * end. Two small sample records, an item and a returned heart, are shared by the replies that give
 * things back.
 */
#include "protocol/messages/Heroes.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

template <class T>
Check pinned(const T& record, std::string_view bytes)
{
    // Copies the record for the later call but keeps only a view of the bytes, which must
    // therefore be literals or live as long as the table.
    return [=] { return test::isOnWire(record, bytes); };
}

/// A request whose last field some senders leave out: written without it, and read back as it was written.
template <class T>
Check cutShort(const T& record, std::string_view bytes)
{
    return [=]() -> testing::AssertionResult {
        const Body expected = test::hex(bytes);
        // The record leaves its last field unset, and encoding must then stop before it rather
        // than write a default.
        if (encode(record) != expected)
            return testing::AssertionFailure() << "written " << test::toHex(encode(record));
        // Reading must keep the field unset as well. If decoding 07000000 filled in a skill kind,
        // encoding the result would append a byte and the two would differ.
        if (encode(decode<T>(expected)) != expected)
            return testing::AssertionFailure() << "read as " << test::toHex(encode(decode<T>(expected)));
        return testing::AssertionSuccess();
    };
}

// Written as 0c000000 c8000000 0300 0500: two four-byte numbers, then two of two bytes.
const ItemGoods kSword{12, 200, 3, 5};
// Takes twelve bytes, 32000000 00000000 06000000, with four zero bytes between the 50 and the 6.
const HeartReturned kHeart{50, 6};

// Some bytes have no counterpart in the row's record: a set equipment request ends in ffff and a
// learn skill reply in 00. Equipment fills four slots, so {11} is padded with zeros. A set
// equipment reply names the other hero and that hero's four slots, or ends with a zero id when the
// item came from the bag. List counts differ within one body: in the pass experience reply, items
// have a four-byte count and hearts one byte, and the pair 2 and 41 has none, while the feed
// aptitude reply puts a one-byte count before that same pair.
const std::pair<std::string_view, Check> kBodies[] = {
    {"invite back", pinned(InviteBackHero{7}, "07000000")},
    {"invite back reply", pinned(InviteBackHeroReply{kSuccess, 7}, "e803 07000000")},

    {"set equipment", pinned(SetEquipment{7, {11, 0, 13, 0}}, "07000000 | 0b000000 00000000 0d000000 00000000 | ffff")},
    {"set equipment reply, taken from another hero",
     pinned(SetEquipmentReply{kSuccess, 7, {11, 0, 13, 0}, {kSword}, 9, {0, 12, 0, 0}},
            "e803 07000000 | 0b000000 00000000 0d000000 00000000 | 01 0c000000 c8000000 0300 0500"
            "| 09000000 | 00000000 0c000000 00000000 00000000")},
    {"set equipment reply, from the bag",
     pinned(SetEquipmentReply{kSuccess, 7, {11}}, "e803 07000000 0b000000 00000000 00000000 00000000 00 00000000")},
    {"set equipment, bag full", pinned(SetEquipmentReply{kBagFull}, "de05")},

    {"upgrade skill", pinned(UpgradeSkill{7, SkillKind::Passive}, "07000000 02")},
    {"upgrade skill, kind left out", cutShort(UpgradeSkill{7}, "07000000")},
    {"upgrade skill reply", pinned(UpgradeSkillReply{kSuccess, 7, SkillKind::Active, 4, 500, {kSword}},
                                   "e803 07000000 01 04000000 f401000000000000 | 01 0c000000 c8000000 0300 0500")},

    {"dismiss", pinned(DismissHero{7}, "07000000")},
    {"dismiss reply",
     pinned(DismissHeroReply{kSuccess, 7, {2, 40}, 500}, "e803 07000000 0200 28000000 f401000000000000")},

    {"learn skill", pinned(LearnSkill{7, SkillKind::Active}, "07000000 01")},
    {"learn skill, kind left out", cutShort(LearnSkill{7}, "07000000")},
    {"learn skill reply", pinned(LearnSkillReply{kSuccess, 7, SkillKind::Passive, 71, 500},
                                 "e803 07000000 02 47000000 f401000000000000 00")},

    {"buy a hero place", pinned(BuyHeroPlace{}, "")},
    {"buy a hero place reply", pinned(BuyHeroPlaceReply{kSuccess, 11, 300}, "e803 0b000000 2c01000000000000")},

    {"rank up", pinned(RankUpHero{7, 3}, "07000000 0300")},
    {"rank up reply", pinned(RankUpHeroReply{kSuccess, 7, 3, 20, 10}, "e803 07000000 0300 14000000 0a000000")},
    {"rank up refused", pinned(RankUpHeroReply{1001}, "e903")},

    {"hero levels", pinned(HeroLevels{kSuccess, {{7, 12, 340}}}, "e803 0100 07000000 0c000000 54010000")},

    {"pass experience", pinned(PassExperience{7, 8, 42}, "07000000 08000000 2a000000")},
    {"pass experience, no cauldron named", cutShort(PassExperience{7, 8}, "07000000 08000000")},
    {"pass experience reply",
     pinned(PassExperienceReply{kSuccess,
                                {7, 1, 0, 0, 1, 0, 70, 1, 0, 0},
                                {8, 30, 1200, 2, 3, 150, 80, 5, 81, 2},
                                {{11, 200, 3, 4}},
                                {kHeart},
                                {2, 41}},
            "e803 | 07000000 0100 00000000 0000 01000000 00000000 46000000 01000000 00000000 00000000"
            "| 08000000 1e00 b0040000 0200 03000000 96000000 50000000 05000000 51000000 02000000"
            "| 01000000 0b000000 c8000000 0300 0400 | 01 32000000 00000000 06000000 | 0200 29000000")},

    {"rejoin", pinned(RejoinHero{7}, "07000000")},
    {"rejoin reply", pinned(RejoinHeroReply{kSuccess, 7, 300}, "e803 07000000 2c01000000000000")},

    {"feed aptitude",
     pinned(FeedAptitude{7, {8, 9}, {{42, 3}}}, "07000000 | 02000000 08000000 09000000 | 01000000 2a000000 03000000")},
    {"feed aptitude reply",
     pinned(FeedAptitudeReply{kSuccess, 7, 4, 900, {8}, {{11, 200, 3, 4}}, {kHeart}, {{2, 41}}},
            "e803 07000000 04000000 84030000 | 01000000 08000000 | 01000000 0b000000 c8000000 0300 0400"
            "| 01 32000000 00000000 06000000 | 01 0200 29000000")},
    {"aptitude level up",
     pinned(AptitudeLevelUp{kSuccess, 7, 5, kSword}, "e803 07000000 05000000 0c000000 c8000000 0300 0500")},
};

TEST(HeroMessages, EveryBodyHasItsLayout)
{
    // Rows are independent, so a failure prints its name and the rest still run.
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

} // namespace
} // namespace wuxia::msg
