#pragma once

#include "demo/server/state/Archive.h"

#include <filesystem>
#include <map>

namespace wuxia::demo {

/// The JSON files that outlive the server. With an empty path nothing is read or written.
class StateFolder {
public:
    explicit StateFolder(std::filesystem::path path) : m_path(std::move(path)) {}

    /// The JSON files of a sub-folder, named as load() takes them.
    std::vector<std::string> list(const std::string& folder) const;
    /// False for a missing or damaged file.
    bool load(const std::string& name, const std::function<void(Archive)>& read);
    /// Touches the disk only when the contents have changed.
    bool save(const std::string& name, const std::function<void(Archive)>& fill);

private:
    std::filesystem::path m_path;
    std::map<std::string, std::string> m_onDisk;
};

} // namespace wuxia::demo
