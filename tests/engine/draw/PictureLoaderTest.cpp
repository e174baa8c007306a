#include "engine/draw/PictureLoader.h"

#include "base/FileWrapping.h"
#include "base/Files.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/draw/Canvas.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <latch>
#include <thread>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A decoding that records on which thread it ran and waits, if given, until let through.
struct Decoding {
    std::atomic<int> runs = 0;
    std::atomic<std::thread::id> thread;
    std::latch* gate = nullptr;
    Image image{10, 10, {255, 0, 0, 255}};

    PictureLoader::Decode decode()
    {
        return [this] {
            ++runs;
            thread = std::this_thread::get_id();
            if (gate)
                gate->wait();
            return DecodedPicture{image};
        };
    }
};

TEST(Loading, PicturesAreDecodedOffTheCallersThreadWithinTheRoomGiven)
{
    // Room for two pictures of 100 pixels: the third waits until one is let go of.
    PictureLoader loader(800);
    Decoding decodings[3];
    std::vector<PictureLoader::JobPtr> jobs;
    for (Decoding& decoding : decodings)
        jobs.push_back(loader.ask(decoding.decode(), 100));
    loader.waitUntilIdle();
    const std::optional<DecodedPicture> first = loader.take(*jobs[0]);
    EXPECT_TRUE(loader.take(*jobs[1]));
    EXPECT_FALSE(loader.take(*jobs[2]));
    EXPECT_EQ(decodings[2].runs, 0);
    EXPECT_EQ(loader.held(), 800u) << "a picture taken holds its room until it is let go of";
    EXPECT_NE(decodings[0].thread.load(), std::this_thread::get_id());
    ASSERT_TRUE(first && first->image);
    EXPECT_EQ(first->image->size(), (Size{10, 10}));
    EXPECT_FALSE(loader.take(*jobs[0])) << "taken once";

    loader.letGo(*jobs[0]);
    loader.waitUntilIdle();
    EXPECT_TRUE(loader.take(*jobs[2]));
    EXPECT_EQ(loader.held(), 800u);
    loader.letGo(*jobs[1]);
    loader.letGo(*jobs[2]);
    EXPECT_EQ(loader.held(), 0u);
}

TEST(Loading, TheBytesThatAWaitingDecodingHoldsCountAgainstTheRoom)
{
    // Room for two pictures of 100 pixels, but the second holds 300 bytes of its file until it is decoded.
    PictureLoader loader(1000);
    Decoding decodings[2];
    const auto first = loader.ask(decodings[0].decode(), 100);
    const auto second = loader.ask(decodings[1].decode(), 100, 300);
    loader.waitUntilIdle();
    EXPECT_TRUE(loader.take(*first));
    EXPECT_FALSE(loader.take(*second));
    EXPECT_EQ(loader.held(), 700u);

    loader.letGo(*first);
    loader.waitUntilIdle();
    EXPECT_TRUE(loader.take(*second));
    EXPECT_EQ(loader.held(), 400u) << "its bytes go once it is decoded";
    loader.letGo(*second);
    EXPECT_EQ(loader.held(), 0u);
}

TEST(Loading, APictureLargerThanTheRoomIsDecodedAloneAndOneLetGoOfEarlyNever)
{
    PictureLoader loader(400);
    Decoding large;
    Decoding dropped;
    Decoding after;
    const auto first = loader.ask(large.decode(), 1000);
    const auto second = loader.ask(dropped.decode(), 10);
    const auto third = loader.ask(after.decode(), 10);
    loader.waitUntilIdle();
    EXPECT_TRUE(loader.take(*first));
    EXPECT_EQ(dropped.runs, 0);

    loader.letGo(*second);
    loader.letGo(*first);
    loader.waitUntilIdle();
    EXPECT_EQ(dropped.runs, 0);
    EXPECT_TRUE(loader.take(*third));
}

TEST(Loading, FinishingDecodesAQueuedPictureOnTheSpotAndWaitsForOneUnderWay)
{
    PictureLoader loader(400, 1);
    std::latch gate(1);
    Decoding held;
    held.gate = &gate;
    Decoding queued;
    const auto first = loader.ask(held.decode(), 100);
    const auto second = loader.ask(queued.decode(), 100);
    while (held.runs == 0)
        std::this_thread::yield();

    ASSERT_TRUE(loader.finish(*second).image);
    EXPECT_EQ(queued.thread.load(), std::this_thread::get_id());

    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.count_down();
    });
    EXPECT_TRUE(loader.finish(*first).image);
    EXPECT_NE(held.thread.load(), std::this_thread::get_id());
    opener.join();
}

