#include "demo/server/net/WebPort.h"

#include "base/Files.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <span>
#include <utility>

namespace wuxia::demo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxUploadSize = 4 << 20;
/// In memory and in the folder; so the folder holds at most this many times the largest upload.
constexpr std::size_t kUploadsKept = 16;
/// They serve requests that have arrived whole, so no client's pace holds any of them.
constexpr std::size_t kWorkers = 4;
/// Connections read side by side; past them, the one that has waited longest for its request is closed.
constexpr std::size_t kMostConnections = 512;
/// What the requests being read may hold together, past their heads.
constexpr std::size_t kBodyRoom = 64 << 20;
constexpr std::size_t kMostHeadBytes = 16 << 10;
constexpr std::size_t kMostChunkLine = 1 << 10;
/// A length past 32 bits is no upload of the game's, which sends the last half megabyte of its log: it is refused as
/// malformed, as -1 and 2^64 are, where a length within them but past the limit is refused as too large.
constexpr std::uint64_t kLongestLength = std::numeric_limits<std::uint32_t>::max();
/// From the connect to the request's end; between two reads of a body; to take the whole answer.
constexpr auto kRequestPatience = 30s;
constexpr auto kReadPatience = 5s;
constexpr auto kWritePatience = 5s;
/// What a client still sends after its answer (the rest of a refused upload) is read and dropped for this long, so
/// that the client reads the answer rather than a reset.
constexpr auto kLingerPatience = 2s;
constexpr std::size_t kReadSize = 64 << 10;
constexpr int kBadRequest = 400, kExpectationFailed = 417, kTooLarge = 413, kHeadTooLarge = 431, kUnavailable = 503;

