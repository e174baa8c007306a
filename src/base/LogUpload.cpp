/*
 * Sends the log off for inspection and keeps the mark that tells whether play ended in order.
 * UploadLog() empties the log file, packs its tail into a file of its own and queues that for a
 * background thread, which posts and then deletes it. Report stores the mark and the user id in
 * the settings, and CheckReport() starts an upload when they name a user. The thread and its
 * callers share just the list of waiting files, guarded by a mutex.
 */
#include "base/LogUpload.h"

#include "base/Clock.h"
#include "base/Configuration.h"
#include "base/FileWrapping.h"
#include "base/Files.h"
#include "base/HttpClient.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Thread.h"

#include <algorithm>
#include <fstream>

namespace wuxia {

namespace {

constexpr std::size_t kUploadedTail = 512'000;
constexpr std::string_view kSafeExitKey = "SafeExit";
constexpr std::string_view kExitUserKey = "ExitUser";

constinit ListenerList<std::function<int()>> userIdSources;

std::string uploadFileName(std::string_view tag, int userId)
{
    // tm_mon counts from 0, hence the 1 added. On 5 March at 14:07:09, user 42 with the tag "x"
    // gets "UploadTalvorSLG3_5(14_7_9)42[x].log".
    const std::tm now = deviceLocalTime();
    return Strprintf("UploadTalvorSLG%d_%d(%d_%d_%d)%d%s.log", now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                     now.tm_sec, userId, tag.empty() ? "" : Strprintf("[%s]", tag));
}

} // namespace

int currentUserId()
{
    int id = 0;
    // With several sources the last one called decides, and with none the id stays 0.
    userIdSources.forEach([&id](const auto& source) { id = source(); });
    return id;
}

Subscription provideUserId(std::function<int()> currentUserId)
{
    return userIdSources.add(std::move(currentUserId));
}

/// Posts the waiting files, newest first, and ends.
class LogMgr::UploadLogThread : public CServiceThread {
public:
    struct Upload {
        std::string path;
        std::string url;
    };

    // Stopped here and not left to the base class, because the members that the run uses are
    // destroyed before the base destructor starts.
    ~UploadLogThread() override { StopThread(); }

    void post(Upload upload)
    {
        MutexHandle lock(m_mutex);
        // The file is in the list before the thread is started, so a fresh thread finds it on its
        // first look.
        m_waiting.push_back(std::move(upload));
        lock.Release();
        StartThread();
    }

private:
    std::optional<Upload> takeNewest()
    {
        const MutexHandle lock(m_mutex);
        if (m_waiting.empty()) {
            // Stopping under the lock means that the next post() finds either a thread that will see its file, or none.
            StopThread();
            return std::nullopt;
        }
        Upload newest = std::move(m_waiting.back());
        m_waiting.pop_back();
        return newest;
    }

    bool RepetitionRun() override
    {
        const auto upload = takeNewest();
        if (upload && std::ifstream(upload->path).is_open()) {
            // The callback ties the post to the thread's running state, which is how stopping
            // cancels it. The file is removed whatever became of the post.
            m_http.postFile(upload->url, "uploadFile", upload->path, [this](int) { return IsRuning(); });
            removeFile(upload->path);
            debugLog("Upload log file :%s", upload->path);
        }
        return upload.has_value();
    }

    HttpClient m_http;
    Mutex m_mutex;
    std::vector<Upload> m_waiting;
};

LogMgr::LogMgr() : m_uploader(std::make_unique<UploadLogThread>()) {}

LogMgr::~LogMgr() = default;

bool LogMgr::UploadLog(std::string_view tag, int userId)
{
    Log& log = Log::GetInstance();
    const std::string contents = log.takeContents().value_or("");
    if (contents.empty())
        return false;

    // Counted before packing: of 600,000 bytes the first 88,000 are skipped, while a shorter log
    // goes whole.
    const auto tail = std::string_view(contents).substr(contents.size() - std::min(contents.size(), kUploadedTail));
    const auto packed = utilZip::compressContents(tail);
    const std::string path = log.folder() + uploadFileName(tag, userId != 0 ? userId : currentUserId());
    if (!packed || !saveFile(path, *packed))
        return false;
    // Queued only once the file is saved, since the thread opens it by its path.
    m_uploader->post({path, configuration::instance()->updateLogWeb});
    return true;
}

bool LogMgr::isUploading() const
{
    return m_uploader->IsRuning();
}

void Report::SetSafeExit(int userId, bool safe)
{
    auto* settings = utilUserDefault::instance();
    settings->setBoolForKey(kSafeExitKey, safe);
    settings->setIntegerForKey(kExitUserKey, userId);
    settings->flush();
}

void Report::SetSafeExit(bool safe)
{
    SetSafeExit(currentUserId(), safe);
}

int Report::isSaveExit() const
{
    // Settings without a mark count as a safe exit, so a first run reports nothing.
    const auto* settings = utilUserDefault::instance();
    return settings->getBoolForKey(kSafeExitKey, true) ? 0 : settings->getIntegerForKey(kExitUserKey, 0);
}

bool Report::CheckReport()
{
    const int userId = isSaveExit();
    if (userId != 0)
        LogMgr::instance()->UploadLog("UnSafeEixtReprot", userId);
    return userId == 0;
}

} // namespace wuxia
