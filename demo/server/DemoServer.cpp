/*
 * Joins one realm to a game port and a web port, and gives other threads a way to work on it. The
 * game port's events bring packets, closed links and a beat every second into the realm. Public
 * methods that touch the realm, the links or the recorded requests hand a job to the same thread
 * through run(), so this state needs no lock here. Messages that the realm sends pass through
 * Meddling, which may exchange or hold them, and the realm is saved before anything is written
 * out.
 */
#include "demo/server/DemoServer.h"

#include "base/FileReplacement.h"
#include "demo/server/Realm.h"
#include "demo/server/net/GamePort.h"
#include "protocol/CClientSocket.h"
#include "protocol/messages/User.h"

#include <fmt/format.h>

namespace wuxia::demo {
namespace {

using namespace std::chrono_literals;

constexpr auto kSettlePatience = 30s;

/// Three doors to the one realm, so that there is something to choose from.
std::string serverListFor(std::uint16_t port)
{
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
<Item ServerId="1" ServerName="烟雨江南" ServerNo="1" {0} NewFlag="0" RecommendFlag="0" FullFlag="1"/>
<Item ServerId="2" ServerName="大漠孤烟" ServerNo="2" {0} NewFlag="0" RecommendFlag="0" FullFlag="0"/>
<Item ServerId="3" ServerName="沧海明月" ServerNo="3" {0} NewFlag="1" RecommendFlag="1" FullFlag="0"/>
</Root>
)",
                       fmt::format(R"(ServerIP="127.0.0.1" ServerPort="{}")", port));
}

/// What a test has asked to be done to outgoing messages.
struct Meddling {
    bool letThrough(Link& link, Envelope& message)
    {
        // The oldest replacement for the id is used and then erased, so two queued for one id
        // serve the next two such messages in turn.
        if (const auto found = std::ranges::find(replacements, message.id, &Replacement::first);
            found != replacements.end()) {
            message = std::move(found->second);
            replacements.erase(found);
        }
        // Tests the id after the exchange, so a replacement with another id is held or let through
        // by its own id.
        if (!heldIds.contains(message.id))
            return true;
        // The weak pointer keeps a held message from prolonging the life of a link that has
        // closed; release() skips those.
        held.emplace_back(link.weak_from_this(), std::move(message));
        return false;
    }

    using Replacement = std::pair<MessageId, Envelope>;
    std::vector<Replacement> replacements;
    std::set<MessageId> heldIds;
    std::vector<std::pair<std::weak_ptr<Link>, Envelope>> held;
};

/// What a server that was killed in the middle of a save left half written.
void removeUnfinishedSaves(const Realm& realm)
{
    const std::filesystem::path& folder = realm.options().stateFolder;
    // An empty folder name means that there is no folder to clear, so nothing is looked up.
    if (const int removed = folder.empty() ? 0 : removeAbandonedReplacements(folder); removed > 0)
        realm.log(fmt::format("removed {} unfinished saves", removed));
}

} // namespace

struct DemoServer::Parts {
    explicit Parts(const ServerOptions& options)
        : realm(options), web(options.webPort, options.stateFolder.empty() ? "" : options.stateFolder / "uploads",
                              options.webHeadPatience)
    {
        removeUnfinishedSaves(realm);
        // The realm's hooks are set before the game port exists, since its events can lead to both
        // of them as soon as it runs.
        realm.beforeSending = [this](Link& link, Envelope& message) { return meddling.letThrough(link, message); };
        realm.onRequest = [this](const Envelope& request, bool handled) {
            // Requests are kept only on demand, because the list grows until the server ends. The
            // ids without a handler are noted in any case.
            if (realm.options().recordRequests)
                requests.push_back(request);
            if (!handled)
                unhandled.insert(request.id);
        };
        game.emplace(options.gamePort,
                     GamePort::Limits{.keepAliveInterval = options.keepAliveInterval,
                                      .silenceLimit = options.silenceLimit,
                                      .maxLinks = options.maxLinks},
                     GamePort::Events{
                         .packet = [this](Link& link, MessageId id, BodyView body) { realm.receive(link, id, body); },
                         .closed = [this](Link& link, std::string_view reason) { onClosed(link, reason); },
                         .everySecond =
                             [this] {
                                 tick();
                                 realm.save();
                             },
                         // A reply tells of a change only once it has been saved.
                         .beforeWriting = [this] { realm.save(); },
                         .log = [this](std::string_view line) { realm.log(line); },
                     });
    }

