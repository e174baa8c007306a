/*
 * Sends replies and pushes of the inn to its handlers and checks the stores they fill and the
 * order in which screens are told. What a draw shows and what it stores come from different parts
 * of the reply: the results are presented, while item, heart and hero lists are written to their
 * stores. One result goes to the single layer, any other number to the grid. The fixture keeps the
 * payloads of both, and each test looks at the log for itself, since one of them expects a failed
 * check.
 */
#include "features/inn/InnMessages.h"

#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/InnManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "features/heroes/HeroMessages.h"
#include "protocol/messages/Inn.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Network.h"
#include "tests/driver/Driver.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;
using msg::InnResultKind;
using Kind = GetNewHeroKind;

// Heroes of the demo pack, whose starting quality is the second digit of the id.
constexpr int kSabre = 110001, kGirl = 120001, kLady = 130002;
// The goods id is the hero id with a zero appended: 1200010.
constexpr int kGirlPieces = kGirl * 10;

/// The inn's handlers alone, over the demo pack's tables, and what they tell the screens in order.
class InnHandlers : public Test {
protected:
    InnHandlers()
    {
        useDemoPack();
        driver.show(create<SceneBase>(sceneState::City));
        // Drops what was logged while the scene came up, so later checks see just what the
        // handlers log.
        log.clear();
        registerInnMessages();
        for (const std::string_view name :
             {kInnPlacesChanged.name, kHeroInfoDirty.name, kHeroRunSkill.name, kFragmentCountsDirty.name})
            m_watching.push_back(observe(Notification<>{name}, [this, name] { told.emplace_back(name); }));
        // The name goes into the common list to keep its order, and the payload is kept apart for
        // comparison.
        m_watching.push_back(observe(kShowNewHero, [this](const GetNewHeroParams& shown) {
            told.emplace_back(kShowNewHero.name);
            single.push_back(shown);
        }));
        m_watching.push_back(observe(kShowTenHeroes, [this](const std::vector<GetNewHeroParams>& shown) {
            told.emplace_back(kShowTenHeroes.name);
            grids.push_back(shown);
        }));
    }

    template <class Message>
    void receive(const Message& message)
    {
        network().OnReceiveData(Message::kId, msg::encode(message));
    }

    // Members are built in this order and destroyed in reverse, so the sandbox is there before the
    // log and the driver and outlasts both.
    Sandbox sandbox;
    LogCapture log;
    Driver driver;
    std::vector<std::string_view> told;
    std::vector<GetNewHeroParams> single;
    std::vector<std::vector<GetNewHeroParams>> grids;

private:
    // Destroyed before the vectors above, into which the callbacks write.
    std::vector<Subscription> m_watching;
};

TEST_F(InnHandlers, ATenDrawPresentsARepeatedOrOwnedHeroAsOwnedAndStoresWhatItGave)
{
    heroes().addHeroByID(kLady, 3);
    // The first kGirl is new and the second counts as owned, although both came in the same draw;
    // heroIds names her once. The result shows 20 pieces, but the pack takes its count of 40 from
    // the item row.
    receive(msg::InnDrawReply{.place = msg::InnPlace::Normal,
                              .results = {{InnResultKind::Hero, kGirl, 1},
                                          {InnResultKind::Goods, kGirlPieces, 20},
                                          {InnResultKind::Hero, kGirl, 1},
                                          {InnResultKind::Hero, kLady, 1},
                                          {InnResultKind::Heart, 1001, 1}},
                              .items = {{51, kGirlPieces, 40, 2}},
                              .hearts = {{52, 1001, 3}},
                              .heroIds = {kGirl},
                              .coins = 1234,
                              .nextFreeTime = 99,
                              .placeState = 3});

    // The fields are kind, hero, quality, item and count. Heroes leave the last two at 0, other
    // results leave hero and quality at 0.
    EXPECT_THAT(grids, ElementsAre(ElementsAre(GetNewHeroParams{Kind::NewHero, kGirl, 2, 0, 0},
                                               GetNewHeroParams{Kind::Goods, 0, 0, kGirlPieces, 20},
                                               GetNewHeroParams{Kind::OwnedHero, kGirl, 2, 0, 0},
                                               GetNewHeroParams{Kind::OwnedHero, kLady, 3, 0, 0},
                                               GetNewHeroParams{Kind::Heart, 0, 0, 1001, 1})));
    EXPECT_THAT(told, ElementsAre(kHeroInfoDirty.name, kShowTenHeroes.name, kInnPlacesChanged.name));
    ASSERT_NE(heroes().GetHeroByID(kGirl), nullptr);
    EXPECT_EQ(heroes().GetHeroByID(kGirl)->quality, 2);
    EXPECT_EQ(pack().GetPackItemNum(kGirlPieces), 40);
    ASSERT_NE(hearts().getXinfaBagItem(52), nullptr);
    EXPECT_EQ(hearts().getXinfaBagItem(52)->bagPos, 3);
    EXPECT_EQ(user().copper, 1234);
    // The first place is its state followed by the next free time; the second place has the time
    // first.
    EXPECT_THAT(inn().getPlace_1(), FieldsAre(3, 99));
    EXPECT_THAT(log.failedChecks(), IsEmpty());
}

