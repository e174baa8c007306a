#include "demo/server/net/WebPort.h"

#include "base/Files.h"

#include <httplib.h>

namespace wuxia::demo {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxUploadSize = 4 << 20;
constexpr std::size_t kUploadsKept = 16;
constexpr int kBadRequest = 400, kUnavailable = 503;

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
        const std::scoped_lock lock(mutex);
        if (!uploadFolder.empty())
            saveFile(uploadFolder / safeFileName(file.filename), file.content);
        if (uploads.size() == kUploadsKept)
            uploads.erase(uploads.begin());
        uploads.push_back({file.filename, file.content});
    }

    std::filesystem::path uploadFolder;
    std::mutex mutex;
    std::string serverList;
    std::vector<LogUpload> uploads;
    std::uint16_t port = 0;
    httplib::Server server;
    std::atomic<bool> ended = false;
    std::thread thread;
};

WebPort::WebPort(std::uint16_t port, std::filesystem::path uploadFolder)
    : m_site(new Site{.uploadFolder = std::move(uploadFolder)})
{
    httplib::Server& server = m_site->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(2); };
    server.set_payload_max_length(kMaxUploadSize);
    // A connection that is kept alive would hold up the shutdown.
    server.set_keep_alive_max_count(1);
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
