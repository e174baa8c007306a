/*
 * Pins the ids and bodies of the chat messages and of the system notice. Rows made with pinned
 * compare through isOnWire, while readAs covers bytes that a reader may meet but that the record
 * would not itself produce. Both return closures that the single test runs row by row.
 */
#include "protocol/messages/Chat.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

/// The id as the protocol names it, and the bytes of the body.
template <class T>
Check pinned(MessageId id, const T& record, std::string_view bytes)
{
    // The id is checked separately because the bytes given here are the body alone. The record is
    // captured by value, as it is a temporary in the table.
    return [=]() -> testing::AssertionResult {
        if (T::kId != id)
            return testing::AssertionFailure() << "sent as " << T::kId.main << "/" << T::kId.sub;
        return test::isOnWire(record, bytes);
    };
}

/// Bytes that only a reader meets: they read as the record, and nothing is left over.
template <class T>
Check readAs(MessageId id, const T& record, std::string_view bytes)
{
    return [=]() -> testing::AssertionResult {
        if (T::kId != id)
            return testing::AssertionFailure() << "sent as " << T::kId.main << "/" << T::kId.sub;
        // The body needs a name of its own, since the reader works on its bytes for the rest of
        // the closure.
        const Body body = test::hex(bytes);
        utilNet::MessageIn in(body);
        // Encoding both sides again allows a comparison without an equality operator on the
        // record. It cannot reveal bytes that were never read, hence the check of what remains.
        const Body read = encode(msg::read<T>(in));
        if (read != encode(record))
            return testing::AssertionFailure() << "read as " << test::toHex(read);
        if (in.remaining() > 0)
            return testing::AssertionFailure() << in.remaining() << " bytes left";
        return testing::AssertionSuccess();
    };
}

// What follows depends on values sent earlier. In a notice the item's kind decides: a player
// carries a name, copper an amount, 500 as f4010000, and a reward its extra byte and an amount. A
// count of ff is -1 and yields no items. A private line from sender 0 ends after the text, while
// one from sender 9 goes on with name and details. Muted and refused lines consist of the result
// alone.
const std::pair<std::string_view, Check> kBodies[] = {
    {"notice",
     pinned({235, 1},
            SystemNotice{7, 100, {{NoticeItem::kPlayer, 0, 9, "ab", 1}, {NoticeItem::kCopper, 0, 3, "", 500}}},
            "07000000 6400000000000000 02 | 0100 00 09000000 0200 'ab' | 0600 00 03000000 f4010000")},
    {"notice, a reward", pinned({235, 1}, SystemNotice{7, 100, {{NoticeItem::kReward, 2, 10101, "", 3}}},
                                "07000000 6400000000000000 01 | 0700 02 75270000 03000000")},
    {"notice, a negative count", readAs({235, 1}, SystemNotice{7, 100}, "07000000 6400000000000000 ff")},

    {"send a line", pinned({235, 3}, SendChatLine{2, "hi"}, "02 0200 'hi'")},
    {"a world line", pinned({235, 4}, ChatLine{kSuccess, 1, 9, 100, "hi", "bob", 5, 30, 1, 2},
                            "e803 01 09000000 6400000000000000 0200 'hi' | 0300 'bob' 05000000 1e000000 01 02000000")},
    {"a private line of a friend", pinned({235, 4}, ChatLine{kSuccess, 3, 9, 100, "hi", "bob", 5, 30, 1, 2},
                                          "e803 03 09000000 6400000000000000 0200 'hi' | 0300 'bob' 05000000 "
                                          "1e000000 01 02000000")},
    {"a private line of the server",
     pinned({235, 4}, ChatLine{kSuccess, 3, 0, 100, "hi"}, "e803 03 00000000 6400000000000000 0200 'hi'")},
    {"muted", pinned({235, 4}, ChatLine{kMuted}, "7000")},

    {"a recent line", pinned({235, 5}, RecentChatLine{kSuccess, 9, "bob", 5, 30, 1, 100, "hi", 1, 2},
                             "e803 09000000 0300 'bob' 05000000 1e000000 01 6400000000000000 0200 'hi' 01 02000000")},
    {"a recent line refused", pinned({235, 5}, RecentChatLine{1001}, "e903")},
    {"recent lines finished", pinned({235, 6}, RecentChatFinish{}, "")},
};

TEST(ChatMessages, EveryBodyHasItsLayout)
{
    // The name is printed with a failure, as the closure itself does not tell which row it came
    // from.
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

} // namespace
} // namespace wuxia::msg
