#include "engine/assets/FrameCache.h"
#include "engine/draw/Image.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSlice.h"
#include "tests/driver/Driver.h"
#include "tests/support/DemoPack.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

/// How much lighter one colour looks than the other, from 1 (the same) to 21 (white on black).
double contrast(Pixel a, Pixel b)
{
    const auto luminance = [](Pixel p) {
        const auto channel = [](std::uint8_t value) {
            const double c = value / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(p.r) + 0.7152 * channel(p.g) + 0.0722 * channel(p.b);
    };
    const double x = luminance(a) + 0.05;
    const double y = luminance(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

/// Money is named in black, and these boards carry money's names (the sign-in's days, a mail's and the reward
/// window's goods, a goods tip): black reads on each, and so does the white of the words that share the board.
TEST(DemoBoards, LetMoneysBlackNameReadAndTheWhiteBesideIt)
{
    struct Board {
        std::string_view atlas;
        std::string_view picture;
        bool carriesWhite;
    };
    constexpr Board kBoards[] = {
        {"game_shop_panel.plist", "smsd_di_01.png", false},
        {"mail_panel.plist", "t_zhutikuang_012.png", true},
        {"scale9sprite.plist", "renwu_shuomingkuang_001.png", true},
        {"scale9sprite.plist", "t_jieshaokuang_001.png", true},
    };
    constexpr Pixel kBlackInk{0, 0, 0, 255};
    constexpr Pixel kWhiteInk{255, 255, 255, 255};
    Sandbox sandbox;
    useDemoPack();
    Driver driver;
    for (const Board& board : kBoards) {
        ASSERT_TRUE(FrameCache::instance()->loadAtlas(board.atlas)) << board.atlas;
        // Behind the board, the window's own dark ground.
        Node* root = driver.show(create<ColorLayer>(Color{40, 32, 28}, 255, kDesignSize));
        root->add(create<NineSlice>(board.picture, Size{300, 60}), {.at = {480, 288}});
        driver.step();
        const Image frame = driver.capture();
        const Pixel middle = frame.at(frame.width / 2, frame.height / 2);
        EXPECT_GE(contrast(middle, kBlackInk), 3.0) << board.picture;
        if (board.carriesWhite) {
            EXPECT_GE(contrast(middle, kWhiteInk), 4.5) << board.picture;
        }
    }
}

} // namespace
} // namespace wuxia::test
