/*
 * Pins id and body of the mail and temporary bag messages. The table is built before any test
 * runs, but its checks are only called inside the test, where a failure can be reported with the
 * row's name.
 */
#include "protocol/messages/Mail.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

/// The id as the protocol names it, and the bytes of the body.
template <class T>
Check pinned(MessageId id, const T& record, std::string_view bytes)
{
    // The record is copied into the check, because the one passed in is a temporary of the table's
    // initialiser. The bytes are kept as a view and rely on being literals.
    return [=]() -> testing::AssertionResult {
        if (T::kId != id)
            return testing::AssertionFailure() << "sent as " << T::kId.main << "/" << T::kId.sub;
        return test::isOnWire(record, bytes);
    };
}

// This constant and the next must stay above kBodies: objects of one source file are initialised
// in the order of their definitions, and the table copies both.
const PreviewGoods kCopper{GoodsKind::Value, 3, 50};
// One entry for each of the three lists, which have a one-byte count each. The amount 500 takes
// eight bytes, f401000000000000, while the item's last two numbers take two bytes each.
const GoodsList kTaken{{{3, 500}}, {{12, 10101, 2, 4}}, {{50, 41, 6}}};

// Kinds 1 and 5 carry texts, kinds 17 and 14 end after their goods. DeleteMail sends an id in 32
// bits, but its reply returns 16 signed ones: mail 40000 is 409c0000 in the request and comes back
// as 409c, which reads as 40000 - 65536 = -25536.
const std::pair<std::string_view, Check> kBodies[] = {
    {"mails, with their texts and without",
     pinned({240, 1},
            MailChanges{{5}, {{9, 1, 0, 0, 100, {kCopper}, "t", "b"}, {10, 17, 0, 1, 100}, {11, 14, 7, 0, 100}}},
            "0100 05000000 | 0300"
            "| 09000000 01 00000000 00 6400000000000000 01 01 03000000 32000000 0100 't' 0100 'b'"
            "| 0a000000 11 00000000 01 6400000000000000 00"
            "| 0b000000 0e 07000000 00 6400000000000000 00")},
    {"a boss mail's values", pinned({240, 1}, MailChanges{{}, {{9, 5, 0, 0, 100, {}, "", "0,a,1,2,3"}}},
                                    "0000 0100 | 09000000 05 00000000 00 6400000000000000 00 0000 0900 '0,a,1,2,3'")},
    {"temporary bag",
     pinned({240, 2}, TempBag{{kCopper, {GoodsKind::Item, 10101, 2}}}, "02 01 03000000 32000000 02 75270000 02000000")},

    {"delete", pinned({240, 3}, DeleteMail{40000}, "409c0000")},
    {"delete reply", pinned({240, 4}, DeleteMailReply{kSuccess, 9}, "e803 0900")},
    {"delete reply, an id past 16 bits", pinned({240, 4}, DeleteMailReply{kSuccess, -25536}, "e803 409c")},
    {"all deleted", pinned({240, 6}, AllMailsDeleted{}, "e803")},

    {"read", pinned({240, 7}, ReadMail{9}, "09000000")},
    {"read reply",
     pinned({240, 8}, ReadMailReply{kSuccess, 9, kTaken},
            "e803 09000000 | 01 03 f401000000000000 | 01 0c000000 75270000 0200 0400 | 01 32000000 29000000 06000000")},
    {"read reply, nothing to take", pinned({240, 8}, ReadMailReply{kSuccess, 9}, "e803 09000000 00 00 00")},
    {"read refused, bag full", pinned({240, 8}, ReadMailReply{kBagFull}, "de05")},

    {"pick the temporary bag", pinned({240, 9}, PickTempBag{}, "")},
    {"pick reply",
     pinned({240, 10}, PickTempBagReply{kSuccess, kTaken},
            "e803 | 01 03 f401000000000000 | 01 0c000000 75270000 0200 0400 | 01 32000000 29000000 06000000")},
    {"pick refused", pinned({240, 10}, PickTempBagReply{kHeartBagFull}, "2105")},
};

TEST(MailMessages, EveryBodyHasItsLayout)
{
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

} // namespace
} // namespace wuxia::msg
