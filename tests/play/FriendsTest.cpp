#include "protocol/messages/Friends.h"

#include "data/UserInfo.h"
#include "data/social/FriendManager.h"
#include "demo/server/Session.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/social/chat/GameChatPanel.h"
#include "features/social/friends/FriendChatPanel.h"
#include "features/social/friends/GameFriendPanel.h"
#include "features/social/friends/GiveFlowerDialog.h"
#include "features/social/friends/RecommendFriendDialog.h"
#include "features/social/friends/RetiredFriendTabs.h"
#include "protocol/messages/Chat.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/PlayTest.h"
#include "tests/server/BareClient.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia::test {
namespace {

struct Player {
    int id = 0;
    std::string name;
};

/// The game's player and a second one on the same server, who speaks the protocol by hand.
class FriendsPlay : public PlayTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(other.logIn("master2"));
        server.withPlayer("master2", [this](demo::Session& session) {
            them = {session.player.id(), session.player.user.name};
        });
    }

    [[nodiscard]] testing::AssertionResult enter()
    {
        const auto result = logIn("master1", [](demo::Session& session) { session.player.user.copper = 100'000; });
        driver->runFor(1);
        return result;
    }

    [[nodiscard]] testing::AssertionResult openFriends()
    {
        driver->tap(CGameUiButton::getSingletonPtr()->GetLButtonFairPos());
        driver->runFor(1);
        if (!driver->tapPicture("zhujiemian_ico_005.png"))
            return testing::AssertionFailure() << "no friends button";
        driver->runFor(1);
        return GameFriendPanel::ifVisible() ? testing::AssertionSuccess() : testing::AssertionFailure() << "closed";
    }

    BareClient other{server};
    Player them;
};

TEST_F(FriendsPlay, AskedFromTheChatTheyBecomeFriendsTalkPrivatelyGiveFlowersAndFindItAllAfterARelogin)
{
    ASSERT_TRUE(enter());
    const int mine = user().userId;

    // The other player speaks in the world; a tap on their portrait offers to ask them as a friend.
    ASSERT_TRUE(driver->tapPicture("zhujiemian_liaotian_001.png"));
    driver->runFor(0.5f);
    other.send(msg::SendChatLine{1, "friends?"});
    ASSERT_TRUE(driver->waitForText("friends?"));
    const auto* line = GameChatPanel::getSingletonPtr()->channelView(ChatChannel::World)->getContainer();
    const Node* portrait = nullptr;
    line->getChildren().back()->forEachInTree([&](Node& node) {
        if (!portrait && dynamic_cast<HeadItemNode*>(&node))
            portrait = &node;
    });
    ASSERT_TRUE(portrait);
    driver->tap(portrait);
    ASSERT_TRUE(tapKey("jiaweihaoyou"));
    driver->runFor(0.2f);
    const auto asked = other.last<msg::FriendRequest>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->playerId, mine);

    other.send(msg::AcceptFriend{mine});
    ASSERT_TRUE(driver->runUntil([&] { return friends().getFriendshipInfo(them.id) != nullptr; }));
    driver->tap(Point{900, 300});
    driver->runFor(0.5f);

    // In the friends window: a tap on the friend opens the private page.
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(driver->tapText(them.name));
    driver->runFor(0.5f);
    ASSERT_TRUE(GameFriendPanel::getSingletonPtr()->chatPage()->isVisible());
    ASSERT_TRUE(driver->tapPicture("liaotianshurukuang_01.png"));
    driver->type("just us [003]");
    driver->runFor(0.1f);
    ASSERT_TRUE(tapKey("fasong"));
    driver->runFor(0.2f);
    const auto privately = other.last<msg::PrivateLine>();
    ASSERT_TRUE(privately);
    EXPECT_EQ(privately->content, "just us [003]");
    other.send(msg::SendPrivateLine{mine, "agreed"});
    EXPECT_TRUE(driver->waitForText("agreed"));
    EXPECT_TRUE(driver->showsText("just us "));
    driver->screenshot("friends/private-page");

    // Flowers each way. The boards that offer them come later, so the dialog opens here for the friend.
    GetCurScenePanel()->add(create<GiveFlowerDialog>(them.id, them.name), {.z = 9});
    driver->runFor(0.5f);
    driver->screenshot("friends/flowers");
    ASSERT_TRUE(driver->tapText(Strprintf("%s%d", text("zengsongxianhua"), 1)));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    const auto gift = other.last<msg::FlowersReceived>();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->playerId, mine);
    EXPECT_GT(user().flowerLockTime, 0);
    driver->runFor(1);
    // The lock holds a second gift back.
    ASSERT_TRUE(driver->tapText(Strprintf("%s%d", text("zengsongxianhua"), 1)));
    EXPECT_TRUE(waitForKey("already_give_flower"));
    other.send(msg::GiveFlowers{mine, 1});
    ASSERT_TRUE(driver->runUntil([] { return friends().getMapFlowerMsgInfo().size() == 2; }));

    quit();
    ASSERT_TRUE(enter());
    EXPECT_TRUE(friends().getFriendshipInfo(them.id));
    EXPECT_EQ(friends().getMapFlowerMsgInfo().size(), 2u);
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(driver->tapText(them.name));
    EXPECT_TRUE(driver->waitForText("agreed"));
    EXPECT_TRUE(driver->showsText("just us "));
}

