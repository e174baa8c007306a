#include "base/Log.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "base/SharedSignal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace wuxia {

namespace {

constexpr std::size_t kLargestLog = 2 << 20;
constexpr std::size_t kKeptTail = 1 << 20;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::array kLevelNames{"Level_Debug", "Level_Normal", "Level_Warning", "Level_Exception"};

constinit SharedSignal<std::string_view> debugLines;
constinit std::atomic<bool> printsDebugLines = false;
Log theLog;

void keepTail(const std::string& path)
{
    const auto contents = readFile(path);
    if (!contents || contents->size() <= kLargestLog)
        return;
    auto tail = std::string_view(*contents).substr(contents->size() - kKeptTail);
    if (const auto end = tail.find(kLineEnd); end != tail.npos)
        tail.remove_prefix(end + kLineEnd.size());
    saveFile(path, tail);
}

/// Readable by its owner only, like every other file of the game.
void append(const std::string& path, std::string_view line)
{
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (file < 0)
        return;
    // Older versions made it readable by all.
    if (struct stat status{}; ::fstat(file, &status) == 0 && (status.st_mode & ~S_IFMT) != kOwnerOnly)
        ::fchmod(file, kOwnerOnly);
    while (!line.empty()) {
        const ssize_t written = ::write(file, line.data(), line.size());
        if (written > 0)
            line.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            break;
    }
    ::close(file);
}

} // namespace

void writeDebugLine(std::string_view line)
{
    debugLines(line);
    if (printsDebugLines)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setDebugOutput(bool on)
{
    printsDebugLines = on;
}

Subscription observeDebugLog(std::function<void(std::string_view)> observer)
{
    return debugLines.add(std::move(observer));
}

Log& Log::GetInstance()
{
    return theLog;
}

void Log::ReleaseInstance()
{
    const std::scoped_lock lock(theLog.m_mutex);
    theLog.m_folder.clear();
}

std::string Log::folder()
{
    const std::scoped_lock lock(m_mutex);
    if (writablePath().empty())
        return {};
    if (std::string current = storagePath() + "log/"; current != m_folder) {
        m_folder = std::move(current);
        debugLog("Log write_path:%s", m_folder);
        SharedUtil::ensureDirectoryExists(m_folder);
    }
    return m_folder;
}

std::string Log::filePath()
{
    const std::string directory = folder();
    return directory.empty() ? directory : directory + "talvorSLG.log";
}

void Log::WriteLogFile(LogLevel level, std::string_view text)
{
    const std::tm now = deviceLocalTime();
    const std::string line = Strprintf("[%d-%d-%d:%d:%d %s]%s%s", now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                                       now.tm_sec, kLevelNames[static_cast<std::size_t>(level)], text, kLineEnd);

    const std::scoped_lock lock(m_mutex);
    const std::string path = filePath();
    append(path, line);

    std::error_code error;
    if (std::filesystem::file_size(path, error) > kLargestLog && !error)
        keepTail(path);
}

void Log::RemoveLogFile()
{
    const std::scoped_lock lock(m_mutex);
    removeFile(filePath());
}

std::optional<std::string> Log::takeContents()
{
    const std::scoped_lock lock(m_mutex);
    auto contents = readFile(filePath());
    RemoveLogFile();
    return contents;
}

} // namespace wuxia