    void onClosed(Link& link, std::string_view reason)
    {
        if (!reason.empty())
            realm.log(fmt::format("dropped a client: {}", reason));
        realm.hangUp(link);
        realm.finishWork();
    }

    // Runs the realm's tick only if its clock shows another second than at the last call. The
    // beat, setTime() and the quick polling in settle() all come through here: at 100, 100, 101
    // the realm ticks twice, not three times.
    void tick()
    {
        if (const std::int64_t now = realm.now(); std::exchange(lastTick, now) != now)
            realm.tick();
    }

    Realm realm;
    Meddling meddling;
    std::vector<Envelope> requests;
    std::set<MessageId> unhandled;
    std::int64_t lastTick = 0;
    WebPort web;
    /// Last, because its thread uses all the others.
    std::optional<GamePort> game;
};

// Its return type is deduced from the body, so this definition must stand before the methods that
// use it. The job writes to a local of the waiting caller, and a result type must be
// default-constructible. finishWork() follows each job on the same thread, as it follows a closed
// link.
auto DemoServer::run(auto job)
{
    if constexpr (std::is_void_v<decltype(job())>) {
        m_parts->game->run([&] {
            job();
            m_parts->realm.finishWork();
        });
    } else {
        decltype(job()) result{};
        m_parts->game->run([&] {
            result = job();
            m_parts->realm.finishWork();
        });
        return result;
    }
}

DemoServer::DemoServer(ServerOptions options) : m_parts(std::make_unique<Parts>(options))
{
    // Needs the finished parts, because the list names the port that the game port has really
    // opened.
    replaceServerList(std::nullopt);
}

DemoServer::~DemoServer() = default;

bool DemoServer::listening() const
{
    // A port number of 0 stands for a port that could not be opened.
    return gamePort() != 0 && m_parts->web.port() != 0;
}

std::uint16_t DemoServer::gamePort() const
{
    return m_parts->game->port();
}

std::string DemoServer::serverListBase() const
{
    return fmt::format("http://127.0.0.1:{}", m_parts->web.port());
}

std::string DemoServer::logUploadUrl() const
{
    return serverListBase() + WebPort::kUploadPath;
}

