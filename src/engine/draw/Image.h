#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace wuxia {

/// A colour whose channels are already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
    {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Size size() const { return {width, height}; }
    bool isOpaque() const;
};

/// The size of a PNG or JPEG from its header alone; nothing for other bytes or an absurd size.
std::optional<Size> imageSize(std::string_view bytes);
/// The same, read from the file only as far as its header, from its start.
std::optional<Size> imageSize(std::FILE* file);
std::optional<Image> decodeImage(std::string_view bytes);
bool savePng(const Image& image, const std::filesystem::path& file);

} // namespace wuxia
