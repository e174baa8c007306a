#pragma once

#include "base/Service.h"
#include "engine/draw/Texture.h"

#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>

namespace wuxia {

template <class Result, class Context>
class OrderedJob;
template <class Result, class Context>
class OrderedWorkers;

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
    /// Has these glyphs rendered ahead on the font's workers, in this order, so that `glyph` finds them ready. One that
    /// is not ready yet when asked for is rendered there and then, or awaited if a worker is at it: the glyphs are
    /// the same either way.
    void prepare(std::u32string_view characters, float pixelSize, float outline);

private:
    struct Face;
    struct Coverage;
    using Job = OrderedJob<Coverage, Face>;
    using Workers = OrderedWorkers<Coverage, Face>;

    std::unique_ptr<Face> m_face;
    std::unordered_map<char32_t, float> m_advances; ///< In ems.
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    /// Those asked for ahead and not drawn yet, and the order in which they were asked for (with some drawn since).
    std::unordered_map<std::uint64_t, std::shared_ptr<Job>> m_prepared;
    std::deque<std::pair<std::uint64_t, const Job*>> m_preparedOrder;
    /// Started by the first glyphs prepared.
    std::unique_ptr<Workers> m_workers;
};

class FontCache : public Service<FontCache> {
public:
    /// The file that empty and unknown font names stand for.
    void setDefaultFont(std::string file);
    /// Never null.
    std::shared_ptr<Font> get(std::string_view name);

    /// The pixels a point at which labels were drawn last, and at which a new one prepares its glyphs; 0 before the
    /// first, when nothing is prepared.
    float pixelScale() const { return m_pixelScale; }
    void setPixelScale(float scale) { m_pixelScale = scale; }

private:
    float m_pixelScale = 0;
    std::string m_defaultFile = "font/DFYuanW7-GB2312.ttf";
    std::map<std::string, std::shared_ptr<Font>, std::less<>> m_fonts;
};

} // namespace wuxia
