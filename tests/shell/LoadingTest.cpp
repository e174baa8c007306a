#include "base/DamagedFiles.h"
#include "base/Files.h"
#include "config/ConfigTables.h"
#include "config/ContestTables.h"
#include "config/LoadingSteps.h"
#include "config/StoryTables.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/draw/Renderer.h"
#include "shell/loading/CutDoor2.h"
#include "shell/loading/LoadingUiLayer.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::UnorderedElementsAre;

class Loading : public ShellFixture {
protected:
    /// A copy of a picture of the pack, cut short, so that decoding it leaves a failed check.
    void damage(std::string_view file)
    {
        const std::string bytes = readFile(demoPackFolder() + "/" + std::string(file)).value();
        sandbox.resources.write(file, bytes.substr(0, bytes.size() - 24));
    }

    /// Runs a loading to its end, on frames that draw nothing, and counts them.
    int load(PerLoadData keep, PerLoadData load)
    {
        auto* loading = city->add(create<LoadingUiLayer>(LoadingUiLayer::Look::Ring));
        loading->SetKeepData(std::move(keep));
        loading->SetPerLoadData(std::move(load));
        bool finished = false;
        loading->StartLoading([&] { finished = true; });
        int frames = 0;
        EXPECT_TRUE(driver.runUntil([&] { return finished || !++frames; }));
        loading->removeFromParent();
        return frames;
    }
};

/// The doors and their lines share one layer of the curtain, the lines drawn last, over the seam of both doors.
TEST_F(Loading, TheDoorsLinesLieOverBothDoors)
{
    const auto* doors = city->add(create<CutDoor2>());
    std::vector<std::pair<std::string, int>> drawn;
    for (const Node* child : doors->getChildren())
        drawn.emplace_back(child->shownPicture(), child->getZ());
    constexpr std::string_view door = "changSeneEffect/jiemianqiehuan_shang_001.jpg";
    constexpr std::string_view line = "changSeneEffect/jiemianqiehuan_xian_001.png";
    EXPECT_THAT(drawn, ElementsAre(Pair(door, 1), Pair(door, 1), Pair(line, 1), Pair(line, 1)));
}

TEST_F(Loading, DecodesThePicturesItLoadsYetFreesThemWithTheCaches)
{
    const std::array pictures{"font/word_zd_28.png", "fbBalance_panel.png", "texiao/shouji_01/shouji_frames.png"};
    for (const std::string_view picture : pictures)
        damage(picture);

    load({.images = {pictures[0]}},
         {.atlases = {"fbBalance_panel.plist"}, .animations = {"texiao/shouji_01/shouji.ani"}});
    EXPECT_THAT(log.failedChecks(),
                UnorderedElementsAre(HasSubstr(pictures[0]), HasSubstr(pictures[1]), HasSubstr(pictures[2])));
    std::vector<std::string> told;
    for (const DamagedFiles::File& file : DamagedFiles::instance()->untold())
        told.push_back(file.path);
    EXPECT_THAT(told, UnorderedElementsAre(pictures[0], pictures[1], pictures[2]));
    driver.step();
    EXPECT_TRUE(driver.showsText(pictures[0])) << "told by the system layer, on pictures that are still there";
    log.clear();

    load({}, {});
    for (const std::string_view picture : pictures)
        EXPECT_FALSE(TextureCache::instance()->contains(picture)) << picture;
}

TEST_F(Loading, ReadsAFewTablesAFrameAndEndsOnceItsPicturesAreInGl)
{
    LoadingUiLayer::hasLoadConfig = false;
    const ConfigTables& tables = *ConfigTables::instance();
    std::size_t mostBytes = 0;
    driver.setFrameHook([&, bytes = tables.bytesRead()]() mutable {
        mostBytes = std::max(mostBytes, tables.bytesRead() - bytes);
        bytes = tables.bytesRead();
    });
    EXPECT_GE(load({}, {}), 12);
    driver.setFrameHook({});
    EXPECT_TRUE(LoadingUiLayer::hasLoadConfig);
    // A large table has a frame of its own, and a frame reads some 75 KB besides at most.
    EXPECT_LT(mostBytes, 250'000U);
    // A start of the game in the same process finds the tables gone, and reads them again.
    shutDownServices();
    EXPECT_FALSE(LoadingUiLayer::hasLoadConfig);

    // More than a frame hands to GL.
    const std::array pictures{"hero_xuanze_01.jpg", "icon_userface/wanjia_L_01.png"};
    EXPECT_GT(load({}, {.images = {pictures.begin(), pictures.end()}}), 3);
    for (const std::string_view picture : pictures)
        EXPECT_FALSE(director().getRenderer().isLoading(*TextureCache::instance()->load(picture))) << picture;
}

TEST_F(Loading, RaisesItsFlagOnceTheNextToLastTableIsRead)
{
    LoadingUiLayer::hasLoadConfig = false;
    // Large enough for a frame of its own, which then ends on it.
    sandbox.resources.write(StoryNewGuidConfig::kPath, "<Root><!--" + std::string(100'000, '.') + "--></Root>");
    const ConfigTables& tables = *ConfigTables::instance();
    const auto read = [&](std::string_view path) {
        return std::ranges::find(tables.tablesRead(), path) != tables.tablesRead().end();
    };
    std::optional<bool> raisedBeforeTheLast;
    driver.setFrameHook([&] {
        if (!raisedBeforeTheLast && read(StoryNewGuidConfig::kPath))
            raisedBeforeTheLast = LoadingUiLayer::hasLoadConfig && !read(PvpScoreConfig::kPath);
    });
    load({}, {});
    driver.setFrameHook({});
    EXPECT_EQ(raisedBeforeTheLast, true);
}

TEST_F(Loading, PlansOnceTheTablesAreReadAndItsBarNeverGoesBack)
{
    LoadingUiLayer::hasLoadConfig = false;
    auto* loading = city->add(create<LoadingUiLayer>(LoadingUiLayer::Look::Ring));
    bool planned = false;
    loading->SetPlan([&] {
        EXPECT_TRUE(LoadingUiLayer::hasLoadConfig);
        planned = true;
        PerLoadData load;
        for (int quality = 1; quality <= 5; ++quality)
            load.images.push_back(Strprintf("head/zhandou_touxiangkuang_%03d.png", quality));
        load.atlases = {"fbBalance_panel.plist", "commonResource.plist"};
        return LoadingUiLayer::Plan{.keep = {.images = {"hero_xuanze_01.jpg"}}, .load = load};
    });
    bool finished = false;
    loading->StartLoading([&] { finished = true; });
    float shown = 0;
    float shownBeforePlan = 0;
    EXPECT_TRUE(driver.runUntil([&] {
        EXPECT_GE(loading->GetProgress(), shown);
        shown = loading->GetProgress();
        if (!planned)
            shownBeforePlan = shown;
        return finished;
    }));
    // Until it is made, the plan counts as many parts as the steps before it.
    EXPECT_THAT(shownBeforePlan, testing::AllOf(testing::Gt(40), testing::Lt(60)));
    EXPECT_FALSE(director().getRenderer().isLoading(*TextureCache::instance()->load("hero_xuanze_01.jpg")));
    loading->removeFromParent();
}

} // namespace
} // namespace wuxia::test
