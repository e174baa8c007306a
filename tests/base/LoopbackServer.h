#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace wuxia::test {

/// An HTTP server on a free loopback port. It serves the files of a folder and keeps what is posted to it.
class LoopbackServer {
public:
    struct Upload {
        std::string field;
        std::string fileName;
        std::string contents;
    };

    explicit LoopbackServer(const std::string& folder);
    ~LoopbackServer();

    std::string url(const std::string& path) const;
    std::vector<Upload> uploads() const;

    /// While it is set, requests are taken but not answered.
    std::atomic<bool> stalled = false;
    std::atomic<int> requests = 0;

private:
    struct Inner;
    std::unique_ptr<Inner> m_inner;
};

} // namespace wuxia::test
