#include "demo/server/net/WebPort.h"

#include "base/Files.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <span>

namespace wuxia::demo {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxUploadSize = 4 << 20;
/// In memory and in the folder; so the folder holds at most this many times the largest upload.
constexpr std::size_t kUploadsKept = 16;
/// Clients served at the same time.
constexpr std::size_t kWorkers = 8;
/// For the whole request; and for each read of its body, and each write of the answer.
constexpr auto kRequestPatience = 30s;
constexpr auto kReadPatience = 5s;
constexpr auto kWritePatience = 5s;
constexpr int kBadRequest = 400, kUnavailable = 503;

/// A connection whose reads end at a deadline: one for the request's head, then a later one for its body. Each read
/// only waits for what is left, so a client that sends nothing, or its head a byte at a time, soon loses its worker; a
/// body may also pause for a while only.
class PatientStream final : public httplib::Stream {
public:
    PatientStream(int socket, std::chrono::milliseconds headPatience)
        : m_socket(socket), m_headDeadline(Clock::now() + headPatience), m_bodyDeadline(Clock::now() + kRequestPatience)
    {}

    bool is_readable() const override { return m_begin < m_end || waitFor(POLLIN, deadline()); }
    bool is_writable() const override { return waitFor(POLLOUT, Clock::now() + kWritePatience); }

    ssize_t read(char* data, std::size_t size) override
    {
        if (m_begin == m_end) {
            if (!waitFor(POLLIN, deadline()))
                return -1;
            const ssize_t received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            if (received <= 0)
                return received;
            m_begin = 0;
            m_end = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, m_end - m_begin);
        std::memcpy(data, m_buffer.data() + m_begin, count);
        m_begin += count;
        for (std::size_t i = 0; i < count && !m_headRead; ++i)
            followHead(data[i]);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override
    {
        if (!is_writable())
            return -1;
        return ::send(m_socket, data, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(::getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    Clock::time_point deadline() const
    {
        return m_headRead ? std::min(m_bodyDeadline, Clock::now() + kReadPatience) : m_headDeadline;
    }

    bool waitFor(short events, Clock::time_point until) const
    {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd entry{.fd = m_socket, .events = events, .revents = 0};
            const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
            if (ready > 0)
                return true;
            if (ready == 0 || errno != EINTR)
                return false;
        }
    }

    /// The head ends with an empty line.
    void followHead(char c)
    {
        if (c == '\n') {
            m_headRead = m_lineEmpty;
            m_lineEmpty = true;
        } else if (c != '\r') {
            m_lineEmpty = false;
        }
    }

    void addressOf(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (query(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
            ::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
            ip = text.data();
            port = ntohs(address.sin_port);
        }
    }

    int m_socket;
    Clock::time_point m_headDeadline;
    Clock::time_point m_bodyDeadline;
    bool m_headRead = false;
    bool m_lineEmpty = false;
    std::array<char, 4096> m_buffer{};
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

/// Serves one request on each connection, through a PatientStream; so no connection is kept alive to hold up the
/// shutdown either.
class PatientServer final : public httplib::Server {
public:
    explicit PatientServer(std::chrono::milliseconds headPatience) : m_headPatience(headPatience) {}

private:
    bool process_and_close_socket(socket_t socket) override
    {
        PatientStream stream(socket, m_headPatience);
        bool closed = false;
        const bool served = process_request(stream, true, closed, [](httplib::Request&) {});
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    std::chrono::milliseconds m_headPatience;
};

/// The sender chooses the name, so only harmless characters of it are used.
std::string safeFileName(std::string name)
{
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name.substr(0, 120) + ".log";
}

} // namespace

struct WebPort::Site {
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

    Site(std::filesystem::path folder, std::chrono::milliseconds headPatience)
        : uploadFolder(std::move(folder)), server(headPatience)
    {}

    std::filesystem::path uploadFolder;
    std::mutex mutex;
    std::string serverList;
    std::vector<LogUpload> uploads;
    std::uint16_t port = 0;
    PatientServer server;
    std::atomic<bool> ended = false;
    std::thread thread;
};

WebPort::WebPort(std::uint16_t port, std::filesystem::path uploadFolder, std::chrono::milliseconds headPatience)
    : m_site(std::make_unique<Site>(std::move(uploadFolder), headPatience))
{
    httplib::Server& server = m_site->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    server.set_payload_max_length(kMaxUploadSize);
    server.Get("/serverList.xml", [this](const auto&, auto& response) { m_site->sendServerList(response); });
    server.Post(kUploadPath, [this](const httplib::Request& request, httplib::Response& response) {
        m_site->takeUpload(request, response);
    });

    const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : 0;
    if (bound <= 0)
        return;
    m_site->port = static_cast<std::uint16_t>(bound);
    m_site->thread = std::thread([this] {
        m_site->server.listen_after_bind();
        m_site->ended = true;
    });
    // A stop that comes before the listening has begun would be lost.
    while (!server.is_running() && !m_site->ended)
        std::this_thread::yield();
}

WebPort::~WebPort()
{
    m_site->server.stop();
    if (m_site->thread.joinable())
        m_site->thread.join();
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
