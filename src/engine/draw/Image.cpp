/*
 * Reads PNG and JPEG pictures into premultiplied RGBA pixels and writes such pixels back as PNG.
 * The first four bytes choose between two readers with the same shape: open() parses the header
 * and checks the size, and read() then fills an image of exactly that size. The size queries stop
 * after open(), while decode() runs both steps in that order. Failures come back as an empty
 * optional or false.
 */
#include "engine/draw/Image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace wuxia {
namespace {

// Limits what a header can make decode() allocate: 8192 * 8192 pixels of 4 bytes are 256 MiB.
constexpr unsigned kLongestSide = 8192;

bool isSensible(unsigned width, unsigned height)
{
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

class PngReader {
public:
    // Frees what libpng holds when a read was begun but not finished, as when only the size was
    // wanted.
    ~PngReader() { png_image_free(&m_png); }

    std::optional<Size> open(std::string_view bytes)
    {
        return sizeIf(png_image_begin_read_from_memory(&m_png, bytes.data(), bytes.size()));
    }
    /// Reads the file only as far as the first rows.
    std::optional<Size> open(std::FILE* file) { return sizeIf(png_image_begin_read_from_stdio(&m_png, file)); }

    bool read(Image& image)
    {
        // Set after open(), because beginning the read fills in the file's own format. Stride 0
        // below means rows without gaps.
        m_png.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&m_png, nullptr, image.pixels.data(), 0, nullptr))
            return false;
        for (Pixel& pixel : image.pixels) {
            if (pixel.a == 255)
                continue;
            // Premultiplies with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            pixel.r = (pixel.r * pixel.a + 127) / 255;
            pixel.g = (pixel.g * pixel.a + 127) / 255;
            pixel.b = (pixel.b * pixel.a + 127) / 255;
        }
        return true;
    }

private:
    std::optional<Size> sizeIf(bool begun) const
    {
        if (!begun || !isSensible(m_png.width, m_png.height))
            return std::nullopt;
        return Size{m_png.width, m_png.height};
    }

    png_image m_png{.version = PNG_IMAGE_VERSION};
};

/// libjpeg reports errors by a long jump, so nothing with a destructor may live in the functions that call it.
class JpegReader {
public:
    JpegReader()
    {
        m_jpeg.err = jpeg_std_error(&m_errors);
        m_errors.output_message = [](j_common_ptr) {};
        // libjpeg's own handler would end the process. This one jumps to the last setjmp(), so
        // each function that calls the decoder sets its own before doing so.
        m_errors.error_exit = [](j_common_ptr jpeg) {
            std::longjmp(static_cast<JpegReader*>(jpeg->client_data)->m_failure, 1);
        };
        // The handler finds the reader through this pointer, so a JpegReader must stay where it
        // was built. Creating the decompressor keeps this field and `err`.
        m_jpeg.client_data = this;
    }
    ~JpegReader() { jpeg_destroy_decompress(&m_jpeg); }

    std::optional<Size> open(std::string_view bytes)
    {
        if (setjmp(m_failure))
            return std::nullopt;
        jpeg_create_decompress(&m_jpeg);
        jpeg_mem_src(&m_jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return readHeader();
    }
    /// Reads the file only as far as the header, a few kilobytes at a time.
    std::optional<Size> open(std::FILE* file)
    {
        if (setjmp(m_failure))
            return std::nullopt;
        jpeg_create_decompress(&m_jpeg);
        jpeg_stdio_src(&m_jpeg, file);
        return readHeader();
    }

    bool read(Image& image)
    {
        if (setjmp(m_failure))
            return false;
        // Must stand between reading the header and starting. Alpha comes out as 255, so nothing
        // needs premultiplying.
        m_jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&m_jpeg);
        while (m_jpeg.output_scanline < m_jpeg.output_height) {
            auto* row = reinterpret_cast<JSAMPROW>(&image.at(0, m_jpeg.output_scanline));
            jpeg_read_scanlines(&m_jpeg, &row, 1);
        }
        return true;
    }

private:
    /// Called where a failure jumps back to.
    std::optional<Size> readHeader()
    {
        jpeg_read_header(&m_jpeg, true);
        if (!isSensible(m_jpeg.image_width, m_jpeg.image_height))
            return std::nullopt;
        return Size{m_jpeg.image_width, m_jpeg.image_height};
    }

    jpeg_decompress_struct m_jpeg{};
    jpeg_error_mgr m_errors{};
    std::jmp_buf m_failure;
};

// Fewer than four bytes are no PNG. Whatever is not a PNG goes to the JPEG reader, which refuses
// what it does not know.
bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG");
}

template <class Reader>
std::optional<Image> decode(std::string_view bytes)
{
    Reader reader;
    const std::optional<Size> size = reader.open(bytes);
    if (!size)
        return std::nullopt;
    Image image(size->width, size->height);
    if (!reader.read(image))
        return std::nullopt;
    return image;
}

} // namespace

// True for an image without pixels.
bool Image::isOpaque() const
{
    return std::all_of(pixels.data(), pixels.data() + pixels.size(), [](const Pixel& pixel) { return pixel.a == 255; });
}

std::optional<Size> imageSize(std::string_view bytes)
{
    return isPng(bytes) ? PngReader().open(bytes) : JpegReader().open(bytes);
}

std::optional<Size> imageSize(std::FILE* file)
{
    char signature[4] = {};
    const std::size_t read = std::fread(signature, 1, sizeof signature, file);
    // The readers expect the file at its start, signature included.
    std::rewind(file);
    return isPng({signature, read}) ? PngReader().open(file) : JpegReader().open(file);
}

std::optional<Image> decodeImage(std::string_view bytes)
{
    return isPng(bytes) ? decode<PngReader>(bytes) : decode<JpegReader>(bytes);
}

// Divides the alpha out again, in a copy, as PNG stores straight colours. Rounding can lose a
// step: 100 at alpha 128 gives 25564 / 128 = 199, though 200 may have been the source.
bool savePng(const Image& image, const std::filesystem::path& file)
{
    std::vector<Pixel> straight = image.pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 cannot be divided by, and 255 changes nothing.
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&png, file.c_str(), false, straight.data(), 0, nullptr);
}

} // namespace wuxia