std::string lowered(std::string_view text)
{
    std::string low(text);
    std::ranges::transform(low, low.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return low;
}

std::string_view trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

/// A number of the digits alone, in the base, that fits; nothing for anything else (a sign, a space, 2^64).
std::optional<std::uint64_t> numberOf(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || digits.front() == '-' || digits.front() == '+' || error != std::errc{} ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::string refusal(int status)
{
    static const std::map<int, std::string_view> kReasons{{kBadRequest, "Bad Request"},
                                                          {kTooLarge, "Payload Too Large"},
                                                          {kExpectationFailed, "Expectation Failed"},
                                                          {kHeadTooLarge, "Request Header Fields Too Large"},
                                                          {kUnavailable, "Service Unavailable"}};
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status, kReasons.at(status));
}

/// Follows a request as it arrives, to tell when it is whole and to hold its body to the limit however it is framed:
/// by a length, or in chunks. What it hands on is the head and the body, framed by their length alone.
class RequestReader {
public:
    enum class State { Head, Body, ChunkLine, ChunkData, Trailer, Done, Refused };

    void take(std::string_view bytes)
    {
        m_in.append(bytes);
        while (step()) {
        }
        // What has been taken apart is let go of now and then.
        if (m_at > kReadSize) {
            m_in.erase(0, m_at);
            m_at = 0;
        }
    }

    State state() const { return m_state; }
    bool headRead() const { return m_state != State::Head; }
    /// The status that refuses the request.
    int refusal() const { return m_refusal; }
    /// Whether the client waits to be told to send its body.
    bool waitsToSend() const { return m_continue; }
    /// What it holds.
    std::size_t held() const { return m_in.size() + m_body.size(); }

    /// The request whole, once it is done.
    std::string request() &&
    {
        std::string request = std::move(m_head);
        if (m_chunked || m_length)
            request += fmt::format("Content-Length: {}\r\n", m_body.size());
        return request + "\r\n" + m_body;
    }

private:
    /// False when it waits for more, or is at its end.
    bool step()
    {
        switch (m_state) {
        case State::Head: return readHead();
        case State::Body: return readBody();
        case State::ChunkLine: return readChunkLine();
        case State::ChunkData: return readChunkData();
        case State::Trailer: return readTrailer();
        default: return false;
        }
    }

    bool refuse(int status)
    {
        m_state = State::Refused;
        m_refusal = status;
        return false;
    }

    /// The next line without its end, if it has come whole; refused past the longest that a line may be.
    std::optional<std::string_view> line(std::size_t longest, int tooLong)
    {
        const std::size_t end = m_in.find('\n', m_at);
        if (end == std::string::npos) {
            if (m_in.size() - m_at > longest)
                refuse(tooLong);
            return std::nullopt;
        }
        std::string_view text = std::string_view(m_in).substr(m_at, end - m_at);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        m_at = end + 1;
        return text;
    }

    /// The next line of the head or of the trailer, counted against what a head may hold; none while it has not come
    /// whole, or once it is refused.
    std::optional<std::string_view> fieldLine()
    {
        const std::size_t before = m_at;
        const auto text = line(kMostHeadBytes - m_headBytes, kHeadTooLarge);
        if (!text)
            return std::nullopt;
        m_headBytes += m_at - before;
        if (m_headBytes > kMostHeadBytes) {
            refuse(kHeadTooLarge);
            return std::nullopt;
        }
        return text;
    }

    bool readHead()
    {
        for (;;) {
            const auto text = fieldLine();
            if (!text)
                return false;
            // Empty lines before the request line are passed over.
            if (text->empty() && m_head.empty())
                continue;
            if (text->empty())
                return endHead();
            if (!m_head.empty() && !takeField(*text))
                return false;
            if (m_head.empty() || m_keepField)
                m_head.append(*text).append("\r\n");
        }
    }

    /// Keeps the fields that frame the body to itself.
    bool takeField(std::string_view text)
    {
        m_keepField = true;
        const std::size_t colon = text.find(':');
        if (text.front() == ' ' || text.front() == '\t' || colon == 0 || colon == std::string_view::npos ||
            trimmed(text.substr(0, colon)).size() != colon)
            return refuse(kBadRequest);
        const std::string name = lowered(text.substr(0, colon));
        const std::string_view value = trimmed(text.substr(colon + 1));
        if (name == "content-length") {
            const auto length = numberOf(value, 10);
            if (!length || *length > kLongestLength || (m_length && *m_length != *length))
                return refuse(kBadRequest);
            m_length = length;
            m_keepField = false;
        } else if (name == "transfer-encoding") {
            if (m_chunked || lowered(value) != "chunked")
                return refuse(kBadRequest);
            m_chunked = true;
            m_keepField = false;
        } else if (name == "expect") {
            if (lowered(value) != "100-continue")
                return refuse(kExpectationFailed);
            m_continue = true;
            m_keepField = false;
        }
        return true;
    }

    bool endHead()
    {
        if (m_chunked && m_length)
            return refuse(kBadRequest);
        if (m_length > kMaxUploadSize)
            return refuse(kTooLarge);
        m_state = m_chunked ? State::ChunkLine : State::Body;
        m_continue = m_continue && (m_chunked || m_length.value_or(0) > 0);
        return true;
    }

    bool readBody()
    {
        const std::size_t length = m_length.value_or(0);
        if (m_in.size() - m_at < length)
            return false;
        m_body = m_in.substr(m_at, length);
        m_at += length;
        m_state = State::Done;
        return false;
    }

    bool readChunkLine()
    {
        const auto text = line(kMostChunkLine, kBadRequest);
        if (!text)
            return false;
        const auto size = numberOf(trimmed(text->substr(0, text->find(';'))), 16);
        if (!size)
            return refuse(kBadRequest);
        if (*size > kMaxUploadSize - m_body.size())
            return refuse(kTooLarge);
        m_chunk = static_cast<std::size_t>(*size);
        m_state = m_chunk == 0 ? State::Trailer : State::ChunkData;
        return true;
    }

    bool readChunkData()
    {
        if (m_in.size() - m_at < m_chunk + 2)
            return false;
        if (std::string_view(m_in).substr(m_at + m_chunk, 2) != "\r\n")
            return refuse(kBadRequest);
        m_body.append(m_in, m_at, m_chunk);
        m_at += m_chunk + 2;
        m_state = State::ChunkLine;
        return true;
    }

    /// Fields after the chunks; none of them is kept.
    bool readTrailer()
    {
        for (;;) {
            const auto text = fieldLine();
            if (!text)
                return false;
            if (text->empty()) {
                m_state = State::Done;
                return false;
            }
        }
    }

    State m_state = State::Head;
    int m_refusal = 0;
    std::string m_in;
    std::size_t m_at = 0;
    std::string m_head;
    std::size_t m_headBytes = 0;
    bool m_keepField = true;
    std::optional<std::uint64_t> m_length;
    bool m_chunked = false;
    bool m_continue = false;
    std::size_t m_chunk = 0;
    std::string m_body;
};

struct Address {
    std::string ip;
    int port = 0;
};

Address addressOf(int socket, int (*query)(int, sockaddr*, socklen_t*))
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET ||
        !::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
        return {};
    return {text.data(), ntohs(address.sin_port)};
}

