/*
 * Finds, blurs and greys the ink of a bitmap in place, and encodes it in memory as PNG or JPEG.
 * The blur works only on the inked box plus the margin it can spread into, averaging along rows
 * and then columns through one shared line buffer. PNG needs straight colours, so
 * premultiplication is undone in a copy first; JPEG takes the pixels as they are and ignores their
 * alpha.
 */
#include "demo/pack/art/Bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>
#include <png.h>

namespace wuxia::demo {

namespace {

constexpr int kJpegQuality = 90;

/// Gives each channel 16 bits, so that one addition sums all four.
std::uint64_t widen(std::uint32_t pixel)
{
    // From the lowest bits up, the 16-bit lanes hold blue, red, green and alpha, the order that
    // blurLine unpacks. A lane holds the sum of at most 257 full channels; blur caps its reach at
    // 100, so 201 pixels give 51,255 at most.
    return (pixel & 0x00ff00ff) | static_cast<std::uint64_t>(pixel & 0xff00ff00) << 24;
}

/// A moving average over `count` pixels that lie `step` apart.
void blurLine(std::uint32_t* pixels, int count, int step, int radius, std::vector<std::uint64_t>& line)
{
    // The zeros around the copied pixels make everything beyond the ends count as transparent.
    line.assign(count + 2 * radius + 1, 0);
    for (int index = 0; index < count; ++index)
        line[index + radius] = widen(pixels[index * step]);
    // A multiplication replaces the division, and the 1 makes up for rounding down. With radius 1
    // the share is 21846, and three channels of 255 give 765 * 21846 >> 16 = 255; with 21845 they
    // would give 254.
    const std::uint32_t share = 65536 / (2 * radius + 1) + 1;
    std::uint64_t sum = 0;
    for (int index = 0; index < 2 * radius; ++index)
        sum += line[index];
    const auto mean = [&](int shift) { return static_cast<std::uint32_t>(sum >> shift & 0xffff) * share >> 16; };
    for (int index = 0; index < count; ++index) {
        // The window covers line[index] to line[index + 2 * radius], centred on the pixel being
        // written. The newest entry joins before the mean is taken and the oldest leaves after it.
        // Reading from the copy keeps blurred pixels out of later sums.
        sum += line[index + 2 * radius];
        pixels[index * step] = mean(0) | mean(32) << 8 | mean(16) << 16 | mean(48) << 24;
        sum -= line[index];
    }
}

std::uint32_t straighten(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and 255 needs no change. In between, a channel of 64 under
    // alpha 128 becomes 64 * 255 / 128 = 127; the cap at 255 keeps a channel from spilling into
    // its neighbour.
    if (alpha == 0 || alpha == 255)
        return pixel;
    const auto channel = [&](int shift) { return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

PixelBox Bitmap::inkedBox(PixelBox area, unsigned leastAlpha) const
{
    // The bounds start inside out, so the first match sets them all, and a right edge still at -1
    // means there was none.
    int left = m_width, top = m_height, right = -1, bottom = -1;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (at(x, y) >> 24 < leastAlpha)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? PixelBox{area.x, area.y, 1, 1} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

void Bitmap::blur(int radius)
{
    // Two box filters make a tent, which the eye takes for a bell.
    const int reach = std::clamp((radius + 1) / 2, 1, 100);
    // Each of the two passes spreads ink by `reach`, hence the margin of twice that. A radius of
    // 10 gives a reach of 5 and a margin of 10 pixels.
    const PixelBox inked = inkedBox();
    const int left = std::max(0, inked.x - 2 * reach);
    const int top = std::max(0, inked.y - 2 * reach);
    const int right = std::min(m_width, inked.x + inked.width + 2 * reach);
    const int bottom = std::min(m_height, inked.y + inked.height + 2 * reach);
    std::vector<std::uint64_t> line;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = top; y < bottom; ++y)
            blurLine(&at(left, y), right - left, 1, reach, line);
        for (int x = left; x < right; ++x)
            blurLine(&at(x, top), bottom - top, m_width, reach, line);
    }
}

void Bitmap::desaturate()
{
    for (std::uint32_t& pixel : m_pixels) {
        // The weights add up to 256, so the shift by 8 keeps white at 255. A weighted mean never
        // exceeds the largest channel, so the grey stays within the alpha of a premultiplied
        // pixel.
        const std::uint32_t grey = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
        pixel = (pixel & 0xff000000) | grey * 0x010101;
    }
}

std::string Bitmap::png() const
{
    std::vector<std::uint32_t> straight(m_pixels.size());
    std::ranges::transform(m_pixels, straight.begin(), straighten);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(m_width),
                    .height = static_cast<png_uint_32>(m_height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound; the write puts the true size in its place. If encoding fails, the
    // result is an empty string.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, 0);
    bytes.resize(png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr) ? size : 0);
    return bytes;
}

std::string Bitmap::jpeg() const
{
    jpeg_error_mgr errors;
    // The standard error handler ends the process on a fatal error, so no failure comes back to
    // the caller.
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself and leaves it to the caller, hence the
    // free after copying.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = m_width;
    encoder.image_height = m_height;
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < m_height; ++y) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&at(0, y)));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace wuxia::demo
