#pragma once

#include "base/Service.h"
#include "engine/draw/Texture.h"

#include <map>
#include <unordered_map>

namespace wuxia {

/// A character's image, white on transparent.
struct Glyph {
    TexturePtr texture; ///< Null for a blank.
    Point offset;       ///< From the pen to the image's bottom-left corner, in pixels.
};

/// A typeface. Its measures are whole points and the same at every view scale, so widths simply add up.
class Font {
public:
    /// A file that is missing or no font gives one that measures plausibly and draws nothing.
    explicit Font(std::string_view file);
    ~Font();

    bool isValid() const;
    float advance(char32_t character, float size);
    float ascent(float size) const;
    float lineHeight(float size) const;

    /// The glyph at a size in pixels, grown by `outline` pixels all round. It lasts as long as the font.
    const Glyph& glyph(char32_t character, float pixelSize, float outline);

private:
    struct Face;

    std::unique_ptr<Face> m_face;
    std::unordered_map<char32_t, float> m_advances; ///< In ems.
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
};

class FontCache : public Service<FontCache> {
public:
    /// The file that empty and unknown font names stand for.
    void setDefaultFont(std::string file);
    /// Never null.
    std::shared_ptr<Font> get(std::string_view name);

private:
    std::string m_defaultFile = "font/DFYuanW7-GB2312.ttf";
    std::map<std::string, std::shared_ptr<Font>, std::less<>> m_fonts;
};

} // namespace wuxia
