#pragma once

#include "base/Service.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

/// The files that are there but cannot be read, so that the player can be told of them: a resource to restore, or
/// a file that the game saved for the player and has mended as well as it could.
class DamagedFiles : public Service<DamagedFiles> {
public:
    /// Of a file that the game saved: what became of it.
    struct Saved {
        /// Where the damaged copy was kept, within the game's folder; empty when it could not be kept.
        std::string keptAs;
        /// Some of it stood whole before the damage and was read.
        bool partRead = false;
    };

    struct File {
        std::string path;
        /// The game cannot be played without it.
        bool needed = false;
        /// Set for a file that the game saved, which no reinstalling brings back.
        std::optional<Saved> saved;
    };

    /// Each file counts once.
    void report(std::string_view path, bool needed);
    /// A file that the game saved; each time that it is found damaged counts, as each has a copy of its own.
    void reportSaved(std::string_view path, Saved saved);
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
/// Short for DamagedFiles::instance()->reportSaved().
void reportDamagedSave(std::string_view path, DamagedFiles::Saved saved);

} // namespace wuxia
