#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wuxia {

/// Blocking HTTP transfers, for one worker thread at a time. Each returns libcurl's result code; a status of 400 or
/// above is a failure.
class HttpClient {
public:
    static constexpr int kSuccess = 0;

    /// Takes the next piece of the response's body; false fails the transfer.
    using Sink = std::function<bool(std::string_view bytes)>;
    /// Called at least once a second with the share received (0 while the size is unknown); false cancels.
    using Progress = std::function<bool(int percent)>;

    /// What a transfer may take before it fails, so that a site that takes the connection and never answers
    /// ends in an error that the caller can retry.
    struct Limits {
        /// To set up the connection.
        long connectSeconds = 10;
        /// A transfer that moves fewer bytes a second than this for `stalledSeconds` fails.
        long slowestBytesPerSecond = 32;
        long stalledSeconds = 15;
        /// The whole transfer, so that a site that trickles just above the slowest rate still ends in an error.
        long totalSeconds = 120;
    };

    HttpClient();
    explicit HttpClient(Limits limits);

    int get(const std::string& url, Sink sink, Progress progress);
    /// Posts a multipart form whose only part is the file.
    int postFile(const std::string& url, const std::string& field, const std::string& path, Progress progress);

private:
    int perform(const std::string& url, Sink sink, Progress progress);

    Limits m_limits;
    std::unique_ptr<void, void (*)(void*)> m_handle;
};

} // namespace wuxia
