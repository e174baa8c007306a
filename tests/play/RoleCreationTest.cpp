/*
 * Plays the role creation screen as a newcomer: picking a figure, rolling for a name and
 * submitting it. The client's choice is judged by the requests that the demo server receives,
 * since a roll carries the sex and face of the selected figure. Names that are turned down are
 * recognised by the message keys that appear.
 */
#include "data/UserInfo.h"
#include "demo/server/Session.h"
#include "protocol/messages/User.h"
#include "shell/loading/SceneInit.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

class RoleCreation : public PlayTest {
protected:
    // A fatal failure here keeps the test body from running, so each test can count on the
    // newcomer being logged in.
    void SetUp() override { ASSERT_TRUE(logIn("newcomer")); }

    /// The figure that the server is asked to find a name for.
    std::pair<bool, int> rollDice()
    {
        // Each roll sends a new request, so the latest one tells which figure is selected now. The
        // second of running time lets it reach the server before back() reads it.
        driver->tapPicture("sezi_01.png");
        driver->runFor(1);
        const msg::RandomName request = server.received<msg::RandomName>().back();
        return {request.sex, request.face};
    }

    void tapFigure(std::string_view scenePicture) { driver->tap(driver->findPicture(scenePicture)->bounds.center()); }
};

TEST_F(RoleCreation, EachFigureStandsForItsRoleAndOnlyItsOutlineSelectsIt)
{
    // Rolled before any tap, this shows the figure selected at the start, the same role as
    // js_changjing_005.png.
    EXPECT_EQ(rollDice(), std::pair(true, 1));
    driver->screenshot("role-creation");

    const std::pair<std::string_view, std::pair<bool, int>> figures[] = {
        {"js_changjing_007.png", {true, 2}}, {"js_changjing_006.png", {false, 1}}, {"js_changjing_005.png", {true, 1}},
        {"js_changjing_004.png", {true, 0}}, {"js_changjing_003.png", {false, 2}}, {"js_changjing_002.png", {false, 0}},
    };
    for (const auto& [picture, role] : figures) {
        tapFigure(picture);
        EXPECT_EQ(rollDice(), role) << picture;
    }

    // Inside the first figure's picture, beside the narrow foot of its leaf.
    driver->tap(driver->findPicture("js_changjing_007.png")->node->toWorld({8, 20}));
    // The loop ended on js_changjing_002.png, so an unchanged (false, 0) proves that the tap
    // selected nothing; a hit would have given (true, 2).
    EXPECT_EQ(rollDice(), std::pair(false, 0));
}

TEST_F(RoleCreation, TheDiceLookTheSameUnderTheFinger)
{
    ASSERT_TRUE(driver->waitForPicture("sezi_01.png"));
    const Rect resting = driver->findPicture("sezi_01.png")->bounds;
    driver->touchDown(resting.center());
    // The finger stays down for 0.3 seconds, so that a change of size or place would have time to
    // show.
    driver->runFor(0.3f);
    const auto pressed = driver->findPicture("sezi_01.png");
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->bounds, resting);
    driver->touchUp(resting.center());
}

TEST_F(RoleCreation, AnAcceptedRoleSetsOutForTheCampaign)
{
    tapFigure("js_changjing_003.png");
    rollDice();
    driver->tapPicture("denglu_kaishi_001.png");
    ASSERT_TRUE(driver->runUntil([] { return GetCurSceneState() == sceneState::Loading; }));
    EXPECT_EQ(sceneRequests().sceneInitType, SceneInitType::Campaign);

    EXPECT_FALSE(user().name.empty());
    EXPECT_EQ(user().name, server.received<msg::CreateRole>().at(0).role.name);
    // The user data keeps the sex as a number, so the (false, 2) of the tapped figure reads (0, 2)
    // here.
    EXPECT_EQ(std::pair(user().sex, user().face), std::pair(0, 2));
}

TEST_F(RoleCreation, BadNamesAreExplainedAndLeaveTheScreenUsable)
{
    server.createAccount("rival");
    // These are the first six characters of the seven submitted below, so the rival must hold them
    // before that attempt.
    server.withPlayer("rival", [](demo::Session& session) { session.player.user.name = "一二三四五六"; });

    submitRole("!");
    EXPECT_TRUE(waitForKey("shuruzifuhanyoufeifazifu"));
    EXPECT_TRUE(waitForKey("mingzihanyoufeifazifu"));

    submitRole("一二三四五六七");
    EXPECT_TRUE(waitForKey("zuidachangdu"));
    EXPECT_TRUE(waitForKey("mingziyibeishiyong"));

    submitRole("外挂");
    EXPECT_TRUE(waitForKey("testSensitive"));
    // Three names were submitted but two requests arrived, so one of them was stopped before it
    // was sent.
    EXPECT_EQ(server.received<msg::CreateRole>().size(), 2u);
    EXPECT_FALSE(GetGameSystemPtr()->isLocked());
}

} // namespace
} // namespace wuxia::test
