#pragma once

#include "base/Service.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

/// The resource files that are there but cannot be read, so that the player can be told which one to restore.
class DamagedFiles : public Service<DamagedFiles> {
public:
    struct File {
        std::string path;
        /// The game cannot be played without it.
        bool needed = false;
    };

    /// Each file counts once.
    void report(std::string_view path, bool needed);
    /// In the order of their reports, those that the player has yet to confirm.
    std::vector<File> untold() const;
    /// The player has read of the first `count` of untold().
    void confirm(std::size_t count);
    /// Whether a file without which the game cannot be played was damaged, told or not.
    bool missesNeededFile() const { return m_missesNeeded; }

private:
    std::vector<File> m_files;
    std::size_t m_told = 0;
    bool m_missesNeeded = false;
};

/// Short for DamagedFiles::instance()->report().
void reportDamagedFile(std::string_view path, bool needed = false);

} // namespace wuxia
