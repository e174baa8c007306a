/*
 * Places nodes on a canvas of 100 points, draws them and compares the letters read back, so
 * layout, turning and fading are judged by the pixels they leave. A letter stands for a 10-point
 * cell, sampled at its middle. Tests of moving nodes call update() themselves to let time pass.
 */
#include "engine/assets/FrameCache.h"
#include "engine/nodes/MotionStreak.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/physics/Box2dDebugDrawNode.h"
#include "engine/physics/PhysicsShapeCache.h"
#include "engine/text/DigitLabel.h"
#include "tests/engine/draw/Canvas.h"

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using Nodes = Canvas;

TEST_F(Nodes, ATurnedAndTrimmedFrameShowsUprightAndMirrorsWithinItsBox)
{
    writeImage("ui/sheet.png", mosaic({".wr", ".yg", ".wb"}));
    // The frame lies turned on the sheet, 20 wide and 30 high from x 10; upright, its right column
    // r, g, b becomes the top row. Centred in the box of 40 by 30 it would start at (5, 5), and
    // the offset moves it to (10, 0).
    const Dictionary frame{
        {"frame", "{{10,0},{30,20}}"}, {"rotated", "true"}, {"offset", "{5, -5}"}, {"sourceSize", "{40,30}"}};
    writeList("ui/sheet.plist",
              {{"frames", Dictionary{{"flag.png", frame}}}, {"metadata", Dictionary{{"format", "2"}}}});
    ASSERT_TRUE(FrameCache::instance()->loadAtlas("ui/sheet.plist"));

    auto* sprite = place<Sprite>({}, "flag.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    EXPECT_THAT(read(4, 3), ElementsAre("....", ".rgb", ".wyw"));
    // Flipping mirrors the whole box, so the empty column and row change sides too.
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_THAT(read(4, 3), ElementsAre("wyw.", "bgr.", "...."));

    sprite->setFlipX(false);
    sprite->setFlipY(false);
    // The new rectangle drops the trim but is still taken as turned: "wr" over "yg" on the sheet
    // shows as "rg" over "wy".
    sprite->setTextureRect({10, 0, 20, 20});
    EXPECT_THAT(read(3, 2), ElementsAre("rg.", "wy."));

    sprite->removeFromParent();
    // The caps are measured in the untrimmed box: 20 on the left and 10 on the other sides. That
    // leaves 30 of the 60 points in width and 20 of the 40 in height to stretch.
    place<NineSlice>({}, "flag.png", Size{60, 40}, Rect{20, 10, 10, 10});
    EXPECT_THAT(read(6, 4), ElementsAre("......", ".rgggb", ".rgggb", ".wyyyw"));
}

TEST_F(Nodes, ANineSliceKeepsItsCornersUntilItIsSmallerThanThey)
{
    auto* slice = place<NineSlice>({}, texture({"rgb", "ywy", "bgr"}), Size{50, 40});
    EXPECT_THAT(read(5, 4), ElementsAre("rgggb", "ywwwy", "ywwwy", "bgggr"));

    slice->setPicture(texture({"rgb", "ywy", "bgr"}, 30));
    // Two corners of 30 need 60 points, so they shrink to 10 each and the middle vanishes.
    slice->setContentSize({20, 20});
    EXPECT_THAT(read(3, 3), ElementsAre("...", "rb.", "br."));
}

TEST_F(Nodes, ABarFillsFromItsMidpoint)
{
    auto* bar = place<ProgressTimer>({}, texture({"rgby"}));
    EXPECT_THAT(read(4, 1), ElementsAre("...."));
    bar->setPercentage(50);
    EXPECT_THAT(read(4, 1), ElementsAre("rg.."));
    bar->setMidpoint(kRight);
    EXPECT_THAT(read(4, 1), ElementsAre("..by"));
    // The picture is mirrored to "ybgr", but filling still starts at the right.
    bar->setFlipX(true);
    EXPECT_THAT(read(4, 1), ElementsAre("..gr"));
}

TEST_F(Nodes, ARadialTimerSweepsFromTwelveOClock)
{
    auto* timer = place<ProgressTimer>({}, texture({"rg", "by"}), ProgressTimer::Type::Radial);
    timer->setPercentage(75);
    EXPECT_THAT(read(2, 2), ElementsAre(".g", "by"));
    timer->setReversed(true);
    timer->setPercentage(25);
    EXPECT_THAT(read(2, 2), ElementsAre("r.", ".."));
}

TEST_F(Nodes, ADigitLabelLeavesGapsForCharactersWithoutACell)
{
    // Cells count row by row from the top left as 0 to 3; "-" and "9" have none but still take up
    // 10 points.
    auto* label = place<DigitLabel>({}, "30-19", texture({"rg", "by"}), Size{10, 10});
    EXPECT_EQ(label->getContentSize(), Size(50, 10));
    EXPECT_THAT(read(5, 1), ElementsAre("yr.g."));
}

TEST_F(Nodes, ParticlesFlyFromWhereTheyWereBornAndTheSystemEnds)
{
    writeImage("fx/dot.png", mosaic({"w"}));
    // No such folder was written; the picture is found beside the list by its file name.
    writeList("fx/spark.plist", {{"textureFileName", "elsewhere/dot.png"},
                                 {"maxParticles", "1"},
                                 {"duration", "2.5"},
                                 {"particleLifespan", "2"},
                                 {"speed", "20"},
                                 {"startParticleSize", "10"},
                                 {"finishParticleSize", "-1"},
                                 {"startColorRed", "1"},
                                 {"finishColorRed", "1"},
                                 {"startColorAlpha", "1"},
                                 {"finishColorAlpha", "1"}});
    auto* sparks = place<ParticleSystem>({5, 5}, "fx/spark.plist");
    sparks->setRemovesWhenFinished(true);
    sparks->update(2);
    // The particle was born at (5, 5) and flies 20 points in the next second. It must end at (25,
    // 5), not follow the system up.
    sparks->setY(15);
    sparks->update(1);
    EXPECT_THAT(read(3, 2), ElementsAre("...", "..r"));

    // Three seconds exceed the duration of 2.5, but the system stays until its particle has lived
    // its 2 s.
    EXPECT_FALSE(sparks->isEmitting());
    sparks->update(1);
    EXPECT_EQ(sparks->getParent(), nullptr);
}

TEST_F(Nodes, AStreakTrailsItsPathAndFades)
{
    auto* streak = place<MotionStreak>({10, 5}, 1.f, 0.f, 10.f, kGreen, texture({"w"}));
    // The streak picks up its position at an update, so one is needed before and after the move;
    // zero seconds add no age.
    streak->update(0);
    streak->setPosition(40, 5);
    streak->update(0);
    EXPECT_THAT(read(5, 2), ElementsAre(".....", ".ggg."));
    streak->update(0.5f);
    EXPECT_NEAR(pixelAt(25, 5).g, 128, 2);
    streak->update(0.5f);
    EXPECT_THAT(read(5, 1), ElementsAre("....."));
}

TEST_F(Nodes, AnOutlineFollowsItsSpriteAndSkipsBadPolygons)
{
    // The second polygon has its points on one line, so it is logged and left out while the other
    // shapes load.
    const Array polygons{Array{"{0,0}", "{40,0}", "{0,20}"}, Array{"{0,0}", "{1,1}", "{2,2}"}};
    const Dictionary circle{{"position", "{-30,0}"}, {"radius", "5"}};
    const Array fixtures{Dictionary{{"fixture_type", "POLYGON"}, {"polygons", polygons}},
                         Dictionary{{"fixture_type", "CIRCLE"}, {"circle", circle}}};
    writeList("shapes.plist", {{"bodies", Dictionary{{"roof", Dictionary{{"fixtures", fixtures}}}}}});
    ASSERT_TRUE(PhysicsShapeCache::instance()->load("shapes.plist"));
    EXPECT_EQ(log.failedChecks().size(), 1u);
    log.clear();

    auto* world = create<PhysicsWorld>();
    auto* sprite = place<PhysicsSprite>({50, 50});
    sprite->setOutline(world, "roof");
    // At 30 points right of the sprite the triangle is 20 - 30 / 2 = 5 high, so a height of 2 is
    // inside and 18 is not. The point on the left falls in the circle.
    EXPECT_TRUE(sprite->outlineContains({80, 52}));
    EXPECT_TRUE(sprite->outlineContains({20, 52}));
    EXPECT_FALSE(sprite->outlineContains({80, 68}));

    place<Box2dDebugDrawNode>({}, world);
    EXPECT_EQ(pixelAt(80, 52).g, 0);
    Box2dDebugDrawNode::drawShape = true;
    EXPECT_GT(pixelAt(80, 52).g, 0);
    // The flag is static and would carry over into later tests.
    Box2dDebugDrawNode::drawShape = false;

    sprite->setRotation(90);
    // A quarter turn clockwise takes the offset (30, 2) to (2, -30).
    EXPECT_TRUE(sprite->outlineContains({52, 20}));
    sprite->setOutline(world, "unknown");
    EXPECT_FALSE(sprite->outlineContains({52, 20}));
}

} // namespace
} // namespace wuxia::test
