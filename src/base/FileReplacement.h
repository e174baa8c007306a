#pragma once

#include <string>
#include <string_view>

namespace wuxia {

/// New contents for a path, gathered in a temporary file beside it. Without a commit nothing changes.
/// The temporary file is locked for as long as it is written, so that one left by a process that died can be told
/// from one in use.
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
    void open();
    void discard();

    std::string m_path;
    std::string m_temporaryPath;
    int m_descriptor = -1;
};

/// Removes, anywhere below the folder, the temporary files of replacements that nobody is writing any more: those of
/// a process that was killed or lost its power. Returns how many it removed.
int removeAbandonedReplacements(const std::string& folder);

} // namespace wuxia
