#pragma once

#include "base/Service.h"
#include "engine/assets/SpriteFrame.h"

#include <map>

namespace wuxia {

/// The frames of the loaded atlases, by name. Where two atlases use one name, the one loaded later holds.
///
/// An atlas is a property list with `frames` (name to description) and `metadata` (`format`, and `textureFileName`
/// relative to the list; without it, the list's name with ".png"). A description holds
/// - in format 0 the numbers x, y, width, height, offsetX, offsetY, originalWidth and originalHeight;
/// - in format 1 the strings frame "{{x,y},{w,h}}", offset "{x,y}" and sourceSize "{w,h}";
/// - in format 2 also the boolean rotated.
class FrameCache : public Service<FrameCache> {
public:
    /// Reads the atlas unless it is loaded. False, and a failed check, when it or its texture cannot be read.
    bool loadAtlas(std::string_view file);
    bool isLoaded(std::string_view file) const { return m_atlases.contains(file); }
    /// Empty for an atlas that is not loaded.
    std::vector<std::string> frameNames(std::string_view file) const;

    /// The texture that the atlas's frames lie in; null for an atlas that is not loaded or has no frame.
    TexturePtr texture(std::string_view file) const;
    /// Null when no loaded atlas has that frame.
    SpriteFramePtr find(std::string_view name) const;

    /// Those of which something outside the cache holds a frame, as a node that shows it does.
    std::vector<std::string> atlasesInUse() const;
    /// Forgets every atlas but those named. Frames that are being shown live on.
    void keepOnly(std::span<const std::string> files);
    /// Forgets the atlas, and its texture too, if none of its frames is held elsewhere; returns whether it did.
    bool removeIfUnused(std::string_view file);

private:
    struct Atlas {
        int loadOrder = 0;
        std::string textureFile;
        std::vector<SpriteFramePtr> frames;
    };

    static bool isInUse(const Atlas& atlas);
    void index(const Atlas& atlas);
    void reindex();

    std::map<std::string, Atlas, std::less<>> m_atlases;
    std::map<std::string, std::weak_ptr<const SpriteFrame>, std::less<>> m_frames;
    int m_loadCount = 0;
};

} // namespace wuxia
