/*
 * Holds the one set that noted messages share.
 */
#include "demo/server/net/ListMessages.h"

namespace wuxia::demo {

std::set<MessageId>& messagesWithLists()
{
    // Built on first call, because static initializers elsewhere insert into it.
    static std::set<MessageId> messages;
    return messages;
}

} // namespace wuxia::demo
