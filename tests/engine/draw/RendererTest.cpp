/*
 * Draws small node trees through the renderer and checks the pixels, usually together with the
 * number of draw calls, so that sharing calls can't silently change the picture. Most tests place
 * nodes under the fixture's root and compare the letters or pixels read back; the rest look at
 * paint counts, logged checks or GL texture names. Tests of pictures cut into pieces build a
 * renderer of their own with a low pixel bound and run waitForLoader, takeDecoded and drawFrame in
 * that order for each frame. Call counts belong to the latest drawing, so they are checked before
 * anything else is drawn.
 */
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/draw/TextureStore.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/draw/Canvas.h"

#include <GLES2/gl2.h>

#include <random>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Drawing : public Canvas {
protected:
    /// Drawn at its own resolution, as a still of the screen is, so each has a GL texture of its own; only its first
    /// cell shows.
    static Picture unshared(char letter)
    {
        // Sixty cells of 10 pixels make it 600 wide, a width that the tests below treat as too
        // long for the shared page.
        const Image image = mosaic({std::string(60, letter)});
        return Picture(std::make_shared<Texture>(image, image.size())).withRect({0, 0, 10, 10});
    }

    // The fill is as large as the view, so what shows of it is exactly the shape that the clip
    // lets through. The clipper is returned so that a further clip can be nested in it or its
    // settings changed.
    ClippingNode* clipped(Node* parent, Node* stencil, Color fill)
    {
        auto* clipper = parent->addChild(create<ClippingNode>(stencil));
        clipper->addChild(create<ColorLayer>(fill, 255, kView));
        return clipper;
    }

    /// Opaque, and under a bound of 30k pixels for a screen of the view's size, in a middle of 300 by 100 with strips
    /// of 50 columns beside it and bands of 75 rows above and below.
    static Image backdrop()
    {
        // The pieces add up to the picture: 50 + 300 + 50 columns and 75 + 100 + 75 rows. The
        // middle (300 * 100) and each band (400 * 75) come to exactly 30,000 pixels, so changing
        // either size or the bound changes the cut.
        Image image = noise(400, 250);
        for (Pixel& pixel : image.pixels)
            pixel.a = 255;
        // Every pixel must be opaque for this cut: a single clear one gives plain bands instead,
        // as the test of the middle in one call shows.
        return image;
    }

    // All squares belong to one node and thus to one stencil, which may have gaps: corners {0, 0}
    // and {20, 0} let through the first and third letter of a row, but not the second.
    static DrawNode* cells(std::initializer_list<Point> corners)
    {
        auto* shape = create<DrawNode>();
        for (const Point corner : corners)
            shape->drawRect({corner, Size{10, 10}}, kWhite, 0);
        return shape;
    }
};

TEST_F(Drawing, AlternatingTexturesShareCallsYetKeepTheirOrder)
{
    // Integer division puts sprites 0 to 2 at x = 0, 3 to 5 at 20 and 6 to 8 at 40, each pile
    // being red, green, blue from the bottom up. The piles don't overlap, so the three reds can go
    // in one call, then the greens, then the blues: 3 calls rather than 9.
    const Picture pictures[] = {unshared('r'), unshared('g'), unshared('b')};
    for (int i = 0; i < 9; ++i)
        place<Sprite>({i / 3 * 20, 0}, pictures[i % 3]);
    EXPECT_THAT(read(5, 1), ElementsAre("b.b.b"));
    EXPECT_EQ(renderer.drawCalls(), 3);

    // This red has to end up above the green and blue of the middle pile, so it can't join the
    // call of the earlier reds.
    place<Sprite>({20, 0}, pictures[0]);
    EXPECT_THAT(read(5, 1), ElementsAre("b.r.b"));
}

TEST_F(Drawing, RandomOverlapsGiveThePictureOfDrawingInOrder)
{
    // The order of the letters must match that of the pictures, as one random index picks from
    // both.
    const std::string letters = "rgby";
    const Picture pictures[] = {unshared('r'), unshared('g'), unshared('b'), texture({"y"})};
    Image expected(100, 100, {.a = 255});
    // Left at its default seed, so every run places the same sprites.
    std::minstd_rand random;
    for (int i = 0; i < 200; ++i) {
        // At most 90, so that a square of 10 stays within the 100 pixels and the fill below stays
        // within its row.
        const int x = random() % 91, y = random() % 91, kind = random() % 4;
        place<Sprite>({x, y}, pictures[kind]);
        const Pixel color = mosaic({letters.substr(kind, 1)}, 1).at(0, 0);
        // Image rows count from the top and node positions from the bottom: a sprite at y = 0
        // covers rows 99 down to 90.
        for (int row = 0; row < 10; ++row)
            std::fill_n(&expected.at(x, 99 - y - row), 10, color);
    }
    EXPECT_TRUE(render().pixels == expected.pixels);
    EXPECT_LT(renderer.drawCalls(), 50);
}