bool DemoServer::settle(const CClientSocket& client)
{
    const auto quiet = [&] {
        // Ticks first, so that messages from timers that are due are already counted in the
        // comparison below.
        m_parts->tick();
        const CClientSocket::Status status = client.status();
        // A client that is not connected is settled only when idle; in a state between the two,
        // the wait goes on.
        if (status.state != CClientSocket::State::Connected)
            return status.state == CClientSocket::State::Idle;
        // Finds the client's own link by its local port, then compares the counts both ways. If
        // the client has sent 12 packets and the link has received 11, one is still on its way and
        // the answer is no.
        return std::ranges::any_of(m_parts->game->openLinks(), [&](const auto& link) {
            const Link::Traffic traffic = link->traffic();
            return traffic.clientPort == status.localPort && traffic.receivedPackets == status.sentPackets &&
                   traffic.sentPackets == status.receivedPackets;
        });
    };
    const auto deadline = std::chrono::steady_clock::now() + kSettlePatience;
    // Each look is a job of its own and the pause is spent on the caller's thread, so the server
    // can read and write between two looks. The deadline is tested only after a failed look, so at
    // least one is made.
    while (!run(quiet)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

std::uint32_t DemoServer::sentPackets()
{
    return run([&] {
        std::uint32_t count = 0;
        for (const auto& link : m_parts->game->openLinks())
            count += link->traffic().sentPackets;
        return count;
    });
}

std::int64_t DemoServer::now()
{
    return run([&] { return m_parts->realm.now(); });
}

void DemoServer::setTime(std::int64_t time)
{
    withRealm([&](Realm& realm) {
        // The clock moves first, then clients hear of it, and only then do timers fire; whatever
        // the tick sends thus follows the new time.
        realm.setTime(time);
        realm.broadcast(msg::ServerTime{time});
        m_parts->tick();
    });
}

void DemoServer::setSeed(std::int64_t seed)
{
    // Replaces the realm's generator, so the draws that follow start afresh from this seed.
    withRealm([&](Realm& realm) { realm.random() = Random(seed); });
}

void DemoServer::createAccount(const std::string& account, const std::string& password)
{
    withRealm([&](Realm& realm) {
        if (!realm.findAccount(account))
            realm.createAccount(account, password);
    });
}

bool DemoServer::withPlayer(const std::string& account, const std::function<void(Session&)>& use)
{
    return run([&] {
        Session* session = m_parts->realm.findAccount(account);
        // The session pointer is used only inside the job, on the server's thread, and does not
        // leave it.
        if (session)
            use(*session);
        return session != nullptr;
    });
}

void DemoServer::withRealm(const std::function<void(Realm&)>& use)
{
    run([&] { use(m_parts->realm); });
}

void DemoServer::push(const Envelope& message)
{
    run([&] {
        for (const auto& link : m_parts->game->openLinks())
            m_parts->realm.transmit(*link, message);
    });
}

void DemoServer::holdBack(MessageId id)
{
    run([&] { m_parts->meddling.heldIds.insert(id); });
}

void DemoServer::release()
{
    run([&] {
        // Clearing the ids ends the holding for later messages too, not just for those that wait.
        m_parts->meddling.heldIds.clear();
        // The list is emptied before the sending starts, and its messages go out in the order in
        // which they were held. A link that has closed since then gives a null pointer and its
        // message is dropped.
        for (const auto& [watched, message] : std::exchange(m_parts->meddling.held, {}))
            if (const auto link = watched.lock())
                m_parts->realm.transmit(*link, message);
    });
}

void DemoServer::replaceNext(MessageId id, Envelope replacement)
{
    run([&] { m_parts->meddling.replacements.emplace_back(id, std::move(replacement)); });
}

void DemoServer::cutLinks()
{
    run([&] {
        for (const auto& link : m_parts->game->openLinks())
            m_parts->realm.hangUp(*link);
    });
}

void DemoServer::setAccepting(bool accepting)
{
    run([&] { m_parts->game->setListening(accepting); });
}

void DemoServer::replaceServerList(std::optional<std::string> xml)
{
    // Only std::nullopt brings the built-in list; an empty string is a value and is passed on as
    // it is.
    m_parts->web.setServerList(xml.value_or(serverListFor(gamePort())));
}

std::vector<Envelope> DemoServer::requests()
{
    // Returns a copy made on the server's thread, since the list may grow as soon as the job ends.
    return run([&] { return m_parts->requests; });
}

std::vector<Body> DemoServer::bodiesOf(MessageId id, bool inParts)
{
    std::vector<Body> bodies;
    NetCmdBuf parts;
    // The loop owns the copy that requests() returns, so bodies can be moved out of it.
    for (Envelope& request : requests()) {
        if (request.id != id)
            continue;
        // Without a handler the server cannot know that a request comes in parts, and has recorded those.
        if (request.inParts || !inParts) {
            // A request that is whole already, or whose type never comes in parts, is taken as it
            // stands.
            bodies.push_back(std::move(request.body));
        } else if (parts.addCmdData(request.body) && parts.IsCmdCompleted()) {
            bodies.push_back(parts.GetCmd());
            parts.Clear();
        }
    }
    return bodies;
}

std::vector<MessageId> DemoServer::unhandledRequests()
{
    // The ids come from a set, so they are in ascending order and not in order of arrival.
    return run([&] { return std::vector(m_parts->unhandled.begin(), m_parts->unhandled.end()); });
}

std::vector<LogUpload> DemoServer::logUploads() const
{
    // Asks the web port directly, without a job on the game port's thread.
    return m_parts->web.uploads();
}

} // namespace wuxia::demo