TEST(Loading, PicturesUnderWayWhenTheLoaderEndsAreDroppedSafely)
{
    std::latch gate(1);
    Decoding held;
    held.gate = &gate;
    Decoding queued;
    std::thread opener;
    {
        // The first fills the room until it is let go of, which it never is, so the second can never start.
        PictureLoader loader(400, 1);
        loader.ask(held.decode(), 100);
        loader.ask(queued.decode(), 100);
        while (held.runs == 0)
            std::this_thread::yield();
        // Most likely still decoding as the loader ends, which waits for it.
        opener = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            gate.count_down();
        });
    }
    opener.join();
    EXPECT_EQ(queued.runs, 0);
}

class LoadingPictures : public Canvas {
protected:
    void drawFrame()
    {
        renderer.waitForLoader();
        renderer.takeDecoded();
        renderer.drawFrame({kView, {{}, kView}}, [this] { root->visit(renderer, {}); });
    }

    TexturePtr file(std::string_view name, Size size, Pixel fill = {255, 0, 0, 255})
    {
        writeImage(name, Image(size.width, size.height, fill));
        return TextureCache::instance()->load(name);
    }
};

TEST_F(LoadingPictures, AFilesPictureShowsFromTheFrameThatHasItAllInGl)
{
    // On the shared page, and one of its own that takes several frames' slices.
    for (const Size size : {Size{10, 10}, Size{1000, 1000}}) {
        root->removeAllChildren();
        const TexturePtr picture = file(fmt::format("{}.png", size.width), size);
        place<Sprite>({0, 0}, Picture(picture).withRect({0, 0, 10, 10}));
        drawFrame();
        EXPECT_EQ(renderer.drawCalls(), 0) << "nothing is drawn of a picture that is not decoded";
        int frames = 1;
        for (; renderer.isLoading(*picture) && frames < 100; ++frames) {
            EXPECT_EQ(renderer.drawCalls(), 0);
            drawFrame();
        }
        EXPECT_EQ(renderer.drawCalls(), 1);
        EXPECT_EQ(frames > 2, size.width > 100) << frames << " frames";
        EXPECT_EQ(pixelAt(5, 5), (Pixel{255, 0, 0, 255}));
    }
}

TEST_F(LoadingPictures, ACaptureShowsAPictureOnItsWayAndPreparingDoesNotDecodeTwice)
{
    const TexturePtr large = file("large.png", {1000, 1000}, {0, 0, 255, 255});
    const TexturePtr small = file("small.png", {10, 10});
    EXPECT_TRUE(renderer.prepare(*large));
    EXPECT_TRUE(renderer.prepare(*large));
    EXPECT_TRUE(renderer.isLoading(*large));
    drawFrame();
    ASSERT_TRUE(renderer.isLoading(*large)) << "a frame hands GL only a slice of a large picture";

    place<Sprite>({0, 0}, Picture(large).withRect({0, 0, 10, 10}));
    place<Sprite>({10, 0}, small);
    EXPECT_THAT(read(2, 1), ElementsAre("br"));
    EXPECT_FALSE(renderer.isLoading(*large));
    EXPECT_FALSE(renderer.prepare(*large));
    EXPECT_FALSE(renderer.prepare(*small));
}

TEST_F(LoadingPictures, APictureThatGivesUpItsRoomBeforeItIsDrawnIsDecodedAgainOffTheFrame)
{
    const TexturePtr picture = file("small.png", {10, 10});
    renderer.prepare(*picture);
    drawFrame();
    ASSERT_FALSE(renderer.isLoading(*picture));
    // More than the page holds empties it.
    auto* crowd = place<Node>({50, 50});
    for (int i = 0; i < 60; ++i)
        crowd->addChild(create<Sprite>(std::make_shared<Texture>(Image(190, 190, {0, 0, 255, 255}))));
    drawFrame();
    crowd->removeFromParent();

    place<Sprite>({0, 0}, picture);
    drawFrame();
    EXPECT_TRUE(renderer.isLoading(*picture));
    EXPECT_EQ(renderer.drawCalls(), 0);
    drawFrame();
    EXPECT_EQ(pixelAt(5, 5), (Pixel{255, 0, 0, 255}));
}

