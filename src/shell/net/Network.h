#pragma once

#include "base/Format.h"
#include "base/Service.h"
#include "base/Subscription.h"
#include "data/Outlets.h"
#include "protocol/CClientSocket.h"
#include "protocol/CPublicMsgHandler.h"
#include "protocol/NetCmdBuf.h"

#include <map>
#include <optional>

namespace wuxia {

struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;
};

/// The one connection to the game server, and the dispatch of its messages on the main thread.
/// Screens and handlers speak to it through shell/net/Messages.h.
class Network final : public Service<Network>, private SocketListener, private RequestSender {
public:
    using Handler = std::function<void(BodyView body)>;

    Network() = default;
    ~Network() override;

    /// From now on the socket's events are delivered once a frame, and the player's state can send requests.
    void StartUp();

    /// Empties the player's state and starts connecting; without an address, to the fallback host.
    bool ConnectSever(const std::optional<ServerAddress>& address);
    /// Ends the connection; a quiet end brings no relogin dialog.
    void TurnDown(bool quiet);

    /// False when there is no connection or the body is too long for one packet.
    bool SendData(MessageId id, BodyView body = {});
    /// Sends a body of any length in flagged parts.
    bool SendDataMax2k(MessageId id, BodyView body);
    void SendGetCharacterInfo();

    /// What the socket knows now, and what the main thread has been told so far.
    bool getIsSocketConnected() const { return m_socket.isConnected(); }
    bool getNetConnected() const { return m_connected; }
    const CClientSocket& socket() const { return m_socket; }

    /// A handler of a message that comes in parts is called once, with the whole body.
    void setHandler(MessageId id, bool inParts, Handler handler);
    std::vector<MessageId> handledMessages() const;
    void OnReceiveData(MessageId id, BodyView body) override;

    /// For a result code which shows that client and server disagree: tells the player, gives up the connection and
    /// uploads the log.
    void NetFatalErrorResponse(std::string_view handlerName, int code);
    void ShowReloginTips();

    /// To the log file and to those who watch the traffic.
    template <class... Args>
    void outputDebugString(std::string_view pattern, const Args&... args)
    {
        trace(formatMessage(pattern, args...));
    }

    /// The outcome of ConnectSever. A failure is followed by `disconnected`.
    Signal<bool> connectFinished;
    Signal<> disconnected;
    /// After `disconnected`, when nobody turned the connection down: the running scene's system layer asks the
    /// player to log in again.
    Signal<> lostUnasked;
    Signal<std::string_view> traced;

private:
    struct Route {
        bool inParts = false;
        Handler handler;
    };

    void OnConnected(bool connected) override;
    void OnDeconnected() override;
    void sendRequest(MessageId id, BodyView body) override { SendData(id, body); }

    void dispatch(MessageId id, BodyView body);
    NetCmdBuf& GetNetCmdBuf(MessageId id) { return m_parts[id]; }
    void trace(const std::string& line);

    bool m_turnedDown = false;
    bool m_connected = false;
    std::map<MessageId, Route> m_routes;
    std::map<MessageId, NetCmdBuf> m_parts;
    CPublicMsgHandler m_events{*this};
    CClientSocket m_socket;
    Subscription m_asRequestSender;
};

inline Network& network()
{
    return *Network::instance();
}

} // namespace wuxia