TEST_F(Drawing, TheFramesOfALargePictureShareTheCallsOfSmallOnesAndFilterAsInThePicture)
{
    // Frames of an atlas too wide for the page, at its edges and inside, magnified so that filtering reaches beyond
    // each frame; between them, pictures of the page.
    const Image atlas = mosaic({std::string("rgby") + std::string(52, 'w') + "bgyr", "yrgb" + std::string(56, '.')});
    // Draws one scene from whichever form of the atlas it is given, so that the two images can be
    // compared pixel by pixel.
    const auto drawFrames = [&](const TexturePtr& whole) {
        root->removeAllChildren();
        // The atlas is 60 cells wide, 600 pixels, and 2 cells high. The third frame ends at its
        // right edge (560 + 40), while the last starts at column 10 and has neighbours on its left
        // and right that filtering could wrongly pick up.
        const Rect frames[] = {{0, 0, 20, 20}, {20, 0, 20, 10}, {560, 0, 40, 20}, {10, 10, 20, 10}};
        for (int i = 0; i < 4; ++i) {
            place<Sprite>({i * 25.f, 0}, Picture(whole).withRect(frames[i]))->setScale(1.3f);
            place<Sprite>({i * 25.f + 5, 30}, texture({"g"}))->setScale(0.5f);
        }
        return render(2.5f);
    };
    // The call count is checked before the second drawing, which replaces it. Given its size, the
    // atlas keeps a GL texture of its own, so that drawing serves as the reference for filtering
    // and needs more calls.
    const Image shared = drawFrames(std::make_shared<Texture>(atlas));
    EXPECT_EQ(renderer.drawCalls(), 1);
    EXPECT_TRUE(shared.pixels == drawFrames(std::make_shared<Texture>(atlas, atlas.size())).pixels);
    EXPECT_GT(renderer.drawCalls(), 1);
}

