#pragma once

#include "base/Service.h"
#include "engine/assets/Animation.h"

#include <map>

namespace wuxia {

/// Animations by name. A file is named after its animation: "bird/bird.ani" holds "bird".
/// base/AnimationTimes.h reads the timing alone, without any picture.
///
/// The file is a property list with `animations` (name to description) and, optionally, `properties` (`format`, and
/// `spritesheets`, the atlases to load, as resource paths or relative to the file). A description holds
/// - in format 1 `frames` (frame names) and `delay`;
/// - in format 2 `frames` (each with `spriteframe` and `delayUnits`), `delayPerUnit`, `loops` and
///   `restoreOriginalFrame`.
class AnimationCache : public Service<AnimationCache> {
public:
    /// Reads the file and its atlases unless it is loaded, and returns the animation named after it.
    /// Null, and a failed check, when there is none.
    AnimationPtr load(std::string_view file);
    bool isLoaded(std::string_view file) const { return m_files.contains(file); }

    /// Null when no animation has that name.
    AnimationPtr find(std::string_view name) const;
    void add(std::string name, AnimationPtr animation);

    /// Forgets every file, except those named, whose animation only the cache holds.
    void removeUnused(std::span<const std::string> keepFiles = {});
    /// Forgets the file if only the cache holds its animation, and then those of its atlases that nothing uses.
    bool removeIfUnused(std::string_view file);

private:
    struct File {
        std::map<std::string, AnimationPtr, std::less<>> animations;
        std::vector<std::string> atlases;

        bool isUnused() const;
    };

    static std::optional<File> read(std::string_view file);

    std::map<std::string, File, std::less<>> m_files;
    std::map<std::string, AnimationPtr, std::less<>> m_added;
};

} // namespace wuxia