TEST_F(InnHandlers, OneResultHasTheSingleLayerAndNoneTheEmptyGrid)
{
    user().ingots = 500;
    // At the special place the coins of the reply are the new total of ingots, not of copper.
    receive(msg::InnDrawReply{.place = msg::InnPlace::Special,
                              .results = {{InnResultKind::Goods, kGirlPieces, 5}},
                              .coins = 300,
                              .nextFreeTime = 77,
                              .placeState = 1});
    EXPECT_THAT(single, ElementsAre(GetNewHeroParams{Kind::Goods, 0, 0, kGirlPieces, 5}));
    EXPECT_EQ(user().ingots, 300);
    EXPECT_THAT(inn().getPlace_2(), FieldsAre(77, true));

    // With no results the grid is still told, as an empty list. The reply leaves the place state
    // out, which sets the flag back to false.
    receive(msg::InnDrawReply{.place = msg::InnPlace::Special, .coins = 300, .nextFreeTime = 78});
    EXPECT_THAT(grids, ElementsAre(IsEmpty()));
    EXPECT_FALSE(inn().getPlace_2().firstPaidDrawDone);
}

TEST_F(InnHandlers, AResultOfAnUnknownKindIsAFailedCheckAndPresentsNothing)
{
    // Kind 7 is none of the known ones. It is logged but keeps its position as an empty entry, so
    // the goods after it do not move up, and two results still make a grid.
    receive(msg::InnDrawReply{.results = {{InnResultKind{7}, 5, 5}, {InnResultKind::Goods, kGirlPieces, 1}}});
    EXPECT_THAT(log.failedChecks(), ElementsAre("OnSUB_S_INN_REFRESH"));
    ASSERT_THAT(grids, SizeIs(1));
    EXPECT_EQ(grids[0][0], GetNewHeroParams{Kind::None});
}

TEST_F(InnHandlers, ARefusedDrawOrImprovementIsFatalAndChangesNothing)
{
    user().copper = 10;
    // The result is looked at before the rest of the reply, so the copper of 10 survives and no
    // screen is told.
    receive(msg::InnDrawReply{.result = 1001});
    receive(msg::ImproveHeroReply{.result = 1002});
    EXPECT_TRUE(log.contains("OnSUB_S_INN_REFRESH fatal error 1001"));
    EXPECT_TRUE(log.contains("OnSUB_S_IMPROVE_HERO fatal error 1002"));
    EXPECT_EQ(user().copper, 10);
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(InnHandlers, RaisingAnOwnedHeroRunsItsSkillAndShowsNoNewHero)
{
    heroes().addHeroByID(kGirl, 2);
    pack().ReceivePackItemInfo(51, kGirlPieces, 30, 2);
    // She is already owned, so the reply raises her from 2 to 3. Count 0 takes the used pieces out
    // of the pack.
    receive(msg::ImproveHeroReply{.heroId = kGirl, .quality = 3, .items = {{51, kGirlPieces, 0, 2}}});
    EXPECT_EQ(heroes().GetHeroByID(kGirl)->quality, 3);
    EXPECT_EQ(pack().GetPackItemInfo(51), nullptr);
    EXPECT_THAT(told, ElementsAre(kHeroRunSkill.name, kHeroInfoDirty.name));
    EXPECT_THAT(single, IsEmpty());
}

TEST_F(InnHandlers, RecruitingWithFragmentsShowsTheNewHeroAndBringsADismissedOneBackFresh)
{
    heroes().LoadUsrHeroInfo({.heroId = kSabre, .fired = true, .level = 30, .quality = 4, .equipUids = {0, 61}});
    // A dismissal is kept both on the hero and in the user's list, so both are set, and recruiting
    // has to clear both.
    user().firedHeroes = {kSabre};
    receive(msg::ImproveHeroReply{.heroId = kSabre, .quality = 1});

    const HeroInfo* hero = heroes().GetHeroByID(kSabre);
    ASSERT_NE(hero, nullptr);
    // Nothing of the old hero remains: level 30 becomes 1, quality 4 gives way to the 1 of the
    // reply, and the piece in slot 1 is gone.
    EXPECT_EQ(std::tuple(hero->fired, hero->level, hero->quality, hero->equipUids[1]), std::tuple(false, 1, 1, 0));
    EXPECT_FALSE(heroes().getIsHeroFired(kSabre));
    EXPECT_THAT(single, ElementsAre(GetNewHeroParams{Kind::NewHero, kSabre, 1, 0, 0}));
    // The new hero is presented before the fragment counts and the hero list are told to refresh.
    EXPECT_THAT(told, ElementsAre(kShowNewHero.name, kFragmentCountsDirty.name, kHeroInfoDirty.name));
    EXPECT_THAT(log.failedChecks(), IsEmpty());
}

TEST_F(InnHandlers, TheDailyResetRefillsTheNormalPlace)
{
    // Starts with no draws and a waiting time, so that the reset has to change both values.
    inn().setPlace_1(0, 500);
    receive(msg::InnReset{5, 0});
    EXPECT_THAT(inn().getPlace_1(), FieldsAre(5, 0));
    EXPECT_THAT(told, ElementsAre(kInnPlacesChanged.name));
}

} // namespace
} // namespace wuxia::test
