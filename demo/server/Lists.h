#pragma once

#include "protocol/MessageId.h"

#include <span>
#include <string_view>

namespace wuxia::demo {

/// How a message with a list in it keeps within one packet of 4088 bytes, or the parts that it travels in.
enum class ListFit {
    /// Over as many messages of its id as it takes, the records in their order: its client adds them up.
    Spread,
    /// One message, held to the records that one packet carries: those that its screen shows first.
    Held,
    /// The first records that its screen shows, up to a number that one packet always carries.
    Capped,
    /// In flagged parts, or in pieces of its own, as its client reads it.
    InParts,
    /// As long as the player's own state, the request or a table makes it, which one packet carries: no other player
    /// and no stretch of time lengthens it.
    Bounded,
};

struct ListMessage {
    MessageId id;
    ListFit fit;
    /// What the list is, and what holds it to its length.
    std::string_view what;
};

/// Every message with a list in it that the server sends.
std::span<const ListMessage> listMessages();

} // namespace wuxia::demo
