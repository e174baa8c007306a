/*
 * Compares lineup, method and spirit messages with bytes written out by hand. The expected text is
 * hexadecimal with numbers low byte first; quoted runs stand for characters, while spaces and bars
 * only group the digits. A lineup and a set of materials are each kept as a record next to its
 * bytes, and the tests splice those bytes into larger bodies by string concatenation. A change to
 * either layout is therefore made in one constant.
 */
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/Spirits.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

using namespace msg;

// The last three lists fill five slots each, and slots not named here are zero: {0, 2} goes out as
// 0, 2, 0, 0, 0.
const Lineup kLineup{2, {1, 0, 0, 0, 2, 0, 0, 0, 3}, {0, 2}, {1}, {0, 0, 0, 0, 3}};
// The lists have fixed sizes, so no counts appear: a two-byte 2, then 9 + 5 + 5 + 5 four-byte
// slots, 98 bytes in all.
const std::string kLineupBytes =
    "0200 | 01000000 00000000 00000000 00000000 02000000 00000000 00000000 00000000 03000000"
    "| 00000000 02000000 00000000 00000000 00000000"
    "| 01000000 00000000 00000000 00000000 00000000"
    "| 00000000 00000000 00000000 00000000 03000000";
const Materials kMaterials{1, 2, 3};
const std::string kMaterialBytes = "| 0100000000000000 0200000000000000 0300000000000000 |";

TEST(FormationMessages, AttacksAndSavedMethodsHaveTheirLayouts)
{
    EXPECT_TRUE(
        isOnWire(AttackGate{"ab", 7, 3, true, 256, kLineup}, "0200 'ab' 07000000 03 01 00010000" + kLineupBytes));
    EXPECT_TRUE(isOnWire(AttackTower{4, 9, 256}, "04 09000000 00010000"));
    EXPECT_TRUE(isOnWire(AttackArena{false, 9}, "00 09000000"));
    EXPECT_TRUE(isOnWire(SaveMethods{{kLineup}}, "0100" + kLineupBytes));
    EXPECT_TRUE(isOnWire(ChooseMethod{2}, "0200"));
}

TEST(FormationMessages, MethodLevelUpsHaveTheirLayouts)
{
    EXPECT_TRUE(isOnWire(LevelUpMethod{2}, "0200"));
    EXPECT_TRUE(
        isOnWire(LevelUpMethodReply{kSuccess, 2, 5, kMaterials}, "e803 0200 0500000000000000" + kMaterialBytes));
    // This refusal (0x0400, 1024) keeps the full body, whereas 1001 below ends right after its
    // code.
    EXPECT_TRUE(
        isOnWire(LevelUpMethodReply{kMethodTooDear, 2, 5, kMaterials}, "0004 0200 0500000000000000" + kMaterialBytes));
    EXPECT_TRUE(isOnWire(LevelUpMethodReply{1001}, "e903"));
    EXPECT_TRUE(isOnWire(MethodsLevelledUp{{{2, 7}}}, "0100 0200 0700"));
    EXPECT_TRUE(
        isOnWire(ClearMethodCoolDownReply{kSuccess, 5, {2, 7}, 9}, "e803 0500000000000000 0200 0700 0900000000000000"));
    // Both refusals keep the eight-byte 5 but drop the method and the last number that success
    // adds.
    EXPECT_TRUE(isOnWire(ClearMethodCoolDownReply{kMethodNotLevellingUp, 5}, "0504 0500000000000000"));
    EXPECT_TRUE(isOnWire(ClearMethodCoolDownReply{kCoolDownOver, 5}, "f603 0500000000000000"));
    EXPECT_TRUE(isOnWire(ClearMethodCoolDownReply{1001}, "e903"));
    EXPECT_TRUE(isOnWire(ClearMethodCoolDown{2, 9}, "0200 09000000"));
}

TEST(FormationMessages, TheSpiritStoreHasItsLayouts)
{
    const SpiritProduction made{{2, 7}, 5, 6};
    EXPECT_TRUE(isOnWire(ProduceSpirits{2, 7}, "0200 07000000"));
    // The materials go between the two halves of the production: 2 and 7 come before them, 5 and 6
    // after. The reply for all spirits below keeps each production whole.
    EXPECT_TRUE(isOnWire(ProduceSpiritsReply{kSpiritsTooDear, made, kMaterials},
                         "1204 0200 07000000" + kMaterialBytes + "0500000000000000 0600000000000000"));
    EXPECT_TRUE(isOnWire(AllSpiritsProduced{kSuccess, {made}, kMaterials},
                         "e803 0100 0200 07000000 0500000000000000 0600000000000000" + kMaterialBytes));
    EXPECT_TRUE(isOnWire(ClearSpiritCoolDownReply{kSuccess, 5, 2, 9}, "e803 0500000000000000 0200 0900000000000000"));
    EXPECT_TRUE(isOnWire(ClearSpiritCoolDownReply{kCoolDownOver, 5}, "f603 0500000000000000"));
    EXPECT_TRUE(isOnWire(ClearSpiritCoolDown{2, 9}, "0200 09000000"));
    EXPECT_TRUE(isOnWire(SpiritCoolDownsEnded{{2, 3}}, "0200 0200 0300"));
    EXPECT_TRUE(
        isOnWire(AllSpiritCoolDownsCleared{kSuccess, 5, {2}, 9}, "e803 0500000000000000 0100 0200 0900000000000000"));
    EXPECT_TRUE(isOnWire(LevelUpSpirit{2}, "0200"));
    EXPECT_TRUE(isOnWire(LevelUpSpiritReply{kSuccess, 2, 7, kMaterials}, "e803 0200 07000000" + kMaterialBytes));
}

TEST(FormationMessages, HandingOutSpiritsHasItsLayouts)
{
    EXPECT_TRUE(isOnWire(AssignSpirit{2, 9}, "0200 09000000"));
    EXPECT_TRUE(
        isOnWire(AssignSpiritReply{kSuccess, 2, 7, 9, {{2, 4}}}, "e803 0200 07000000 09000000 | 0100 0200 04000000"));
    EXPECT_TRUE(isOnWire(FillSpirits{{9, 8}}, "0200 09000000 08000000"));
    EXPECT_TRUE(isOnWire(FillSpiritsReply{kSuccess, {{9, 2, 7}}, {{2, 4}}},
                         "e803 0100 09000000 0200 07000000 | 0100 0200 04000000"));
    EXPECT_TRUE(isOnWire(UnassignSpirit{9}, "09000000"));
    // The pair 2 and 4 stands alone here, so no count precedes it as it does in the two replies
    // above.
    EXPECT_TRUE(isOnWire(UnassignSpiritReply{kNoSpiritCarried, 9, {2, 4}}, "1904 09000000 0200 04000000"));
}

} // namespace
} // namespace wuxia::test
