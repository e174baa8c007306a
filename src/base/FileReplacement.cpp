#include "base/FileReplacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace wuxia {
namespace {

/// A temporary file is named "<path>.partial-XXXXXX": the mark tells it from anything else that a folder holds.
constexpr std::string_view kMark = ".partial-";
constexpr std::string_view kRandomPart = "XXXXXX";
constexpr int kAttempts = 3;

bool isTemporaryName(std::string_view name)
{
    const std::size_t mark = name.rfind(kMark);
    return mark != name.npos && mark > 0 && name.size() == mark + kMark.size() + kRandomPart.size();
}

/// Whether the path still names the open file.
bool isNamedBy(int descriptor, const std::string& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool removeIfAbandoned(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (file < 0)
        return false;
    // A writer holds its lock until the file has its final name.
    const bool removed = ::flock(file, LOCK_EX | LOCK_NB) == 0 && isNamedBy(file, path) && ::unlink(path.c_str()) == 0;
    ::close(file);
    return removed;
}

} // namespace

FileReplacement::FileReplacement(std::string path) : m_path(std::move(path))
{
    open();
}

FileReplacement::~FileReplacement()
{
    discard();
}

void FileReplacement::open()
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        m_temporaryPath = m_path + std::string(kMark) + std::string(kRandomPart);
        m_descriptor = ::mkostemp(m_temporaryPath.data(), O_CLOEXEC);
        if (!isOpen())
            return;
        // Where locks are not to be had, no sweep can take the file for abandoned either.
        if (::flock(m_descriptor, LOCK_EX) != 0 || isNamedBy(m_descriptor, m_temporaryPath))
            return;
        // Another process's sweep removed it before it was locked. The name may be somebody else's by now.
        ::close(std::exchange(m_descriptor, -1));
    }
}

bool FileReplacement::write(std::string_view bytes)
{
    while (isOpen() && !bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            discard();
    }
    return isOpen();
}

bool FileReplacement::commit()
{
    if (!isOpen())
        return false;
    // Renamed while still open and locked; once synced, closing has nothing left to report.
    const bool renamed = ::fsync(m_descriptor) == 0 && std::rename(m_temporaryPath.c_str(), m_path.c_str()) == 0;
    if (!renamed)
        ::unlink(m_temporaryPath.c_str());
    ::close(std::exchange(m_descriptor, -1));
    return renamed;
}

void FileReplacement::discard()
{
    if (!isOpen())
        return;
    ::unlink(m_temporaryPath.c_str());
    ::close(std::exchange(m_descriptor, -1));
}

int removeAbandonedReplacements(const std::string& folder)
{
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->symlink_status(ignored).type() == fs::file_type::regular &&
            isTemporaryName(entry->path().filename().native()) && removeIfAbandoned(entry->path()))
            ++removed;
    }
    return removed;
}

} // namespace wuxia