/// A request that has arrived whole, for the server to read, and the answer that it writes, to be sent later.
class HeldRequest final : public httplib::Stream {
public:
    HeldRequest(std::string request, Address remote, Address local)
        : m_request(std::move(request)), m_remote(std::move(remote)), m_local(std::move(local))
    {}

    bool is_readable() const override { return m_at < m_request.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* data, std::size_t size) override
    {
        const std::size_t count = std::min(size, m_request.size() - m_at);
        std::memcpy(data, m_request.data() + m_at, count);
        m_at += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override
    {
        m_answer.append(data, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = m_remote.ip;
        port = m_remote.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = m_local.ip;
        port = m_local.port;
    }
    /// The connection is not the server's to touch.
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string answer() && { return std::move(m_answer); }

private:
    std::string m_request;
    std::size_t m_at = 0;
    Address m_remote;
    Address m_local;
    std::string m_answer;
};

/// Routes and answers one whole request at a time, on any thread; it never touches a socket.
class Router final : public httplib::Server {
public:
    std::string answer(HeldRequest& request)
    {
        bool closed = false;
        process_request(request, true, closed, [](httplib::Request&) {});
        return std::move(request).answer();
    }
};

/// The sender chooses the name, so only harmless characters of it are used.
std::string safeFileName(std::string name)
{
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name.substr(0, 120) + ".log";
}

/// One client, from its connect: its request is read, served by a worker, answered, and what it still sends read.
struct Connection {
    enum class Phase { Reading, Serving, Answering, Lingering };

    int socket = -1;
    Clock::time_point opened;
    Clock::time_point lastRead;
    /// Of the answer's sending, then of the lingering.
    Clock::time_point until;
    Phase phase = Phase::Reading;
    RequestReader reader;
    std::string out;
    std::size_t sent = 0;
};

} // namespace

/// One thread reads every connection, with no worker, until its request is whole; the workers then serve it without
/// waiting on anybody, and the thread sends their answers. So a silent or slow client keeps only itself waiting.
struct WebPort::Site {
    Site(std::filesystem::path folder, std::chrono::milliseconds patience)
        : uploadFolder(std::move(folder)), headPatience(patience)
    {}

    void sendServerList(httplib::Response& response)
    {
        const std::scoped_lock lock(mutex);
        if (serverList.empty())
            response.status = kUnavailable;
        else
            response.set_content(serverList, "text/xml");
    }

