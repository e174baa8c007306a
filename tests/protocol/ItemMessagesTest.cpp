/*
 * Checks the ids and bodies of the bag, equipment, market, shop and payment messages, and then how
 * a body reads whose last number was left out. The table test goes through the helper below, which
 * looks at the id before the bytes. The second test decodes instead, because an optional field is
 * decided by where the body ends.
 */
#include "protocol/messages/Items.h"
#include "protocol/messages/Market.h"
#include "protocol/messages/Shop.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

using namespace msg;

/// The message has that id and that body.
template <Message T>
testing::AssertionResult is(MessageId id, const T& message, std::string_view body)
{
    // Both halves of the id are compared first, so a wrong id is reported by itself and the body
    // then goes unchecked.
    if (T::kId.main != id.main || T::kId.sub != id.sub)
        return testing::AssertionFailure() << "its id is " << T::kId.main << '/' << T::kId.sub;
    return isOnWire(message, body);
}

TEST(ItemMessages, BodiesAreTheseBytes)
{
    // Ten 64-bit amounts, 1 to 10, for the successful UseItemReply. Since they are all different,
    // two amounts in the wrong order would change the bytes.
    const std::string amounts = "0100000000000000 0200000000000000 0300000000000000 0400000000000000 0500000000000000"
                                "0600000000000000 0700000000000000 0800000000000000 0900000000000000 0a00000000000000";
    // These are finished results and not deferred checks: the UseItemReply row joins its bytes in
    // a temporary string, which is gone once the array is built. Widths differ between neighbours,
    // also for list counts: SortBagReply counts its moves in two bytes (0200), CombineEquipReply
    // its items in one (01). OpenBagCellsReply has four zero bytes between 15 and 900 that its
    // initialiser does not mention. A refusal is its 16-bit code alone, so 1080, 0x0438, is 3804.
    const testing::AssertionResult rows[] = {
        is({241, 1050}, SellItem{7, 3}, "07000000 0300"),
        is({241, 1050}, SellItem{7}, "07000000"),
        is({241, 1051}, SellItemReply{kSuccess, 7, 2, 1000}, "e803 07000000 0200 e803000000000000"),
        is({241, 1051}, SellItemReply{1001}, "e903"),
        // An experience item names its hero, a conversion its weapon and what it becomes, the rest nothing.
        is({241, 1052}, UseItem{7, 130001}, "07000000 d1fb0100 00000000"),
        is({241, 1052}, UseItem{7, 8, 10202}, "07000000 08000000 da270000"),
        is({241, 1052}, UseItem{7}, "07000000 00000000 00000000"),
        is({241, 1053}, UseItemReply{kSuccess, 7, 8, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{3, 4, 5}}, {{1, 2, 3, 4}}},
           "e803 07000000 08000000 09000000 |" + amounts +
               "| 0100 03000000 00 04000000 05000000 | 01 01000000 02000000 0300 0400"),
        is({241, 1053}, UseItemReply{kUseHeartBagFull}, "1705"),
        is({241, 1053}, UseItemReply{kBagFull}, "de05"),
        is({241, 1053}, UseItemReply{kHeroAlreadyOwned}, "3304"),
        is({241, 1054}, MoveItem{7, 40000}, "07000000 409c"),
        is({241, 1055}, MoveItemReply{kSuccess, 7, 8, 16}, "e803 07000000 08000000 1000"),
        is({241, 1056}, OpenBagCells{5}, "0500"),
        is({241, 1057}, OpenBagCellsReply{kSuccess, 15, 900}, "e803 0f000000 00000000 8403000000000000"),
        is({241, 1058}, SortBag{}, ""),
        is({241, 1059}, SortBagReply{kSuccess, {{7, 0}, {8, 1}}}, "e803 0200 07000000 0000 08000000 0100"),
        is({241, 1060}, UseExpPill{4001, 9}, "a10f0000 09000000"),
        is({241, 1061}, UseExpPillReply{kSuccess, 1, 2, 4001, 9, true, 5, 6},
           "e803 0100000000000000 0200000000000000 a10f0000 09000000 01 05000000 06000000"),
        is({241, 1061}, UseExpPillReply{kBagFull}, "de05"),
        is({242, 1050}, StrengthenEquip{7, false, 10}, "07000000 00 0a"),
        is({242, 1050}, StrengthenEquip{7, true}, "07000000 01"),
        is({242, 1051}, StrengthenEquipReply{kSuccess, 1, 12, 7, 13, 1, 2},
           "e803 01 0c 07000000 0d00 0100000000000000 0200000000000000"),
        is({242, 1052}, CombineEquip{false, 8, 7}, "00 08000000 07000000"),
        is({242, 1053}, CombineEquipReply{kSuccess, 1, 7, 9, 50, {{9, 10102, 3, -1}}},
           "e803 01 07000000 09000000 3200000000000000 01 09000000 76270000 0300 ffff"),
        is({242, 1053}, CombineEquipReply{kBagFull}, "de05"),
        is({232, 3}, BuyCopper{}, ""),
        is({232, 4}, BuyCopperReply{kSuccess, 1, 2, 3}, "e803 0100000000000000 0200000000000000 03000000"),
        is({232, 4}, BuyCopperReply{1080}, "3804"),
        is({232, 5}, BuyStone{}, ""),
        is({232, 6}, BuyStoneReply{kSuccess, 4, 5, 6}, "e803 0400000000000000 0500000000000000 06000000"),
        is({232, 6}, BuyStoneReply{1080}, "3804"),
        is({232, 7}, BuyLumber{}, ""),
        is({232, 8}, BuyLumberReply{kSuccess, 7, 8, 9}, "e803 0700000000000000 0800000000000000 09000000"),
        is({232, 8}, BuyLumberReply{1081}, "3904"),
        is({250, 3}, RefreshShop{2}, "02"),
        is({250, 5}, BuyShopGoods{2, 6}, "02 06"),
        is({250, 7}, BuyStoreGoods{210002}, "52340300"),
        is({248, 1050}, RequestPayment{6}, "06000000"),
    };
    // Rows have no names, so a failure gives the index, counted from 0 in the order of the table.
    for (std::size_t row = 0; row < std::size(rows); ++row)
        EXPECT_TRUE(rows[row]) << "row " << row;
}

// The sender may stop before the last number. Each message is read once without it and once with
// it, because the two cases differ only in the length of the body.
TEST(ItemMessages, ACountThatTheSenderLeftOutReadsAsNone)
{
    // Four bytes hold the item and nothing else, so the count stays empty, which is not the same
    // as a count of 0.
    EXPECT_EQ(decode<SellItem>(hex("07000000")).count, std::nullopt);
    EXPECT_EQ(decode<SellItem>(hex("07000000 0300")).count, 3);
    // Here the missing number has a meaning: five bytes ask for one level, and with a sixth byte
    // 0a the request is for 10.
    EXPECT_EQ(decode<StrengthenEquip>(hex("07000000 01")).levelsAsked(), 1);
    EXPECT_EQ(decode<StrengthenEquip>(hex("07000000 00 0a")).levelsAsked(), 10);
}

} // namespace
} // namespace wuxia::test
