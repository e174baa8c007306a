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

/// Readable by its owner only, like every other file of the game. Returns the descriptor and the size.
std::pair<int, std::size_t> openForAppending(const std::string& path)
{
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (file < 0)
        return {file, 0};
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return {file, 0};
    // Older versions made it readable by all.
    if ((status.st_mode & ~S_IFMT) != kOwnerOnly)
        ::fchmod(file, kOwnerOnly);
    return {file, static_cast<std::size_t>(status.st_size)};
}

/// Returns how much of the line went out.
std::size_t writeAll(int file, std::string_view line)
{
    const std::size_t size = line.size();
    while (!line.empty()) {
        const ssize_t written = ::write(file, line.data(), line.size());
        if (written > 0)
            line.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            break;
    }
    return size - line.size();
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

auto Log::onTurn(auto work)
{
    takeTurn();
    struct EndsTurn {
        Log& log;
        ~EndsTurn() { log.endTurn(); }
    } const ends{*this};
    return work();
}

void Log::ReleaseInstance()
{
    theLog.onTurn([] {
        theLog.closeFile();
        theLog.m_folder.clear();
    });
}

void Log::takeTurn()
{
    std::unique_lock lock(m_mutex);
    m_turnEnded.wait(lock, [this] { return !m_working; });
    m_working = true;
}

void Log::endTurn()
{
    std::unique_lock lock(m_mutex);
    while (!m_waiting.empty()) {
        const std::vector<std::string> lines = std::exchange(m_waiting, {});
        lock.unlock();
        for (const std::string& line : lines)
            append(line);
        lock.lock();
    }
    m_working = false;
    lock.unlock();
    m_turnEnded.notify_all();
}

std::string Log::folder()
{
    return onTurn([this] { return currentFolder(); });
}

std::string Log::currentFolder()
{
    if (writablePath().empty())
        return {};
    if (std::string current = storagePath() + "log/"; current != m_folder) {
        m_folder = std::move(current);
        debugLog("Log write_path:%s", m_folder);
        SharedUtil::ensureDirectoryExists(m_folder);
    }
    return m_folder;
}

std::string Log::currentFilePath()
{
    const std::string directory = currentFolder();
    return directory.empty() ? directory : directory + "talvorSLG.log";
}

void Log::closeFile()
{
    if (m_file >= 0)
        ::close(std::exchange(m_file, -1));
    m_openPath.clear();
    m_size = 0;
}

void Log::append(std::string_view line)
{
    const std::string path = currentFilePath();
    if (path != m_openPath) {
        closeFile();
        if (path.empty())
            return;
        std::tie(m_file, m_size) = openForAppending(path);
        if (m_file < 0)
            return; // tried again with the next line
        m_openPath = path;
    }
    if (m_file < 0)
        return;
    m_size += writeAll(m_file, line);
    if (m_size > kLargestLog) {
        closeFile();
        keepTail(path);
    }
}

void Log::WriteLogFile(LogLevel level, std::string_view text)
{
    const std::tm now = deviceLocalTime();
    std::string line = Strprintf("[%d-%d-%d:%d:%d %s]%s%s", now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                                 now.tm_sec, kLevelNames[static_cast<std::size_t>(level)], text, kLineEnd);

    std::unique_lock lock(m_mutex);
    m_waiting.push_back(std::move(line));
    if (m_working)
        return;
    m_working = true;
    lock.unlock();
    endTurn();
}

void Log::RemoveLogFile()
{
    onTurn([this] {
        const std::string path = currentFilePath();
        closeFile();
        removeFile(path);
    });
}

std::optional<std::string> Log::takeContents()
{
    return onTurn([this] {
        const std::string path = currentFilePath();
        closeFile();
        auto contents = readFile(path);
        removeFile(path);
        return contents;
    });
}

} // namespace wuxia
