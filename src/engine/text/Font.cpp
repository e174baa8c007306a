#include "engine/text/Font.h"

#include "base/Check.h"
#include "base/Files.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <fstream>

namespace wuxia {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kFixedPoint = 64;
constexpr float kLargestPixelSize = 512;
constexpr float kWidestOutline = 32;

// In ems, for a font that could not be read.
constexpr float kStandInAscent = 0.9f;
constexpr float kStandInDescent = 0.25f;

Glyph glyphOf(const FT_BitmapGlyphRec& rendered)
{
    const FT_Bitmap& bitmap = rendered.bitmap;
    const int width = bitmap.width;
    const int height = bitmap.rows;
    if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};

    // The clear rim lets a scaled or turned glyph fade out at its edges.
    const Size size{width + 2, height + 2};
    auto paint = [width, height, pitch = bitmap.pitch,
                  coverage = std::vector<std::uint8_t>(bitmap.buffer, bitmap.buffer + bitmap.pitch * height)] {
        Image image(width + 2, height + 2);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t value = coverage[y * pitch + x];
                image.at(x + 1, y + 1) = {value, value, value, value};
            }
        }
        return image;
    };
    return {std::make_shared<Texture>("", size, std::move(paint)), {rendered.left - 1, rendered.top - height - 1}};
}

/// Lets FreeType read a file piece by piece. Left to itself it maps the file, and nearly all of it becomes resident.
class FileStream {
public:
    bool openFace(FT_Library library, const std::string& path, FT_Face& face)
    {
        m_file.open(path, std::ios::binary | std::ios::ate);
        if (!m_file)
            return false;
        m_stream = {
            .size = static_cast<unsigned long>(m_file.tellg()), .descriptor = {.pointer = &m_file}, .read = read};
        const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = &m_stream};
        return FT_Open_Face(library, &source, 0, &face) == 0;
    }

private:
    /// A count of 0 is a seek, for which 0 means success.
    static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
    {
        if (count == 0)
            return offset > stream->size;
        auto& file = *static_cast<std::ifstream*>(stream->descriptor.pointer);
        file.clear();
        return file.seekg(offset).read(reinterpret_cast<char*>(buffer), count).gcount();
    }

    std::ifstream m_file;
    FT_StreamRec m_stream{};
};

} // namespace

struct Font::Face {
    FileStream stream;
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    explicit Face(std::string_view file)
    {
        if (FT_Init_FreeType(&library) != 0 || !open(file) || !FT_IS_SCALABLE(face))
            face = nullptr;
    }
    ~Face() { FT_Done_FreeType(library); }

    bool open(std::string_view file)
    {
        // A Chinese font is many megabytes of which little is used, so only a wrapped one is read whole.
        if (const auto path = findFile(file); path && stream.openFace(library, *path, face))
            return true;
        bytes = utilFile::getFileData(file).value_or("");
        return FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), bytes.size(), 0, &face) == 0;
    }

    float inEms(FT_Long units) const { return static_cast<float>(units) / face->units_per_EM; }

    Glyph render(char32_t character, FT_F26Dot6 size, FT_Fixed outline)
    {
        FT_Glyph shape = nullptr;
        if (!face || FT_Set_Char_Size(face, 0, size, 0, 0) != 0 ||
            FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
            FT_Get_Glyph(face->glyph, &shape) != 0)
            return {};

        if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(library, &stroker) == 0) {
            FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&shape, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        Glyph glyph;
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
            glyph = glyphOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
        FT_Done_Glyph(shape);
        return glyph;
    }
};

Font::Font(std::string_view file) : m_face(std::make_unique<Face>(file)) {}

Font::~Font() = default;

bool Font::isValid() const
{
    return m_face->face != nullptr;
}

float Font::advance(char32_t character, float size)
{
    const auto [entry, isNew] = m_advances.try_emplace(character, character < 0x80 ? 0.5f : 1.f);
    if (FT_Fixed units = 0;
        isNew && isValid() &&
        FT_Get_Advance(m_face->face, FT_Get_Char_Index(m_face->face, character), FT_LOAD_NO_SCALE, &units) == 0)
        entry->second = m_face->inEms(units);
    return std::round(entry->second * size);
}

float Font::ascent(float size) const
{
    return std::round(size * (isValid() ? m_face->inEms(m_face->face->ascender) : kStandInAscent));
}

float Font::lineHeight(float size) const
{
    return ascent(size) + std::round(size * (isValid() ? -m_face->inEms(m_face->face->descender) : kStandInDescent));
}

const Glyph& Font::glyph(char32_t character, float pixelSize, float outline)
{
    const auto size = static_cast<std::uint16_t>(std::clamp(pixelSize, 1.f, kLargestPixelSize) * kFixedPoint);
    const auto border = static_cast<std::uint16_t>(std::clamp(outline, 0.f, kWidestOutline) * kFixedPoint);
    const auto [entry, isNew] =
        m_glyphs.try_emplace(std::uint64_t{character} << 32 | std::uint64_t{size} << 16 | border);
    if (isNew)
        entry->second = m_face->render(character, size, border);
    return entry->second;
}

void FontCache::setDefaultFont(std::string file)
{
    m_defaultFile = std::move(file);
    m_fonts.clear();
}

std::shared_ptr<Font> FontCache::get(std::string_view name)
{
    if (const auto found = m_fonts.find(name); found != m_fonts.end())
        return found->second;

    std::shared_ptr<Font> font;
    if (name == m_defaultFile || (!name.empty() && fileExists(name)))
        font = std::make_shared<Font>(name);
    if (name == m_defaultFile)
        check(font->isValid(), "missing font %s", name);
    else if (!font || !font->isValid())
        font = get(m_defaultFile);
    return m_fonts[std::string(name)] = font;
}

} // namespace wuxia
