#pragma once

#include "demo/server/DemoServer.h"
#include "protocol/CClientSocket.h"
#include "protocol/CPublicMsgHandler.h"
#include "protocol/messages/Login.h"

#include <gtest/gtest.h>

namespace wuxia::test {

/// A client that is only a socket and an inbox. Every call returns when the server has had its say.
class BareClient : SocketListener {
public:
    explicit BareClient(demo::DemoServer& server) : m_server(server) { m_socket.Init(m_events); }

    bool connect()
    {
        m_socket.Connect("127.0.0.1", m_server.gamePort());
        return connected();
    }

    /// Connects, logs in and, if accepted, fetches the login stream.
    bool logIn(const std::string& account, const std::string& password = {})
    {
        connect();
        if (!ask<msg::LoginAccepted>(msg::LoginRequest{account, password}))
            return false;
        send(msg::GetCharacterInfo{});
        return true;
    }

    void send(const demo::Envelope& request)
    {
        const auto sendPacket = [&](BodyView body) { return m_socket.SendData(request.id, body); };
        request.inParts ? sendInParts(request.body, sendPacket) : sendPacket(request.body);
        settle();
    }

    /// Empties the inbox, sends, and gives the reply if one came.
    template <msg::Message Reply>
    std::optional<Reply> ask(const demo::Envelope& request)
    {
        forget();
        send(request);
        return last<Reply>();
    }

    /// The messages of one kind in the inbox, oldest first.
    template <msg::Message M>
    std::vector<M> all(const auto&... fact)
    {
        settle();
        std::vector<M> messages;
        NetCmdBuf parts;
        for (const auto& [id, body] : m_inbox) {
            if (id != M::kId)
                continue;
            if (!msg::SentInParts<M>) {
                messages.push_back(msg::decode<M>(body, fact...));
            } else if (parts.addCmdData(body) && parts.IsCmdCompleted()) {
                messages.push_back(msg::decode<M>(parts.GetCmd(), fact...));
                parts.Clear();
            }
        }
        return messages;
    }

    template <msg::Message M>
    std::optional<M> last(const auto&... fact)
    {
        const std::vector<M> messages = all<M>(fact...);
        return messages.empty() ? std::nullopt : std::optional(messages.back());
    }

    /// The bodies of the packets of one id in the inbox, as they came, oldest first.
    std::vector<Body> bodies(MessageId id)
    {
        settle();
        std::vector<Body> bodies;
        for (const auto& [received, body] : m_inbox)
            if (received == id)
                bodies.push_back(body);
        return bodies;
    }

    /// The ids of the packets in the inbox, as "1/2".
    std::vector<std::string> ids()
    {
        settle();
        std::vector<std::string> ids;
        for (const auto& [id, body] : m_inbox)
            ids.push_back(std::to_string(id.main) + "/" + std::to_string(id.sub));
        return ids;
    }

    void forget()
    {
        settle();
        m_inbox.clear();
    }

    bool connected()
    {
        settle();
        return m_socket.isConnected();
    }

    CClientSocket& socket() { return m_socket; }

private:
    void settle()
    {
        EXPECT_TRUE(m_server.settle(m_socket));
        m_events.update();
    }

    void OnConnected(bool) override {}
    void OnDeconnected() override {}
    void OnReceiveData(MessageId id, BodyView body) override
    {
        m_inbox.emplace_back(id, Body(body.begin(), body.end()));
    }

    demo::DemoServer& m_server;
    std::vector<std::pair<MessageId, Body>> m_inbox;
    CPublicMsgHandler m_events{*this};
    CClientSocket m_socket;
};

} // namespace wuxia::test
