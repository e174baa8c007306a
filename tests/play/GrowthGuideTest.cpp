#include "demo/server/Session.h"
#include "engine/graph/TouchDispatcher.h"
#include "features/formation/board/FormationBoard.h"
#include "protocol/messages/Formation.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

constexpr int kMethodsGuide = static_cast<int>(GuideId::Methods);

class GrowthGuide : public PlayTest {};

/// The guide of the methods: the hall on the map, the second method, its level-up and the formation, where two heroes
/// are dragged onto it. Its ring is tapped at every step, and its finger followed at the last two.
TEST_F(GrowthGuide, TheMethodsGuideIsFollowedByTapsFromTheCityToItsEnd)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) { session.player.passedGuides.erase(kMethodsGuide); }));
    driver->runFor(1);
    ASSERT_EQ(guide().showGuidePanelWithLevel(), GuideId::Methods);
    for (int taps = 0; taps < 10 && guide().isAt(GuideId::Methods); ++taps) {
        driver->runFor(1.5f);
        const int step = guide().getCurrentStep();
        Node* ringed = guide().getButtonWithIdStep({GuideId::Methods, step});
        ASSERT_TRUE(ringed) << "step " << step;
        driver->screenshot(Strprintf("growth/methods-guide-%d", step));
        if (step >= 7) {
            driver->drag(fromTopLeft(482, 91), FormationBoard::GetCirclePosition(step == 7 ? 7 : 4));
        } else if (step == 4) {
            // The formation button leads into the formation screen, and the next step rings a place of it: the step
            // waits until the screen shows, also in the frame of the tap.
            const Point button = ringed->getWorldBounds().center();
            driver->touchDown(button);
            touchDispatcher().end(0, button);
            EXPECT_TRUE(guide().isAt({GuideId::Methods, 4}) || windows().isVisible(EWindowShowId::Formation));
            ASSERT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::Methods, 5}); }));
            EXPECT_TRUE(windows().isVisible(EWindowShowId::Formation));
        } else {
            driver->tap(ringed);
        }
    }
    driver->runFor(1);
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Methods));
    EXPECT_EQ(server.received<msg::LevelUpMethod>().size(), 1u);
}

} // namespace
} // namespace wuxia::test
