#pragma once

#include "base/Format.h"
#include "base/Subscription.h"

#include <mutex>
#include <optional>

namespace wuxia {

void writeDebugLine(std::string_view line);

/// One line to the debug console. Any thread.
template <class... Args>
void debugLog(std::string_view pattern, const Args&... args)
{
    writeDebugLine(formatMessage(pattern, args...));
}

/// Whether debug lines are printed on the standard error stream; off at first.
void setDebugOutput(bool on);

/// The observer sees every debug line, printed or not, on the thread that wrote it, one call at a time.
Subscription observeDebugLog(std::function<void(std::string_view)> observer);

enum class LogLevel { Debug, Normal, Warning, Exception };

/// The log file in "log/" under the storage path; without a writable path its lines are dropped. Any thread.
class Log {
public:
    static Log& GetInstance();
    /// Forgets that the folder has been made.
    static void ReleaseInstance();

    /// Appends a dated line. A file that passes 2 MiB keeps the whole lines of its last MiB.
    void WriteLogFile(LogLevel level, std::string_view text);
    void RemoveLogFile();
    /// Reads and removes the file in one step, so that no line gets lost between the two.
    std::optional<std::string> takeContents();

    std::string folder();
    std::string filePath();

private:
    std::recursive_mutex m_mutex;
    std::string m_folder;
};

/// Formats a line into the log file.
template <class... Args>
void writeLog(LogLevel level, std::string_view pattern, const Args&... args)
{
    Log::GetInstance().WriteLogFile(level, formatMessage(pattern, args...));
}

} // namespace wuxia
