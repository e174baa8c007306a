/*
 * Writes small pictures and lists into a sandbox and checks how they are decoded, cached, reported
 * and freed. An animation file names its sprite sheet, and the sheet leads to its texture, so
 * loading the first pulls in the others through three caches. What is still held outside, such as
 * an animation or a shown picture, decides what the caches may drop.
 */
#include "engine/action/Animate.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/AssetWatch.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/draw/Canvas.h"

// After <cstdio>, which the headers above bring.
#include <jpeglib.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Compresses in memory with libjpeg-turbo, whose JCS_EXT_RGBA takes four-byte pixels and ignores
// alpha. The error manager has to be set before the compressor is created, and the colour space
// before the defaults, which depend on it. Taking the image by value gives the writable rows that
// libjpeg asks for.
std::string encodeJpeg(Image image)
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, true);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<JSAMPROW>(&image.at(0, y));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The buffer that jpeg_mem_dest() allocated is the caller's to free; the owner does so even if
    // making the string throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    return {bytes, bytes + size};
}

class Assets : public AssetTest {
protected:
    Assets()
    {
        writeImage("hero/sheet.png", mosaic({"rgb"}));
        Dictionary frames;
        Array steps;
        for (int i = 0; i < 3; ++i) {
            const std::string name = fmt::format("walk{}.png", i);
            // The original widths -10, -11 and -12 are read without their sign, and later tell the
            // frames apart.
            frames[name] = Dictionary{{"x", std::to_string(i * 10)},
                                      {"width", "10"},
                                      {"height", "10"},
                                      {"originalWidth", std::to_string(-10 - i)},
                                      {"originalHeight", "10"}};
            // The middle step lasts two units, so one pass takes (1 + 2 + 1) * 0.1 = 0.4 s and two
            // loops 0.8 s.
            steps.push_back(Dictionary{{"spriteframe", name}, {"delayUnits", i == 1 ? "2" : "1"}});
        }
        writeList("hero/sheet.plist", {{"frames", frames}});
        const Dictionary walk{
            {"frames", steps}, {"delayPerUnit", "0.1"}, {"loops", "2"}, {"restoreOriginalFrame", "true"}};
        writeList("hero/walk.ani",
                  {{"animations", Dictionary{{"walk", walk}}},
                   {"properties", Dictionary{{"format", "2"}, {"spritesheets", Array{"hero/sheet.plist"}}}}});
    }

    TextureCache& textures = *TextureCache::instance();
    FrameCache& frames = *FrameCache::instance();
    AnimationCache& animations = *AnimationCache::instance();
};

TEST_F(Assets, ImagesDecodePremultipliedAndDamageIsRefused)
{
    // PNG stores colours not multiplied by alpha: red 100 at alpha 128 becomes 199 in the file and
    // has to come back as 100.
    writeImage("half.png", Image(3, 2, {100, 0, 50, 128}));
    const std::string png = sandbox.resources.read("half.png");
    EXPECT_EQ(imageSize(png), Size(3, 2));
    EXPECT_EQ(decodeImage(png).value().at(2, 1), (Pixel{100, 0, 50, 128}));

    const std::string jpeg = encodeJpeg(mosaic({"r", "b"}, 16));
    EXPECT_EQ(imageSize(jpeg), Size(16, 32));
    sandbox.resources.write("photo.jpg", jpeg);
    EXPECT_EQ(textures.load("photo.jpg")->size(), Size(16, 32)) << "read from the file's header";
    const Image photo = decodeImage(jpeg).value();
    EXPECT_TRUE(photo.isOpaque());
    EXPECT_GT(photo.at(8, 2).r, 240);
    EXPECT_GT(photo.at(8, 30).b, 240);

    // The last 12 bytes of a PNG are just its end chunk, so 24 are cut to reach further in.
    for (const std::string& damaged : {png.substr(0, png.size() - 24), jpeg.substr(0, 40), std::string()})
        EXPECT_FALSE(decodeImage(damaged));
}

