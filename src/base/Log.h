#pragma once

#include "base/Format.h"
#include "base/Subscription.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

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
///
/// One thread at a time works on the file, and holds no lock while it does: the lines that others write meanwhile
/// wait in memory, and the working thread writes them before it goes on. A line is in the file once its call has
/// returned, unless another thread was working on the file then; that thread writes it before its own call returns.
class Log {
public:
    static Log& GetInstance();
    /// Closes the file and forgets that the folder has been made.
    static void ReleaseInstance();

    /// Appends a dated line. A file that passes 2 MiB keeps the whole lines of its last MiB.
    void WriteLogFile(LogLevel level, std::string_view text);
    void RemoveLogFile();
    /// Reads and removes the file in one step, so that no line gets lost between the two.
    std::optional<std::string> takeContents();

    std::string folder();

private:
    /// Runs `work` as the one thread that works on the file, then writes the lines that came meanwhile.
    auto onTurn(auto work);
    void takeTurn();
    void endTurn();
    void append(std::string_view line);
    void closeFile();
    std::string currentFolder();
    std::string currentFilePath();

    std::mutex m_mutex;
    std::condition_variable m_turnEnded;
    bool m_working = false;
    std::vector<std::string> m_waiting;

    /// Only the thread whose turn it is touches these.
    std::string m_folder;
    std::string m_openPath;
    int m_file = -1;
    std::size_t m_size = 0;
};

/// Formats a line into the log file.
template <class... Args>
void writeLog(LogLevel level, std::string_view pattern, const Args&... args)
{
    Log::GetInstance().WriteLogFile(level, formatMessage(pattern, args...));
}

} // namespace wuxia
