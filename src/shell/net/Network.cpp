/*
 * Links the socket to the message handlers. The task scheduled in StartUp() delivers the socket's
 * events through m_events once a frame; they arrive in OnConnected(), OnDeconnected() and
 * OnReceiveData(), and from the last dispatch() finds the route and gathers bodies that come in
 * parts. TurnDown() notes whether an end is quiet, and OnDeconnected() later uses up that note.
 */
#include "shell/net/Network.h"

#include "base/BuildSettings.h"
#include "base/Check.h"
#include "base/Log.h"
#include "base/LogUpload.h"
#include "data/GameData.h"
#include "data/Outlets.h"
#include "engine/graph/Scheduler.h"
#include "protocol/messages/Login.h"
#include "shell/net/NetworkErrorManager.h"

#include <ranges>

namespace wuxia {
namespace {

constexpr std::uint16_t kFallbackPort = 8000;
constexpr std::size_t kLongestRequest = 2045;

} // namespace

Network::~Network()
{
    // The scheduled task holds a pointer to this object, so it goes before anything is taken down.
    mainScheduler().unscheduleAll(this);
    TurnDown(true);
    m_socket.Uninit();
}

void Network::StartUp()
{
    m_socket.Init(m_events);
    m_asRequestSender = installRequestSender(*this);
    mainScheduler().schedule(this, "deliver", 0, [this](float) { m_events.update(); });
}

bool Network::ConnectSever(const std::optional<ServerAddress>& address)
{
    gameData().Reset();
    // Parts left over from an earlier connection must not be joined with those of the new one.
    m_parts.clear();
    const auto [host, port] = address.value_or(ServerAddress{std::string(buildSettings::kFallbackHost), kFallbackPort});
    if (!m_socket.Connect(host, port))
        return false;
    // A quiet end asked for while no link was up must not silence this one's.
    m_turnedDown = false;
    return true;
}

void Network::TurnDown(bool quiet)
{
    // Set before disconnecting, since OnDeconnected() reads it to decide about the relogin.
    m_turnedDown = quiet;
    m_socket.Disconnect();
}

bool Network::SendData(MessageId id, BodyView body)
{
    // A body of 2045 passes and one of 2046 is refused.
    if (body.size() > kLongestRequest) {
        outputDebugString("send data err(datasize is too long),main:%d,sub:%d", id.main, id.sub);
        return false;
    }
    return m_socket.SendData(id, body);
}

bool Network::SendDataMax2k(MessageId id, BodyView body)
{
    // The parts go through SendData() one by one, so the length limit applies to a part and not to
    // the whole body.
    return sendInParts(body, [&](BodyView part) { return SendData(id, part); });
}

void Network::SendGetCharacterInfo()
{
    SendData(msg::GetCharacterInfo::kId);
}

void Network::setHandler(MessageId id, bool inParts, Handler handler)
{
    // try_emplace leaves an existing route alone: a second handler for an id fails the check and
    // the first stays.
    const bool added = m_routes.try_emplace(id, Route{inParts, std::move(handler)}).second;
    check(added, "message %d/%d has two handlers", id.main, id.sub);
}

std::vector<MessageId> Network::handledMessages() const
{
    const auto ids = std::views::keys(m_routes);
    return {ids.begin(), ids.end()};
}

void Network::OnConnected(bool connected)
{
    // Signalled before m_connected is set, so a subscriber that asks getNetConnected() during this
    // call does not see the new link yet.
    connectFinished(connected);
    if (connected) {
        m_connected = true;
        traced("sock connected");
    }
}

void Network::OnDeconnected()
{
    // Both flags fall before the signal, so subscribers already find the login undone and the link
    // down.
    gameData().SetLoginFinish(false);
    m_connected = false;
    disconnected();
    // The exchange resets the note, so a quiet request silences one end and the next loss asks for
    // a login again.
    if (!std::exchange(m_turnedDown, false))
        ShowReloginTips();
    traced("sock deconnected");
}

void Network::OnReceiveData(MessageId id, BodyView body)
{
    outputDebugString("recv main:%d,sub:%d,size:%d", id.main, id.sub, body.size());
    dispatch(id, body);
    outputDebugString("recv main:%d,sub:%d,size:%d finish", id.main, id.sub, body.size());
}

void Network::dispatch(MessageId id, BodyView body)
{
    const auto found = m_routes.find(id);
    if (found == m_routes.end()) {
        // Finds the first route whose main number is not smaller, as ids sort by main and then
        // sub. With routes 3/5 and 4/1, message 3/9 meets 3/5 and its family is known; message 2/1
        // also meets 3/5, but the main numbers differ.
        const auto first = m_routes.lower_bound({id.main, 0});
        const bool familyKnown = first != m_routes.end() && first->first.main == id.main;
        return failCheck(familyKnown ? "wSubCmdID_invalide" : "wMainCmdID_invalide");
    }

    const Route& route = found->second;
    if (!route.inParts)
        return route.handler(body);

    NetCmdBuf& parts = GetNetCmdBuf(id);
    if (!parts.addCmdData(body))
        return TurnDown(false);
    if (parts.IsCmdCompleted()) {
        // The handler gets its own copy and the buffer is emptied first, so a handler that
        // reconnects, which clears m_parts, does not lose the body it is reading.
        const Body whole = parts.GetCmd();
        parts.Clear();
        route.handler(whole);
    }
}

void Network::NetFatalErrorResponse(std::string_view handlerName, int code)
{
    const std::string note = Strprintf("%s fatal error %d", handlerName, code);
    debugLog(note);
    writeLog(LogLevel::Debug, note);
    outlet::showText(NetworkErrorManager::instance()->getErrorText(code));
    // Not quiet, so the end of the link also raises lostUnasked.
    TurnDown(false);
    LogMgr::instance()->UploadLog(note);
}

void Network::ShowReloginTips()
{
    lostUnasked();
}

void Network::trace(const std::string& line)
{
    traced(line);
    writeLog(LogLevel::Debug, line);
}

} // namespace wuxia
