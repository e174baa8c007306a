/*
 * Opens the dialog once per case within one logged-in session, types four values into its fields
 * and compares the message that reaches the server with the expected one. Received messages pile
 * up over the cases, so a case waits for the count to grow, then for the input lock to clear,
 * before the next dialog opens.
 */
#include "engine/director/Director.h"
#include "protocol/messages/User.h"
#include "shell/debug/GainMoneyDialog.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

class MoneyDialog : public PlayTest {
protected:
    void SetUp() override { ASSERT_TRUE(logIn()); }
};

// The testers' dialog sends what was typed, the level and the VIP level kept to what the game has.
TEST_F(MoneyDialog, SendsTheTypedSumsWholeAndKeepsTheLevelsInTheirRanges)
{
    struct Case {
        std::array<std::string_view, 4> typed;
        msg::SetCoin sent;
    };
    // The first row reads an empty field as 0 and brings level 500 down to 120 and VIP level 11 to
    // 10; the second lifts level 0 to 1. Neither 5000000000 nor 99999999999 fits in 32 bits: as
    // copper the one must arrive whole, as a level the other must still end at 120.
    const Case cases[] = {
        {{"", "7", "500", "11"}, {.copper = 0, .ingots = 7, .level = 120, .vipLevel = 10}},
        {{"5000000000", "0", "0", "0"}, {.copper = 5'000'000'000, .ingots = 0, .level = 1, .vipLevel = 0}},
        {{"12", "34", "99999999999", "3"}, {.copper = 12, .ingots = 34, .level = 120, .vipLevel = 3}},
    };
    for (const auto& [typed, sent] : cases) {
        runningScene()->add(create<GainMoneyDialog>());
        driver->runFor(0.6f);
        const auto fields = driver->pictures();
        std::vector<Rect> frames;
        for (const Sighting& picture : fields)
            if (picture.name == "t_xinxikuang_001.png")
                frames.push_back(picture.bounds);
        ASSERT_EQ(frames.size(), typed.size()) << driver->describeScreen();
        // Frames and values are paired by position, so the first frame found takes the copper.
        for (std::size_t i = 0; i < typed.size(); ++i) {
            driver->tap(frames[i].center());
            driver->backspace(13);
            driver->type(typed[i]);
        }
        const auto before = server.received<msg::SetCoin>().size();
        ASSERT_TRUE(tapKey("queding"));
        ASSERT_TRUE(driver->runUntil([&] { return server.received<msg::SetCoin>().size() > before; }));
        const msg::SetCoin request = server.received<msg::SetCoin>().back();
        EXPECT_EQ(std::tuple(request.copper, request.ingots, request.level, request.vipLevel),
                  std::tuple(sent.copper, sent.ingots, sent.level, sent.vipLevel))
            << typed[0] << " " << typed[1] << " " << typed[2] << " " << typed[3];
        ASSERT_TRUE(driver->runUntil([] { return !GetGameSystemPtr()->isLocked(); }));
    }
}

} // namespace
} // namespace wuxia::test
