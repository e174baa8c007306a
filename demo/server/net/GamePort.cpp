#include "demo/server/net/GamePort.h"

#include "protocol/PacketStream.h"
#include "protocol/messages/Login.h"

// Only one thread runs handlers, and ThreadSanitizer cannot follow the fences that Asio would put around them.
#define ASIO_DISABLE_FENCED_BLOCK

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <thread>

namespace wuxia::demo {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

/// A client that lets this much pile up has stopped reading.
constexpr std::size_t kMaxBacklog = 4 << 20;
/// How long a closed link waits for the client to read the rest and hang up.
constexpr auto kLinger = 2s;
/// Between attempts to accept while the process has no descriptor to spare, up to the longest.
constexpr auto kFirstAcceptPause = 50ms;
constexpr auto kLongestAcceptPause = 1s;

} // namespace

class GamePort::Connection final : public Link {
public:
    Connection(tcp::socket socket, Loop& loop);

    bool isOpen() const { return m_open; }
    std::chrono::steady_clock::time_point lastHeard() const { return m_lastHeard; }

    Traffic traffic() const override { return {m_clientPort, m_stream.sentPackets(), m_stream.receivedPackets()}; }

    void read()
    {
        const std::span space = m_stream.freeSpace();
        m_socket.async_read_some(asio::buffer(space.data(), space.size()),
                                 [this, alive = shared_from_this()](asio::error_code error, std::size_t count) {
                                     if (error)
                                         return drop();
                                     if (m_open)
                                         deliver(count);
                                     read();
                                 });
    }

    bool sendPacket(MessageId id, BodyView body) override
    {
        // The key comes with the client's first packet.
        if (!m_open || m_stream.receivedPackets() == 0)
            return true;
        const BodyView bytes = m_stream.seal(id, body);
        m_backlog.insert(m_backlog.end(), bytes.begin(), bytes.end());
        if (m_backlog.size() + m_released.size() > kMaxBacklog)
            drop();
        else
            writeSoon();
        return !bytes.empty();
    }

    void close() override
    {
        if (!markClosed())
            return;
        writeSoon();
        m_linger.expires_after(kLinger);
        m_linger.async_wait([this, alive = shared_from_this()](asio::error_code) { drop(); });
    }

    /// Lets the backlog go out, now that what it tells of has been saved.
    void flush()
    {
        m_flushQueued = false;
        if (m_released.empty())
            m_released.swap(m_backlog);
        else
            m_released.insert(m_released.end(), m_backlog.begin(), m_backlog.end());
        m_backlog.clear();
        write();
    }

private:
    /// Writes only what a flush has let go: a write that ends between a turn and its flush leaves that turn's
    /// messages waiting.
    void write()
    {
        if (!m_writing.empty() || !m_socket.is_open())
            return;
        if (m_released.empty()) {
            asio::error_code ignored;
            if (!m_open && m_backlog.empty())
                m_socket.shutdown(tcp::socket::shutdown_send, ignored);
            return;
        }
        m_writing.swap(m_released);
        asio::async_write(m_socket, asio::buffer(m_writing),
                          [this, alive = shared_from_this()](asio::error_code error, std::size_t) {
                              m_writing.clear();
                              error ? drop() : write();
                          });
    }

    void writeSoon();

    /// Only a whole packet shows that the client still speaks: a byte now and then does not keep its place.
    void deliver(std::size_t count)
    {
        m_stream.received(count);
        while (m_open) {
            const auto packet = m_stream.next();
            if (!packet)
                break;
            m_lastHeard = std::chrono::steady_clock::now();
            if (packet->id != msg::KeepAlive::kId)
                m_events.packet(*this, packet->id, packet->body);
        }
        if (!m_stream.error().empty())
            close();
    }

    void drop()
    {
        markClosed();
        asio::error_code ignored;
        m_socket.close(ignored);
        m_linger.cancel();
    }

    bool markClosed()
    {
        if (!std::exchange(m_open, false))
            return false;
        asio::post(m_socket.get_executor(),
                   [this, alive = shared_from_this()] { m_events.closed(*this, m_stream.error()); });
        return true;
    }

    tcp::socket m_socket;
    asio::steady_timer m_linger;
    Loop& m_loop;
    const Events& m_events;
    std::uint16_t m_clientPort = 0;
    bool m_open = true;
    /// Waits in the loop's list for its flush.
    bool m_flushQueued = false;
    std::chrono::steady_clock::time_point m_lastHeard = std::chrono::steady_clock::now();
    PacketStream m_stream{PacketStream::Side::Server};
    /// Sealed since the last flush: what it tells of may not be saved yet.
    Body m_backlog;
    /// Flushed, waiting for the write under way.
    Body m_released;
    Body m_writing;
};

struct GamePort::Loop {
    bool listen()
    {
        asio::error_code error;
        acceptor.open(tcp::v4(), error);
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (acceptor.bind({asio::ip::address_v4::loopback(), port}, error) ||
            acceptor.listen(tcp::acceptor::max_listen_connections, error)) {
            acceptor.close(error);
            return false;
        }
        accept();
        return true;
    }

