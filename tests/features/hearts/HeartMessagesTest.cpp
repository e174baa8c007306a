/*
 * Sends encoded server replies through the real network dispatch to the heart handlers and checks
 * what they leave behind. A test starts from a known bag, usually takes a hold on the input
 * locker, receives a reply, and then looks at the bag, the hero's slots, the notifications and the
 * locker. A heart is recorded twice, in the bag's map and in the slots of the hero who wears it,
 * so moves are checked on both sides. Replies that answer a request release the hold, while pushes
 * and lock answers must leave it.
 */
#include "features/hearts/HeartMessages.h"

#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/XinfaManager.h"
#include "protocol/messages/Hearts.h"
#include "shell/net/Network.h"
#include "shell/system/CGameLocker.h"
#include "shell/system/CGameSystem.h"
#include "tests/shell/ShellFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

// Hearts of the demo tables: quality 2 and the top quality 5.
constexpr int kPlain = 2001;
constexpr int kGolden = 5001;
constexpr int kHero = 9;

/// A hero wearing heart 1 in slot 1, and hearts 2 to 4 in the bag at their uid's position; the bag's replies
/// arrive on the real dispatch.
class HeartReplies : public ShellFixture {
protected:
    HeartReplies()
    {
        // The handlers have to be registered before the first reply is received.
        registerHeartMessages();
        startOver();
    }

    // Can run again within a test, so that a loop over cases gives each one the same bag.
    static void startOver()
    {
        gameData().Reset();
        heroes().LoadUsrHeroInfo({.heroId = kHero, .level = 30});
        for (int uid = 1; uid <= 4; ++uid)
            hearts().gainXinfa(uid, uid == 4 ? kGolden : kPlain, uid);
        // Comes after the hero is loaded, since putting a heart on also writes its uid into the
        // hero's slot. Heart 1 thereby leaves bag position 1.
        hearts().bagToEmptyEquip(1, kHero, 1);
    }

    template <class Reply>
    void receive(const Reply& reply)
    {
        // Encoding the reply first means that its decoding is exercised too.
        network().OnReceiveData(Reply::kId, msg::encode(reply));
    }

    // Slots count from 1, the hero's list from 0. The hero must be loaded.
    static int wornIn(int slot) { return heroes().GetHeroByID(kHero)->heartUids[slot - 1]; }

    /// uid → position, 0 for a worn heart.
    static std::map<int, int> positions()
    {
        std::map<int, int> result;
        // Worn hearts remain in this map with position 0, so an eaten heart is recognised by its
        // missing uid.
        for (const auto& [uid, heart] : hearts().getMapXinfaBagItem())
            result[uid] = heart.bagPos;
        return result;
    }

    // Call it once per notification and test: a second observer of the same one would count
    // everything double.
    void heard(Notification<> notification)
    {
        m_heard.push_back(observe(notification, [this, name = notification.name] { ++m_counts[name]; }));
    }
    // Gives 0 for a notification that was never passed to heard(), so a check for 0 means
    // something only after that call.
    int count(Notification<> notification) { return m_counts[notification.name]; }

    /// Takes a hold as a request would on a live connection, which this fixture has not.
    static void lockInput()
    {
        // The locker is not handed out directly, so it is looked up by type among the children of
        // the game system.
        for (const auto& child : GetGameSystemPtr()->getChildren())
            if (auto* locker = dynamic_cast<CGameLocker*>(child.get()))
                locker->ShowGameLocker();
        // Guards the tests that expect a release: without a real hold they would pass for nothing.
        // A failure here leaves only this function, and the test goes on.
        ASSERT_TRUE(locked());
    }
    static bool locked() { return GetGameSystemPtr()->isLocked(); }

private:
    // Held as long as the fixture, so the observers last for the whole test.
    std::vector<Subscription> m_heard;
    // The keys are views of the notifications' names, whose text must outlive the map.
    std::map<std::string_view, int> m_counts;
};