TEST_F(LoadingPictures, APictureForAFullPageWaitsToBeDrawnRatherThanEmptyThePageAsTheFrameBegins)
{
    int painted = 0;
    auto* crowd = place<Node>({0, 0});
    for (int i = 0; i < 50; ++i)
        crowd->addChild(create<Sprite>(std::make_shared<Texture>("", Size{190, 190}, [&] {
            ++painted;
            return Image(190, 190, {0, 0, 255, 255});
        })));
    drawFrame();
    ASSERT_EQ(painted, 50);

    // The loader has it as the next frame begins, when the page is full of what the last frame drew.
    const TexturePtr picture = file("large.png", {190, 190});
    renderer.prepare(*picture);
    drawFrame();
    EXPECT_EQ(painted, 50);

    crowd->removeFromParent();
    place<Sprite>({0, 0}, picture);
    drawFrame();
    EXPECT_EQ(pixelAt(5, 5), (Pixel{255, 0, 0, 255}));
}

TEST_F(LoadingPictures, APictureWaitingForRoomOnAFullPageHoldsBackNoDecodingQueuedAfterIt)
{
    auto* crowd = place<Node>({0, 0});
    for (int i = 0; i < 50; ++i)
        crowd->addChild(create<Sprite>(std::make_shared<Texture>(Image(190, 190, {0, 0, 255, 255}))));
    drawFrame();

    // The page stays full of what each frame draws, so the small one waits to be drawn, which a loading screen that
    // waits for the large one never does; the large one alone fills the loader's room.
    const TexturePtr small = file("small.png", {190, 190});
    renderer.prepare(*small);
    drawFrame();
    const TexturePtr large = file("large.png", {1024, 1024});
    renderer.prepare(*large);
    int frames = 0;
    for (; renderer.isLoading(*large) && frames < 100; ++frames)
        drawFrame();
    EXPECT_FALSE(renderer.isLoading(*large)) << "still loading after " << frames << " frames";

    crowd->removeFromParent();
    place<Sprite>({0, 0}, small);
    drawFrame();
    EXPECT_EQ(pixelAt(5, 5), (Pixel{255, 0, 0, 255}));
}

TEST_F(LoadingPictures, ADamagedFileIsToldOnTheMainThreadAndDrawsClear)
{
    const TexturePtr picture = file("damaged.png", {10, 10});
    place<Sprite>({0, 0}, picture);
    drawFrame();
    drawFrame();
    ASSERT_FALSE(renderer.isLoading(*picture));
    // The bytes read at loading are gone once decoded: a lost context reads the file again.
    sandbox.resources.write("damaged.png", "not a picture");
    renderer.contextLost();
    drawFrame();
    EXPECT_TRUE(log.failedChecks().empty()) << "told only once the loader is done";
    drawFrame();
    EXPECT_FALSE(renderer.isLoading(*picture));
    EXPECT_THAT(log.failedChecks(), ElementsAre(HasSubstr("damaged picture damaged.png")));
    log.clear();
    EXPECT_EQ(pixelAt(5, 5), (Pixel{0, 0, 0, 255}));
}

TEST_F(LoadingPictures, ALargeFileIsReadWhereItIsDecodedAndOnlyItsHeadBeforehand)
{
    // Noise, so that the file is large, around a corner of one colour.
    const auto noisy = [](Pixel corner) {
        Image image(300, 300);
        std::uint32_t state = 1;
        for (Pixel& pixel : image.pixels) {
            state = state * 1664525 + 1013904223;
            pixel = {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                     static_cast<std::uint8_t>(state >> 8), 255};
        }
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                image.at(x, y) = corner;
        return image;
    };
    constexpr Pixel kRed{255, 0, 0, 255};
    constexpr Pixel kBlue{0, 0, 255, 255};
    writeImage("noise.png", noisy(kRed));
    ASSERT_GT(readFile(sandbox.resources.path("noise.png"))->size(), 64u * 1024);
    const TexturePtr picture = TextureCache::instance()->load("noise.png");
    writeImage("noise.png", noisy(kBlue));
    place<Sprite>({0, 0}, Picture(picture).withRect({0, 0, 10, 10}));
    EXPECT_EQ(pixelAt(5, 5), kBlue);
}

