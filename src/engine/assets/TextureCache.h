#pragma once

#include "base/Service.h"
#include "engine/draw/Texture.h"

#include <map>
#include <span>

namespace wuxia {

/// The textures of image files (PNG and JPEG), by the name under which they were asked for.
class TextureCache : public Service<TextureCache> {
public:
    /// Loads the file on first use. Null, and a failed check, when it is missing or no image.
    TexturePtr load(std::string_view file);
    bool contains(std::string_view file) const { return m_textures.contains(file); }
    std::size_t size() const { return m_textures.size(); }

    /// Drops the texture if only the cache holds it; returns whether it did.
    bool removeIfUnused(std::string_view file);
    /// Drops every texture that only the cache holds, except those named.
    void removeUnused(std::span<const std::string> keep = {});

private:
    std::map<std::string, TexturePtr, std::less<>> m_textures;
};

} // namespace wuxia
