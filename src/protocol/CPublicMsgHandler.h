#pragma once

#include "protocol/CQueue.h"
#include "protocol/MsgHandler.h"

namespace wuxia {

/// Takes a socket's events on the main thread. No lock is held, so it may send and disconnect.
class SocketListener {
public:
    virtual ~SocketListener() = default;

    virtual void OnConnected(bool connected) = 0;
    /// The body is valid only during the call.
    virtual void OnReceiveData(MessageId id, BodyView body) = 0;
    virtual void OnDeconnected() = 0;
};

/// Carries a socket's events over to the main thread.
class CPublicMsgHandler final : public MsgHandler {
public:
    explicit CPublicMsgHandler(SocketListener& listener) : m_listener(listener) {}

    void PostSocketAcceptEvent(bool connected) override;
    void PostSocketCloseEvent() override;
    void PostSocketReadEvent(MessageId id, BodyView body) override;

    /// To be called once a frame. Delivers all events in the order of posting, also those posted meanwhile.
    void update();

private:
    SocketListener& m_listener;
    CQueue m_queue;
};

} // namespace wuxia
