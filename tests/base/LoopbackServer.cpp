#include "tests/base/LoopbackServer.h"

#include "base/Files.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace wuxia::test {

struct LoopbackServer::Inner {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<Upload> uploads;
};

LoopbackServer::LoopbackServer(const std::string& folder) : m_inner(std::make_unique<Inner>())
{
    const auto arrive = [this] {
        ++requests;
        EXPECT_TRUE(eventually([this] { return !stalled; }));
    };
    auto& server = m_inner->server;
    server.Get("/(.*)", [=](const httplib::Request& request, httplib::Response& response) {
        arrive();
        const auto contents = readFile(folder + request.matches[1].str());
        response.status = contents ? 200 : 404;
        response.set_content(contents.value_or("<html>Not found</html>"), "application/octet-stream");
    });
    server.Post("/logs", [this, arrive](const httplib::Request& request, httplib::Response&) {
        arrive();
        const std::scoped_lock lock(m_inner->mutex);
        for (const auto& [field, file] : request.files)
            m_inner->uploads.push_back({field, file.filename, file.content});
    });
    m_inner->port = server.bind_to_any_port("127.0.0.1");
    m_inner->thread = std::thread([&server] { server.listen_after_bind(); });
    EXPECT_TRUE(eventually([&server] { return server.is_running(); }));
}

LoopbackServer::~LoopbackServer()
{
    stalled = false;
    m_inner->server.stop();
    m_inner->thread.join();
}

std::string LoopbackServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_inner->port) + path;
}

std::vector<LoopbackServer::Upload> LoopbackServer::uploads() const
{
    const std::scoped_lock lock(m_inner->mutex);
    return m_inner->uploads;
}

} // namespace wuxia::test
