#pragma once

#include "demo/server/state/Archive.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>

namespace wuxia::demo {

/// The JSON files that outlive the server. With an empty path nothing is read or written.
class StateFolder {
public:
    explicit StateFolder(std::filesystem::path path) : m_path(std::move(path)) {}

    /// The JSON files of a sub-folder, named as load() takes them.
    std::vector<std::string> list(const std::string& folder) const;
    /// False for a missing or damaged file.
    bool load(const std::string& name, const std::function<void(Archive)>& read);
    /// Touches the disk only when the contents have changed. A file that it writes is on the disk when it returns,
    /// though its new name may await commit().
    bool save(const std::string& name, const std::function<void(Archive)>& fill);
    /// Makes the names of the files that save() has written since as lasting as their contents.
    bool commit();

private:
    using Digest = std::array<unsigned char, 32>;
    static Digest digestOf(std::string_view text);

    std::filesystem::path m_path;
    /// Of what each file holds, which is all that is needed to tell whether it has changed.
    std::map<std::string, Digest> m_onDisk;
    std::set<std::filesystem::path> m_renamedIn;
};

} // namespace wuxia::demo
