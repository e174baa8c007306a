#include "engine/assets/FrameCache.h"
#include "engine/draw/Image.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSlice.h"
#include "tests/driver/Driver.h"
#include "tests/support/DemoPack.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

/// The boards that windows stand on hide what lies behind them: the middle of each looks the same over white as over
/// black.
TEST(DemoBoards, HideWhatLiesBehindThem)
{
    struct Board {
        std::string_view atlas;
        std::string_view picture;
    };
    constexpr Board kBoards[] = {
        {"scale9sprite.plist", "wupin_zuiditoumingkuang_01.png"},
        {"scale9sprite.plist", "wupin_zuiditoumingkuang_02.png"},
        {"scale9sprite.plist", "t_tubiaoxiangxixinxi_002.png"},
        {"pack_panel.plist", "wupin_zuiditoumingkuang_01.png"},
    };
    Sandbox sandbox;
    useDemoPack();
    Driver driver;
    for (const Board& board : kBoards) {
        // The same name stands in several atlases: the one loaded last gives it.
        ASSERT_TRUE(FrameCache::instance()->loadAtlas(board.atlas)) << board.atlas;
        const auto middleOver = [&](Color behind) {
            Node* root = driver.show(create<ColorLayer>(behind, 255, kDesignSize));
            root->add(create<NineSlice>(board.picture, Size{400, 300}), {.at = {480, 288}});
            driver.step();
            const Image frame = driver.capture();
            return frame.at(frame.width / 2, frame.height / 2);
        };
        EXPECT_EQ(middleOver(kWhite), middleOver(kBlack)) << board.atlas << " " << board.picture;
    }
}

} // namespace
} // namespace wuxia::test
