#pragma once

#include "protocol/MessageId.h"

namespace wuxia {

/// Takes a socket's events, on the socket's thread and under its lock.
class MsgHandler {
public:
    virtual ~MsgHandler() = default;

    /// A failed connect is followed by the close event, too.
    virtual void PostSocketAcceptEvent(bool connected) = 0;
    virtual void PostSocketCloseEvent() = 0;
    virtual void PostSocketReadEvent(MessageId id, BodyView body) = 0;
};

} // namespace wuxia