    void accept()
    {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted || !acceptor.is_open())
                return;
            if (error)
                return pauseAccepting(error);
            acceptPause = {};
            std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
            if (openLinkCount() >= limits.maxLinks) {
                asio::error_code ignored;
                socket.close(ignored);
                if (!std::exchange(refusing, true))
                    log(fmt::format("refusing connections: {} links are open", limits.maxLinks));
            } else {
                refusing = false;
                const auto connection = std::make_shared<Connection>(std::move(socket), *this);
                connections.push_back(connection);
                connection->read();
            }
            accept();
        });
    }

    /// Mostly for want of descriptors, which only the closing of others brings back: trying again at once would keep
    /// the thread busy with nothing else.
    void pauseAccepting(const asio::error_code& error)
    {
        if (acceptPause == std::chrono::milliseconds{})
            log(fmt::format("cannot accept connections for a while: {}", error.message()));
        acceptPause = std::clamp<std::chrono::milliseconds>(2 * acceptPause, kFirstAcceptPause, kLongestAcceptPause);
        acceptTimer.expires_after(acceptPause);
        acceptTimer.async_wait([this](asio::error_code waited) {
            if (!waited && acceptor.is_open())
                accept();
        });
    }

    std::size_t openLinkCount() const
    {
        return static_cast<std::size_t>(std::ranges::count_if(connections, [](const auto& weak) {
            const auto connection = weak.lock();
            return connection && connection->isOpen();
        }));
    }

    /// Keeps the clients' watch of the server going, and closes the links of those that have stopped answering it.
    void keepAlive()
    {
        const auto now = std::chrono::steady_clock::now();
        for (const auto& weak : connections) {
            const auto connection = weak.lock();
            if (!connection || !connection->isOpen())
                continue;
            if (now - connection->lastHeard() > limits.silenceLimit)
                connection->close();
            else
                connection->sendPacket(msg::KeepAlive::kId, {});
        }
    }

    void log(std::string_view line) const
    {
        if (events.log)
            events.log(line);
    }

    void repeat(asio::steady_timer& timer, std::chrono::milliseconds interval, std::function<void()> job)
    {
        timer.expires_after(interval);
        timer.async_wait([=, this, &timer](asio::error_code error) {
            if (error)
                return;
            job();
            repeat(timer, interval, job);
        });
    }

    /// Behind all that is queued already, so that one flush follows a whole turn of the loop.
    void writeSoon(const std::shared_ptr<Connection>& connection)
    {
        toWrite.push_back(connection);
        if (!std::exchange(flushQueued, true))
            asio::post(context, [this] { flush(); });
    }

    void flush()
    {
        flushQueued = false;
        if (events.beforeWriting)
            events.beforeWriting();
        for (const auto& connection : std::exchange(toWrite, {}))
            connection->flush();
    }

    Events events;
    Limits limits;
    std::uint16_t port = 0;
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    asio::steady_timer acceptTimer{context};
    std::chrono::milliseconds acceptPause{};
    /// Since the first connection over the limit that was closed.
    bool refusing = false;
    asio::steady_timer secondTimer{context};
    asio::steady_timer keepAliveTimer{context};
    /// A connection is owned by its pending operations.
    std::vector<std::weak_ptr<Connection>> connections;
    /// Those with something to write, when the game code has done its turn.
    std::vector<std::shared_ptr<Connection>> toWrite;
    bool flushQueued = false;
    std::thread thread;
};

GamePort::Connection::Connection(tcp::socket socket, Loop& loop)
    : m_socket(std::move(socket)), m_linger(m_socket.get_executor()), m_loop(loop), m_events(loop.events)
{
    asio::error_code ignored;
    m_socket.set_option(tcp::no_delay(true), ignored);
    m_clientPort = m_socket.remote_endpoint(ignored).port();
}

void GamePort::Connection::writeSoon()
{
    if (!std::exchange(m_flushQueued, true))
        m_loop.writeSoon(std::static_pointer_cast<Connection>(shared_from_this()));
}

GamePort::GamePort(std::uint16_t port, Limits limits, Events events)
    : m_loop(new Loop{.events = std::move(events), .limits = limits, .port = port})
{
    m_loop->port = m_loop->listen() ? m_loop->acceptor.local_endpoint().port() : 0;
    m_loop->repeat(m_loop->secondTimer, 1s, m_loop->events.everySecond);
    m_loop->repeat(m_loop->keepAliveTimer, limits.keepAliveInterval, [this] { m_loop->keepAlive(); });
    m_loop->thread = std::thread([this] { m_loop->context.run(); });
}

GamePort::~GamePort()
{
    run([this] {
        setListening(false);
        for (const auto& link : openLinks())
            link->close();
        // Behind the links' closed events.
        asio::post(m_loop->context, [this] { m_loop->context.stop(); });
    });
    m_loop->thread.join();
}

std::uint16_t GamePort::port() const
{
    return m_loop->port;
}

void GamePort::run(const std::function<void()>& job)
{
    if (m_loop->context.get_executor().running_in_this_thread())
        return job();
    std::packaged_task<void()> task(job);
    std::future done = task.get_future();
    asio::post(m_loop->context, [task = std::move(task)]() mutable { task(); });
    done.get();
}

std::vector<std::shared_ptr<Link>> GamePort::openLinks() const
{
    std::vector<std::shared_ptr<Link>> links;
    for (const auto& weak : m_loop->connections)
        if (const auto connection = weak.lock(); connection && connection->isOpen())
            links.push_back(connection);
    return links;
}

void GamePort::setListening(bool listening)
{
    asio::error_code ignored;
    if (!listening) {
        m_loop->acceptor.close(ignored);
        m_loop->acceptTimer.cancel();
    } else if (!m_loop->acceptor.is_open())
        m_loop->listen();
}

} // namespace wuxia::demo
