#include "engine/text/Font.h"

#include "base/Check.h"
#include "base/Files.h"
#include "base/OrderedWorkers.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <deque>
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

/// Each has a face of its own, since FreeType's objects belong to one thread.
constexpr int kWorkers = 2;
/// Glyphs prepared and not drawn yet, under a kilobyte each: more than a screen shows new. Past it the oldest go.
constexpr std::size_t kPreparedGlyphs = 512;

FT_F26Dot6 fixedSizeOf(float pixelSize)
{
    return static_cast<std::uint16_t>(std::clamp(pixelSize, 1.f, kLargestPixelSize) * kFixedPoint);
}

FT_Fixed fixedOutlineOf(float outline)
{
    return static_cast<std::uint16_t>(std::clamp(outline, 0.f, kWidestOutline) * kFixedPoint);
}

std::uint64_t keyOf(char32_t character, FT_F26Dot6 size, FT_Fixed outline)
{
    return std::uint64_t{character} << 32 | static_cast<std::uint64_t>(size) << 16 |
           static_cast<std::uint64_t>(outline);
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

/// A rendered glyph's coverage, row by row from the top, before it becomes a texture on the main thread.
struct Font::Coverage {
    std::vector<std::uint8_t> values;
    int width = 0;
    int height = 0;
    Point corner; ///< From the pen to the top-left corner.

    Glyph glyph() &&
    {
        if (width == 0 || height == 0)
            return {};
        // The clear rim lets a scaled or turned glyph fade out at its edges.
        const Size size{width + 2, height + 2};
        auto paint = [width = width, height = height, coverage = std::move(values)] {
            Image image(width + 2, height + 2);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint8_t value = coverage[y * width + x];
                    image.at(x + 1, y + 1) = {value, value, value, value};
                }
            }
            return image;
        };
        return {std::make_shared<Texture>("", size, std::move(paint)), {corner.x - 1, corner.y - height - 1}};
    }
};

struct Font::Face {
    /// Where a face is read from: a file on disk, or the bytes of one read whole, which faces on other threads share.
    struct Source {
        std::string path;
        std::shared_ptr<const std::string> bytes;
    };

    Source source;
    FileStream stream;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    FT_F26Dot6 size = 0;

    explicit Face(std::string_view file)
    {
        // A Chinese font is many megabytes of which little is used, so only a wrapped one is read whole.
        if (FT_Init_FreeType(&library) != 0)
            return;
        if (auto path = findFile(file)) {
            source.path = std::move(*path);
            if (open()) {
                keepIfScalable();
                return;
            }
        }
        source = {.bytes = std::make_shared<const std::string>(utilFile::getFileData(file).value_or(""))};
        if (open())
            keepIfScalable();
    }
    /// Another thread's face of the same font.
    explicit Face(Source from) : source(std::move(from))
    {
        if (FT_Init_FreeType(&library) == 0 && open())
            keepIfScalable();
    }
    ~Face()
    {
        if (stroker)
            FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    bool open()
    {
        if (!source.bytes)
            return stream.openFace(library, source.path, face);
        const std::string& bytes = *source.bytes;
        return FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), bytes.size(), 0, &face) == 0;
    }
    void keepIfScalable()
    {
        if (!FT_IS_SCALABLE(face))
            face = nullptr;
    }

    float inEms(FT_Long units) const { return static_cast<float>(units) / face->units_per_EM; }

    Coverage render(char32_t character, FT_F26Dot6 pixelSize, FT_Fixed outline)
    {
        FT_Glyph shape = nullptr;
        if (!face || (pixelSize != size && FT_Set_Char_Size(face, 0, pixelSize, 0, 0) != 0))
            return {};
        size = pixelSize;
        if (FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
            FT_Get_Glyph(face->glyph, &shape) != 0)
            return {};

        if (outline > 0 && (stroker || FT_Stroker_New(library, &stroker) == 0)) {
            FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        }
        Coverage coverage;
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
            coverage = coverageOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
        FT_Done_Glyph(shape);
        return coverage;
    }

    static Coverage coverageOf(const FT_BitmapGlyphRec& rendered)
    {
        const FT_Bitmap& bitmap = rendered.bitmap;
        const int width = static_cast<int>(bitmap.width);
        const int height = static_cast<int>(bitmap.rows);
        if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
            return {};
        Coverage coverage{.width = width, .height = height, .corner = {rendered.left, rendered.top}};
        coverage.values.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
            coverage.values.insert(coverage.values.end(), row, row + width);
        }
        return coverage;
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
    const FT_F26Dot6 size = fixedSizeOf(pixelSize);
    const FT_Fixed border = fixedOutlineOf(outline);
    const auto [entry, isNew] = m_glyphs.try_emplace(keyOf(character, size, border));
    if (!isNew)
        return entry->second;
    if (const auto prepared = m_prepared.find(entry->first); prepared != m_prepared.end()) {
        const std::shared_ptr<Job> job = std::move(prepared->second);
        m_prepared.erase(prepared);
        entry->second = m_workers->finish(*job, *m_face).glyph();
    } else {
        entry->second = m_face->render(character, size, border).glyph();
    }
    return entry->second;
}

void Font::prepare(std::u32string_view characters, float pixelSize, float outline)
{
    if (!isValid())
        return;
    const FT_F26Dot6 size = fixedSizeOf(pixelSize);
    const FT_Fixed border = fixedOutlineOf(outline);
    std::vector<std::shared_ptr<Job>> jobs;
    for (const char32_t character : characters) {
        const std::uint64_t key = keyOf(character, size, border);
        if (m_glyphs.contains(key))
            continue;
        if (const auto [entry, isNew] = m_prepared.try_emplace(key); isNew) {
            jobs.push_back(entry->second = Workers::job(
                               [character, size, border](Face& face) { return face.render(character, size, border); }));
            m_preparedOrder.emplace_back(key, entry->second.get());
        }
    }
    if (jobs.empty())
        return;
    // Each worker has a face of its own, since FreeType's objects belong to one thread. Should the file have gone,
    // what is asked stays queued, for the main thread to render when it is drawn.
    if (!m_workers)
        m_workers = std::make_unique<Workers>(kWorkers, SIZE_MAX, [source = m_face->source] {
            auto face = std::make_unique<Face>(source);
            return face->face ? std::move(face) : nullptr;
        });
    // A label that is laid out and never drawn leaves its glyphs behind.
    while (m_preparedOrder.size() > kPreparedGlyphs) {
        const auto [key, job] = m_preparedOrder.front();
        if (const auto oldest = m_prepared.find(key); oldest != m_prepared.end() && oldest->second.get() == job) {
            m_workers->letGo(*oldest->second);
            m_prepared.erase(oldest);
        }
        m_preparedOrder.pop_front();
    }
    m_workers->queue(jobs);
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
