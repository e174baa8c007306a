/*
 * Makes resource files, textures and readable pictures for the drawing tests. Pictures go in as
 * rows of letters through mosaic() and come out as letters through read(), which renders the root
 * node and looks up the colour of each cell, so tests compare plain strings. Tests count y from
 * the bottom, while image rows count from the top.
 */
#include "tests/engine/draw/Canvas.h"

#include "engine/text/Font.h"

#include <random>

namespace wuxia {

void PrintTo(const Pixel& pixel, std::ostream* out)
{
    *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

} // namespace wuxia

namespace wuxia::test {
namespace {

const std::map<char, Pixel> kLetters{{'r', {255, 0, 0, 255}},   {'g', {0, 255, 0, 255}},     {'b', {0, 0, 255, 255}},
                                     {'y', {255, 255, 0, 255}}, {'w', {255, 255, 255, 255}}, {'.', {}}};

// Alpha is ignored, and the channel differences may add up to 9. Red at half strength, 128, is 127
// from red and 128 from black, so it gives '?'.
char letterOf(Pixel pixel)
{
    for (const auto& [letter, known] : kLetters)
        if (std::abs(pixel.r - known.r) + std::abs(pixel.g - known.g) + std::abs(pixel.b - known.b) < 10)
            return letter;
    return '?';
}

} // namespace

AssetTest::AssetTest()
{
    FontCache::instance()->setDefaultFont(WUXIA_TEXT_FONT);
}

AssetTest::~AssetTest()
{
    // Objects released late may still log a failed check as they go, so the pool is emptied before
    // the log is read.
    drainReleasePool();
    EXPECT_THAT(log.failedChecks(), testing::IsEmpty());
}

// Needs at least one row and rows of equal length; an unknown letter throws.
Image AssetTest::mosaic(const std::vector<std::string>& rows, int cell)
{
    Image image(rows.front().size() * cell, rows.size() * cell);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = kLetters.at(rows[y / cell][x / cell]);
    return image;
}

void AssetTest::writeImage(std::string_view file, const Image& image)
{
    // Writing an empty file first yields the path that the PNG is then saved to.
    ASSERT_TRUE(savePng(image, sandbox.resources.write(file, "")));
}

void AssetTest::writeList(std::string_view file, Dictionary root)
{
    sandbox.resources.write(file, printPropertyList(std::move(root)));
}

TexturePtr Canvas::texture(const std::vector<std::string>& rows, int cell)
{
    return std::make_shared<Texture>(mosaic(rows, cell));
}

Image Canvas::noise(int width, int height)
{
    Image image(width, height);
    std::minstd_rand random;
    for (Pixel& pixel : image.pixels) {
        const auto channel = [&] { return static_cast<std::uint8_t>(random() % 256); };
        // Alpha comes first because the colours are multiplied by it. The generator keeps its
        // default seed, so the picture is the same on each run.
        pixel.a = channel();
        pixel = {multiplied(channel(), pixel.a), multiplied(channel(), pixel.a), multiplied(channel(), pixel.a),
                 pixel.a};
    }
    return image;
}

TexturePtr Canvas::decoded(Image image)
{
    // Taken before the image is moved into the loader, which hands out a copy on each call.
    const Size size = image.size();
    return std::make_shared<Texture>(
        "", size, [image = std::move(image)](std::optional<std::string>) { return std::optional(image); },
        [](std::optional<Image> picture) { return std::move(*picture); });
}

Image Canvas::render(float pixelsPerPoint)
{
    return renderer.capture({kView, {{}, kView * pixelsPerPoint}}, [this] { root->visit(renderer, {}); });
}

std::vector<std::string> Canvas::read(int columns, int rows)
{
    const Image image = render();
    std::vector<std::string> letters(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            letters[row] += letterOf(image.at(column * 10 + 5, image.height - (rows - row) * 10 + 5));
    // With 3 rows in 100 pixels, row 0 is sampled at y 75 and row 2 at y 95, the middles of their
    // cells.
    return letters;
}

Pixel Canvas::pixelAt(int x, int y)
{
    const Image image = render();
    return image.at(x, image.height - 1 - y);
}

} // namespace wuxia::test
