#include "demo/server/state/StateFolder.h"

#include "base/Files.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

namespace wuxia::demo {
namespace {

bool syncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

} // namespace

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

bool StateFolder::save(const std::string& name, const std::function<void(Archive)>& fill)
{
    if (m_path.empty())
        return true;
    const std::string text = Archive::save(fill);
    const Digest digest = digestOf(text);
    if (const auto known = m_onDisk.find(name); known != m_onDisk.end() && known->second == digest)
        return true;
    const std::filesystem::path path = m_path / name;
    if (!saveFile(path, text))
        return false;
    m_onDisk[name] = digest;
    m_renamedIn.insert(path.parent_path());
    return true;
}

bool StateFolder::commit()
{
    bool synced = true;
    for (const std::filesystem::path& folder : std::exchange(m_renamedIn, {}))
        synced &= syncFolder(folder);
    return synced;
}

StateFolder::Digest StateFolder::digestOf(std::string_view text)
{
    Digest digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr);
    return digest;
}

} // namespace wuxia::demo
