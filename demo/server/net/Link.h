#pragma once

#include "demo/server/net/ListMessages.h"
#include "protocol/Fields.h"
#include "protocol/NetCmdBuf.h"

#include <map>
#include <memory>

namespace wuxia::demo {

class Session;

/// A whole message in its wire form.
struct Envelope {
    MessageId id;
    Body body;
    bool inParts = false;

    Envelope(MessageId id, Body body, bool inParts = false) : id(id), body(std::move(body)), inParts(inParts) {}

    /// Implicit, so that a message can be passed as it is.
    template <msg::Message M>
    Envelope(const M& message, const auto&... fact)
        : Envelope(M::kId, msg::encode(message, fact...), msg::SentInParts<M>)
    {
        noteMessage<M, decltype(fact)...>();
    }
};

/// One client's connection.
class Link : public std::enable_shared_from_this<Link> {
public:
    struct Traffic {
        std::uint16_t clientPort = 0;
        std::uint32_t sentPackets = 0;
        std::uint32_t receivedPackets = 0;
    };

    virtual ~Link() = default;

    /// False for a body that is too long for a packet.
    virtual bool sendPacket(MessageId id, BodyView body) = 0;
    /// What was sent still goes out; nothing more is sent or received.
    virtual void close() = 0;
    virtual Traffic traffic() const = 0;

    /// Who has logged in over it.
    Session* session = nullptr;
    std::map<MessageId, NetCmdBuf> parts;
};

} // namespace wuxia::demo
