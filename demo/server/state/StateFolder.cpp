#include "demo/server/state/StateFolder.h"

#include "base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>
#include <utility>

namespace wuxia::demo {
namespace {

constexpr const char* kLockFile = "server.lock";

/// As many files as are written at once: enough for their syncs to share the disk's rounds.
constexpr std::size_t kWriters = 8;

/// Runs the job for each index below the count, on this thread and as many others as help, and returns when all
/// are done.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < count;)
            job(index);
    };
    std::vector<std::jthread> helpers;
    for (std::size_t more = std::min(count, kWriters); more > 1; --more)
        helpers.emplace_back(work);
    work();
}

bool syncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

} // namespace

StateFolder::StateFolder(std::filesystem::path path) : m_path(std::move(path))
{
    if (m_path.empty())
        return;
    // Where the lock file cannot be made, nothing else can be saved either, which the first save reports; where the
    // system has no locks, the folder is served as it is.
    std::error_code ignored;
    std::filesystem::create_directories(m_path, ignored);
    const std::filesystem::path lockFile = m_path / kLockFile;
    m_lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_lock < 0)
        return;
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(std::exchange(m_lock, -1));
        if (!taken)
            return;
        std::string holder = readFile(lockFile).value_or("");
        holder.erase(std::ranges::find_if_not(holder, [](char c) { return c >= '0' && c <= '9'; }), holder.end());
        throw FolderInUse(fmt::format("the state folder {} is in use by another server{}", m_path.string(),
                                      holder.empty() ? "" : fmt::format(" (process {})", holder)));
    }
    const std::string holder = fmt::format("{}\n", ::getpid());
    // Without it a second server's message only lacks the number.
    [[maybe_unused]] const bool told =
        ::ftruncate(m_lock, 0) == 0 && ::pwrite(m_lock, holder.data(), holder.size(), 0) == std::ssize(holder);
}

StateFolder::~StateFolder()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

std::vector<std::string> StateFolder::list(const std::string& folder) const
{
    std::vector<std::string> names;
    if (m_path.empty())
        return names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(m_path / folder, missing))
        if (entry.path().extension() == ".json")
            names.push_back(std::filesystem::path(folder) / entry.path().filename());
    return names;
}

bool StateFolder::load(const std::string& name, const std::function<void(Archive)>& read)
{
    const auto text = m_path.empty() ? std::nullopt : readFile(m_path / name);
    if (!text || !Archive::load(*text, read))
        return false;
    m_onDisk[name] = digestOf(*text);
    return true;
}

void StateFolder::save(const std::string& name, std::function<void(Archive)> fill)
{
    if (m_path.empty())
        return;
    if (const auto pending = std::ranges::find(m_pending, name, &Pending::name); pending != m_pending.end())
        pending->fill = std::move(fill);
    else
        m_pending.push_back({.name = name, .fill = std::move(fill)});
}

std::vector<std::string> StateFolder::commit()
{
    std::vector<Pending> pending = std::exchange(m_pending, {});
    // Only reads m_onDisk meanwhile.
    sideBySide(pending.size(), [&](std::size_t index) {
        Pending& file = pending[index];
        const std::string text = Archive::save(file.fill);
        file.digest = digestOf(text);
        const auto known = m_onDisk.find(file.name);
        file.changed = known == m_onDisk.end() || known->second != file.digest;
        file.written = !file.changed || saveFile(m_path / file.name, text);
    });

    // A new name lasts once its folder has been synced.
    std::map<std::filesystem::path, bool> folders;
    for (const Pending& file : pending)
        if (file.written && file.changed)
            folders[(m_path / file.name).parent_path()] = false;
    std::vector<std::pair<const std::filesystem::path, bool>*> toSync;
    for (auto& folder : folders)
        toSync.push_back(&folder);
    sideBySide(toSync.size(), [&](std::size_t index) { toSync[index]->second = syncFolder(toSync[index]->first); });

    std::vector<std::string> failed;
    for (Pending& file : pending) {
        if (file.written && (!file.changed || folders.at((m_path / file.name).parent_path()))) {
            m_onDisk[file.name] = file.digest;
        } else {
            m_onDisk.erase(file.name);
            failed.push_back(std::move(file.name));
        }
    }
    return failed;
}

StateFolder::Digest StateFolder::digestOf(std::string_view text)
{
    Digest digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr);
    return digest;
}

} // namespace wuxia::demo
