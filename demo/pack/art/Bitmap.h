#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wuxia::demo {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as Cairo keeps them: premultiplied ARGB, the top row first.
class Bitmap {
public:
    Bitmap(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelBox box() const { return {0, 0, m_width, m_height}; }
    std::uint32_t& at(int x, int y) { return m_pixels[y * m_width + x]; }
    const std::uint32_t& at(int x, int y) const { return m_pixels[y * m_width + x]; }

    /// The bounds of the pixels in `area` that are at least this opaque; a single pixel when there are none.
    PixelBox inkedBox(PixelBox area, unsigned leastAlpha) const;
    PixelBox inkedBox() const { return inkedBox(box(), 1); }

    void blur(int radius);
    void desaturate();

    std::string png() const;
    std::string jpeg() const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
};

} // namespace wuxia::demo
