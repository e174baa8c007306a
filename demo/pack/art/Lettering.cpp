/*
 * Paints brush lettering and single emoji, and lends glyph outlines to other painters. Text goes
 * through layOut, which sets the middle of each glyph in a block at trace size; paintText then
 * fits that block to the canvas and traces it, once for the stroke and once for the fill. Outlines
 * come from a cache that the whole process shares under a mutex. An emoji is copied out of its
 * font as a colour bitmap instead, then stamped to fit.
 */
#include "demo/pack/art/Painters.h"

#include <cairo-ft.h>

#include <mutex>

namespace wuxia::demo {

namespace {

/// The face lives as long as the process, since Cairo's caches may refer to it until then.
FT_Face openFace(const char* path)
{
    // FreeType returns 0 for success, so the face is opened only once the library has started, and
    // a failure of either gives null.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    return FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path, 0, &face) == 0 ? face : nullptr;
}

/// Glyphs are always taken at this size and then scaled, so that Cairo keeps one set of outlines.
constexpr double kTraceSize = 100;

// One cached character, measured at the trace size. The cache owns the outline, so callers must
// not destroy it.
struct Glyph {
    cairo_path_t* outline = nullptr;
    double advance = 0;
    bool exists = false;
};

const Glyph& glyphOf(const std::string& character)
{
    static std::mutex mutex;
    static std::map<std::string, Glyph> glyphs;
    static cairo_font_face_t* const font =
        cairo_ft_font_face_create_for_ft_face(openFace(WUXIA_BRUSH_FONT), FT_LOAD_NO_HINTING);
    // The lock covers the font as well as the map, since all measuring goes through one FreeType
    // face. The returned reference may outlive the lock because a std::map never moves its entries
    // and a filled one is not written again.
    const std::scoped_lock lock(mutex);
    const auto [entry, added] = glyphs.try_emplace(character);
    if (!added)
        return entry->second;

    // Nothing is drawn here. The scratch pen only supplies a context with an identity matrix, so
    // the copied path is in trace units.
    Bitmap scratch(1, 1);
    const Pen pen(scratch);
    cairo_set_font_face(pen.cairo(), font);
    cairo_set_font_size(pen.cairo(), kTraceSize);
    // Cairo uses this one-glyph buffer if it is large enough. Index 0 means that the font has no
    // glyph for the character.
    cairo_glyph_t first{};
    cairo_glyph_t* found = &first;
    int count = 1;
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(pen.cairo()), 0, 0, character.c_str(), -1, &found, &count,
                                     nullptr, nullptr, nullptr);
    cairo_text_extents_t extents{};
    cairo_glyph_extents(pen.cairo(), &first, 1, &extents);
    cairo_glyph_path(pen.cairo(), &first, 1);
    return entry->second = {cairo_copy_path(pen.cairo()), extents.x_advance, first.index != 0};
}

/// An emoji, or nothing when the font lacks it.
std::optional<Bitmap> emojiOf(const std::string& character)
{
    static std::mutex mutex;
    static const FT_Face face = openFace(WUXIA_EMOJI_FONT);
    // FreeType loads each character into the face's single glyph slot, so the lock must last until
    // the pixels have been copied.
    const std::scoped_lock lock(mutex);
    // In a multi-byte UTF-8 character the shift keeps the payload bits of the lead byte, and each
    // later byte adds six more. F0 9F 98 80 gives 0, 0x1f, 0x7d8 and finally 0x1f600.
    unsigned long code = static_cast<unsigned char>(character[0]) & 0x7f >> character.size();
    for (char byte : character.substr(1))
        code = code << 6 | (byte & 0x3f);
    if (!face || FT_Select_Size(face, 0) || !FT_Get_Char_Index(face, code) || FT_Load_Char(face, code, FT_LOAD_COLOR))
        return std::nullopt;
    const FT_Bitmap& source = face->glyph->bitmap;
    Bitmap bitmap(source.width, source.rows);
    // Rows are copied one by one because pitch, the distance between rows in bytes, may exceed the
    // width of the pixels.
    for (int y = 0; y < bitmap.height(); ++y)
        std::copy_n(source.buffer + y * source.pitch, 4 * source.width,
                    reinterpret_cast<unsigned char*>(&bitmap.at(0, y)));
    return bitmap;
}

// Cairo's path is not part of its saved state, so the outline stays when the matrix is restored. A
// size of 50 appends it at half scale.
void traceGlyph(Pen& pen, const Glyph& glyph, Spot baseline, double size)
{
    const auto saved = pen.save();
    cairo_append_path(pen.translate(baseline).scale(size / kTraceSize).cairo(), glyph.outline);
}

/// Where each glyph's middle lies, in a block that is measured at the trace size.
struct Block {
    std::vector<std::pair<const Glyph*, Spot>> glyphs;
    Spot size;
    /// From a glyph's middle down to its baseline.
    double drop = 0;
};

Block layOut(const Canvas& canvas)
{
    const bool vertical = canvas.number("vertical") > 0;
    const double gap = canvas.number("spacing") * kTraceSize;
    const bool western = std::ranges::all_of(canvas.text("words"), [](char byte) { return byte > 0; });
    // Western type is fitted by its capitals, so that digits fill their cells.
    const double lineHeight = western ? 0.8 * kTraceSize : kTraceSize;
    Block block{.drop = 0.36 * kTraceSize};
    double across = lineHeight / 2;
    for (const std::string& line : splitAt(canvas.text("words"), '\\')) {
        const size_t first = block.glyphs.size();
        // Starting one gap short cancels the gap before the first glyph. Two glyphs of advance 100
        // with a gap of 10 get middles 50 and 160 and a length of 210, which centring turns into
        // -55 and 55.
        double along = -gap;
        for (const std::string& character : splitCharacters(line)) {
            const Glyph& glyph = glyphOf(character);
            if (!glyph.exists)
                canvas.problems.push_back("the brush font lacks " + character);
            const double step = vertical ? lineHeight : glyph.advance;
            block.glyphs.push_back({&glyph, {along + gap + step / 2, across}});
            along += step + gap;
        }
        for (auto& [glyph, middle] : std::span(block.glyphs).subspan(first))
            middle.x -= along / 2;
        block.size = {std::max(block.size.x, along), across + lineHeight / 2};
        across += lineHeight * 1.15;
    }
    // For vertical text a quarter turn makes each line run downwards and puts the first line in
    // the rightmost column. The block's sides are swapped afterwards to match.
    for (auto& [glyph, middle] : block.glyphs) {
        middle.y -= block.size.y / 2;
        if (vertical)
            middle = {-middle.y, middle.x};
    }
    if (vertical)
        std::swap(block.size.x, block.size.y);
    return block;
}

void paintText(const Canvas& canvas)
{
    Pen& pen = canvas.pen;
    const Block block = layOut(canvas);
    if (block.glyphs.empty())
        return;
    const double outline = canvas.text("stroke") == "none" ? 0 : canvas.length("width");
    const Spot room = canvas.size - Spot{outline, outline} * 2;
    // The font size is a ceiling, not a demand. A block of 400 by 100 in a room of 200 by 80 gives
    // tallest 0.8, scale 0.5 and height 0.625, if the font allows that much.
    const double tallest = std::min(room.y / block.size.y, canvas.length("font") / kTraceSize);
    const double scale = std::min(room.x / block.size.x, tallest);
    // Crowded type is narrowed a little before it is made smaller.
    const double height = std::min(scale * 1.25, tallest);
    const double spare = (room.x - block.size.x * scale) / 2;
    const double shift = canvas.text("align") == "left" ? -spare : canvas.text("align") == "right" ? spare : 0;
    const double sway = canvas.number("sway");
    const auto trace = [&]() -> Pen& {
        // The seed depends only on the number of glyphs, so both calls of trace roll the same sway
        // and the fill lands exactly on its stroke.
        Dice dice(block.glyphs.size());
        for (const auto& [glyph, middle] : block.glyphs) {
            const auto saved = pen.save();
            pen.translate(canvas.centre() + Spot{shift, 0}).scale(scale, height).translate(middle);
            // With y downwards, a positive slant pushes the tops of the glyphs to the right, and
            // sway lifts their right sides.
            const cairo_matrix_t slant{1, -0.06 * sway, -canvas.number("slant"), 1, 0, 0};
            cairo_transform(pen.cairo(), &slant);
            pen.rotate(dice.around(3 * sway)).scale(1 + dice.around(0.06 * sway));
            traceGlyph(pen, *glyph, {-glyph->advance / 2, block.drop}, kTraceSize);
        }
        return pen;
    };

    const double weight = canvas.number("weight") * scale;
    // Stroking uses up the path, hence the second trace below. The wider stroke goes first and
    // shows as a rim of the outline's width around the fill.
    if (outline > 0)
        trace().stroke(canvas.paint("stroke"), weight + 2 * outline);
    const Spot half{0, block.size.y * height / 2};
    const Paint fill(canvas.centre() - half, canvas.centre() + half, canvas.inks("fill"));
    trace().ink(fill, fill, weight);
}

void paintEmoji(const Canvas& canvas)
{
    const Words characters = splitCharacters(canvas.text("symbol"));
    const std::optional<Bitmap> emoji = characters.size() == 1 ? emojiOf(characters[0]) : std::nullopt;
    if (!emoji)
        return canvas.problems.push_back('"' + canvas.text("symbol") + "\" is not a single emoji");
    // Fitting by the inked pixels keeps the bitmap's empty margins from shrinking or shifting the
    // emoji. The matrix stays changed until paintLayer restores it.
    const PixelBox inked = emoji->inkedBox();
    canvas.pen.translate(canvas.centre()).scale(std::min(canvas.size.x / inked.width, canvas.size.y / inked.height));
    canvas.pen.stamp(*emoji, {-inked.x - inked.width / 2.0, -inked.y - inked.height / 2.0});
}

} // namespace

// Unlike layOut, this neither splits lines nor reports characters that the font lacks. An advance
// of 60 at size 50 moves the baseline by 30.
void traceText(Pen& pen, const std::string& text, Spot baseline, double size)
{
    for (const std::string& character : splitCharacters(text)) {
        const Glyph& glyph = glyphOf(character);
        traceGlyph(pen, glyph, baseline, size);
        baseline.x += glyph.advance * size / kTraceSize;
    }
}

std::vector<Painter> letteringPainters()
{
    return {{"text",
             "words fill=ink stroke=none width=2 font=999 align=centre vertical=0 spacing=0 weight=1 sway=0 slant=0",
             paintText},
            {"emoji", "symbol", paintEmoji}};
}

} // namespace wuxia::demo
