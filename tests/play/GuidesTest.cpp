#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/rewards/RewardManager.h"
#include "demo/server/Session.h"
#include "engine/director/Director.h"
#include "engine/ui/Menu.h"
#include "features/campaign/CampaignGuideSteps.h"
#include "features/formation/FormationGuideSteps.h"
#include "features/formation/board/FormationBoard.h"
#include "features/growth/aptitude/UpAptitudeExpPanel.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/mainui/MainUiGuideSteps.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/rewards/signin/SignInGuideSteps.h"
#include "features/rewards/window/RechargePage.h"
#include "protocol/messages/Guide.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

#include <algorithm>

namespace wuxia::test {
namespace {

/// A veteran in the city who has not yet passed one guide, and follows it by tapping its ring at every step.
class Guides : public PlayTest {
protected:
    testing::AssertionResult logInBefore(GuideId id, const std::function<void(demo::Session&)>& prepare = {})
    {
        const testing::AssertionResult in = logIn("master", [&](demo::Session& session) {
            session.player.passedGuides.erase(static_cast<int>(id));
            if (prepare)
                prepare(session);
        });
        if (!in)
            return in;
        driver->runFor(1);
        if (const GuideId due = guide().showGuidePanelWithLevel(); due != id)
            return testing::AssertionFailure() << "guide " << static_cast<int>(due) << " is due";
        return testing::AssertionSuccess();
    }

    /// Taps the ring of each step until the guide is passed; the steps it stood at, in order.
    std::vector<int> follow(GuideId id, std::string_view pictures)
    {
        std::vector<int> steps;
        for (int taps = 0; taps < 12 && guide().isAt(id); ++taps) {
            driver->runFor(1.5f);
            const int step = guide().getCurrentStep();
            Node* ringed = guide().getButtonWithIdStep({id, step});
            EXPECT_TRUE(ringed) << "no button stands for step " << step << "\n" << driver->describeScreen();
            if (!ringed)
                break;
            steps.push_back(step);
            driver->screenshot(Strprintf("guides/%s-%d", pictures, step));
            driver->tap(ringed);
        }
        driver->runFor(1);
        return steps;
    }

    bool reported(GuideId id)
    {
        return std::ranges::any_of(server.received<msg::FinishGuide>(), [id](const msg::FinishGuide& request) {
            return request.guideId == static_cast<int>(id);
        });
    }
};

/// The aptitude guide unfolds the menu bar, opens the hero screen on the first hero old enough to pass on his
/// experience, and ends in his aptitude panel.
TEST_F(Guides, TheAptitudeGuideLeadsFromTheMenuBarIntoTheAptitudePanel)
{
    int chosen = 0;
    ASSERT_TRUE(logInBefore(GuideId::Aptitude, [&chosen](demo::Session& session) {
        // The hero of the lowest id is too young: the guide passes him over for the next one.
        auto& heroes = session.player.heroes;
        ASSERT_GE(heroes.size(), 2u);
        heroes.begin()->second.level = 1;
        chosen = std::next(heroes.begin())->first;
    }));
    EXPECT_EQ(follow(GuideId::Aptitude, "aptitude"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Aptitude));
    EXPECT_TRUE(reported(GuideId::Aptitude));
    const GameHeroPanel* screen = GameHeroPanel::getSingletonPtr();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getHeroId(), chosen);
    EXPECT_TRUE(findIn<UpAptitudeExpPanel>(director().getRunningScene()));
}

/// The equipment guide plans no change of scene: a player who leaves the city where it stands has finished it, the
/// server hears so at once, and the campaign map does not ring its heroes button.
TEST_F(Guides, TheEquipmentGuideIsFinishedByLeavingTheCityWhereItStands)
{
    ASSERT_TRUE(logInBefore(GuideId::Equip, [](demo::Session& session) {
        int cell = 0;
        for (const auto& [uid, record] : session.player.bag)
            cell = std::max(cell, record.position + 1);
        for (auto& [id, hero] : session.player.heroes)
            if (const int worn = std::exchange(hero.equipment[1], 0); worn != 0)
                session.player.bag[worn] = {.type = session.player.bag[worn].type,
                                            .position = cell++,
                                            .uid = worn,
                                            .itemId = session.player.bag[worn].itemId,
                                            .count = session.player.bag[worn].count};
    }));
    ASSERT_EQ(heroes().GetHeroEquipToNewGuide(), 0);
    EXPECT_TRUE(guide().isAt(kEquipCityHeroes));

    ASSERT_TRUE(tapBuilding(building::kCampaign, sceneState::Campaign));
    driver->runFor(2);
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Equip));
    EXPECT_TRUE(reported(GuideId::Equip));
    EXPECT_FALSE(guide().isAt(GuideId::Equip));
    driver->screenshot("guides/equip-left");
}

