/*
 * Pins the bytes of the login exchange, of the records and lists that describe a player, and of
 * the user messages from role creation to money and time. Each check hands a record and its
 * expected bytes to isOnWire and shares no state with the others, so their order does not matter.
 * Rising values such as 1, 2, 3 make a swap of two fields of the same width visible.
 */
#include "protocol/messages/Login.h"
#include "protocol/messages/User.h"
#include "tests/support/Wire.h"

namespace wuxia::msg {
namespace {

using test::isOnWire;

TEST(LoginMessages, TheExchange)
{
    // Each text has its length in front as a 16-bit number, 0200 for the two letters of 'li'. The
    // numbers after it take four bytes each.
    EXPECT_TRUE(
        isOnWire(LoginRequest{"li", "123", 7, 1, 6, 9}, "0200 'li' 0300 '123' 07000000 01000000 06000000 09000000"));
    EXPECT_TRUE(isOnWire(LoginAccepted{.newRole = true, .wordFilterSwitch = 2}, "01 02"));
    EXPECT_TRUE(isOnWire(LoginRefused{kWrongPassword}, "6500"));
    EXPECT_TRUE(isOnWire(DeviceId{"x1"}, "0200 'x1'"));
}

// The order of the members is not the order on the wire here: sex is declared after copyStory but
// sent in the middle of it. An encoder that simply followed the declaration would fail this test.
TEST(LoginMessages, TheCharacterRecordHasTheSexBetweenItsStoryValues)
{
    // From the tenth value on the numbers are written in hexadecimal, so a literal such as 0x14
    // can be found again in the bytes as 14.
    const CharacterInfo character{.userId = 1,
                                  .name = "Li",
                                  .ingots = 2,
                                  .copper = 3,
                                  .stone = 4,
                                  .lumber = 5,
                                  .stamina = 6,
                                  .prestige = 7,
                                  .level = 8,
                                  .vipLevel = 9,
                                  .vipExp = 0x10,
                                  .heroLimit = 0x11,
                                  .gateAttackFlag = 1,
                                  .copyId = 0x12,
                                  .gateNumber = 0x13,
                                  .bookFragments = 0x14,
                                  .spiritStoneFragments = 0x15,
                                  .flowerLockTime = 0x16,
                                  .salaryTime = 0x17,
                                  .buildQueues = 0x18,
                                  .copyStory = {0x19, 0x20},
                                  .sex = 1,
                                  .extraBagCells = 0x21,
                                  .face = 0x22,
                                  .gateStory = {0x23, 0x24, 0x25},
                                  .heroCoins = 0x26,
                                  .dragonCoins = 0x27,
                                  .brotherCoins = 0x28,
                                  .points = 0x29};
    // The stretch 19000000 01 20 is the point of the test: the first story value in four bytes,
    // then the sex, then the second story value in one byte. The gate story has nothing between
    // its values: two of four bytes and one of a single byte.
    EXPECT_TRUE(isOnWire(character,
                         "01000000 0200 'Li' 0200000000000000 0300000000000000 0400000000000000 0500000000000000"
                         "06000000 07000000 08000000 09000000 10000000 11000000 01 12000000 13 14000000 15000000"
                         "1600000000000000 1700000000000000 18 | 19000000 01 20 | 21000000 22000000"
                         "23000000 24000000 25 | 2600000000000000 2700000000000000 2800000000000000 2900000000000000"));
}

// As with the character's sex, the declaration and the wire disagree: received follows equipment
// in the record, but is sent after the second of the four pieces.
TEST(LoginMessages, AHeroHasItsFlagsBetweenItsEquipment)
{
    const HeroRecord hero{.id = 140009,
                          .level = 2,
                          .exp = 3,
                          .xuanRank = 4,
                          .quality = 5,
                          .spiritId = 6,
                          .spiritCount = 7,
                          .skillId = 8,
                          .skillLevel = 9,
                          .equipment = {0xa1, 0xa2, 0xa3, 0xa4},
                          .received = true,
                          .spare = 0x10,
                          .passiveSkillId = 0x11,
                          .passiveSkillLevel = 0x12,
                          .receivedFrom = 0x13,
                          .passedTo = 0x14,
                          .aptitudeLevel = 0x15,
                          .aptitudeExp = 0x16};
    // Two zero bytes belong to no field set above: one after the id and one after the received
    // flag. Without either of them, everything behind it would shift by a byte. The id 140009 is
    // 0x222e9, hence e9220200.
    EXPECT_TRUE(isOnWire(HeroList{{hero}}, "0100 | e9220200 00 0200 03000000 0400 05 06 07000000 08000000 09000000"
                                           "a1000000 a2000000 01 00 a3000000 a4000000 10"
                                           "11000000 12000000 13000000 14000000 15000000 16000000"));
}

TEST(LoginMessages, AMethodSendsItsPriorityRowFirst)
{
    // Only the first entries of the arrays are given; the others are zero and are sent all the
    // same.
    const MethodRecord method{
        .id = 1, .level = 2, .endTime = 3, .positions = {0, 4}, .priorityRow = {5}, .normalRow = {6}, .bannedRow = {7}};
    // The arrays have fixed lengths and no counts: nine positions, then three rows of five. One
    // method therefore takes 2 + 2 + 8 + 36 + 60 = 108 bytes, behind the four bytes of the list's
    // own number and its count.
    EXPECT_TRUE(isOnWire(MethodList{9, {method}},
                         "0900 0100 | 0100 0200 0300000000000000"
                         "00000000 04000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000"
                         "05000000 00000000 00000000 00000000 00000000 | 06000000 00000000 00000000 00000000 00000000"
                         "07000000 00000000 00000000 00000000 00000000"));
}

TEST(LoginMessages, TheOtherLists)
{
    // The outer braces are the message, the next its list and the innermost one record of that
    // list.
    EXPECT_TRUE(isOnWire(BuildingList{{{1, 2, 3, 1}}}, "0100 01000000 02000000 0300000000000000 01"));
    EXPECT_TRUE(isOnWire(FiredHeroList{{7}}, "0100 07000000"));
    // A copy has a 16-bit id here and a 32-bit id in the elite list below. Both end in six single
    // bytes, filled up with zeros when fewer are given: 3, 2, 1, 3 becomes 030201030000.
    EXPECT_TRUE(isOnWire(CopyList{{{9, 1, 4, {3, 2, 1, 3}}}}, "0100 0900 01 04 030201030000"));
    EXPECT_TRUE(isOnWire(EliteCopyList{{{9, 1, {2, 3}}}}, "0100 09000000 01 020300000000"));
    EXPECT_TRUE(isOnWire(OpenedCopyList{{7}}, "0100 07000000"));
    EXPECT_TRUE(isOnWire(TwelfthRewardList{{7}}, "0100 07000000"));
    EXPECT_TRUE(isOnWire(InnInfo{5, 6, true, 7}, "05000000 0600000000000000 01 0700000000000000"));
    EXPECT_TRUE(
        isOnWire(SpiritList{{{1, 2, 3, 4, 5}}}, "0100 01000000 02000000 03000000 0400000000000000 0500000000000000"));
    // The -1 is sent in 16 bits, as ffff.
    EXPECT_TRUE(isOnWire(BagList{{{5, -1, 2, 3, 4, 6}}}, "0100 05 ffff 02000000 03000000 0400 06000000"));
    EXPECT_TRUE(isOnWire(TowerProgress{1, 2, 3, 4, {5}, 6, {7}}, "0100 02 03 04 0100 05000000 06000000 0100 07000000"));
    // This list and the guide list after it count in one byte, while the other lists of this test
    // count in two.
    EXPECT_TRUE(isOnWire(TaskList{{{3, 4, true, 2}}}, "01 0300 04000000 01 02"));
    EXPECT_TRUE(isOnWire(PassedGuideList{{1001}}, "01 e9030000"));
    // Five bytes for four values: the leading 00 comes from no value given here.
    EXPECT_TRUE(isOnWire(PoemProgress{1, 2, 3, 4}, "00 01 02 03 04"));
    EXPECT_TRUE(isOnWire(HeartHuntInfo{9, {1, 0, 1, 0}, 1, 3}, "09000000 01000100 01 03000000"));
    EXPECT_TRUE(isOnWire(HeartList{{{1, 2, 3, 4, 5, 6, 7, true}}},
                         "0100 01000000 02000000 03000000 04000000 05000000 06000000 07000000 01"));
}

TEST(UserMessages, RoleCreation)
{
    EXPECT_TRUE(isOnWire(RandomName{true, 2}, "01 02000000"));
    EXPECT_TRUE(isOnWire(CreateRole{{false, 2, "Li"}}, "00 02000000 0200 'Li'"));
    // The result is not set, so the bytes show its default, 1000, sent as e803.
    EXPECT_TRUE(isOnWire(RandomNameReply{.role = {true, 2, "Li"}}, "e803 01 02000000 0200 'Li'"));
    EXPECT_TRUE(isOnWire(CreateRoleReply{kNameTaken}, "4506"));
}

// Buying and assigning answer with a one-byte result whose success is 0, borrowing with a 16-bit
// one whose success is 1000. Reading one kind as the other would misplace every field behind the
// result.
TEST(UserMessages, PeasantRepliesDifferInTheWidthOfTheirResult)
{
    // The message has no value to set and still sends a byte, 01. BorrowPeasant below likewise
    // ends in a 01 that its initialiser does not give.
    EXPECT_TRUE(isOnWire(BuyPeasant{}, "01"));
    EXPECT_TRUE(isOnWire(BuyPeasantReply{0, 1, 2, 3, 4}, "00 0100000000000000 02000000 03000000 04000000"));
    // A refusal stops after its single byte; the counts are not sent.
    EXPECT_TRUE(isOnWire(BuyPeasantReply{2}, "02"));
    EXPECT_TRUE(isOnWire(AssignPeasants{2, 3}, "02 03"));
    EXPECT_TRUE(isOnWire(AssignPeasantsReply{0, 1, 2, 3, 4}, "00 01000000 02000000 03000000 04000000"));
    EXPECT_TRUE(isOnWire(BorrowPeasant{2}, "02 01"));
    EXPECT_TRUE(isOnWire(BorrowPeasantReply{kSuccess, 1, 2}, "e803 01000000 02000000"));
    EXPECT_TRUE(isOnWire(PeasantsFreed{1, 2}, "01000000 02000000"));
}

TEST(UserMessages, MoneyLevelAndTime)
{
    EXPECT_TRUE(isOnWire(PrestigeChanged{.prestige = 1, .level = 2}, "01000000 02000000"));
    // Both halves of the number are set, so a time cut down to 32 bits, or sent with its halves
    // swapped, would be noticed.
    EXPECT_TRUE(isOnWire(ServerTime{0x1'0000'0002}, "0200000001000000"));
    EXPECT_TRUE(isOnWire(TakeSalaryReply{kSuccess, 1, 2}, "e803 0100000000000000 0200000000000000"));
    EXPECT_TRUE(isOnWire(SetCoin{.copper = 1, .ingots = 2, .level = 3, .vipLevel = 4},
                         "0100000000000000 0200000000000000 03000000 04000000"));
    EXPECT_TRUE(isOnWire(SetCoinReply{1, 2, 3, 4, 5}, "0100000000000000 0200000000000000 03000000 04000000 05000000"));
    // The body is eight zero bytes and not an empty one.
    EXPECT_TRUE(isOnWire(PlayTimeLimitReached{}, "0000000000000000"));
}

} // namespace
} // namespace wuxia::msg
