/*
 * Writes small packs from source text into a sandbox and reads them back through the game's own
 * caches, so the generator and the loaders are checked against each other. A test calls make
 * first, which parses the text, turns it into jobs and stores their output, and then asks a loader
 * for the result. The last test makes nothing and reads the finished demo pack instead.
 */
#include "base/Text.h"
#include "config/CharacterManager.h"
#include "config/ConfigTables.h"
#include "demo/pack/output/Jobs.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FrameCache.h"
#include "engine/physics/PhysicsShapeCache.h"
#include "tests/driver/OffscreenContext.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <box2d/box2d.h>
#include <gmock/gmock.h>

namespace wuxia::demo {
namespace {

using namespace testing;

/// What the generator writes, as the game's own loaders see it.
class Pack : public Test {
protected:
    // A destructor's body runs before the members are destroyed, so the log can still be read
    // here. ASSERT cannot be used in a destructor, hence EXPECT.
    ~Pack() override { EXPECT_THAT(log.failedChecks(), IsEmpty()); }

    void make(std::string text)
    {
        const SourceFile file{"test.pack", std::move(text)};
        const Sources sources = readSources({&file, 1}, builtInRecipes());
        EXPECT_THAT(sources.errors, IsEmpty());
        // StoreTest passes a cache folder as the last argument; none is given here.
        EXPECT_THAT(updateStore(sandbox.resources.path(), jobsFor(sources, 0), {}).errors, IsEmpty());
    }

    test::OffscreenContext context{16, 16};
    test::Sandbox sandbox;
    test::LogCapture log;
};

TEST_F(Pack, TrimmedFramesKeepTheirPlace)
{
    make("fx/hop.ani 40x30 frames=2 delay=0.25 rect white size=10x4 at=5,2 during=0,0.5");
    const AnimationPtr animation = AnimationCache::instance()->load("fx/hop.ani");
    ASSERT_TRUE(animation);
    const SpriteFramePtr frame = FrameCache::instance()->find("hop_frame0.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size, (Size{40, 30}));
    // The rect is centred on 5,2 counted from the top left, while the result counts y from the
    // bottom: 4 rows around y = 2 touch the top edge, so the lower edge is at 30 - 4 = 26.
    EXPECT_EQ(frame->trimmed(), (Rect{{0, 26}, {10, 4}}));
}

TEST_F(Pack, AtlasFramesNeverOverlapAndEqualPicturesShareOnePlace)
{
    // Both lists of seven advance together: box_1 is 30x20 and box_7 is 3x61.
    make("atlas ui.plist\n"
         "box_{1..7}.png {30x20,12x44,50x8,8x8,26x26,40x14,3x61} rect white\n"
         "same_{1,2}.png 16x16 rect green\n");
    ASSERT_TRUE(FrameCache::instance()->loadAtlas("ui.plist"));
    const SpriteFramePtr same = FrameCache::instance()->find("same_1.png");
    ASSERT_TRUE(same);
    EXPECT_EQ(FrameCache::instance()->find("same_2.png")->rect, same->rect);

    const Size texture = FrameCache::instance()->texture("ui.plist")->size();
    std::vector<Rect> places;
    // same_2.png has the rect of same_1.png and would count as an overlap. Without it seven boxes
    // and one square remain.
    for (const std::string& name : FrameCache::instance()->frameNames("ui.plist"))
        if (name != "same_2.png")
            places.push_back(FrameCache::instance()->find(name)->rect);
    ASSERT_THAT(places, SizeIs(8));
    for (std::size_t one = 0; one < places.size(); ++one) {
        const Rect& a = places[one];
        // One pixel must stay free on every side, for the repeated edge.
        EXPECT_TRUE(a.x >= 1 && a.y >= 1 && a.maxX() + 1 <= texture.width && a.maxY() + 1 <= texture.height);
        // Each frame's repeated edge lies between it and its neighbours.
        for (std::size_t other = one + 1; other < places.size(); ++other) {
            const Rect& b = places[other];
            // Two repeated edges need a gap of 2: if b ends at 31, a may start at 33 but not at
            // 32, unless they are apart in the other direction.
            EXPECT_FALSE(a.x < b.maxX() + 2 && b.x < a.maxX() + 2 && a.y < b.maxY() + 2 && b.y < a.maxY() + 2)
                << one << " and " << other;
        }
    }
}

TEST_F(Pack, TextsKeepTheirBlanksBreaksAndSigns)
{
    // The pack holds a backslash and an n here, which must come out as a real line break.
    make("text odd \" a  <b> & #ff0000 {c}\\n好 \"");
    EXPECT_EQ(ConstChineseTextManager::instance()->GetText("odd"), " a  <b> & #ff0000 {c}\n好 ");
}

TEST_F(Pack, AnOutlineCoversThePaintedPartOnly)
{
    make("flag.png 100x100 rect white size=40 at=20,20\noutline shapes.plist flag flag.png");
    ASSERT_TRUE(PhysicsShapeCache::instance()->load("shapes.plist"));
    b2World world({0, 0});
    const b2BodyDef definition;
    b2Body& body = *world.CreateBody(&definition);
    PhysicsShapeCache::instance()->addFixtures(body, "flag");
    // An outline may consist of several fixtures, so a hit on one is enough.
    const auto covers = [&](b2Vec2 point) {
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
            if (fixture->TestPoint(point))
                return true;
        return false;
    };
    // The outline is centred on the body with y upwards. The painted 40x40 in the top left corner
    // thus spans x -50 to -10 and y 10 to 50.
    EXPECT_TRUE(covers({-30, 35}));
    EXPECT_FALSE(covers({30, 35}));
    EXPECT_FALSE(covers({-30, -35}));
}

TEST_F(Pack, EveryModelOfTheDemoHasItsFilesAndHitsWithinItsAnimations)
{
    test::useDemoPack();
    int count = 0;
    for (const auto& [id, model] : CharacterManager::instance()->rows()) {
        SCOPED_TRACE(id);
        ++count;
        for (const std::string& file : {model.bornFile, model.standFile, model.forwardFile, model.backFile,
                                        model.beatFile, model.attackFile, model.skillFile})
            EXPECT_TRUE(AnimationCache::instance()->load(file)) << file;
        EXPECT_TRUE(model.itemFile.empty() || AnimationCache::instance()->load(model.itemFile));
        EXPECT_EQ(model.headPicture, fmt::format("head/{}.png", id));
        EXPECT_THAT(model.attackHitTime, AllOf(Gt(0), Lt(model.attackTime)));
        EXPECT_THAT(model.skillHitTime, AllOf(Gt(0), Lt(model.skillTime)));
    }
    // An empty table would pass the loop without a single check.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace wuxia::demo
