#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace wuxia::demo {

struct LogUpload {
    std::string fileName;
    std::string content;
};

/// The HTTP side, on loopback and on threads of its own: the server list, and a place to post logs. Thread-safe. A
/// request is read whole, its body held to a limit however it is framed, before a worker serves it, so a slow or
/// silent client keeps nobody else waiting.
class WebPort {
public:
    static constexpr const char* kUploadPath = "/uploadLog";

    /// Port 0 is any free one. Uploads are also written into the folder, if one is given, which keeps the latest few.
    /// A client has `headPatience` from its connect to the end of its request's head.
    WebPort(std::uint16_t port, std::filesystem::path uploadFolder, std::chrono::milliseconds headPatience);
    ~WebPort();

    /// 0 when the port could not be opened.
    std::uint16_t port() const;

    /// With an empty text, the list is answered with status 503.
    void setServerList(std::string xml);
    /// The latest few, oldest first.
    std::vector<LogUpload> uploads() const;

private:
    struct Site;

    std::unique_ptr<Site> m_site;
};

} // namespace wuxia::demo