TEST_F(LoadingPictures, AWrappedFileIsReadOnceAndDecodedFromTheBytesReadForItsSize)
{
    writeImage("plain.png", mosaic({"r"}));
    sandbox.resources.write("wrapped.png", utilZip::compressContents(sandbox.resources.read("plain.png")).value());
    const TexturePtr picture = TextureCache::instance()->load("wrapped.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), Size(10, 10));
    sandbox.resources.write("wrapped.png", "not a picture");
    place<Sprite>({0, 0}, picture);
    drawFrame();
    drawFrame();
    EXPECT_EQ(pixelAt(5, 5), (Pixel{255, 0, 0, 255}));
    EXPECT_TRUE(log.failedChecks().empty());
}

TEST_F(LoadingPictures, APictureGoneBeforeItIsLoadedLeavesNothingBehind)
{
    TexturePtr picture = file("gone.png", {1000, 1000});
    renderer.prepare(*picture);
    drawFrame();
    ASSERT_TRUE(renderer.isLoading(*picture));
    const std::weak_ptr<const Texture> watched = picture;
    picture.reset();
    TextureCache::instance()->removeUnused();
    EXPECT_TRUE(watched.expired());
    drawFrame();

    // What the loader held is free again: the next picture loads at once.
    const TexturePtr next = file("next.png", {10, 10});
    renderer.prepare(*next);
    drawFrame();
    EXPECT_FALSE(renderer.isLoading(*next));
}

/// The GL textures that exist.
int glTextures()
{
    int count = 0;
    for (GLuint name = 1; name < 4096; ++name)
        count += glIsTexture(name);
    return count;
}

TEST_F(LoadingPictures, ALargePicturesBandsAreMadeInGlAsTheirRowsGoThereAndGoWithIt)
{
    // Under a bound of 100k pixels, a picture of a million lies in ten bands of 100 rows. A frame hands GL 262k pixels,
    // counting those of a GL texture that it makes, and makes one at most: here a band with all its rows.
    Renderer banded(kView, 100'000);
    const auto drawFrame = [&] {
        banded.waitForLoader();
        banded.takeDecoded();
        banded.drawFrame({kView, {{}, kView}}, [&] { root->visit(banded, {}); });
    };
    // The page, on which the part drawn of the picture is copied, is there before.
    place<Sprite>({0, 0}, texture({"r"}));
    drawFrame();
    const int before = glTextures();
    const Image image = noise(1000, 1000);
    for (const bool drawnWhole : {true, false}) {
        root->removeAllChildren();
        TexturePtr picture = decoded(image);
        // Beneath, a part too large for the page and across a seam, which gets a GL texture of its own.
        auto* part = place<Sprite>({95, 95}, Picture(picture).withRect({0, 0, 220, 220}));
        place<Sprite>({0, 0}, Picture(picture).withRect({0, 0, 100, 100}));
        std::vector<int> bands;
        for (int frame = 0; frame == 0 || (banded.isLoading(*picture) && (drawnWhole || frame < 3)); ++frame) {
            drawFrame();
            bands.push_back(glTextures() - before);
        }
        if (drawnWhole) {
            // The frame of the last band draws the picture, and its part below.
            EXPECT_THAT(bands, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 + 1));
            drawFrame();
            EXPECT_EQ(glTextures() - before, 11) << "a part drawn in every frame is kept";
            const Image shown = banded.capture({kView, {{}, kView}}, [&] { root->visit(banded, {}); });
            for (const Point texel : {Point{10, 80}, Point{90, 99}, Point{50, 0}})
                EXPECT_EQ((Pixel{.r = image.at(texel.x, texel.y).r, .a = 255}),
                          (Pixel{.r = shown.at(texel.x, texel.y).r, .a = 255}));
            part->removeFromParent();
            drainReleasePool();
            drawFrame();
            drawFrame();
            EXPECT_EQ(glTextures() - before, 10) << "a part no longer drawn goes";
        } else {
            EXPECT_THAT(bands, ElementsAre(0, 1, 2));
        }
        root->removeAllChildren();
        drainReleasePool();
        picture.reset();
        drawFrame();
        EXPECT_EQ(glTextures(), before) << "drawn whole: " << drawnWhole;
    }
}

} // namespace
} // namespace wuxia::test
