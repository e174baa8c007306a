/*
 * Pins the ids and bodies of the messages for building, hill techniques and finishing work. The
 * rows are evaluated while the array is filled, and the loop afterwards reports those that failed.
 * Many rows repeat a message with another result, because the result decides which fields follow.
 */
#include "protocol/messages/Build.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

using namespace msg;

/// The message has that id and that body.
template <Message T>
testing::AssertionResult is(MessageId id, const T& message, std::string_view body)
{
    // isOnWire is given the body alone, so a wrong id would go unnoticed without this check.
    if (T::kId.main != id.main || T::kId.sub != id.sub)
        return testing::AssertionFailure() << "its id is " << T::kId.main << '/' << T::kId.sub;
    return isOnWire(message, body);
}

TEST(CityMessages, BodiesAreTheseBytes)
{
    // Seven different numbers, so that swapped counts show.
    const PeasantCounts peasants{1, 2, 3, 4, 5, 6, 7};
    // In the building and technique replies 0 is the result that brings the full tail, unlike the
    // e803 of the others. The peasant counts are sent for building 3 but left out for 4, even
    // though the record holds them. Technique result 6 sends the two amounts without the 9, and
    // result 1 sends neither. For finished work, 1014 and 1061 still carry the 9, while 1001 drops
    // it.
    const testing::AssertionResult rows[] = {
        is({2, 1}, BuyBuildQueue{}, ""),
        is({2, 2}, BuyBuildQueueReply{kSuccess, 2, 3}, "e803 02 0300000000000000"),
        is({2, 2}, BuyBuildQueueReply{1001}, "e903"),
        is({2, 12}, CreateBuilding{4}, "04000000"),
        is({2, 13}, CreateBuildingReply{4, 0, 1, 2, peasants}, "04000000 00 0100000000000000 0200000000000000"),
        is({2, 13}, CreateBuildingReply{3, 0, 1, 2, peasants},
           "03000000 00 0100000000000000 0200000000000000"
           "01000000 02000000 03000000 04000000 05000000 06000000 07000000"),
        is({2, 13}, CreateBuildingReply{3, 2}, "03000000 02"),
        is({2, 14}, UpgradeBuilding{5, 1}, "05000000 01000000"),
        is({2, 15}, UpgradeBuildingReply{5, 0, 9, 1, 2, 3},
           "05000000 00 0900000000000000 01 0200000000000000 0300000000000000"),
        is({2, 15}, UpgradeBuildingReply{5, 2}, "05000000 02"),
        is({2, 16}, BuildingsUpgraded{{{5, 2}}}, "0100 05000000 02000000"),
        is({2, 18}, RaiseHillTechnique{2}, "02"),
        is({2, 19}, RaiseHillTechniqueReply{2, 0, 9, 3, 4}, "02 00 0900000000000000 0300000000000000 0400000000000000"),
        is({2, 19}, RaiseHillTechniqueReply{2, 6, 9, 3, 4}, "02 06 0300000000000000 0400000000000000"),
        is({2, 19}, RaiseHillTechniqueReply{2, 1}, "02 01"),
        is({2, 20}, HillTechniquesRaised{{{2, 3}}}, "01 02 03000000"),
        is({2, 22}, FinishWork{WorkKind::HillTechnique, 2, 3}, "01 02000000 03000000"),
        is({2, 23}, FinishWorkReply{kSuccess, 9, WorkKind::Building, 5, 2, 3},
           "e803 0900000000000000 00 05000000 02000000 0300000000000000"),
        is({2, 23}, FinishWorkReply{1014, 9}, "f603 0900000000000000"),
        is({2, 23}, FinishWorkReply{1061, 9}, "2504 0900000000000000"),
        is({2, 23}, FinishWorkReply{1001, 9}, "e903"),
    };
    // Rows count from zero in the failure text.
    for (std::size_t row = 0; row < std::size(rows); ++row)
        EXPECT_TRUE(rows[row]) << "row " << row;
}

} // namespace
} // namespace wuxia::test
