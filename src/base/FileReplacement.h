#pragma once

#include <string>
#include <string_view>

namespace wuxia {

/// New contents for a path, gathered in a temporary file beside it. Without a commit nothing changes.
class FileReplacement {
public:
    /// The folder must exist.
    explicit FileReplacement(std::string path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    /// False when the temporary file could not be made, and after a failed write or a commit.
    bool isOpen() const { return m_descriptor >= 0; }
    bool write(std::string_view bytes);
    /// Syncs the contents to the disk and renames them over the path.
    bool commit();

private:
    void discard();

    std::string m_path;
    std::string m_temporaryPath;
    int m_descriptor;
};

} // namespace wuxia
