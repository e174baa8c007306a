/*
 * Downloads one file on a worker thread and tells the outcome on the thread that polls. update()
 * copies the job and limits into a worker, which writes a temporary file, commits it, unpacks a
 * package and posts messages; poll() hands the delegate one message a call. The mutex guards the
 * queue, the running flag and the run numbers. A cancelled run keeps its old number, which tells
 * its late messages from current ones.
 */
#include "base/EasyDownload.h"

#include "base/FileReplacement.h"
#include "base/Files.h"
#include "base/HttpClient.h"
#include "base/Log.h"
#include "base/ZipPackage.h"

#include <algorithm>

namespace wuxia {

namespace {

constexpr std::string_view kPackageFile = "assets-update-temp-package.zip";

EasyDownload::ErrorCode cannotCreate(const std::string& file)
{
    debugLog("can not create file %s", file);
    return EasyDownload::ErrorCode::CreateFile;
}

} // namespace

EasyDownload::EasyDownload(std::string_view address, std::string_view storageFolder)
{
    setPackageUrl(address, storageFolder);
}

void EasyDownload::setPackageUrl(std::string_view address, std::string_view storageFolder)
{
    const bool isPackage = address.find(".zip") != address.npos;
    const std::string folder = asFolder(storageFolder);
    // Without a slash, rfind() gives npos and adding 1 wraps to 0, so the whole address becomes
    // the name.
    const std::string name(isPackage ? kPackageFile : address.substr(address.rfind('/') + 1));
    m_job = {std::string(address), folder, folder + name, isPackage};
}

bool EasyDownload::update()
{
    if (isRunning())
        return false;
    if (m_job.address.empty()) {
        debugLog("no package url, or the package is not a zip file");
        return false;
    }
    const std::scoped_lock lock(m_mutex);
    m_running = true;
    // Assigning over a finished jthread joins it. This cannot deadlock under the lock: m_running
    // is false, so the old worker has already left its last post(), or cancel() has moved it away.
    m_worker = std::jthread([this, job = m_job, limits = m_limits, run = ++m_run](std::stop_token stop) {
        post(this->run(job, limits, stop, run), run);
    });
    return true;
}

void EasyDownload::cancel()
{
    const std::scoped_lock lock(m_mutex);
    if (!m_running)
        return;
    m_running = false;
    m_messages.clear();
    m_worker.request_stop();
    // The transfer notices the stop soon, but not at once: its worker is joined once it has ended.
    m_cancelled.push_back({m_run, std::move(m_worker)});
    // Must follow the push above, which files the worker under its old number. From here on post()
    // drops what that worker sends.
    ++m_run;
}

void EasyDownload::joinEndedWorkers()
{
    std::vector<Cancelled> ended;
    {
        const std::scoped_lock lock(m_mutex);
        // A number is listed here only once its worker has posted its outcome, so the join at the
        // end of this method is short.
        for (const int run : std::exchange(m_ended, {})) {
            const auto found = std::ranges::find(m_cancelled, run, &Cancelled::run);
            if (found != m_cancelled.end()) {
                ended.push_back(std::move(*found));
                m_cancelled.erase(found);
            }
        }
    }
    // Outside the lock, which each worker takes last of all.
}

bool EasyDownload::isRunning() const
{
    const std::scoped_lock lock(m_mutex);
    return m_running;
}

void EasyDownload::poll()
{
    joinEndedWorkers();
    // The message is a local copy, so it outlives the downloader if the delegate destroys that in
    // the callback.
    if (const auto message = takeMessage())
        std::visit([this](const auto& news) { deliver(news); }, *message);
}

// Runs on the worker and uses only its copies of the job and limits. An early return before the
// commit leaves the temporary file to the destructor of FileReplacement, which removes it.
EasyDownload::Message EasyDownload::run(const Job& job, const Limits& limits, const std::stop_token& stop, int run)
{
    FileReplacement file(job.file);
    if (!file.isOpen())
        return cannotCreate(job.file);

    const std::int64_t bound = job.isPackage ? limits.packageBytes : limits.fileBytes;
    bool tooLarge = false;
    // Counts the bytes as they arrive rather than relying on an announced size. With a bound of
    // 8388608, exactly that many pass and one more is refused.
    const auto store = [&file, &tooLarge, bound, written = std::int64_t{0}](std::string_view bytes) mutable {
        written += static_cast<std::int64_t>(bytes.size());
        if (written > bound) {
            debugLog("the download is larger than %lld bytes", static_cast<long long>(bound));
            tooLarge = true;
            return false;
        }
        return file.write(bytes);
    };
    // Starts from -1 so that 0 percent is news too; a repeated percentage is not posted again. The
    // result is false once a stop is requested.
    const auto report = [&, reported = -1](int percent) mutable {
        if (std::exchange(reported, percent) != percent) {
            debugLog("downloading... %d%%", percent);
            post(Progress{percent}, run);
        }
        return !stop.stop_requested();
    };
    HttpClient::Limits transfer = limits.transfer;
    if (job.isPackage)
        transfer.totalSeconds = limits.packageSeconds;
    // The flag is needed because a refusal by the store also ends as a failed transfer.
    if (const int result = HttpClient(transfer).get(job.address, store, report); result != HttpClient::kSuccess) {
        debugLog("%d", result);
        debugLog("error when download package");
        return tooLarge ? ErrorCode::TooLarge : ErrorCode::Network;
    }
    // The file gets its final name here, before unpackZip() opens it by that name.
    if (!file.commit())
        return cannotCreate(job.file);
    debugLog("succeed downloading package %s", job.address);

    if (job.isPackage && !unpackZip(job.file, job.folder, stop))
        return ErrorCode::Uncompress;
    return job;
}

void EasyDownload::post(Message message, int run)
{
    const std::scoped_lock lock(m_mutex);
    // Progress of a cancelled run just vanishes, but its outcome marks the worker as ready to be
    // joined.
    if (run != m_run) {
        if (!std::holds_alternative<Progress>(message))
            m_ended.push_back(run);
        return;
    }
    // The outcome and the end of the run show together, so a retry from the callback finds the downloader idle.
    m_running = std::holds_alternative<Progress>(message);
    // Only one message is told each frame: stale progress would hold up the outcome.
    if (m_running && !m_messages.empty() && std::holds_alternative<Progress>(m_messages.back()))
        m_messages.pop_back();
    m_messages.push_back(std::move(message));
}

std::optional<EasyDownload::Message> EasyDownload::takeMessage()
{
    const std::scoped_lock lock(m_mutex);
    if (m_messages.empty())
        return std::nullopt;
    Message oldest = std::move(m_messages.front());
    m_messages.pop_front();
    return oldest;
}

void EasyDownload::deliver(Progress progress)
{
    if (m_delegate)
        m_delegate->onProgress(progress.percent);
}

void EasyDownload::deliver(ErrorCode error)
{
    if (m_delegate)
        m_delegate->onError(error);
}

void EasyDownload::deliver(const Job& job)
{
    // The search path is changed here, on the polling thread, and before the delegate is told, so
    // that its callback already finds the new files. The delegate comes last because it may
    // destroy this object.
    prependSearchPath(job.folder);
    if (job.isPackage && !removeFile(job.file))
        debugLog("can not remove downloaded zip file %s", job.file);
    if (m_delegate)
        m_delegate->onSuccess(job.file, job.isPackage);
}

} // namespace wuxia