    void takeUpload(const httplib::Request& request, httplib::Response& response)
    {
        if (!request.has_file("uploadFile")) {
            response.status = kBadRequest;
            return;
        }
        const auto file = request.get_file_value("uploadFile");
        // The file is written whole beside its name and renamed, and pruning skips what it cannot remove, so two
        // uploads at once need no lock around the folder: the lock guards only the list.
        if (const std::filesystem::path path = uploadFolder / safeFileName(file.filename);
            !uploadFolder.empty() && saveFile(path, file.content))
            pruneFolderBesides(path);
        const std::scoped_lock lock(mutex);
        if (uploads.size() == kUploadsKept)
            uploads.erase(uploads.begin());
        uploads.push_back({file.filename, file.content});
    }

    /// Removes the oldest logs beyond the few that are kept, never the one just written: times may be equal.
    void pruneFolderBesides(const std::filesystem::path& latest) const
    {
        std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> older;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(uploadFolder, error))
            if (entry.path().extension() == ".log" && entry.path() != latest)
                older.emplace_back(entry.last_write_time(error), entry.path());
        if (older.size() < kUploadsKept)
            return;
        std::ranges::sort(older);
        for (const auto& [time, path] : std::span(older).first(older.size() + 1 - kUploadsKept))
            std::filesystem::remove(path, error);
    }

