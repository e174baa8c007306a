#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wuxia::test {

/// A new empty folder that is removed, with all that is in it, at the end of the scope.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    /// The absolute path of a name in the folder; the folder's own ends with '/'.
    std::string path(std::string_view name = {}) const { return m_path + std::string(name); }
    /// Creates the folders on the way, and returns the file's path.
    std::string write(std::string_view name, std::string_view contents) const;
    /// Empty for a missing file.
    std::string read(std::string_view name) const;
    /// The names of all files below the folder, sorted.
    std::vector<std::string> files() const;

private:
    std::string m_path;
};

/// What a process that is killed while it saves leaves: a child process begins to replace the file, writes the
/// contents and dies. The folders are made first.
void leaveHalfWrittenSave(const std::string& path, std::string_view contents);

} // namespace wuxia::test
