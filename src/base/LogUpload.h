#pragma once

#include "base/Service.h"
#include "base/Subscription.h"

#include <memory>
#include <string_view>

namespace wuxia {

/// Tells the lower layers how to learn who is playing, for as long as the handle lives. Until then the id is 0.
Subscription provideUserId(std::function<int()> source);
int currentUserId();

/// Sends the log to the makers. Shutting down cancels the upload under way. Main thread only.
class LogMgr : public Service<LogMgr> {
public:
    LogMgr();
    ~LogMgr();

    static LogMgr* CreateInstance() { return instance(); }
    static void ReleaseInstance() { freeInstance(); }

    /// Packs the log's tail, has it posted in the background, once, and starts the log afresh. A user id of 0 stands
    /// for the current user. False when there was no log or it could not be packed.
    bool UploadLog(std::string_view tag, int userId = 0);
    bool isUploading() const;

private:
    class UploadLogThread;

    std::unique_ptr<UploadLogThread> m_uploader;
};

/// Finds out, by a mark in the settings file, whether the last run ended in the middle of play.
class Report : public Service<Report> {
public:
    static Report* GetInstance() { return instance(); }

    /// Flushes the settings at once.
    void SetSafeExit(int userId, bool safe);
    void SetSafeExit(bool safe);

    /// The user whose run ended without an orderly exit; 0 when there is nothing to report.
    int isSaveExit() const;
    /// Uploads the log after such a run, and then returns false.
    bool CheckReport();
};

} // namespace wuxia