TEST_F(Assets, AnAnimationKeepsItsDelaysLoopsAndRestores)
{
    auto* sprite = create<Sprite>("hero/sheet.png");
    const Action walk = act::animate("hero/walk.ani");
    EXPECT_FLOAT_EQ(walk.duration(), 0.8f);

    const auto running = walk.instantiate();
    running->start(*sprite);
    // The times keep about 0.01 s away from the changes at 0.1, 0.3 and 0.4, so rounding cannot
    // matter. 0.41 is in the second loop, and past the end the last frame stays.
    for (const auto& [time, frame] : {std::pair{0.0, 0}, {0.11, 1}, {0.29, 1}, {0.31, 2}, {0.41, 0}, {0.81, 2}}) {
        running->seek(*sprite, time);
        EXPECT_EQ(sprite->shownPicture(), fmt::format("walk{}.png", frame)) << time;
        EXPECT_EQ(sprite->getWidth(), 10 + frame);
    }
    running->stop(*sprite);
    EXPECT_EQ(sprite->shownPicture(), "hero/sheet.png");
}

TEST_F(Assets, WhatIsMissingIsLoggedAndHarmless)
{
    // The unsupported format is logged and its frame stays unknown, so the sprite comes out empty.
    writeList("new.plist", {{"frames", Dictionary{{"x.png", Dictionary{}}}},
                            {"metadata", Dictionary{{"format", "3"}, {"textureFileName", "hero/sheet.png"}}}});
    frames.loadAtlas("new.plist");
    EXPECT_EQ(create<Sprite>("x.png")->getContentSize(), Size());
    EXPECT_FALSE(frames.loadAtlas("gone.plist"));
    EXPECT_LT(act::animate("gone.ani").duration(), 1);
    EXPECT_THAT(log.failedChecks(), ElementsAre(HasSubstr("has no support implement"), HasSubstr("x.png"),
                                                HasSubstr("gone.plist"), HasSubstr("gone.ani")));
    // Without this the fixture's destructor would fail the test for the checks expected above.
    log.clear();
}

TEST_F(Assets, EveryRequestIsReportedEvenWhenLoaded)
{
    std::vector<std::pair<AssetKind, std::string>> reports;
    {
        const Subscription watching = AssetWatch::instance()->observe(
            [&](AssetKind kind, std::string_view file) { reports.emplace_back(kind, file); });
        animations.load("hero/walk.ani");
        frames.loadAtlas("hero/sheet.plist");
    }
    // The subscription ended with its scope, so this request is not in the list.
    frames.loadAtlas("hero/sheet.plist");
    // The animation accounts for the first three reports; the last is the atlas asked for again
    // when already loaded.
    EXPECT_THAT(reports,
                ElementsAre(Pair(AssetKind::Animation, "hero/walk.ani"), Pair(AssetKind::Atlas, "hero/sheet.plist"),
                            Pair(AssetKind::Texture, "hero/sheet.png"), Pair(AssetKind::Atlas, "hero/sheet.plist")));
}

TEST_F(Assets, OnlyWhatNothingElseHoldsIsFreed)
{
    AnimationPtr playing = animations.load("hero/walk.ani");
    animations.removeUnused();
    EXPECT_EQ(animations.find("walk"), playing);

    playing.reset();
    Picture shown("walk1.png");
    // The animation goes, but its atlas stays because `shown` is a picture from it.
    EXPECT_TRUE(animations.removeIfUnused("hero/walk.ani"));
    EXPECT_TRUE(frames.isLoaded("hero/sheet.plist"));

    frames.keepOnly({});
    textures.removeUnused();
    EXPECT_FALSE(frames.find("walk1.png"));
    EXPECT_TRUE(textures.contains("hero/sheet.png"));

    shown = {};
    animations.load("hero/walk.ani");
    // With nothing shown, the same call now takes the atlas and the texture along.
    EXPECT_TRUE(animations.removeIfUnused("hero/walk.ani"));
    EXPECT_EQ(textures.size(), 0u);
}

} // namespace
} // namespace wuxia::test