TEST_F(HeartReplies, DroppingOnABagPositionMovesOrMergesAndMirrorsTheHero)
{
    struct Case {
        const char* what;
        msg::DragToBagPosReply reply;
        std::map<int, int> positions;
        int wornInSlot1;
    };
    // Without a target uid the reply is a move. With one it is a merge: the dragged heart survives
    // at the target's position, and the target's uid disappears from the bag.
    const std::vector<Case> cases{
        {"a bag heart to an empty position",
         {.movedUid = 2, .heartId = kPlain, .position = 9, .locked = true},
         {{1, 0}, {2, 9}, {3, 3}, {4, 4}},
         1},
        {"a worn heart to an empty position",
         {.movedUid = 1, .heartId = kPlain, .position = 9},
         {{1, 9}, {2, 2}, {3, 3}, {4, 4}},
         0},
        {"a bag heart onto another",
         {.targetUid = 3, .movedUid = 2, .heartId = kGolden, .level = 4, .position = 3},
         {{1, 0}, {2, 3}, {4, 4}},
         1},
        {"a worn heart onto a bag heart",
         {.targetUid = 3, .movedUid = 1, .heartId = kPlain, .level = 4, .position = 3},
         {{1, 3}, {2, 2}, {4, 4}},
         0},
    };
    heard(kHeartInfoDirty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case moved or ate hearts and its reply released the locker, so both are set
        // up anew.
        startOver();
        lockInput();

        receive(c.reply);
        EXPECT_EQ(positions(), c.positions);
        EXPECT_EQ(wornIn(1), c.wornInSlot1);
        const XinfaBagItem& moved = *hearts().getXinfaBagItem(c.reply.movedUid);
        EXPECT_EQ(moved.heroId, 0);
        // The reply's heart id counts, not the stored one: in the third case a plain heart becomes
        // golden.
        EXPECT_EQ(moved.xinfaId, c.reply.heartId);
        // A move carries no level, and the heart must keep its 1; a merge takes over the level of
        // the reply.
        EXPECT_EQ(moved.level, c.reply.targetUid ? c.reply.level : 1);
        EXPECT_EQ(moved.locked, c.reply.locked);
        EXPECT_FALSE(locked());
    }
    // One for each of the four cases, so startOver() raises none itself.
    EXPECT_EQ(count(kHeartInfoDirty), 4);
    EXPECT_THAT(log.failedChecks(), testing::IsEmpty());
}

TEST_F(HeartReplies, ADropOfAHeartNotHeldChangesNothing)
{
    const auto before = positions();
    receive(msg::DragToBagPosReply{.movedUid = 77, .position = 9});
    EXPECT_EQ(positions(), before);
    // The unknown uid is reported once in the log and otherwise ignored.
    EXPECT_EQ(log.failedChecks().size(), 1u);
}

TEST_F(HeartReplies, PuttingOnAHeartSwapsWithTheOneWornThere)
{
    // Heart 1 goes to position 2, the place that heart 2 has just left.
    receive(msg::DragToEquipPosReply{.movedUid = 2, .heroId = kHero, .slot = 1, .otherUid = 1, .otherPosition = 2});
    EXPECT_EQ(wornIn(1), 2);
    EXPECT_THAT(positions(), (std::map<int, int>{{1, 2}, {2, 0}, {3, 3}, {4, 4}}));
    // Heart 2 is already worn in slot 1, so moving it to slot 2 must also empty the old slot; no
    // other heart is named.
    receive(msg::DragToEquipPosReply{.movedUid = 2, .heroId = kHero, .slot = 2});
    EXPECT_EQ(wornIn(1), 0);
    EXPECT_EQ(wornIn(2), 2);
}

TEST_F(HeartReplies, TheTidyAnswersEveryCodeWithoutGivingUpTheConnection)
{
    heard(kHeartBagChanged);
    lockInput();
    // Any code but success still has to release the hold, and must neither touch the bag nor
    // announce a change.
    receive(msg::CleanUpHeartsReply{1001});
    EXPECT_FALSE(locked());
    EXPECT_FALSE(GetGameSystemPtr()->isAskingToRelogin());
    EXPECT_FALSE(log.contains("fatal error"));
    EXPECT_EQ(hearts().getXinfaBagItem(3)->bagPos, 3);
    EXPECT_EQ(count(kHeartBagChanged), 0);

    lockInput();
    // Pairs of uid and new position. Heart 1 is worn and not listed, so it stays at 0.
    receive(msg::CleanUpHeartsReply{msg::kSuccess, {{2, 1}, {3, 2}, {4, 3}}});
    EXPECT_FALSE(locked());
    EXPECT_THAT(positions(), (std::map<int, int>{{1, 0}, {2, 1}, {3, 2}, {4, 3}}));
    EXPECT_EQ(count(kHeartBagChanged), 1);
}

TEST_F(HeartReplies, GivenHeartsComeWithoutAResultCodeAndLeaveTheLockerAlone)
{
    lockInput();
    // Each entry gives uid, heart id, level, experience and bag position.
    receive(msg::HeartsGiven{{{51, kPlain, 3, 20, 5}, {52, kGolden, 1, 0, 6}}});
    EXPECT_TRUE(locked());
    const XinfaBagItem& given = *hearts().getXinfaBagItem(51);
    EXPECT_EQ(std::tuple(given.xinfaId, given.level, given.exp, given.bagPos), std::tuple(kPlain, 3, 20, 5));
    EXPECT_EQ(hearts().getXinfaBagItem(52)->bagPos, 6);
}

TEST_F(HeartReplies, MergingAllIntoNothingStillEatsTheBag)
{
    // Uid 0 means that no heart did the eating, yet the plain hearts 2 and 3 go. The reply does
    // not list the eaten, so the handler picks them itself and spares the worn and the golden one.
    receive(msg::AutoCombineHeartsReply{msg::kSuccess, {0}, {}});
    EXPECT_THAT(positions(), (std::map<int, int>{{1, 0}, {4, 4}}));

    hearts().gainXinfa(5, kPlain, 5);
    // Now heart 4 eats heart 5, rises to level 6 and is moved to position 1 by the list at the
    // end.
    receive(msg::AutoCombineHeartsReply{msg::kSuccess, {4, 6, 70}, {{4, 1}}});
    EXPECT_THAT(positions(), (std::map<int, int>{{1, 0}, {4, 1}}));
    EXPECT_EQ(hearts().getXinfaBagItem(4)->level, 6);
}

