#pragma once

#include "demo/server/ServerOptions.h"
#include "demo/server/net/Link.h"
#include "demo/server/net/WebPort.h"
#include "demo/server/state/StateFolder.h"

namespace wuxia {
class CClientSocket;
}

namespace wuxia::demo {

class Realm;

/// The demo game server, running on threads of its own from construction to destruction. It listens on loopback only
/// and shares no game state with a client in the same process. Every call returns when it has taken effect.
class DemoServer {
public:
    /// Throws FolderInUse, having read and written nothing, when another server holds the state folder: it is this
    /// server's until its end.
    explicit DemoServer(ServerOptions options);
    /// Closes all links and saves.
    ~DemoServer();

    /// False when one of the ports could not be opened.
    bool listening() const;
    std::uint16_t gamePort() const;
    /// The values for `updateVersionWeb` and `updateLogWeb` in the client's configuration.plist.
    std::string serverListBase() const;
    std::string logUploadUrl() const;

    // The rest is for tests.

    /// Waits until nothing is under way between this client and the server: each has handled or queued all that the
    /// other sent, timers have caught up with the server's clock, and a connect or a close has come to its end.
    /// Call it before each frame, and replies arrive in the frame after their requests. False after half a minute.
    bool settle(const CClientSocket& client);
    /// Over all open links, keep-alives and single parts included.
    std::uint32_t sentPackets();

    std::int64_t now();
    /// Tells the playing clients, and fires what has become due.
    void setTime(std::int64_t time);
    void advanceTime(std::chrono::seconds span) { setTime(now() + span.count()); }
    void setSeed(std::int64_t seed);

    /// As a first login would; an account that exists stays as it is.
    void createAccount(const std::string& account, const std::string& password = {});
    /// Runs on the server's thread; false for an unknown account. A client sees an edit at its next login, or when the
    /// function pushes it.
    bool withPlayer(const std::string& account, const std::function<void(Session&)>& use);
    void withRealm(const std::function<void(Realm&)>& use);

    /// To every client that has sent anything, past holdBack() and replaceNext().
    void push(const Envelope& message);
    /// Messages of this id wait until release(); all others go on.
    void holdBack(MessageId id);
    void release();
    /// The next message of this id is exchanged, on the wire only: its handler has run as usual.
    void replaceNext(MessageId id, Envelope replacement);
    void cutLinks();
    /// While off, connections are refused.
    void setAccepting(bool accepting);
    /// Serves this text in place of the true list; an empty text is an HTTP error, and std::nullopt the true list
    /// again.
    void replaceServerList(std::optional<std::string> xml);

    /// Whole requests in the order of arrival; needs ServerOptions::recordRequests.
    std::vector<Envelope> requests();
    template <msg::Message Request>
    std::vector<Request> received()
    {
        std::vector<Request> found;
        for (const Body& body : bodiesOf(Request::kId, msg::SentInParts<Request>))
            found.push_back(msg::decode<Request>(body));
        return found;
    }
    /// The ids of the requests that found no handler, each once.
    std::vector<MessageId> unhandledRequests();
    std::vector<LogUpload> logUploads() const;

private:
    struct Parts;

    /// Runs a job on the server's thread and returns its result.
    auto run(auto job);
    std::vector<Body> bodiesOf(MessageId id, bool inParts);

    std::unique_ptr<Parts> m_parts;
};

} // namespace wuxia::demo
