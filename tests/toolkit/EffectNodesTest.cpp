/*
 * Checks decorative nodes: flying stars, guide arrows, price boards and the finger's trail. The
 * tests look for what such nodes must get right without a player's input: that they remove
 * themselves, turn towards their target, choose the right picture and hang their parts in the
 * right place. The last one sets many of them on one screen and saves a picture after a short run.
 */
#include "engine/nodes/MotionStreak.h"
#include "engine/nodes/ParticleSystem.h"
#include "tests/toolkit/ViewFixture.h"
#include "toolkit/effects/AngerFireNode.h"
#include "toolkit/effects/FlyStar.h"
#include "toolkit/effects/GuideArrows.h"
#include "toolkit/effects/ParticleRun.h"
#include "toolkit/effects/ShowMoneyBoard.h"
#include "toolkit/effects/Star.h"
#include "toolkit/effects/StarParticle.h"
#include "toolkit/effects/Sword.h"

namespace wuxia::test {
namespace {

// Loads the common atlas before each test, on top of what the view fixture sets up.
class EffectNodes : public ViewFixture {
protected:
    EffectNodes() { loadAtlas("commonResource.plist"); }

    // Sets the path but starts nothing; the caller chooses which run to begin.
    FlyStar* flyStar(Point start, Point end)
    {
        auto* stars = stage->add(create<FlyStar>());
        stars->setParticlePostion(start, end);
        return stars;
    }
};

TEST_F(EffectNodes, FlyingStarsClearThemselvesAway)
{
    // Weak references, because the nodes remove themselves during the test and a plain pointer
    // would dangle.
    const WeakRef<Node> one = stage->add(create<FlyOneStar>(Point{}, Point{100, 100}));
    const WeakRef<FlyStar> up = flyStar({100, 100}, {500, 300});
    up->runFightPowerUp(1);
    flyStar({}, {})->runFightPowerDown();

    // By 1.9 seconds the single star is gone while the upward run still lives. After 2.5 in all,
    // the stage must be empty, the downward run included.
    driver.runFor(1.9f);
    EXPECT_FALSE(one);
    EXPECT_TRUE(up);
    driver.runFor(0.6f);
    EXPECT_TRUE(stage->getChildren().empty());
}

TEST_F(EffectNodes, TheBigArrowPointsAtItsTargetFromTheInside)
{
    auto* arrow = stage->add(create<BigArrowControl>());
    // At rotation 0 the arrow points right, and positive angles turn it clockwise: a target at the
    // top edge needs -90, one at the left edge 180. The corners take the diagonals, so the arrow's
    // body stays on the screen.
    const std::pair<Point, float> cases[] = {
        {{10, 570}, -135}, {{480, 570}, -90}, {{950, 570}, -45}, {{10, 288}, 180},
        {{480, 288}, 0},   {{10, 10}, 135},   {{480, 10}, 90},   {{950, 10}, 45},
    };
    for (const auto& [target, rotation] : cases) {
        arrow->setPosition(target);
        EXPECT_EQ(arrow->getRotation(), rotation);
        // The spot 35 beyond the middle of the arrow's right edge has to land on the target,
        // whatever the rotation. The tolerance covers rounding in the turned coordinates.
        EXPECT_LT(distance(arrow->toWorld(arrow->getContentSize().at(kRight) + Point{35, 0}), target), 0.2f);
    }
}

TEST_F(EffectNodes, TheSmallArrowTurnsBackInTheUpperHalf)
{
    auto* arrow = stage->add(create<SmallArrowControl>(), {.at = {200, 100}});
    // The same sprite is read before and after the move, so the arrow has to turn it in place and
    // not replace it.
    const auto* picture = static_cast<Sprite*>(driver.findPicture("t_jiantou_001.png")->node);
    EXPECT_TRUE(picture->isFlipY());
    // Moves from the lower half of the screen, at y 100, to the upper half, at y 500. The board is
    // then found 36 to the left of the target and 97 below it.
    arrow->setPosition(800, 500);
    EXPECT_FALSE(picture->isFlipY());
    EXPECT_EQ(driver.findPicture("t_dianzheli_001.png")->node->getWorldPosition(), Point(764, 403));
}

TEST_F(EffectNodes, APriceShowsTheCoinOfItsMoneyType)
{
    const std::pair<MoneyType, std::string_view> cases[] = {
        {MoneyType::Copper, "ico_tongbi_003.png"},
        {MoneyType::Ingots, "ico_yuanbao_003.png"},
        {MoneyType::PureCopper, "ico_tongbi_003.png"},
        {MoneyType::PureIngots, "ico_yuanbao_003.png"},
    };
    for (const auto& [type, coin] : cases) {
        auto* price = stage->add(create<ShowMoneyBoard>(type, "10", false));
        EXPECT_TRUE(driver.findPicture(coin)) << static_cast<int>(type);
        // Without this, the coin of an earlier price would still be found in the next case.
        price->removeFromParent();
    }
}

TEST_F(EffectNodes, TheFingerTrailHangsItsSparksAndRibbonOnItselfWhileTheFingerIsDown)
{
    auto* trail = stage->add(create<StarParticle>(), {.at = {100, 50}});
    trail->setParticleFile("texiao/ui/lizigensui_tx01/star.plist");
    trail->setStreakFile("texiao/ui/lizigensui_tx01/streak.png");
    // The sparks are looked up under tag 10 and the ribbon under 11, each with its type.
    const auto parts = [trail] {
        return std::pair(trail->findChild<ParticleSystem>(10) != nullptr,
                         trail->findChild<MotionStreak>(11) != nullptr);
    };

    // The handlers are called directly, with no driver in between, so the checks see the state
    // right after each one.
    EXPECT_TRUE(trail->onTouchBegan({.location = {300, 250}}));
    EXPECT_EQ(parts(), std::pair(true, true));
    trail->onTouchMoved({.location = {400, 150}});
    // Children are placed relative to the trail, which stands at (100, 50): the touch at (400,
    // 150) becomes (300, 100).
    EXPECT_EQ(trail->findChild(10)->getPosition(), Point(300, 100));
    EXPECT_EQ(trail->findChild(11)->getPosition(), Point(300, 100));
    trail->onTouchEnded({.location = {400, 150}});
    EXPECT_EQ(parts(), std::pair(false, false));
    EXPECT_EQ(trail->getChildren().size(), 1u) << "the burst where the finger left";
}

TEST_F(EffectNodes, AllStandOnOneSheet)
{
    stage->add(swatch(kDesignSize, {30, 34, 40}), {.at = screenCenter()});
    stage->add(create<Star>())->runStar({80, 480});
    stage->add(create<Star>())->runStar({170, 480}, true);
    stage->add(create<Light>())->runLight({270, 480});
    stage->add(create<CopyMapStart>("ico_star_big_01.png", "ico_star_big_02.png"), {.at = {390, 480}})
        ->setStars(2, 3, true);
    auto* swords = stage->add(create<Sword>(), {.at = {520, 480}});
    swords->setSwordFile("icon_heart/ico_xinfa_juegong.png");
    swords->runSword();
    stage->add(create<ParticleRun>(), {.at = {650, 480}})->runEffect({100, 100});
    stage->add(create<AngerFireNode>(), {.at = {760, 420}})->setPercent(50);

    auto* price = stage->add(create<ShowMoneyBoard>(MoneyType::Ingots, "10", true), {.at = {40, 330}});
    price->setNum("200");
    price->runScaleAction();
    // The second call comes while the first animation is still running. It has to replace it,
    // since two at once would pull at the same scale; hence the count of 1 below.
    price->runScaleAction();
    EXPECT_EQ(driver.findText("200")->node->runningActionCount(), 1);

    stage->add(create<BigArrowControl>(), {.at = {900, 60}});
    stage->add(create<SmallArrowControl>(), {.at = {100, 100}});
    flyStar({300, 100}, {700, 300})->runFightPowerUp(0);
    // The run is stopped partway, so that the picture shows the effects in motion and not their
    // first frame.
    driver.runFor(0.6f);
    driver.screenshot("toolkit_effects");
}

} // namespace
} // namespace wuxia::test