TEST_F(HeartReplies, AOneKeyHuntSumsTheCopperOfItsWorthlessFinds)
{
    sandbox.setTexts({{"bencizhaohuangongfanhuantongbi", "copper back: "}});
    std::vector<HeartsAutoFound> told;
    const auto subscription = observe(kHeartsAutoFound, [&](const HeartsAutoFound& found) { told.push_back(found); });
    lockInput();
    receive(msg::AutoFindHeartsReply{msg::kSuccess,
                                     {{.kind = msg::kFoundCopper, .copper = 10},
                                      {.kind = msg::kFoundCopper, .copper = 20},
                                      {.kind = kPlain, .uid = 60, .position = 5},
                                      {.kind = msg::kFoundFragment},
                                      {.kind = msg::kFoundCopper, .copper = 30}},
                                     3,
                                     0,
                                     msg::kAutoFindBagFull,
                                     900,
                                     14});
    EXPECT_FALSE(locked());
    EXPECT_TRUE(driver.waitForText("copper back: 60", 2));
    // The reply's copper is the new total, so the 10 + 20 + 30 that the message sums up are not
    // added to it again.
    EXPECT_EQ(user().copper, 900);
    EXPECT_EQ(hearts().getXinfafindInfo().fragments, 14);
    EXPECT_EQ(hearts().getXinfaBagItem(60)->bagPos, 5);
    // An assertion, because the next lines read the first element.
    ASSERT_EQ(told.size(), 1u);
    // Of the five finds only the heart is passed on; the fragment shows up as a flag and the
    // copper as text.
    EXPECT_EQ(told[0].items.size(), 1u);
    EXPECT_EQ(told[0].items[0].uid, 60);
    EXPECT_TRUE(told[0].fragmentFound);
    EXPECT_EQ(told[0].stopReason, msg::kAutoFindBagFull);
}

TEST_F(HeartReplies, AHuntStoresItsFindAndTellsThePanelInItsOrder)
{
    // Both observers write to this one list, which makes the order of the notifications visible.
    std::vector<std::string> told;
    const auto found = observe(kHeartFound, [&](const HeartFound& heart) {
        told.push_back(fmt::format("heart {} {} {} {} {}", heart.place, heart.heartId, heart.openedPlace,
                                   heart.cashMode, heart.uid));
    });
    const auto places = observe(kHuntPlacesChanged, [&] { told.push_back("places"); });
    hearts().loadXinfaFindInfo({.placeOpen = {true, false, true}});
    lockInput();
    receive(msg::FindHeartReply{msg::kSuccess, 3, 4, true, 900, 14, {.kind = kPlain, .uid = 60, .position = 5}});
    EXPECT_FALSE(locked());
    EXPECT_THAT(told, ElementsAre("heart 3 2001 4 true 60", "places"));
    EXPECT_EQ(hearts().getHighestPlaceId(), 4);
    // Places count from 1, so index 2 is place 3, where the hunt took place and which it closes.
    EXPECT_FALSE(hearts().getXinfafindInfo().placeOpen[2]);
    EXPECT_TRUE(hearts().getXinfafindInfo().cashMode);
    EXPECT_EQ(user().copper, 900);
    const XinfaBagItem& heart = *hearts().getXinfaBagItem(60);
    EXPECT_EQ(std::tuple(heart.xinfaId, heart.level, heart.bagPos), std::tuple(kPlain, 1, 5));
}

TEST_F(HeartReplies, AHuntWithAFullBagOnlySaysSo)
{
    sandbox.setTexts({{"xinfabeibaoyiman", "the heart bag is full"}});
    lockInput();
    // The code comes without a find; it is an ordinary answer that shows a text and does not ask
    // for a new login.
    receive(msg::FindHeartReply{msg::kHuntBagFull});
    EXPECT_FALSE(locked());
    EXPECT_TRUE(driver.waitForText("the heart bag is full", 2));
    EXPECT_FALSE(GetGameSystemPtr()->isAskingToRelogin());
}

TEST_F(HeartReplies, ALockAnswerKeepsTheHoldOfAnotherRequest)
{
    heard(kHeartSlotsChanged);
    lockInput();
    receive(msg::LockHeartReply{msg::kSuccess, 2, true});
    EXPECT_TRUE(hearts().getXinfaBagItem(2)->locked);
    // The hold was not taken for the lock request, so this answer may not release it.
    EXPECT_TRUE(locked());
    receive(msg::LockHeartReply{msg::kSuccess, 2, false});
    EXPECT_FALSE(hearts().getXinfaBagItem(2)->locked);
    // Two answers came in, but together they raise a single notification.
    EXPECT_EQ(count(kHeartSlotsChanged), 1);
}

} // namespace
} // namespace wuxia::test