TEST_F(Drawing, APictureInPiecesDrawsAsTheWholePictureWouldScaledShiftedAndTurned)
{
    // Too wide for the page; under a bound of 4000 pixels, in bands of 6 and 7 rows.
    const Image thin = noise(520, 40);
    // 4000 / 520 allows 7 whole rows in a band, so 40 rows need six bands: four of 7 and two of 6.
    // That is where the 6 calls below come from.
    Renderer banded(kView, 4000);
    // Under a bound of 120k pixels, in two bands of 150 rows.
    const Image tall = noise(600, 300);
    Renderer halved(kView, 120'000);
    const Image opaque = backdrop();
    Renderer middled(kView, 30'000);
    struct Case {
        const Image& picture;
        Renderer& renderer;
        Point at;
        float scale;
        float degrees;
        // Without a frame the whole picture is drawn, one call for each piece; with one, the part
        // is copied out of the pieces first and takes a single call.
        std::optional<Rect> frame;
        int calls;
    };
    // The frames lie across seams, where a copy could go wrong. Rect{40, 60, 30, 30} meets three
    // pieces of the backdrop: the band that ends at row 75, and below it the strip and the middle,
    // which join at column 50. Rect{100, 100, 250, 200} crosses the seam at row 150.
    const Case cases[] = {
        {thin, banded, {50.5f, 50.5f}, 2.3f, 0, {}, 6},
        {thin, banded, {50.25f, 49.5f}, 1.6f, 35, {}, 6},
        {thin, banded, {50, 50.5f}, -1.9f, -100, {}, 6},
        {tall, halved, {49.5f, 50.25f}, 0.4f, 20, {}, 2},
        {opaque, middled, {50.5f, 49.75f}, 0.3f, 25, {}, 5},
        // Small enough for the page, where it is copied from its bands.
        {thin, banded, {50.5f, 50.5f}, 3.1f, 0, Rect{200, 3, 25, 30}, 1},
        {thin, banded, {49.75f, 50}, 2.2f, 60, Rect{0, 10, 30, 30}, 1},
        {opaque, middled, {50.25f, 50.5f}, 1.7f, -15, Rect{40, 60, 30, 30}, 1},
        // Too large for the page, and across the seam: copied into a GL texture of its own.
        {tall, halved, {50.5f, 49.5f}, 0.5f, -30, Rect{100, 100, 250, 200}, 1},
    };
    for (const Case& shown : cases) {
        const auto draw = [&](Renderer& renderer) {
            root->removeAllChildren();
            // A new texture for each drawing, so neither renderer profits from what the other has
            // loaded.
            const TexturePtr texture = decoded(shown.picture);
            auto* sprite = root->add(create<Sprite>(shown.frame ? Picture(texture).withRect(*shown.frame) : texture),
                                     {.at = shown.at, .anchor = kCenter});
            sprite->setScale(shown.scale);
            sprite->setRotation(shown.degrees);
            const Viewport view{kView, {{}, kView * 1.5f}};
            // The first frame asks for the decoding, so the second is the first that can find it
            // done.
            for (int frame = 0; frame < 2; ++frame) {
                renderer.waitForLoader();
                renderer.takeDecoded();
                renderer.drawFrame(view, [&] { root->visit(renderer, {}); });
            }
            return renderer.capture(view, [&] { root->visit(renderer, {}); });
        };
        // The fixture's renderer has no such low bound and gives the reference.
        const Image whole = draw(renderer);
        const Image inBands = draw(shown.renderer);
        // Cut into other triangles, a texel's weights may round a level apart.
        int differing = 0;
        int black = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            const Pixel a = whole.pixels[i], b = inBands.pixels[i];
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1;
            // Counts bare background. Two empty images would match perfectly, so at least a
            // quarter of the pixels must show the picture.
            black += a == Pixel{0, 0, 0, 255};
        }
        EXPECT_EQ(differing, 0) << shown.degrees;
        EXPECT_LT(black, whole.pixels.size() * 3 / 4) << shown.degrees;
        EXPECT_EQ(shown.renderer.drawCalls(), shown.calls) << shown.degrees;
    }
}

TEST_F(Drawing, AnOpaquePictureInPiecesDrawsWhatTheScreenShowsOfItsMiddleInOneCall)
{
    const Image opaque = backdrop();
    Image transparent = backdrop();
    // One clear pixel is enough to make the picture count as transparent.
    transparent.pixels.front() = {};
    struct Case {
        const Image& picture;
        Point shift;
        int calls;
    };
    // Centred, the view shows columns 150 to 249 and rows 75 to 174, all in the middle piece.
    // Shifted by 110, it shows columns 40 to 139 and so 10 columns of the left strip; moved down
    // by 20 as well, it shows rows 55 to 154 and so reaches the band above.
    const Case cases[] = {
        {opaque, {}, 1},
        {opaque, {20.5f, 0}, 1},
        // Into the strip on the left, and further into the band above.
        {opaque, {110, 0}, 2},
        {opaque, {110, -20}, 3},
        // In bands of 75 rows.
        {transparent, {}, 2},
    };
    for (const Case& shown : cases) {
        // A new renderer for each case, so that no piece is left over from the one before.
        Renderer pieces(kView, 30'000);
        root->removeAllChildren();
        const TexturePtr texture = decoded(shown.picture);
        root->add(create<Sprite>(texture), {.at = kView.center() + shown.shift, .anchor = kCenter});
        const Viewport view{kView, {{}, kView}};
        // A frame makes one piece at most.
        for (int frame = 0; frame < 2 || (frame < 10 && pieces.isLoading(*texture)); ++frame) {
            pieces.waitForLoader();
            pieces.takeDecoded();
            pieces.drawFrame(view, [&] { root->visit(pieces, {}); });
        }
        // Drawn once more after loading, so that the calls counted are those of a frame that had
        // every piece from its start.
        pieces.drawFrame(view, [&] { root->visit(pieces, {}); });
        EXPECT_EQ(pieces.drawCalls(), shown.calls) << shown.shift.x << ", " << shown.shift.y;
    }
}

TEST_F(Drawing, GrayOpacityAndAddedLightNeedNoExtraCall)
{
    place<Sprite>({0, 0}, texture({"r"}))->setGray(true);
    place<Sprite>({10, 0}, texture({"g"}))->setOpacity(128);
    place<Sprite>({20, 0}, texture({"r"}));
    place<Sprite>({20, 0}, texture({"g"}))->setBlend(Blend::Additive);

    // Red at full strength weighs about 0.3 in the gray, which gives 76. Next to it, green at
    // opacity 128 lies over black, and the added green turns the red beneath it yellow.
    EXPECT_EQ(pixelAt(5, 5), (Pixel{76, 76, 76, 255}));
    EXPECT_EQ(pixelAt(15, 5), (Pixel{0, 128, 0, 255}));
    EXPECT_EQ(pixelAt(25, 5), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(Drawing, OnlyAnOpaqueBackdropHidesWhatIsBeneath)
{
    place<Sprite>({}, unshared('r'));
    // Two by two cells of 50 cover the whole view, with a hole at the lower left, just where the
    // red sprite lies.
    auto* backdrop = place<Sprite>({}, texture({"bb", ".b"}, 50));
    // At four pixels to a point, (5, 395) lies about one point from the lower left corner.
    EXPECT_EQ(render(4).at(5, 395), (Pixel{255, 0, 0, 255}));

    backdrop->setPicture(texture({"bb", "gb"}, 50));
    EXPECT_EQ(render(4).at(5, 395), (Pixel{0, 255, 0, 255}));
    // The red has a GL texture of its own, so a single call means that it was left out altogether,
    // not just covered.
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(Drawing, ABlackShadeOverTheWholeViewDarkensWhatIsBeneathWithoutACallOfItsOwn)
{
    // Beneath it an opaque backdrop, a blended picture and added light; over it a picture that can then join them.
    auto* backdrop = place<Sprite>({}, texture({"rr", "rr"}, 50));
    place<Sprite>({10, 10}, texture({"g"}))->setOpacity(128);
    place<Sprite>({30, 10}, texture({"g"}))->setBlend(Blend::Additive);
    // An opacity of 153 is 0.6 and leaves 0.4 of what is beneath: 255 becomes 102, and the
    // half-mixed 127 and 128 become 51.
    place<ColorLayer>({}, kBlack, 153, kView);
    place<Sprite>({50, 10}, texture({"g"}));
    // The largest difference in any channel. One level is allowed for rounding where the shade
    // applies; the green above the shade must match exactly.
    const auto offBy = [](Pixel pixel, Pixel expected) {
        return std::max({std::abs(pixel.r - expected.r), std::abs(pixel.g - expected.g), std::abs(pixel.b - expected.b),
                         std::abs(pixel.a - expected.a)});
    };
    const Image image = render(4);
    EXPECT_EQ(renderer.drawCalls(), 2);
    EXPECT_LE(offBy(image.at(20, 20), {102, 0, 0, 255}), 1);
    EXPECT_LE(offBy(image.at(60, 340), {51, 51, 0, 255}), 1);
    EXPECT_LE(offBy(image.at(140, 340), {102, 102, 0, 255}), 1);
    EXPECT_EQ(image.at(220, 340), (Pixel{0, 255, 0, 255}));

    // A shader of its own need not be linear in the colours, so the shade is drawn over it.
    backdrop->setShader(
        std::make_shared<Shader>(Shader{"plain", "uniform sampler2D u_texture; varying vec2 v_texCoord;"
                                                 "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }"}));
    EXPECT_LE(offBy(render(4).at(20, 20), {102, 0, 0, 255}), 1);
}

TEST_F(Drawing, PicturesSurviveAFullPageAndALostContext)
{
    place<Sprite>({0, 0}, texture({"r"}));
    // More than twice as many as overflow the page, so it runs full in the middle of a frame. The
    // red placed before them and the green after them must both survive that.
    for (int i = 0; i < 130; ++i)
        place<Sprite>({10, 0}, std::make_shared<Texture>(Image(190, 190, {0, 0, 255, 255})));
    place<Sprite>({20, 0}, texture({"g"}));
    EXPECT_THAT(read(3, 1), ElementsAre("rbg"));
    // The second reading starts with the page as the first one left it.
    EXPECT_THAT(read(3, 1), ElementsAre("rbg"));
    renderer.contextLost();
    EXPECT_THAT(read(3, 1), ElementsAre("rbg"));
}

TEST_F(Drawing, NothingIsDecodedUntilItIsRasterisedInView)
{
    int painted = 0;
    // The view is 100 wide, so at x = 200 the sprite is out of sight and the first render must not
    // paint it.
    auto* sprite = place<Sprite>({200, 0}, std::make_shared<Texture>("", Size{10, 10}, [&] {
                                     ++painted;
                                     return mosaic({"r"});
                                 }));
    render();
    sprite->setX(0);
    renderer.setRasterising(false);
    renderer.drawFrame({kView, {{}, kView}}, [this] { root->visit(renderer, {}); });
    EXPECT_EQ(painted, 0);

    // Reading the pixels paints the picture, although rasterising was switched off above; the
    // render after it must reuse that painting.
    EXPECT_THAT(read(1, 1), ElementsAre("r"));
    render();
    EXPECT_EQ(painted, 1);
}

/// A half-clear red that counts how often it is painted.
class CountedTexture {
public:
    // The painter captures this, so the object must stay where it is and outlive any painting: a
    // copy would share the texture but keep a counter that no longer moves.
    explicit CountedTexture(Size size)
        : texture(std::make_shared<Texture>("", size, [this, size] {
              ++painted;
              // The colour is already multiplied by its alpha: over black it stays 128 rather than
              // dropping to 64.
              return Image(size.width, size.height, {128, 0, 0, 128});
          }))
    {}

    int painted = 0;
    TexturePtr texture;
};

TEST_F(Drawing, APreparedPictureIsNotPaintedAgainAndLooksAsIfDrawnFirst)
{
    // On the shared page, and too long for it.
    for (const Size size : {Size{10, 10}, Size{600, 10}}) {
        CountedTexture prepared(size);
        CountedTexture drawn(size);
        // The second call must find the picture there already and leave the count at 1.
        renderer.prepare(*prepared.texture);
        renderer.prepare(*prepared.texture);
        EXPECT_EQ(prepared.painted, 1);

        root->removeAllChildren();
        place<Sprite>({0, 0}, Picture(prepared.texture).withRect({0, 0, 10, 10}));
        place<Sprite>({10, 0}, Picture(drawn.texture).withRect({0, 0, 10, 10}));
        EXPECT_EQ(pixelAt(5, 5), (Pixel{128, 0, 0, 255}));
        EXPECT_EQ(pixelAt(5, 5), pixelAt(15, 5));
        EXPECT_EQ(prepared.painted, 1);
    }
}

TEST_F(Drawing, AFullPageKeepsWhatTheFrameDrawsUnpaintedAndDropsTheRest)
{
    // A picture of the page, and a part of one too long for it, among others that fill most of the page.
    CountedTexture small({10, 10});
    CountedTexture large({600, 10});
    place<Sprite>({0, 0}, small.texture);
    place<Sprite>({10, 0}, Picture(large.texture).withRect({0, 0, 10, 10}));
    const auto crowd = [this] {
        auto* crowd = place<Node>({50, 50});
        // Forty fit on the page, but not together with the forty of another crowd, so the second
        // crowd forces the page to make room.
        for (int i = 0; i < 40; ++i)
            crowd->addChild(create<Sprite>(std::make_shared<Texture>(Image(190, 190, {0, 0, 255, 255}))));
        return crowd;
    };
    auto* first = crowd();
    render();
    first->removeFromParent();
    // The page is full before this crowd is placed.
    auto* second = crowd();
    EXPECT_EQ(pixelAt(50, 50), (Pixel{0, 0, 255, 255}));

    second->removeFromParent();
    EXPECT_EQ(pixelAt(5, 5), (Pixel{128, 0, 0, 255}));
    EXPECT_EQ(pixelAt(15, 5), (Pixel{128, 0, 0, 255}));
    // Still 1 after the page was cleared out: what the frame draws keeps its pixels without its
    // painter running again. That goes for the part of the large picture too.
    EXPECT_EQ(small.painted, 1);
    EXPECT_EQ(large.painted, 1);
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(Drawing, NothingIsPreparedWhileRasterisingIsOff)
{
    CountedTexture counted({10, 10});
    renderer.setRasterising(false);
    renderer.prepare(*counted.texture);
    EXPECT_EQ(counted.painted, 0);
}

TEST_F(Drawing, PreparingFreesWhatGonePicturesHeldBeforeItUploads)
{
    TextureStore store{[] {}, kView};
    auto gone = std::make_shared<Texture>(Image(600, 10));
    store.prepare(*gone);
    // The name is noted while the texture lives, as the store can't be asked for it afterwards.
    const unsigned handle = store.place(*gone).handle;
    gone.reset();
    // Losing the last reference frees nothing in GL yet; that is left to the next prepare.
    ASSERT_TRUE(glIsTexture(handle));

    const Texture next(Image(600, 10));
    store.prepare(next);
    // GL may give the freed name to the new texture.
    EXPECT_TRUE(!glIsTexture(handle) || store.place(next).handle == handle);
}

TEST_F(Drawing, WhatGonePicturesHeldIsFreedBeforeTheNextFrameUploads)
{
    const auto drawFrame = [this] { renderer.drawFrame({kView, {{}, kView}}, [this] { root->visit(renderer, {}); }); };
    auto* sprite = place<Sprite>({0, 0}, std::make_shared<Texture>(Image(600, 10)));
    drawFrame();
    GLint gone = 0;
    // The frame draws a single picture with a GL texture of its own, which is still bound
    // afterwards, and so its name can be found without access to the store.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &gone);
    ASSERT_TRUE(glIsTexture(gone));

    bool freedFirst = false;
    sprite->setPicture(Picture(std::make_shared<Texture>("", Size{600, 10}, [&] {
        // The painter runs before its pixels can be uploaded, so it sees whether the old texture
        // had gone by then. Replacing the picture dropped the last reference to it.
        freedFirst = !glIsTexture(gone);
        return Image(600, 10);
    })));
    drawFrame();
    EXPECT_TRUE(freedFirst);
}

TEST_F(Drawing, AFilesPictureIsReadAgainAfterALostContextUnlessAnUpdateResizedIt)
{
    constexpr Pixel kRed{255, 0, 0, 255};
    constexpr Pixel kBlue{0, 0, 255, 255};
    // On the shared page, and too long for it.
    for (const Size size : {Size{10, 10}, Size{600, 10}}) {
        const std::string file = fmt::format("{}.png", size.width);
        writeImage(file, Image(size.width, size.height, kRed));
        root->removeAllChildren();
        place<Sprite>({0, 0}, Picture(TextureCache::instance()->load(file)).withRect({0, 0, 10, 10}));
        EXPECT_EQ(pixelAt(5, 5), kRed);

        writeImage(file, Image(size.width, size.height, kBlue));
        // Overwriting the file alone changes nothing; only the lost context makes the renderer
        // read it again.
        renderer.contextLost();
        EXPECT_EQ(pixelAt(5, 5), kBlue);

        // One column wider than the texture was loaded with: the picture is refused, draws clear
        // and is logged.
        writeImage(file, Image(size.width + 1, size.height, kRed));
        renderer.contextLost();
        EXPECT_EQ(pixelAt(5, 5), (Pixel{0, 0, 0, 255}));
        EXPECT_THAT(log.failedChecks(), ElementsAre(HasSubstr("resized picture " + file)));
        // Cleared so that the next size again finds exactly one failed check.
        log.clear();
    }
}

TEST(Preparing, WithoutAGlContextPaintsNothing)
{
    CountedTexture counted({10, 10});
    // A plain TEST without the Canvas fixture, so there is no context to upload to, and preparing
    // must stop before it paints.
    Renderer(kDesignSize).prepare(*counted.texture);
    EXPECT_EQ(counted.painted, 0);
}

TEST_F(Drawing, ACaptureShowsAgainAtItsSizeInPointsAlsoWhenItStaysInGl)
{
    place<Sprite>({}, texture({"rg", "by"}));
    const Viewport doubled{kView, {{}, kView * 2}};
    const auto drawing = [this] { root->visit(renderer, {}); };
    // Both are taken while the mosaic is still in the tree. Each has 200 by 200 pixels but counts
    // as 100 by 100 points, so a cell that takes 20 pixels is again one letter wide when shown.
    const TexturePtr captures[] = {std::make_shared<Texture>(render(2), kView),
                                   renderer.captureTexture(doubled, drawing)};
    root->removeAllChildren();
    for (const TexturePtr& capture : captures) {
        root->removeAllChildren();
        place<Sprite>({10, 0}, capture);
        EXPECT_THAT(read(4, 2), ElementsAre(".rg.", ".by."));
    }
    // Nothing of it is kept outside GL.
    renderer.contextLost();
    // The tree still holds the last capture, the one that stayed in GL, so the lost context leaves
    // nothing to draw it from.
    EXPECT_THAT(read(4, 2), ElementsAre("....", "...."));
}

TEST_F(Drawing, AShaderGetsItsUniforms)
{
    place<Sprite>({}, texture({"w"}))
        ->setShader(std::make_shared<Shader>(
            Shader{"tint",
                   "uniform sampler2D u_texture; uniform vec3 tint; varying vec2 v_texCoord;"
                   "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * vec4(tint, 1.0); }",
                   {{"tint", {0, 1, 0}}}}));
    // The same white without the shader: the tint must not carry over to it.
    place<Sprite>({10, 0}, texture({"w"}));
    EXPECT_THAT(read(2, 1), ElementsAre("gw"));
}

TEST_F(Drawing, RectangularClipsNestCutTurnedPicturesAndCostNoCall)
{
    // The stencil's opacity is 0, yet it clips: its shape counts, not its alpha.
    auto* outer = clipped(root, create<ColorLayer>(kBlack, 0, Size{30, 20}), kWhite);
    auto* inner = outer->add(create<ClippingNode>(create<ColorLayer>(kBlack, 0, Size{90, 10})), {.at = {10, 0}});
    // The picture is 80 by 80 and centred on x = 20 at the bottom of the view. Turned a quarter
    // clockwise, its upper half reads "br" with the seam at x = 20. The two clips together leave x
    // from 10 to 30 and y from 0 to 10, hence one cell of each.
    inner->add(create<Sprite>(texture({"rg", "by"}, 40)), {.at = {10, 0}, .rotation = 90});
    place<Sprite>({40, 10}, texture({"g"}));
    EXPECT_THAT(read(5, 2), ElementsAre("www.g", "wbr.."));
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(Drawing, StencilsClipByGeometryNestAndInvert)
{
    auto* outer = clipped(root, cells({{0, 0}, {20, 0}, {40, 0}}), kRed);
    // Only the cell at 20 lies in both stencils, so only there does green show.
    clipped(outer, cells({{10, 0}, {20, 0}}), kGreen);
    EXPECT_THAT(read(6, 1), ElementsAre("r.g.r."));

    // Inverted, it takes away 0 and 20 from the outer cells and leaves 40 for blue. The yellow
    // clip hangs from the root, so the outer one doesn't limit it.
    clipped(outer, cells({{0, 0}, {20, 0}}), kBlue)->setInverted(true);
    clipped(root, cells({{10, 0}, {50, 0}}), kYellow);
    EXPECT_THAT(read(6, 1), ElementsAre("ryg.by"));
}

TEST_F(Drawing, AThresholdClipsByAlphaAndAHiddenStencilShowsNothing)
{
    auto* stencil = create<Sprite>(texture({"w.w"}));
    stencil->setAnchor(kBottomLeft);
    ClippingNode* clipper = clipped(root, stencil, kRed);
    // Without a threshold the sprite's whole rectangle clips, its clear middle included.
    EXPECT_THAT(read(4, 1), ElementsAre("rrr."));
    clipper->setAlphaThreshold(0.5f);
    EXPECT_THAT(read(4, 1), ElementsAre("r.r."));
    clipper->setInverted(true);
    // Inverting lets through the clear middle and also everything beyond the sprite.
    EXPECT_THAT(read(4, 1), ElementsAre(".r.r"));
    stencil->setVisible(false);
    // A hidden stencil covers nothing: inverted, that lets the whole fill through, and otherwise
    // none of it.
    EXPECT_THAT(read(4, 1), ElementsAre("rrrr"));
    clipper->setInverted(false);
    EXPECT_THAT(read(4, 1), ElementsAre("...."));
}

TEST_F(Drawing, EightyRoundStencilsTakeThreeCalls)
{
    for (int i = 0; i < 80; ++i) {
        auto* dot = create<DrawNode>();
        // Ten dots in a row and eight rows, 10 points apart and with a radius of 2, so no two
        // stencils touch although every fill covers the whole view.
        dot->drawDot({i % 10 * 10 + 5, i / 10 * 10 + 5}, 2, kWhite);
        clipped(root, dot, i % 2 ? kRed : kGreen);
    }
    // A row has an even number of dots, so the colours alternate by column and every row reads the
    // same.
    EXPECT_THAT(read(4, 2), ElementsAre("grgr", "grgr"));
    EXPECT_EQ(renderer.drawCalls(), 3);
}

} // namespace
} // namespace wuxia::test
