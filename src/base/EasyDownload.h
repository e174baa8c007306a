#pragma once

#include "base/HttpClient.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace wuxia {

class EasyDownloadDelegateProtocol;

/// Fetches one file over HTTP into a folder, in the background. An address that holds ".zip" is a resource package,
/// which is unpacked there. After a success the folder is the first search path; after a failure an earlier copy of
/// the file is intact. A site that stalls or takes longer than its kind may fails the download as the network does;
/// one that sends more than its kind may hold fails it as too large. Destroying the downloader cancels its work.
class EasyDownload {
public:
    enum class ErrorCode { CreateFile, Network, Uncompress, TooLarge };

    struct Limits {
        /// Its whole time is that of a file; a package has `packageSeconds`.
        HttpClient::Limits transfer;
        long packageSeconds = 3600;
        std::int64_t fileBytes = std::int64_t{8} << 20;
        std::int64_t packageBytes = std::int64_t{512} << 20;
    };

    EasyDownload(std::string_view address, std::string_view storageFolder);

    /// Counts from the next update() on.
    void setPackageUrl(std::string_view address, std::string_view storageFolder);
    void setDelegate(EasyDownloadDelegateProtocol* delegate) { m_delegate = delegate; }
    /// Counts from the next update() on.
    void setLimits(const Limits& limits) { m_limits = limits; }

    /// Starts the download; false while one is running and for an empty address.
    bool update();
    bool isRunning() const;
    /// Gives up the download under way without waiting for it to end: nothing more of it is told, its file is left as
    /// it was, and update() may start the next at once.
    void cancel();

    /// Tells the delegate the oldest news, if any; the main thread calls it once a frame. In onError() and
    /// onSuccess() the delegate may start the next download, and in any callback it may destroy the downloader.
    void poll();

private:
    struct Job {
        std::string address;
        std::string folder;
        std::string file;
        bool isPackage = false;
    };
    struct Progress {
        int percent = 0;
    };
    /// A job that comes back has succeeded.
    using Message = std::variant<Progress, ErrorCode, Job>;

    Message run(const Job& job, const Limits& limits, const std::stop_token& stop, int run);
    /// From the worker of that run; the news of a cancelled one goes.
    void post(Message message, int run);
    void joinEndedWorkers();
    std::optional<Message> takeMessage();
    void deliver(Progress progress);
    void deliver(ErrorCode error);
    void deliver(const Job& job);

    Job m_job;
    Limits m_limits;
    EasyDownloadDelegateProtocol* m_delegate = nullptr;

    mutable std::mutex m_mutex;
    std::deque<Message> m_messages;
    bool m_running = false;
    /// Counts the runs; only the latest one is told.
    int m_run = 0;
    /// Cancelled runs that have come to their end, and whose workers may be joined at once.
    std::vector<int> m_ended;

    struct Cancelled {
        int run = 0;
        std::jthread worker;
    };
    /// Last, so that they are stopped and joined before the other members go.
    std::vector<Cancelled> m_cancelled;
    std::jthread m_worker;
};

class EasyDownloadDelegateProtocol {
public:
    virtual ~EasyDownloadDelegateProtocol() = default;

    virtual void onError(EasyDownload::ErrorCode) {}
    virtual void onProgress(int /*percent*/) {}
    virtual void onSuccess(const std::string& /*storageFile*/, bool /*isPackage*/) {}
};

} // namespace wuxia