TEST_F(FriendsPlay, ARequestByNameIsAcceptedThroughTheEnvelopeAndADeletedFriendLeavesTheList)
{
    ASSERT_TRUE(enter());
    other.send(msg::AddFriendByName{user().name});
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(driver->waitForPicture("haoyou_xinfeng_01.png"));
    ASSERT_TRUE(driver->tapPicture("haoyou_xinfeng_01.png"));
    ASSERT_TRUE(driver->waitForText(them.name));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(driver->runUntil([&] { return GameFriendPanel::getSingletonPtr()->items().size() == 1; }));

    // Deleting asks first, and needs a friend chosen.
    ASSERT_TRUE(tapKey("shanchu"));
    EXPECT_TRUE(waitForKey("xuyaoxuanzeyiweihaoyou"));
    GameFriendPanel::getSingletonPtr()->chooseFriend(them.id, false);
    ASSERT_TRUE(tapKey("shanchu"));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_TRUE(GameFriendPanel::getSingletonPtr()->items().empty());
    EXPECT_EQ(GameFriendPanel::getSingletonPtr()->selectedFriend(), 0);
    EXPECT_FALSE(friends().getFriendshipInfo(them.id));
}

TEST_F(FriendsPlay, TheRecommendationsAskForMoreAndRefuseTheOwnName)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(tapKey("tianjia"));
    driver->runFor(1);
    auto* dialog = RecommendFriendDialog::getSingletonPtr();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(driver->runUntil([&] { return !dialog->tiles().empty(); }));
    EXPECT_TRUE(driver->showsText(them.name));
    driver->screenshot("friends/recommendations");

    driver->tap(static_cast<const Node*>(dialog->nameField()->getParent()));
    driver->type(user().name);
    ASSERT_TRUE(tapKey("tianjia"));
    EXPECT_TRUE(waitForKey("is_my_name"));
    EXPECT_FALSE(other.last<msg::FriendRequest>());

    driver->tap(dialog->tiles().front());
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.2f);
    EXPECT_TRUE(other.last<msg::FriendRequest>());
    EXPECT_FALSE(dialog->tiles().front()->isEnabled());
}

// The monkey found the answer to the question using a tile that a new set of recommendations had freed.
TEST_F(FriendsPlay, ANewSetOfRecommendationsWhileThePlayerIsAskedStillAsksThePlayerNamed)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(tapKey("tianjia"));
    driver->runFor(1);
    auto* dialog = RecommendFriendDialog::getSingletonPtr();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(driver->runUntil([&] { return !dialog->tiles().empty(); }));
    const auto tile = std::ranges::find(dialog->tiles(), them.id, &RecommendFriendItem::getPlayerId);
    ASSERT_NE(tile, dialog->tiles().end());
    const WeakRef<RecommendFriendItem> asked = *tile;

    driver->tap(asked.get());
    ask([] { send(msg::AskRecommendedPlayers{}); });
    ASSERT_FALSE(asked) << "the tiles are made anew";
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.2f);
    EXPECT_TRUE(other.last<msg::FriendRequest>());
}

/// The older tabs and the dialogs outside the window stack, at three sizes.
class SocialGallery : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override
    {
        launch({.screen = GetParam()});
        ASSERT_TRUE(other.logIn("master2"));
        ASSERT_TRUE(logIn("master1"));
        other.send(msg::AddFriendByName{user().name});
        other.send(msg::GiveFlowers{user().userId, 1});
        server.withPlayer("master2", [this](demo::Session& session) {
            them = {session.player.id(), session.player.user.name};
        });
        driver->runFor(1);
    }

    void exhibit(std::string_view name, const std::function<Node*()>& open)
    {
        TempSceneTo(sceneState::City);
        driver->step();
        ASSERT_TRUE(waitForScene(sceneState::City));
        driver->runFor(0.5f);
        Node* shown = open();
        driver->runFor(1);
        EXPECT_TRUE(shown && shown->isShown()) << name;
        driver->screenshot(Strprintf("gallery/%gx%g/social-%s", GetParam().width, GetParam().height, name));
    }

    BareClient other{server};
    Player them;
};

TEST_P(SocialGallery, EveryDialogAndOlderTabOpens)
{
    const auto onPanels = [](Node* node) { return GetCurScenePanel()->add(node, {.z = 9}); };
    exhibit("recommendations", [&] { return onPanels(create<RecommendFriendDialog>()); });
    exhibit("flowers", [&] { return onPanels(create<GiveFlowerDialog>(them.id, them.name)); });
    exhibit("messages", [&] { return onPanels(create<MessageDialog>(them.id)); });
    exhibit("request", [&] { return GetGameSystemPtr()->add(create<RequestDialog>(them.id, them.name)); });
    exhibit("leave-a-message", [&] { return onPanels(create<SendMessageDialog>(them.id)); });
    exhibit("old-friends-tab", [&] { return onPanels(create<FriendPanelFriend>()); });
    exhibit("old-messages-tab", [&] {
        auto* tab = onPanels(create<FriendPanelMessage>());
        EXPECT_FALSE(static_cast<FriendPanelMessage*>(tab)->tiles().empty());
        return tab;
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, SocialGallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
