#include "demo/server/state/StateFolder.h"

#include "base/Files.h"

namespace wuxia::demo {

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
    m_onDisk[name] = *text;
    return true;
}

bool StateFolder::save(const std::string& name, const std::function<void(Archive)>& fill)
{
    if (m_path.empty())
        return true;
    std::string text = Archive::save(fill);
    if (text != m_onDisk[name] && !saveFile(m_path / name, text))
        return false;
    m_onDisk[name] = std::move(text);
    return true;
}

} // namespace wuxia::demo
