/*
 * Checks how text is measured, broken into lines, rendered ahead and drawn. The measuring tests
 * compare sizes and line counts with plain numbers or with other measurements, without drawing.
 * The loading tests hold glyphs prepared beforehand against glyphs rendered on demand, first one
 * by one and then as whole pictures. The lettering tests render a label and judge it by the box of
 * its strongly coloured pixels, by its shades or by the number of draw calls. The default font
 * belongs to the shared FontCache, so a test that sets it does so before it measures or makes its
 * labels.
 */
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "tests/engine/draw/Canvas.h"

namespace wuxia::test {
namespace {

using Measuring = AssetTest;
using Lettering = Canvas;
/// Its name puts it in the ThreadSanitizer run, with the picture loader's tests.
using LoadingGlyphs = Canvas;

/// The box, in pixels from the top-left corner, round all pixels that are mostly of that channel.
Rect inkOf(const Image& image, std::uint8_t Pixel::*channel)
{
    // Starting at the far corner lets the first pixel found pull low in to itself.
    Point low{image.width, image.height};
    Point high;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).*channel > 128) {
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                // The box ends one past the last pixel: columns 3 to 5 give low 3 and high 6, so a
                // width of 3.
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(Measuring, ALabelIsAsLargeAsItsTextAtOnce)
{
    auto* label = create<Label>("江湖", 20);
    EXPECT_EQ(label->getWidth(), 40);
    label->setText("江湖 ab ");
    EXPECT_EQ(label->getContentSize(), measureText("江湖 ab ", {.size = 20, .font = "Helvetica"}));
    // Two Chinese characters at size 20 take 40, and both spaces count, the one at the end of the
    // text too.
    EXPECT_EQ(label->getWidth(), 40 + measureText("ab", 20).width + 2 * measureText(" ", 20).width);
    EXPECT_GT(measureText(" ", 20).width, 0);
    label->setText("");
    EXPECT_EQ(label->getContentSize(), Size());
    // The byte ff never occurs in UTF-8, and e6 opens a sequence that the text's end cuts off.
    // Such text must still get a width.
    EXPECT_GT(measureText("a\xff\xe6", 20).width, 0);
}

TEST_F(Measuring, LinesBreakBetweenChineseCharactersAndAfterWords)
{
    const float word = measureText("sword", 20).width;
    // A width or height of 0 sets no limit. At 40 two characters fit, yet the comma may not begin
    // a line, so the first case breaks as 一, 二， and 三. A height of 50 leaves two of three lines, a
    // character wider than its box still gets a line, and an empty line counts. The space at a
    // break takes no width, and a word longer than the line is split.
    const struct {
        const char* text;
        Size box;
        int lines;
    } cases[] = {
        {"一二，三", {40, 0}, 3},      {"一二三四五", {40, 0}, 3},
        {"一二三四五", {50000, 0}, 1}, {"一二三四五", {40, 50}, 2},
        {"一二", {5, 0}, 2},           {"一\n\n二", {}, 3},
        {"sword sword", {word, 0}, 2}, {"a sword a", {word + 1, 0}, 3},
        {"swordsword", {word, 0}, 2},
    };
    for (const auto& [text, box, lines] : cases)
        EXPECT_EQ(create<Label>(text, TextStyle{.size = 20, .box = box})->lineCount(), lines) << text;
    // Two characters fill 40 of the 45, yet the size reports the box's width. The height, left
    // open, comes from the two lines.
    EXPECT_EQ(measureText("一二三", {.size = 20, .box = {45, 0}}), Size(45, 2 * measureText("1", 20).height));
}

TEST_F(Measuring, AMissingFontIsLoggedOnceAndStillMeasures)
{
    FontCache::instance()->setDefaultFont("gone.ttf");
    // This measurement and the next, which names another font, leave a single failed check between
    // them.
    EXPECT_EQ(measureText("江湖", 20).width, 40);
    EXPECT_EQ(measureText("江", {.size = 20, .font = "Arial"}).width, 20);
    EXPECT_EQ(log.failedChecks().size(), 1u);
    log.clear();
}

TEST_F(LoadingGlyphs, GlyphsRenderedAheadAreThoseRenderedWhenAskedFor)
{
    const std::u32string text = U"江湖侠客登录武林风云天下第一门派帮会任务背包ab12";
    Font font(WUXIA_TEXT_FONT);
    for (const float outline : {0.f, 2.5f}) {
        Font ahead(WUXIA_TEXT_FONT);
        ahead.prepare(text, 24, outline);
        // From the end, where the workers are likeliest to be at work or done, to the start, where they are not.
        for (auto character = text.rbegin(); character != text.rend(); ++character) {
            const Glyph& glyph = font.glyph(*character, 24, outline);
            const Glyph& prepared = ahead.glyph(*character, 24, outline);
            EXPECT_EQ(prepared.offset, glyph.offset);
            // Some glyphs have no texture. Both fonts must agree on that, and the test has to stop
            // here if they don't, because the sizes below are read through both pointers.
            ASSERT_EQ(!prepared.texture, !glyph.texture);
            if (glyph.texture) {
                EXPECT_EQ(prepared.texture->size(), glyph.texture->size());
            }
        }
    }
    // Past the glyphs that it keeps prepared, a font lets go of the oldest, which are then rendered when drawn.
    std::u32string many;
    for (char32_t character = U'一'; many.size() < 700; ++character)
        many += character;
    Font ahead(WUXIA_TEXT_FONT);
    ahead.prepare(many, 16, 0);
    // The front character is the oldest, so it has been let go, while the back one is still kept.
    // Both must match the font that prepared nothing.
    for (const char32_t character : {many.front(), many.back()})
        EXPECT_EQ(ahead.glyph(character, 16, 0).offset, font.glyph(character, 16, 0).offset);

    // A font let go of with glyphs in hand waits for the workers and drops the rest.
    Font(WUXIA_TEXT_FONT).prepare(text, 30, 1);
}

TEST_F(LoadingGlyphs, ALabelMadeAfterTheFirstDrawingHasItsGlyphsRenderedAheadAndLooksTheSame)
{
    const auto draw = [this](float pixelsPerPoint) {
        // A new root drops the label of the previous drawing, so each call makes its own under the
        // pixel scale then known.
        root = makeRef<Node>();
        place<Label>({2, 2}, "江湖侠客\n风云ab12",
                     TextStyle{.size = 20, .outline = 2, .fillColor = kRed, .outlineColor = kGreen});
        return render(pixelsPerPoint).pixels;
    };
    for (const float pixelsPerPoint : {1.f, 2.f}) {
        // A font of its own each time, so that nothing is rendered yet.
        FontCache::instance()->setDefaultFont(WUXIA_TEXT_FONT);
        const auto drawnOnly = draw(pixelsPerPoint);
        // The first drawing leaves its scale in the cache. The second label is made with that
        // scale known, which is what allows its glyphs to be rendered ahead.
        EXPECT_EQ(FontCache::instance()->pixelScale(), pixelsPerPoint);
        FontCache::instance()->setDefaultFont(WUXIA_TEXT_FONT);
        EXPECT_TRUE(draw(pixelsPerPoint) == drawnOnly);
    }
}

TEST_F(Lettering, ChineseGlyphsHaveTheirShapeAndFollowTheAlignment)
{
    auto* label = place<Label>({}, "一", TextStyle{.size = 40, .box = kView});
    const Rect stroke = inkOf(render(), &Pixel::r);
    // The character is a single level stroke, so its ink must be wide and flat.
    EXPECT_GT(stroke.width, 30);
    EXPECT_LT(stroke.height, 8);
    EXPECT_TRUE(Rect(0, 10, 40, 25).contains(stroke.center()));

    label->setAlignment(HAlign::Right, VAlign::Bottom);
    // The glyph is 40 wide in a view of 100, so aligning right moves it by 60. Aligning to the
    // bottom moves it by what the line's height leaves of 100.
    EXPECT_EQ(inkOf(render(), &Pixel::r).origin() - stroke.origin(), Point(60, 100 - measureText("一", 40).height));
}

TEST_F(Lettering, TextIsAsCrispAtAnyViewScaleAndPosition)
{
    auto* label = place<Label>({}, "侠", TextStyle{.size = 20, .verticalAlign = VAlign::Bottom});
    const auto shades = [](Image image) {
        std::ranges::sort(image.pixels, {}, &Pixel::r);
        // Without the black background and in sorted order, the shades no longer depend on where
        // the text stands.
        std::erase(image.pixels, Pixel{.a = 255});
        return image.pixels;
    };
    // At scale 2 this lies at 20.6 and 20.8 pixels, between whole ones. Size 20 at scale 2 and
    // size 40 at scale 1 both give glyphs of 40 pixels, so equal shades mean that the fraction has
    // not blurred them.
    label->setPosition(10.3f, 10.4f);
    const auto doubled = shades(render(2));
    label->setFontSize(40);
    label->setPosition(10, 10);
    EXPECT_FALSE(doubled.empty());
    EXPECT_TRUE(doubled == shades(render()));
}

TEST_F(Lettering, AnOutlineSurroundsTheGlyphsInTheSameCall)
{
    place<Label>({20, 20}, "十", TextStyle{.size = 40, .outline = 3, .fillColor = kRed, .outlineColor = kGreen});
    const Image image = render();
    const Rect fill = inkOf(image, &Pixel::r);
    const Rect outline = inkOf(image, &Pixel::g);
    // An outline of 3 adds 3 on each side, so 6 in all. The tolerance covers edge pixels that fall
    // on either side of the threshold in inkOf.
    EXPECT_NEAR(outline.width, fill.width + 6, 2);
    EXPECT_NEAR(outline.height, fill.height + 6, 2);
    EXPECT_LT(distance(outline.center(), fill.center()), 1.5);
    EXPECT_EQ(renderer.drawCalls(), 1);
}

} // namespace
} // namespace wuxia::test