    bool open(std::uint16_t wanted)
    {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(wanted)};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (listener < 0 || ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
            ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, SOMAXCONN) != 0 || ::pipe2(wake.data(), O_NONBLOCK | O_CLOEXEC) != 0)
            return false;
        port = static_cast<std::uint16_t>(addressOf(listener, ::getsockname).port);
        return port != 0;
    }

    void closeConnections()
    {
        for (const auto& [id, connection] : connections)
            ::close(connection.socket);
        connections.clear();
        if (listener >= 0)
            ::close(std::exchange(listener, -1));
    }

    /// Once no worker may write to it.
    void closeWake()
    {
        for (int& end : wake)
            if (end >= 0)
                ::close(std::exchange(end, -1));
    }

    void run()
    {
        std::vector<pollfd> entries;
        std::vector<std::uint64_t> ids;
        while (!stopping) {
            entries.assign(
                {{.fd = wake[0], .events = POLLIN, .revents = 0}, {.fd = listener, .events = POLLIN, .revents = 0}});
            ids.assign(2, 0);
            for (const auto& [id, connection] : connections) {
                const bool reads =
                    connection.phase == Connection::Phase::Reading || connection.phase == Connection::Phase::Lingering;
                const bool writes = connection.sent < connection.out.size();
                if (!reads && !writes)
                    continue;
                entries.push_back({.fd = connection.socket,
                                   .events = static_cast<short>((reads ? POLLIN : 0) | (writes ? POLLOUT : 0)),
                                   .revents = 0});
                ids.push_back(id);
            }
            if (::poll(entries.data(), entries.size(), timeout()) < 0 && errno != EINTR)
                break;
            if (entries[0].revents != 0)
                takeAnswers();
            if (entries[1].revents != 0)
                accept();
            for (std::size_t i = 2; i < entries.size(); ++i)
                if (entries[i].revents != 0)
                    if (const auto found = connections.find(ids[i]); found != connections.end())
                        serve(found);
            dropOverdue();
        }
        closeConnections();
    }

    /// Until the nearest deadline; none while every connection waits for a worker.
    int timeout() const
    {
        std::optional<Clock::time_point> nearest;
        for (const auto& [id, connection] : connections)
            if (const auto due = deadlineOf(connection))
                nearest = std::min(nearest.value_or(*due), *due);
        if (!nearest)
            return -1;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*nearest - Clock::now()).count();
        return static_cast<int>(std::clamp<std::int64_t>(left, 0, 60'000));
    }

    std::optional<Clock::time_point> deadlineOf(const Connection& connection) const
    {
        switch (connection.phase) {
        case Connection::Phase::Reading: {
            const Clock::time_point whole = connection.opened + kRequestPatience;
            if (!connection.reader.headRead())
                return std::min(whole, connection.opened + headPatience);
            return std::min(whole, connection.lastRead + kReadPatience);
        }
        case Connection::Phase::Serving: return std::nullopt;
        case Connection::Phase::Answering:
        case Connection::Phase::Lingering: return connection.until;
        }
        return std::nullopt;
    }

    void dropOverdue()
    {
        const Clock::time_point now = Clock::now();
        std::erase_if(connections, [&](const auto& entry) {
            const auto due = deadlineOf(entry.second);
            if (!due || *due > now)
                return false;
            ::close(entry.second.socket);
            return true;
        });
    }

    void accept()
    {
        for (;;) {
            const int socket = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            // Out of descriptors, the one that has waited longest makes room, or the waiting connect stays queued.
            if (socket < 0 && (errno == EMFILE || errno == ENFILE) && dropLongestWaiting())
                continue;
            if (socket < 0)
                return;
            if (connections.size() >= kMostConnections && !dropLongestWaiting()) {
                ::close(socket);
                continue;
            }
            const Clock::time_point now = Clock::now();
            connections.emplace(++lastId, Connection{.socket = socket, .opened = now, .lastRead = now});
        }
    }

    /// Makes room by the connection that has waited longest for its request.
    bool dropLongestWaiting()
    {
        auto oldest = connections.end();
        for (auto entry = connections.begin(); entry != connections.end(); ++entry)
            if (entry->second.phase == Connection::Phase::Reading &&
                (oldest == connections.end() || entry->second.opened < oldest->second.opened))
                oldest = entry;
        if (oldest == connections.end())
            return false;
        ::close(oldest->second.socket);
        connections.erase(oldest);
        return true;
    }

    void serve(std::map<std::uint64_t, Connection>::iterator entry)
    {
        Connection& connection = entry->second;
        bool open = true;
        if (connection.sent < connection.out.size())
            open = write(connection);
        if (open && connection.phase == Connection::Phase::Reading)
            open = read(entry->first, connection);
        else if (open && connection.phase == Connection::Phase::Lingering)
            open = drain(connection);
        if (open && connection.phase == Connection::Phase::Answering && connection.sent == connection.out.size()) {
            ::shutdown(connection.socket, SHUT_WR);
            connection.phase = Connection::Phase::Lingering;
            connection.until = Clock::now() + kLingerPatience;
            open = drain(connection);
        }
        if (!open) {
            ::close(connection.socket);
            connections.erase(entry);
        }
    }

    /// False when the connection is to close.
    bool write(Connection& connection)
    {
        while (connection.sent < connection.out.size()) {
            const ssize_t sent = ::send(connection.socket, connection.out.data() + connection.sent,
                                        connection.out.size() - connection.sent, MSG_NOSIGNAL);
            if (sent < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            connection.sent += static_cast<std::size_t>(sent);
        }
        return true;
    }

    bool read(std::uint64_t id, Connection& connection)
    {
        std::array<char, kReadSize> buffer{};
        for (int round = 0; round < 4 && connection.phase == Connection::Phase::Reading; ++round) {
            const ssize_t received = ::recv(connection.socket, buffer.data(), buffer.size(), 0);
            if (received == 0)
                return false;
            if (received < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            connection.lastRead = Clock::now();
            const bool headRead = connection.reader.headRead();
            connection.reader.take({buffer.data(), static_cast<std::size_t>(received)});
            const bool refused = connection.reader.state() == RequestReader::State::Refused;
            if (!headRead && connection.reader.headRead() && !refused && connection.reader.waitsToSend()) {
                connection.out += "HTTP/1.1 100 Continue\r\n\r\n";
                if (!write(connection))
                    return false;
            }
            if (refused)
                answer(connection, refusal(connection.reader.refusal()));
            else if (connection.reader.state() == RequestReader::State::Done)
                pass(id, connection);
            else if (connection.reader.headRead() && bodiesHeld() > kBodyRoom)
                answer(connection, refusal(kUnavailable));
        }
        return true;
    }

    std::size_t bodiesHeld() const
    {
        std::size_t held = 0;
        for (const auto& [id, connection] : connections)
            if (connection.phase == Connection::Phase::Reading && connection.reader.headRead())
                held += connection.reader.held();
        return held;
    }

    /// Reads and drops what the client still sends, until it closes.
    bool drain(Connection& connection)
    {
        std::array<char, kReadSize> buffer{};
        for (;;) {
            const ssize_t received = ::recv(connection.socket, buffer.data(), buffer.size(), 0);
            if (received == 0)
                return false;
            if (received < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
    }

    void answer(Connection& connection, std::string text)
    {
        connection.phase = Connection::Phase::Answering;
        connection.until = Clock::now() + kWritePatience;
        connection.reader = {};
        connection.out += text;
        write(connection);
    }

    void pass(std::uint64_t id, Connection& connection)
    {
        connection.phase = Connection::Phase::Serving;
        auto request = std::make_shared<HeldRequest>(std::move(connection.reader).request(),
                                                     addressOf(connection.socket, ::getpeername),
                                                     addressOf(connection.socket, ::getsockname));
        connection.reader = {};
        workers->enqueue([this, id, request] {
            std::string text = router.answer(*request);
            {
                const std::scoped_lock lock(answersMutex);
                answers.emplace_back(id, std::move(text));
            }
            const char byte = 1;
            [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
        });
    }

    void takeAnswers()
    {
        std::array<char, 256> bytes{};
        while (::read(wake[0], bytes.data(), bytes.size()) > 0) {
        }
        std::vector<std::pair<std::uint64_t, std::string>> ready;
        {
            const std::scoped_lock lock(answersMutex);
            ready.swap(answers);
        }
        for (auto& [id, text] : ready)
            if (const auto found = connections.find(id); found != connections.end()) {
                answer(found->second, std::move(text));
                serve(found);
            }
    }

    void stop()
    {
        stopping = true;
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
    }

    std::filesystem::path uploadFolder;
    std::chrono::milliseconds headPatience;
    std::mutex mutex;
    std::string serverList;
    std::vector<LogUpload> uploads;

    Router router;
    std::uint16_t port = 0;
    int listener = -1;
    std::array<int, 2> wake{-1, -1};
    std::atomic<bool> stopping = false;
    /// Only the thread touches them.
    std::map<std::uint64_t, Connection> connections;
    std::uint64_t lastId = 0;
    std::mutex answersMutex;
    std::vector<std::pair<std::uint64_t, std::string>> answers;
    std::unique_ptr<httplib::ThreadPool> workers;
    std::thread thread;
};

WebPort::WebPort(std::uint16_t port, std::filesystem::path uploadFolder, std::chrono::milliseconds headPatience)
    : m_site(std::make_unique<Site>(std::move(uploadFolder), headPatience))
{
    httplib::Server& router = m_site->router;
    router.set_payload_max_length(kMaxUploadSize);
    router.Get("/serverList.xml", [this](const auto&, auto& response) { m_site->sendServerList(response); });
    router.Post(kUploadPath, [this](const httplib::Request& request, httplib::Response& response) {
        m_site->takeUpload(request, response);
    });
    if (!m_site->open(port)) {
        m_site->port = 0;
        return;
    }
    m_site->workers = std::make_unique<httplib::ThreadPool>(kWorkers);
    m_site->thread = std::thread([this] { m_site->run(); });
}

WebPort::~WebPort()
{
    if (m_site->thread.joinable()) {
        m_site->stop();
        m_site->thread.join();
    }
    m_site->closeConnections();
    if (m_site->workers)
        m_site->workers->shutdown();
    m_site->closeWake();
}

std::uint16_t WebPort::port() const
{
    return m_site->port;
}

void WebPort::setServerList(std::string xml)
{
    const std::scoped_lock lock(m_site->mutex);
    m_site->serverList = std::move(xml);
}

std::vector<LogUpload> WebPort::uploads() const
{
    const std::scoped_lock lock(m_site->mutex);
    return m_site->uploads;
}

} // namespace wuxia::demo