/// The formation guide comes to a player with one hero on the formation: it opens the formation from the menu bar, has
/// two more dragged onto it where its finger points, and ends when the formation is closed.
TEST_F(Guides, TheFormationGuideHasTwoHeroesDraggedOntoTheFormation)
{
    ASSERT_TRUE(logInBefore(GuideId::Formation, [](demo::Session& session) {
        msg::MethodRecord& method = session.player.methods[session.player.currentMethod];
        const auto kept = std::ranges::find_if(method.positions, [](int id) { return id != 0; });
        ASSERT_NE(kept, method.positions.end());
        const int hero = *kept;
        method.positions.fill(0);
        *kept = hero;
        for (auto* row : {&method.priorityRow, &method.normalRow, &method.bannedRow})
            row->fill(0);
        method.normalRow[0] = hero;
    }));
    ASSERT_EQ(methods().getMethodHeroNum(), 1);
    std::vector<int> steps;
    for (int taps = 0; taps < 8 && guide().isAt(GuideId::Formation); ++taps) {
        driver->runFor(1.5f);
        const int step = guide().getCurrentStep();
        steps.push_back(step);
        driver->screenshot(Strprintf("guides/formation-%d", step));
        if (guide().isAt(kFormationFirstDrag) || guide().isAt(kFormationSecondDrag)) {
            driver->drag(fromTopLeft(482, 91), FormationBoard::GetCirclePosition(step - 2));
            continue;
        }
        Node* ringed = guide().getButtonWithIdStep({GuideId::Formation, step});
        ASSERT_TRUE(ringed) << "no button stands for step " << step << "\n" << driver->describeScreen();
        driver->tap(ringed);
    }
    driver->runFor(1);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Formation));
    EXPECT_TRUE(reported(GuideId::Formation));
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Formation));
    EXPECT_EQ(methods().getMethodHeroNum(), 3);
}

/// The sign-in's close lays the first-recharge gift over the city: the mail guide's last step waits until it is put
/// away, and then the gate of the city, the left fan still open beside it, leads out once a tap has folded the fan.
TEST_F(Guides, TheMailGuideWaitsForTheGiftAfterTheSignInAndGoesOutThroughTheGateOnceTheFanIsFolded)
{
    ASSERT_TRUE(logInBefore(GuideId::Mail, [](demo::Session& session) {
        session.player.mails[1] = {.id = 1, .kind = 1, .time = session.now(), .title = "来信", .text = "江湖路远。"};
    }));
    rewards().setDailyState(0, GiftState::Ready);
    for (int taps = 0; taps < 12 && !guide().isAt(kSignInClose); ++taps) {
        driver->runFor(1.5f);
        const int step = guide().getCurrentStep();
        if (step == 0) {
            // The mail button is announced first, and flies into the bar after a tap.
            driver->tap(Point{480, 20});
            driver->runFor(3);
            continue;
        }
        Node* ringed = guide().getButtonWithIdStep({GuideId::Mail, step});
        ASSERT_TRUE(ringed) << "no button stands for step " << step << "\n" << driver->describeScreen();
        driver->tap(ringed);
    }
    ASSERT_TRUE(guide().isAt(kSignInClose))
        << "at step " << guide().getCurrentStep() << " of guide " << static_cast<int>(guide().getCurrentId());
    driver->runFor(1.5f);
    driver->tap(guide().getButtonWithIdStep(kSignInClose));
    driver->runFor(1.5f);

    FirstRechageGift* gift = findNode<FirstRechageGift>();
    ASSERT_TRUE(gift && gift->isShown()) << driver->describeScreen();
    driver->screenshot("guides/mail-gift");
    EXPECT_FALSE(guide().isAt(kSignInClosed)) << "the gate is rung under the gift";
    EXPECT_FALSE(driver->showsPicture("zhiyin_di_001.png")) << "her words stand over the gift";
    Menu* giftButtons = findIn<Menu>(gift);
    ASSERT_TRUE(giftButtons && !giftButtons->getChildren().empty());
    driver->tap(giftButtons->getChildren().back().get());
    driver->runFor(1.5f);

    ASSERT_TRUE(guide().isAt(kSignInClosed));
    ASSERT_TRUE(CGameUiButton::getSingletonPtr()->isLeftUnfolded());
    driver->screenshot("guides/mail-gate");
    // The first tap beside the open fan only folds it, the ringed gate too; the next one goes out through the gate.
    driver->tap(guide().getButtonWithIdStep(kSignInClosed));
    driver->runFor(1);
    EXPECT_FALSE(CGameUiButton::getSingletonPtr()->isLeftUnfolded());
    ASSERT_EQ(GetCurSceneState(), sceneState::City);
    Node* gate = guide().getButtonWithIdStep(kSignInClosed);
    ASSERT_TRUE(gate);
    driver->tap(gate);
    EXPECT_TRUE(waitForScene(sceneState::Campaign));
}

} // namespace
} // namespace wuxia::test
