/*
 * Checks the rules behind strengthening, combining, listing and tracing equipment. The first tests
 * call the functions with plain numbers and compare costs and refusal keys, where an empty key
 * means the action may go ahead. The TraceCopy fixture then builds a small recipe, four copies and
 * a set of records, and asks which copy to send the player to for a given item.
 */
#include "features/items/equipment/EquipmentRules.h"

#include "config/CampaignTables.h"
#include "data/contests/CampaignRecords.h"

#include <gtest/gtest.h>

#include <map>

namespace wuxia::test {
namespace {

using namespace equipRules;

TEST(EquipmentRules, StrengthenCostSumsTheCoefficientsBeforeTruncating)
{
    EXPECT_EQ(strengthenCost(100, {}), 0);
    EXPECT_EQ(strengthenCost(100, std::vector{1.5}), 150);
    // Truncated once, over the sum: level by level, each 3.5 would lose half a copper.
    EXPECT_EQ(strengthenCost(10, std::vector{0.35, 0.35, 0.35}), 10);
    const std::vector<double> ten(10, 2.0);
    // The ten levels sum to 20 before the base is applied: 7 * 20 = 140.
    EXPECT_EQ(strengthenCost(7, ten), 140);
}

TEST(EquipmentRules, TheMultiLevelCountIsTheGapUpToTenAndNotBoundedBelow)
{
    struct Case {
        int player, piece, levels;
    };
    // The result is player minus piece, held at 10 from above: 30 - 16 = 14 becomes 10. A piece
    // above the player's level gives a negative count, as with 30 - 35 = -5, so a caller cannot
    // take the result as a number of steps without looking at its sign.
    for (const Case c : {Case{30, 16, 10}, Case{30, 29, 1}, Case{30, 30, 0}, Case{30, 35, -5}, Case{30, 20, 10}})
        EXPECT_EQ(GetIntensifyNum(c.player, c.piece), c.levels) << c.player << " " << c.piece;
}

TEST(EquipmentRules, StrengthenChecksComeInTheirOrder)
{
    struct Case {
        int level, n, player;
        std::int64_t copper, cost;
        std::string_view refusal;
    };
    // The level reached is what counts, not the present one. 115 + 10 = 125 passes the top of 120
    // and is refused, while 119 + 1 and 110 + 10 land on it and are allowed. Next comes the
    // player's level, where 20 + 5 = 25 exceeds 24, and last the copper, where having exactly the
    // cost is enough.
    const Case cases[] = {
        {120, 1, 130, 0, 10, "qianghuadengjiyiman"}, // the top first, even without copper
        {115, 10, 130, 1'000, 10, "qianghuadengjiyiman"},
        {119, 1, 130, 1'000, 10, ""},
        {20, 1, 20, 1'000, 10, "qianghuabunengchaoguo"},
        {20, 5, 24, 1'000, 10, "qianghuabunengchaoguo"},
        {20, 1, 30, 9, 10, "tongbibuzu"},
        {20, 1, 30, 10, 10, ""},
        {110, 10, 120, 10, 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strengthenRefusal(c.level, c.n, c.player, c.copper, c.cost), c.refusal) << c.level << "+" << c.n;
}

TEST(EquipmentRules, TheTopUpPaysForTheMissingChance)
{
    EXPECT_EQ(strengthenTopUp(100, 5), 0);
    // A chance of 72.9 lacks 27.1 points, which count as 28 whole ones: 28 * 5 = 140. Above 100
    // the result turns negative instead of stopping at zero.
    EXPECT_EQ(strengthenTopUp(72.9, 5), 140);
    EXPECT_EQ(strengthenTopUp(0, 2), 200);
    EXPECT_LT(strengthenTopUp(110, 5), 0);
}

TEST(EquipmentRules, TheShortfallCountsOnlyWhatIsMissing)
{
    // The fields are item id, number needed, number held and price of one. A row with id 0 is
    // skipped although it lacks two at 9, which would otherwise add 18.
    const std::vector<Material> materials{
        {10102, 1, 1, 0}, // the piece itself
        {3001, 8, 3, 2},  // five missing at 2
        {3002, 4, 4, 3},  // complete
        {0, 2, 0, 9},     // no material
    };
    EXPECT_EQ(combineShortfall(materials), 10);
    // Equipment among the materials counts as any other.
    EXPECT_EQ(combineShortfall(std::vector<Material>{{10201, 1, 0, 40}}), 40);
    EXPECT_EQ(combineShortfall(std::vector<Material>{{3001, 0, 0, 5}}), 0);
}

TEST(EquipmentRules, CombineChecksComeInTheirOrder)
{
    const EquipCombineConfigData recipe{.Good_ID = 20102, .Des_Good_ID = 10202};
    // The arguments after the recipe are the scrolls held and the shortfall. A missing recipe is
    // reported first even with scrolls at hand, so the pointer is tested before anything is read
    // through it.
    EXPECT_EQ(combineRefusal(nullptr, 3, 0), "cizhuangbeibunenghecheng");
    // Without a scroll, whatever else the bag holds.
    EXPECT_EQ(combineRefusal(&recipe, 0, 0), "queshaohechengjuanzhou");
    EXPECT_EQ(combineRefusal(&recipe, 1, 5), "hechengcailiaobuzu");
    EXPECT_EQ(combineRefusal(&recipe, 1, 0), "");
}

TEST(EquipmentRules, ThePagesLeaveOutWhatIsWornOrOffTheBagAndKeepOneEmptyPage)
{
    EXPECT_EQ(equipmentPages({}).size(), 1u);
    EXPECT_TRUE(equipmentPages({}).front().empty());

    std::vector<PackItemInfo> pieces;
    // Uid 3 is off the bag at position -1 and uid 5 is worn, which leaves 16 of 18 pieces. With 15
    // to a page that makes pages of 15 and 1, and uid 4 moves up to the third place.
    for (int uid = 1; uid <= 18; ++uid)
        pieces.push_back({.position = uid == 3 ? -1 : uid, .uid = uid, .heroId = uid == 5 ? 130001 : 0});
    const auto pages = equipmentPages(pieces);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 15u);
    EXPECT_EQ(pages[1].size(), 1u);
    EXPECT_EQ(pages[0][2].uid, 4);
    EXPECT_EQ(pages[1][0].uid, 18);
}

TEST(EquipmentRules, TheLastTwoSlotsOpenWithTheHerosLevel)
{
    // Slots count from 0. The first two are open at level 1, while slots 2 and 3 each open on
    // reaching their own level, 20 and 30 here.
    EXPECT_TRUE(slotOpen(0, 1, 20, 30) && slotOpen(1, 1, 20, 30));
    EXPECT_FALSE(slotOpen(2, 19, 20, 30));
    EXPECT_TRUE(slotOpen(2, 20, 20, 30));
    EXPECT_FALSE(slotOpen(3, 29, 20, 30));
    EXPECT_TRUE(slotOpen(3, 30, 20, 30));
}

// Holds the data a trace works on. A test changes only m_records between calls, and the next trace
// sees the change at once because the lookup reads the member itself.
class TraceCopy : public testing::Test {
protected:
    static CopyConfigData copy(int id, int type, int drop)
    {
        CopyConfigData row{.CopyID = id, .CopyType = type};
        row.gates = {id * 10 + 1, id * 10 + 2};
        // The drop goes in at index 1, so a search that looked at the first entry alone would miss
        // it. A drop of 0 stands for none.
        row.drops[1] = {drop, drop > 0 ? 30 : 0};
        return row;
    }

    int trace(int goodsId) const
    {
        // A copy without a record yields null, which counts as not yet fought. A gate allows 3
        // fights and a copy 1 reset.
        return itemTraceCopy(goodsId, m_recipe, m_copies,
                             {.record = [this](int id) -> const CreamCopyInfo* {
                                  const auto found = m_records.find(id);
                                  return found == m_records.end() ? nullptr : &found->second;
                              },
                              .fightsPerGate = 3,
                              .resets = 1});
    }

    // The copies column runs parallel to the ingredients, with the scroll's own copy last: 3002 is
    // the third ingredient and has 103, 3003 has -1, and scroll 20102 has 105.
    EquipCombineConfigData m_recipe{.Good_ID = 20102,
                                    .ingredients = {{{10102, 1}, {3001, 2}, {3002, 1}, {3003, 1}}},
                                    .copies = {101, 102, 103, -1, 105}};
    // Item 3001 drops in elite copy 2 and normal copy 3, item 3002 in elite copy 4 alone, and item
    // 3003 nowhere. The tests rest on these three situations.
    std::vector<CopyConfigData> m_copies{copy(1, kNormalCopy, 0), copy(2, kEliteCopy, 3001), copy(3, kNormalCopy, 3001),
                                         copy(4, kEliteCopy, 3002)};
    std::map<int, CreamCopyInfo> m_records;
};

TEST_F(TraceCopy, AnEliteCopyIsTheAnswerUntilItsGatesAreUsedUp)
{
    EXPECT_EQ(trace(3001), 2);
    m_records[2] = {.copyId = 2, .attempts = {1, 0}};
    EXPECT_EQ(trace(3001), 2);
    // With both gates at 3 fights the elite copy is spent, and normal copy 3, which drops the same
    // item, takes over.
    m_records[2].attempts = {3, 3};
    EXPECT_EQ(trace(3001), 3);
}

TEST_F(TraceCopy, AnExhaustedEliteCopyStillLeadsWhileItCanBeReset)
{
    // No normal copy drops 3002, so the spent copy 4 still leads while its 0 resets are below the
    // 1 allowed.
    m_records[4] = {.copyId = 4, .resets = 0, .attempts = {3, 3}};
    EXPECT_EQ(trace(3002), 4);
    m_records[4].resets = 1;
    // Then the recipe's own column.
    EXPECT_EQ(trace(3002), 103);
}

TEST_F(TraceCopy, WithoutADropTheRecipeSaysWhereMaterialsAndTheScrollAreFound)
{
    EXPECT_EQ(trace(3003), -1);
    EXPECT_EQ(trace(20102), 105);
}

} // namespace
} // namespace wuxia::test
