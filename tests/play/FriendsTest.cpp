/*
 * Plays the social features through the real screens against the test's own server. The game's
 * client is logged in as master1 and driven by taps, while a BareClient sends and reads raw
 * messages as another player, so a step on one side can be checked on the other. FriendsPlay holds
 * the navigation helpers, which build on each other: enter the city, open the friends window, then
 * from there the flower board or the recommendations. SocialGallery reuses the same pairing to
 * open each social screen at several sizes and take its picture. Client state is read through
 * friends() and user(), and because replies take time, checks on it mostly follow a wait.
 */
#include "protocol/messages/Friends.h"

#include "config/LimitTables.h"
#include "config/SocialTables.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/goods/Currency.h"
#include "data/social/FriendManager.h"
#include "data/social/MailManager.h"
#include "demo/server/Session.h"
#include "engine/ui/MenuItem.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/social/chat/ChatInput.h"
#include "features/social/chat/GameChatPanel.h"
#include "features/social/chat/GameChatPrompt.h"
#include "features/social/friends/FlowerBoards.h"
#include "features/social/friends/FriendChatPanel.h"
#include "features/social/friends/GameFriendPanel.h"
#include "features/social/friends/GiveFlowerDialog.h"
#include "features/social/friends/RecommendFriendDialog.h"
#include "features/social/friends/RetiredFriendTabs.h"
#include "features/social/mail/GameMailPanel.h"
#include "features/social/mail/MailDialogs.h"
#include "protocol/messages/Chat.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "tests/server/BareClient.h"
#include "toolkit/Layout.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/text/FaceLabel.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/FaceChooseLayer.h"

namespace wuxia::test {
namespace {

// Id and name as the server holds them, copied out of the session in SetUp() so that tests can
// address the second player without asking again.
struct Player {
    int id = 0;
    std::string name;
};

/// The game's player and a second one on the same server, who speaks the protocol by hand.
/// The sizes of a chat's line view and input frame, then each button that covers the input or a line's words.
std::vector<std::string> chatLayout(Node& screen)
{
    // The tallest scroll view is taken for the line view, so a smaller one on the same screen,
    // such as a strip of tabs, does not count. Of two equally tall ones the first found stays.
    ScrollView* lines = nullptr;
    std::vector<const MenuItem*> buttons;
    screen.forEachInTree([&](Node& node) {
        if (auto* view = dynamic_cast<ScrollView*>(&node);
            view && (!lines || view->getViewSize().height > lines->getViewSize().height))
            lines = view;
        // Hidden buttons are left out, since they cannot cover anything the player sees.
        if (const auto* button = dynamic_cast<const MenuItem*>(&node); button && button->isShown())
            buttons.push_back(button);
    });
    // The frame measured is the parent of the ChatInput, not the input itself. The screen must
    // contain a ChatInput, because the result is dereferenced at once.
    const Node* input = findIn<ChatInput>(&screen)->getParent();
    if (!lines)
        return {"no line view"};
    // These two entries are there in every successful result. A caller that expects exactly two
    // strings thereby also demands that no button overlaps the input or the words.
    std::vector<std::string> laidOut{Strprintf("lines %gx%g", lines->getViewSize().width, lines->getViewSize().height),
                                     Strprintf("input %gx%g", input->getWidth(), input->getHeight())};
    // World bounds are used throughout, because the buttons, the input and the labels hang under
    // different parents and their local positions cannot be compared.
    std::vector<std::pair<std::string, Rect>> covered{{"the input", input->getWorldBounds()}};
    lines->getContainer()->forEachInTree([&](Node& node) {
        if (const auto* words = dynamic_cast<const Label*>(&node); words && !words->getText().empty())
            covered.emplace_back(words->getText(), words->getWorldBounds());
    });
    // One entry is written per overlapping pair, so a button lying over the input and over one
    // label is reported twice, with the same position and two different names.
    for (const MenuItem* button : buttons)
        for (const auto& [what, bounds] : covered)
            if (!button->getWorldBounds().intersection(bounds).empty())
                laidOut.push_back(Strprintf("a button at %.0f,%.0f covers %s", button->getWorldPosition().x,
                                            button->getWorldPosition().y, what));
    return laidOut;
}

// Fixture with the second player already online. The game's own client is not logged in by
// SetUp(): tests do that through enter(), or through logIn() when they need a different start,
// such as a low level.
class FriendsPlay : public PlayTest {
protected:
    void SetUp() override
    {
        // The login has to come first, because withPlayer() looks up the session of that account
        // to read the id and name.
        ASSERT_TRUE(other.logIn("master2"));
        server.withPlayer("master2", [this](demo::Session& session) {
            them = {session.player.id(), session.player.user.name};
        });
    }

    [[nodiscard]] testing::AssertionResult enter()
    {
        // The purse is set through the same callback at each entry, so a test that quits and
        // enters again starts from 100'000 copper both times.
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
        // The shift binds tighter than the conditional operator, so "closed" is attached to the
        // failure alone.
        return GameFriendPanel::ifVisible() ? testing::AssertionSuccess() : testing::AssertionFailure() << "closed";
    }

    // Dereferences the singleton without a check, so it may be used only while the board exists.
    // openBoard() waits for that.
    static FriendFlowerBoard& board() { return *FriendFlowerBoard::getSingletonPtr(); }

    // Returns the first tile of the kind, or null. Tests use the null both ways: tapIn() turns it
    // into a plain false, and a tile that should have gone is checked by its absence.
    static BigMessageNode* tileOf(const FriendPanelMessage& tab, BigMessageKind kind)
    {
        for (BigMessageNode* tile : tab.tiles())
            if (tile->getKind() == kind)
                return tile;
        return nullptr;
    }

    /// Taps the caption of that key within the node, where several buttons share it.
    bool tapIn(const Node* scope, std::string_view key)
    {
        // Accepting null lets a caller pass the result of a lookup straight in, and a missing tile
        // then fails the assertion around the call.
        if (!scope)
            return false;
        const Rect box = scope->getWorldBounds();
        // The whole caption must match and its centre must lie inside the scope's box. The test is
        // one of geometry, not of parentage, so a caption drawn over the scope by another node
        // would match as well.
        for (const Sighting& seen : driver->texts())
            if (seen.name == text(key) && box.contains(seen.bounds.center())) {
                driver->tap(seen.bounds.center());
                return true;
            }
        return false;
    }

    /// From the friends window, by its rose.
    [[nodiscard]] testing::AssertionResult openBoard()
    {
        if (!driver->tapPicture("richang_yuandi_001.png"))
            return testing::AssertionFailure() << "no flower board button";
        // Visible does not yet mean filled. selectOnBoard() goes through the rows once without
        // waiting, so the half second run after this is the time the rows have to come in.
        if (!driver->runUntil([] { return FriendFlowerBoard::ifVisible() != nullptr; }))
            return testing::AssertionFailure() << "no flower board";
        driver->runFor(0.5f);
        return testing::AssertionSuccess();
    }

    /// The flowers that the board's row of the player shows, or -1 without a row.
    static int boardFlowers(int playerId)
    {
        // The -1 keeps a missing row apart from a row with no flowers. Polled in runUntil(), it
        // simply compares unequal until the row arrives.
        for (const FlowerBoardItem* row : board().getScroll()->rows())
            if (row->getFlowerBoardInfo().playerId == playerId)
                return row->getFlowerBoardInfo().flowers;
        return -1;
    }

    [[nodiscard]] testing::AssertionResult selectOnBoard(int playerId)
    {
        for (const FlowerBoardItem* row : board().getScroll()->rows())
            if (row->getFlowerBoardInfo().playerId == playerId) {
                // The tap alone proves nothing, so the board's own selection is read back. The
                // gift and chat buttons act for the selected player, and a missed tap would
                // otherwise show up only much later.
                driver->tap(row);
                driver->runFor(0.3f);
                if (board().getSelectedId() == playerId)
                    return testing::AssertionSuccess();
                return testing::AssertionFailure() << "not selected";
            }
        return testing::AssertionFailure() << "no row of " << playerId;
    }

    /// From the city, by the friends window's add button, with its first tiles in.
    void openRecommendations(RecommendFriendDialog*& dialog)
    {
        // The fatal assertions need a function that returns void, which is why the dialog comes
        // back through the parameter. A failure here leaves only this function, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE before they use the pointer.
        ASSERT_TRUE(enter());
        ASSERT_TRUE(openFriends());
        ASSERT_TRUE(tapKey("tianjia"));
        driver->runFor(1);
        dialog = RecommendFriendDialog::getSingletonPtr();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(driver->runUntil([&] { return !dialog->tiles().empty(); }));
    }

    // Connected to the same server as the game, this client logs in as master2 in SetUp(). Its
    // last() gives the latest message of a type it has received, or an empty result.
    BareClient other{server};
    Player them;
};

// The steps form one chain, each resting on the one before: private lines and gifts need the
// friendship, and the checks after quit() need the lines and gifts. Splitting it would mean
// repeating the setup.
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
    // The search is confined to the newest child of the channel, which is the line just waited
    // for, and stops taking nodes after the first portrait. Another line arriving in between would
    // move the tap to a different speaker.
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
    // The request as delivered names the asker, not the one asked, so it carries the id of the
    // game's player.
    EXPECT_EQ(asked->playerId, mine);

    other.send(msg::AcceptFriend{mine});
    // The acceptance travels from the other client through the server, so the friend is polled for
    // in the client's own list instead of being expected at once.
    ASSERT_TRUE(driver->runUntil([&] { return friends().getFriendshipInfo(them.id) != nullptr; }));
    driver->tap(Point{900, 300});
    driver->runFor(0.5f);

    // In the friends window: a tap on the friend opens the private page.
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(driver->tapText(them.name));
    driver->runFor(0.5f);
    ASSERT_TRUE(GameFriendPanel::getSingletonPtr()->chatPage()->isVisible());
    // While the page is out, the window keeps its own close button out of the way, and a tap beside it closes nothing.
    EXPECT_FALSE(driver->showsPicture("t_anniu_055.png"));
    driver->tap(fromTopLeft(940, 300));
    driver->runFor(0.5f);
    ASSERT_TRUE(GameFriendPanel::ifVisible());
    ASSERT_TRUE(driver->tapPicture("liaotianshurukuang_01.png"));
    // The bracketed number is a face code. It is sent as plain text, so the other client must
    // receive the content unchanged, and turns into a picture only where a line is drawn.
    driver->type("just us [003]");
    driver->runFor(0.1f);
    ASSERT_TRUE(tapKey("fasong"));
    driver->runFor(0.2f);
    const auto privately = other.last<msg::PrivateLine>();
    ASSERT_TRUE(privately);
    EXPECT_EQ(privately->content, "just us [003]");
    other.send(msg::SendPrivateLine{mine, "agreed [008]"});
    // The face is drawn apart from the words, so the label holds just "agreed " with its trailing
    // space. The full string with the code would not be found on the screen.
    EXPECT_TRUE(driver->waitForText("agreed "));
    EXPECT_TRUE(driver->showsText("just us "));
    driver->runFor(1);
    // The faces are looked for by their frame names in the screen's description: [003] must show
    // up as biaoqing_003_frame, and [008] as biaoqing_008_frame.
    for (const std::string_view face : {"biaoqing_003_frame", "biaoqing_008_frame"})
        EXPECT_NE(driver->describeScreen().find(face), std::string::npos) << face;
    driver->screenshot("friends/private-page");
    // A third entry would mean that some button lies over the input or over a line's words, so the
    // exact match checks the sizes and the free space together.
    EXPECT_THAT(chatLayout(*GameFriendPanel::getSingletonPtr()->chatPage()),
                testing::ElementsAre("lines 555x431", "input 408x58"));
    {
        // The day's date heads the conversation as a line of its own, laid out as every other line.
        const Node* dateLine = nullptr;
        // The y axis points up here, so the child with the greatest y is the top line of the
        // conversation.
        for (const auto& node :
             GameFriendPanel::getSingletonPtr()->chatPage()->lineView()->getContainer()->getChildren())
            if (!dateLine || node->getPosition().y > dateLine->getPosition().y)
                dateLine = node.get();
        ASSERT_TRUE(dateLine);
        const FaceLabel* date = findIn<FaceLabel>(const_cast<Node*>(dateLine));
        ASSERT_TRUE(date);
        // A line is its label's height plus 60, but at least 80. A label 18 high would give 78 and
        // so a line of 80, with the label at y 42; one 30 high gives 90 and y 52.
        EXPECT_EQ(dateLine->getHeight(), std::max(date->getHeight() + 60, 80.f));
        EXPECT_EQ(date->getPosition(), (Point{19, dateLine->getHeight() - 38}));
    }

    // Flowers each way, given from the friends' flower board behind the friends window's rose.
    ASSERT_TRUE(driver->tapPicture("xiakecaoz_fanhui_007.png"));
    driver->runFor(0.5f);
    ASSERT_TRUE(openBoard());
    // The gift button works on the board's selection, so the friend's row has to be chosen before
    // it is tapped.
    ASSERT_TRUE(selectOnBoard(them.id));
    driver->tap(board().giveFlowersButton());
    driver->runFor(0.5f);
    driver->screenshot("friends/flowers");
    // The caption is the translated text with the number of flowers joined to it, which tells the
    // otherwise equal buttons apart.
    ASSERT_TRUE(driver->tapText(Strprintf("%s%d", text("zengsongxianhua"), 1)));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    const auto gift = other.last<msg::FlowersReceived>();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->playerId, mine);
    // The gift sets a lock time on the giver's side, and the next tap on the same bouquet depends
    // on it.
    EXPECT_GT(user().flowerLockTime, 0);
    driver->runFor(1);
    // The lock holds a second gift back.
    ASSERT_TRUE(driver->tapText(Strprintf("%s%d", text("zengsongxianhua"), 1)));
    EXPECT_TRUE(waitForKey("already_give_flower"));
    // Once the lock has passed, a bouquet wants what it costs.
    {
        // The price names its own currency, so the purse to empty is read from the record instead
        // of being assumed to be copper.
        const FlowerConfigData& largest = *FlowerConfig::instance()->find(3);
        const auto paid = static_cast<PureNumType>(largest.CostValue.id);
        const std::int64_t had = getPureNumTypeCount(paid);
        // The lock is lifted for this step only. Left in place, it would answer the tap with its
        // own notice before the price came into question.
        const std::int64_t lock = std::exchange(user().flowerLockTime, 0);
        // One below the price is the closest amount that must still be refused: for a price of 500
        // the purse holds 499.
        setPureNumTypeCount(paid, largest.CostValue.count - 1);
        driver->runFor(2);
        ASSERT_TRUE(driver->tapText(Strprintf("%s%d", text("zengsongxianhua"), largest.FlowerNum)));
        EXPECT_TRUE(waitForKey("cailiaobuzu"));
        // The shortage has to be told in place of the confirmation question, not after it.
        EXPECT_FALSE(driver->showsText(text("zengsongxianhuama?")));
        // Purse and lock go back to their former values, so that the rest of the test continues
        // from the state the real gift left.
        setPureNumTypeCount(paid, had);
        user().flowerLockTime = lock;
    }
    other.send(msg::GiveFlowers{mine, 1});
    // With one gift in each direction two entries are expected: the bouquet given is recorded
    // beside the one received.
    ASSERT_TRUE(driver->runUntil([] { return friends().getMapFlowerMsgInfo().size() == 2; }));
    driver->tapPicture("t_anniu_020.png");
    driver->runFor(0.5f);
    // The board asks again on the gift, and shows what each of them has received.
    const int given = FlowerConfig::instance()->find(1)->FlowerNum;
    ASSERT_TRUE(driver->runUntil([&] { return boardFlowers(them.id) == given; }));
    // Its close goes back to the friends window; opened again, it shows the player's own flowers too.
    ASSERT_TRUE(driver->tapPicture("t_guanbi_001.png"));
    ASSERT_TRUE(driver->runUntil([] { return GameFriendPanel::ifVisible() != nullptr; }));
    driver->runFor(0.5f);
    ASSERT_TRUE(openBoard());
    ASSERT_TRUE(driver->runUntil([&] { return boardFlowers(mine) == given; }));
    driver->screenshot("friends/flower-board");
    // The world's day board, which only the city's flower board building opens, ranks both of them too.
    ASSERT_TRUE(driver->tapPicture("t_guanbi_001.png"));
    driver->runFor(0.5f);
    showPanel(RecordId::WorldFlowers);
    ASSERT_TRUE(driver->runUntil([] { return WorldFlowerBoard::ifVisible() != nullptr; }));
    // The set must equal exactly these two players. It is built afresh at each poll, rows with
    // another count are skipped, and a third player with the same count would keep the wait from
    // succeeding.
    ASSERT_TRUE(driver->runUntil([&] {
        std::set<int> ranked;
        for (const FlowerBoardItem* row : WorldFlowerBoard::getSingletonPtr()->getScroll()->rows())
            if (row->getFlowerBoardInfo().flowers == given)
                ranked.insert(row->getFlowerBoardInfo().playerId);
        return ranked == std::set<int>{mine, them.id};
    }));
    driver->screenshot("friends/world-flower-board");

    // After the new login the friendship, the flower entries and the conversation must come from
    // what the server kept.
    quit();
    ASSERT_TRUE(enter());
    EXPECT_TRUE(friends().getFriendshipInfo(them.id));
    EXPECT_EQ(friends().getMapFlowerMsgInfo().size(), 2u);
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(openBoard());
    EXPECT_TRUE(driver->runUntil([&] { return boardFlowers(them.id) == given && boardFlowers(mine) == given; }));
    ASSERT_TRUE(driver->tapPicture("t_guanbi_001.png"));
    ASSERT_TRUE(driver->runUntil([] { return GameFriendPanel::ifVisible() != nullptr; }));
    driver->runFor(0.5f);
    ASSERT_TRUE(driver->tapText(them.name));
    EXPECT_TRUE(driver->waitForText("agreed "));
    EXPECT_TRUE(driver->showsText("just us "));
}

// Takes the other direction of asking: the request comes in by name, and the game's player accepts
// it and later deletes the friend.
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
    // Beside the companion that a veteran arrives with.
    ASSERT_TRUE(driver->runUntil([&] { return GameFriendPanel::getSingletonPtr()->items().size() == 2; }));

    // Deleting asks first, and needs a friend chosen.
    ASSERT_TRUE(tapKey("shanchu"));
    EXPECT_TRUE(waitForKey("xuyaoxuanzeyiweihaoyou"));
    // The friend is chosen by a call, since a tap on the entry would bring up the private page as
    // well.
    GameFriendPanel::getSingletonPtr()->chooseFriend(them.id, false);
    ASSERT_TRUE(tapKey("shanchu"));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(GameFriendPanel::getSingletonPtr()->items().size(), 1u);
    // The selection must not keep pointing at the deleted id, or the next deletion would act on
    // somebody no longer in the list.
    EXPECT_NE(GameFriendPanel::getSingletonPtr()->selectedFriend(), them.id);
    EXPECT_FALSE(friends().getFriendshipInfo(them.id));
}

/// The envelope opens the requests one by one, the newest asker first, each dialog over the last; a full list refuses
/// an acceptance here, and the request is gone all the same.
TEST_F(FriendsPlay, TheEnvelopeStacksItsRequestsAndAFullListRefusesThem)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openFriends());
    // The requests are put straight into the client's store, so the server has never heard of
    // these askers. That is enough here, because no acceptance is meant to reach it.
    for (const int asker : {901, 902, 903})
        friends().loadFriendRequestInfo({asker, Strprintf("asker%d", asker), 1});
    // Request dialogs hang on the game system, not on the scene's panel. They are collected in
    // child order, so the last one is the one opened latest and lying on top.
    const auto dialogs = [] {
        std::vector<RequestDialog*> open;
        for (const auto& child : GetGameSystemPtr()->getChildren())
            if (auto* dialog = dynamic_cast<RequestDialog*>(child.get()))
                open.push_back(dialog);
        return open;
    };
    // Each tap takes one request out of the store and opens its dialog: first 903, then 902, then
    // 901. The last dialog therefore belongs to 901, and the envelope goes once nothing is left.
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(driver->waitForPicture("haoyou_xinfeng_01.png")) << tap;
        ASSERT_TRUE(driver->tapPicture("haoyou_xinfeng_01.png"));
        driver->runFor(0.2f);
    }
    EXPECT_FALSE(driver->showsPicture("haoyou_xinfeng_01.png"));
    EXPECT_TRUE(friends().getMapFriendRequestInfo().empty());
    std::vector<RequestDialog*> open = dialogs();
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open.back()->getPlayerId(), 901);
    // Of the stacked dialogs only the top one is visible, which also makes the confirm button that
    // tapKey() finds later unambiguous.
    EXPECT_EQ(std::ranges::count_if(open, [](const RequestDialog* dialog) { return dialog->isVisible(); }), 1);
    EXPECT_TRUE(open.back()->isVisible());

    // The size is read again at each turn, so friends already in the list count towards the limit:
    // with a limit of 50 and one companion, 49 are added. The loop ends because every id is new
    // and lengthens the list.
    for (int id = 1;
         std::ssize(friends().getVecFriendshipInfo()) < AttributeLimitConfig::instance()->record().MaxFriend; ++id)
        friends().loadFriendInfo({.playerId = 5000 + id, .nickname = Strprintf("friend%d", id)});
    ASSERT_TRUE(tapKey("queding"));
    EXPECT_TRUE(waitForKey("friend_count_full"));
    open = dialogs();
    // The refused dialog closes like an accepted one, and the dialog below it, that of 902,
    // becomes visible in its place.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_TRUE(open.back()->isVisible());
    EXPECT_EQ(open.back()->getPlayerId(), 902);
    driver->runFor(0.5f);
    // The half second before this gives a message time to arrive, so the empty list shows that the
    // refusal was made on the client.
    EXPECT_TRUE(server.received<msg::AcceptFriend>().empty());
}

TEST_F(FriendsPlay, TheRecommendationsAskForMoreAndRefuseTheOwnName)
{
    RecommendFriendDialog* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openRecommendations(dialog));
    EXPECT_TRUE(driver->showsText(them.name));
    driver->screenshot("friends/recommendations");

    driver->tap(static_cast<const Node*>(dialog->nameField()->getParent()));
    driver->type(user().name);
    // The same caption key opened this dialog from the friends window; now it is the dialog's own
    // button that has to answer.
    ASSERT_TRUE(tapKey("tianjia"));
    EXPECT_TRUE(waitForKey("is_my_name"));
    EXPECT_FALSE(other.last<msg::FriendRequest>());

    driver->tap(dialog->tiles().front());
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.2f);
    // The request can reach this client only if the first tile stands for its player, so the check
    // relies on the order of the recommendations as well.
    EXPECT_TRUE(other.last<msg::FriendRequest>());
    // An asked player's tile stays in the list but is disabled, so the same player cannot be asked
    // twice from it.
    EXPECT_FALSE(dialog->tiles().front()->isEnabled());
}

// The monkey found the answer to the question using a tile that a new set of recommendations had freed.
// The wall's add-friend tile opens the friends' panel at any level: below the friends' level the server answers its
// recommendations, and a request stops at the client's own notice.
TEST_F(FriendsPlay, BelowTheFriendsLevelTheWallsAddFriendTileShowsTheRecommendedPlayersAndAsksNobody)
{
    // One level below the opening level is the highest that must still be refused. The limit is
    // read from the server's table, so the test follows a change of the configuration.
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) {
        session.player.user.level = session.table<NewOpenLevelConfig>().GetNewOpenLevelConfigData().Friend - 1;
    }));
    driver->runFor(1);
    const int friendsLevel = NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData().Friend;
    // Confirms that the client sees the low level too, since the notice expected below is the
    // client's own.
    ASSERT_LT(user().level, friendsLevel);
    ASSERT_TRUE(tapBuilding(building::kWall, EWindowShowId::Wall));
    driver->tap(fromTopLeft(796, 200));
    // Each fling drags 390 points upwards, to bring the tile further down the wall into reach. The
    // run afterwards lets the scrolling come to rest before the caption is tapped.
    for (int fling = 0; fling < 3; ++fling)
        driver->drag(fromTopLeft(240, 540), fromTopLeft(240, 150));
    driver->runFor(2);
    ASSERT_TRUE(tapKey("tianjiahaoyou"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Friends); }));
    driver->runFor(0.5f);
    ASSERT_TRUE(tapKey("tianjia"));
    ASSERT_TRUE(driver->waitForText(them.name)) << "the server answers the recommendations";
    driver->runFor(0.5f);
    driver->screenshot("friends/recommendations-below-level");
    ASSERT_TRUE(driver->tapText(them.name));
    ASSERT_TRUE(tapKey("queding"));
    // The notice is put together from two texts with the level between them, so it must name the
    // configured level and not merely appear.
    EXPECT_TRUE(driver->waitForText(Strprintf("%s%d%s", text("bengongneng"), friendsLevel, text("jikaifang"))));
    driver->runFor(0.2f);
    // Both ends are checked: the server received no request by id, and the recommended player was
    // not asked.
    EXPECT_TRUE(server.received<msg::AddFriendById>().empty());
    EXPECT_FALSE(other.last<msg::FriendRequest>());
    EXPECT_TRUE(windows().isVisible(EWindowShowId::Friends)) << "still playing";
}

TEST_F(FriendsPlay, ANewSetOfRecommendationsWhileThePlayerIsAskedStillAsksThePlayerNamed)
{
    RecommendFriendDialog* dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(openRecommendations(dialog));
    // The tile is found by player id instead of position, because the end of the test needs the
    // request to arrive at this very client.
    const auto tile = std::ranges::find(dialog->tiles(), them.id, &RecommendFriendItem::getPlayerId);
    ASSERT_NE(tile, dialog->tiles().end());
    // A weak reference notices when the tile is destroyed, which a plain pointer could not tell.
    const WeakRef<RecommendFriendItem> asked = *tile;

    driver->tap(asked.get());
    // The confirmation question is still open while the new set arrives and replaces the tiles.
    ask([] { send(msg::AskRecommendedPlayers{}); });
    ASSERT_FALSE(asked) << "the tiles are made anew";
    // With the tile gone, the confirmation has to work from the player remembered with the
    // question. Reading the id from the tile here would touch a freed node.
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.2f);
    EXPECT_TRUE(other.last<msg::FriendRequest>());
}

/// The older tabs are built whole, though no live screen opens them: opened, each of their buttons does its part.
TEST_F(FriendsPlay, TheOlderTabsTilesAndDialogWorkWhenOpened)
{
    ASSERT_TRUE(enter());
    const int mine = user().userId;
    other.send(msg::AddFriendByName{user().name});
    other.send(msg::GiveFlowers{mine, 1});
    ASSERT_TRUE(driver->runUntil(
        [] { return !friends().getMapFriendRequestInfo().empty() && !friends().getMapFlowerMsgInfo().empty(); }));
    // The tabs are placed on the current scene's panel by hand, at a z of 9. The helper returns a
    // plain Node, hence the casts back to the tab's type.
    const auto onPanels = [](Node* node) { return GetCurScenePanel()->add(node, {.z = 9}); };

    // The messages tab: a request, accepted from its tile, and a bouquet, answered and then ignored.
    auto* messages = static_cast<FriendPanelMessage*>(onPanels(create<FriendPanelMessage>()));
    driver->runFor(0.5f);
    ASSERT_EQ(messages->tiles().size(), 2u);
    // Tiles share captions, so the tap is confined to the tile of one kind. The tile is looked up
    // anew for each tap, because the tab rebuilds itself after a change and an earlier pointer
    // would dangle.
    ASSERT_TRUE(tapIn(tileOf(*messages, BigMessageKind::Request), "jiaweihaoyou"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(driver->runUntil([&] { return friends().getFriendshipInfo(them.id) != nullptr; }));
    ASSERT_TRUE(tapIn(tileOf(*messages, BigMessageKind::FlowerReceived), "huizeng"));
    driver->runFor(0.5f);
    ASSERT_TRUE(findNode<GiveFlowerDialog>());
    // Closes the gift dialog without giving, so the received bouquet is still there to be ignored
    // next.
    driver->tapPicture("t_anniu_020.png");
    driver->runFor(0.5f);
    EXPECT_FALSE(findNode<GiveFlowerDialog>());
    ASSERT_TRUE(tapIn(tileOf(*messages, BigMessageKind::FlowerReceived), "hulue"));
    driver->runFor(0.5f);
    EXPECT_TRUE(friends().getMapFlowerMsgInfo().empty());
    EXPECT_FALSE(tileOf(*messages, BigMessageKind::FlowerReceived)) << "the tab rebuilds itself";

    // A conversation's tile opens the message dialog.
    other.send(msg::SendPrivateLine{mine, "还记得我吗"});
    ASSERT_TRUE(driver->runUntil([&] { return friends().getMapFriendChatInfo(them.id) != nullptr; }));
    // The tab is asked to rebuild itself, so that the new conversation has its tile before it is
    // looked up.
    messages->updateMessageScroll();
    ASSERT_TRUE(tapIn(tileOf(*messages, BigMessageKind::Chat), "chakan"));
    driver->runFor(0.5f);
    ASSERT_TRUE(findNode<MessageDialog>());
    EXPECT_TRUE(driver->showsText("还记得我吗"));
    // The dialog must go before the next part, which again uses findNode<MessageDialog>() as proof
    // of opening: a leftover one would satisfy that check by itself.
    findNode<MessageDialog>()->removeFromParent();
    messages->removeFromParent();
    driver->runFor(0.5f);

    // The friends tab: a bouquet for the selected friend, the message dialog and the friends' board.
    auto* tab = static_cast<FriendPanelFriend*>(onPanels(create<FriendPanelFriend>()));
    driver->runFor(0.5f);
    FriendInfoLayer* row = findIn<FriendInfoLayer>(tab);
    ASSERT_TRUE(row);
    driver->tap(row);
    driver->runFor(0.3f);
    // The bouquets of this tab go to the selected friend, so the selection is confirmed before one
    // is tapped.
    EXPECT_EQ(tab->selectedFriend(), them.id);
    std::vector<Point> bouquets;
    // Only direct children are taken, in child order, and neighbours must stand exactly 131 apart.
    for (Node* child : tab->getChildren())
        if (dynamic_cast<FlowerKindNode*>(child))
            bouquets.push_back(child->getPosition());
    ASSERT_EQ(bouquets.size(), 3u);
    EXPECT_EQ(distance(bouquets[0], bouquets[1]), 131);
    EXPECT_EQ(distance(bouquets[1], bouquets[2]), 131);
    FlowerKindNode* bouquet = findIn<FlowerKindNode>(tab);
    ASSERT_TRUE(bouquet);
    driver->tap(bouquet);
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    const auto gift = other.last<msg::FlowersReceived>();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->playerId, mine);
    driver->runFor(1);
    driver->screenshot("friends/older-friends-tab");
    ASSERT_TRUE(tapIn(findIn<FriendInfoLayer>(tab), "fasongxinxi"));
    driver->runFor(0.5f);
    ASSERT_TRUE(findNode<MessageDialog>());
    findNode<MessageDialog>()->removeFromParent();
    ASSERT_TRUE(tapKey("xianhuabang"));
    EXPECT_TRUE(driver->runUntil([] { return FriendFlowerBoard::ifVisible() != nullptr; }));
    tab->removeFromParent();
    driver->tapPicture("t_guanbi_001.png");
    driver->runFor(0.5f);

    // The dialog for leaving a message sends it and opens the message dialog.
    auto* leave = onPanels(create<SendMessageDialog>(them.id));
    driver->runFor(0.3f);
    driver->tap(static_cast<const Node*>(findIn<EditTextField>(leave)->getParent()));
    driver->type("留个话");
    driver->runFor(0.1f);
    ASSERT_TRUE(tapKey("fasong"));
    driver->runFor(0.3f);
    const auto line = other.last<msg::PrivateLine>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->content, "留个话");
    EXPECT_TRUE(findNode<MessageDialog>());
    // The dialog for leaving a message gives way to the conversation: it must be gone once the
    // line is sent.
    EXPECT_FALSE(findNode<SendMessageDialog>());
}

/// The friends' board opens the message dialog for the selected friend; its face picker delivers to the dialog, which
/// sends the line with the face.
TEST_F(FriendsPlay, TheMessageDialogOfTheBoardTakesItsOwnFacesAndSends)
{
    ASSERT_TRUE(enter());
    const int mine = user().userId;
    other.send(msg::AddFriendByName{user().name});
    ASSERT_TRUE(driver->runUntil([] { return !friends().getMapFriendRequestInfo().empty(); }));
    // The friendship is made by message instead of through the envelope, since the test is about
    // the board's dialog. The lock has to be released before the screen is used.
    sendAndLock(msg::AcceptFriend{them.id});
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(openFriends());
    ASSERT_TRUE(openBoard());
    ASSERT_TRUE(selectOnBoard(them.id));
    driver->tap(board().chatButton());
    driver->runFor(0.5f);
    MessageDialog* dialog = findNode<MessageDialog>();
    ASSERT_TRUE(dialog);
    driver->screenshot("friends/message-dialog");
    EXPECT_THAT(chatLayout(*dialog), testing::ElementsAre("lines 609x304", "input 445x45"));

    ASSERT_TRUE(driver->tapPicture("liaotian_anniu_biaoqing.png"));
    driver->runFor(0.5f);
    FaceItem* face = findNode<FaceItem>();
    ASSERT_TRUE(face);
    driver->tap(face);
    driver->runFor(0.5f);
    EXPECT_FALSE(findNode<FaceChooseLayer>()) << "gone after the pick";
    // Picking a face does not count on the input having the focus, so its frame is tapped before
    // typing. The words then follow the face already in the field.
    driver->tap(static_cast<const Node*>(findIn<ChatInput>(dialog)->getParent()));
    driver->type("看花");
    driver->runFor(0.1f);
    // The tap is confined to the dialog, because the friends window's private page has a send
    // button with the same caption key.
    ASSERT_TRUE(tapIn(dialog, "fasong"));
    driver->runFor(0.3f);
    const auto line = other.last<msg::PrivateLine>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->playerId, mine);
    // Which face came first in the picker is left open. A line such as [003]看花 passes: the code at
    // the front, the typed words at the end.
    EXPECT_TRUE(line->content.starts_with("[0") && line->content.ends_with("看花")) << line->content;
    EXPECT_FALSE(GameFriendPanel::getSingletonPtr()->chatPage()->isVisible()) << "the face went to the dialog alone";
    // The dialog shows what was said before it opened: the line is there at the next opening.
    driver->runFor(0.5f);
    EXPECT_FALSE(driver->showsText("看花"));
    // The board below has a close button with the same picture, so the one to tap is picked by its
    // ancestor. The loop ends after the tap, since the remaining sightings describe the screen as
    // it was before.
    for (const Sighting& seen : driver->pictures())
        if (seen.name == "t_guanbi_001.png" && seen.node->findAncestor<MessageDialog>()) {
            driver->tap(seen.bounds.center());
            break;
        }
    driver->runFor(0.5f);
    ASSERT_FALSE(findNode<MessageDialog>());
    driver->tap(board().chatButton());
    EXPECT_TRUE(driver->waitForText("看花"));
}

/// The request refused from its tile is refused on the server too, and another request can come.
TEST_F(FriendsPlay, ARequestIgnoredOnItsOlderTileIsRefused)
{
    ASSERT_TRUE(enter());
    other.send(msg::AddFriendByName{user().name});
    ASSERT_TRUE(driver->runUntil([] { return !friends().getMapFriendRequestInfo().empty(); }));
    auto* messages = GetCurScenePanel()->add(create<FriendPanelMessage>(), {.z = 9});
    driver->runFor(0.5f);
    ASSERT_TRUE(tapIn(tileOf(*messages, BigMessageKind::Request), "hulue"));
    driver->runFor(0.5f);
    EXPECT_TRUE(friends().getMapFriendRequestInfo().empty());
    EXPECT_TRUE(messages->tiles().empty());
    // Removing the tile on the client is not enough: exactly one refusal must have reached the
    // server.
    EXPECT_EQ(server.received<msg::RefuseFriend>().size(), 1u);
    // A second request from the same player arrives only if the server no longer holds the first
    // one as pending.
    other.send(msg::AddFriendByName{user().name});
    EXPECT_TRUE(driver->runUntil([] { return !friends().getMapFriendRequestInfo().empty(); }))
        << "a refused request may be asked again";
}

/// The older tabs and the dialogs outside the window stack, at three sizes.
class SocialGallery : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override
    {
        // The game is launched with the size under test before anyone logs in, so every screen is
        // laid out for that size from the start.
        launch({.screen = GetParam()});
        ASSERT_TRUE(other.logIn("master2"));
        ASSERT_TRUE(stranger.logIn("master3"));
        ASSERT_TRUE(logIn("master1"));
        server.withPlayer("master2", [this](demo::Session& session) {
            them = {session.player.id(), session.player.user.name};
        });
        // A friend who has written and given flowers, and a stranger who asks to be one.
        other.send(msg::AddFriendByName{user().name});
        ASSERT_TRUE(driver->runUntil([] { return !friends().getMapFriendRequestInfo().empty(); }));
        sendAndLock(msg::AcceptFriend{them.id});
        ASSERT_TRUE(waitForUnlock());
        other.send(msg::GiveFlowers{user().userId, 1});
        other.send(msg::SendPrivateLine{user().userId, "明日山门前见 [012]"});
        stranger.send(msg::AddFriendByName{user().name});
        // Waits until the friendship, an open request and the conversation have all reached the
        // client, since the exhibits show tiles and lines made from them.
        ASSERT_TRUE(driver->runUntil([this] {
            return friends().getFriendshipInfo(them.id) && !friends().getMapFriendRequestInfo().empty() &&
                   friends().getMapFriendChatInfo(them.id);
        }));
        driver->runFor(1);
    }

    // Opens one screen from a fresh city scene and photographs it. The callback returns the node
    // to check, which has to stay alive for the second that runs before the check.
    void exhibit(std::string_view name, const std::function<Node*()>& open)
    {
        TempSceneTo(sceneState::City);
        // The scene being left is usually the city too. One step lets the change begin, so that
        // the wait below is not met by the old scene.
        driver->step();
        ASSERT_TRUE(waitForScene(sceneState::City));
        driver->runFor(0.5f);
        Node* shown = open();
        driver->runFor(1);
        // A null node counts as not shown. The check is not fatal, so the screenshot is still
        // taken and the remaining exhibits still open.
        EXPECT_TRUE(shown && shown->isShown()) << name;
        // For the first size and the ticker this gives gallery/960x576/social-ticker, so the sizes
        // do not overwrite each other's pictures.
        driver->screenshot(Strprintf("gallery/%gx%g/social-%s", GetParam().width, GetParam().height, name));
    }

    BareClient other{server};
    BareClient stranger{server};
    Player them;
};

// All exhibits share one login and the social state made in SetUp(), so their order matters little
// and each one resets the scene itself.
TEST_P(SocialGallery, EveryDialogAndOlderTabOpens)
{
    const auto onPanels = [](Node* node) { return GetCurScenePanel()->add(node, {.z = 9}); };
    exhibit("friends-window", [] {
        openWindow(EWindowShowId::Friends);
        return GameFriendPanel::getSingletonPtr();
    });
    exhibit("private-page", [&] {
        openWindow(EWindowShowId::Friends);
        // With true as the second argument the choice also brings out the private page, which is
        // the node exhibited here.
        GameFriendPanel::getSingletonPtr()->chooseFriend(them.id, true);
        return GameFriendPanel::getSingletonPtr()->chatPage();
    });
    exhibit("friend-flower-board", [&] {
        openWindow(EWindowShowId::FriendFlowers, static_cast<int>(FriendFlowerPrevLayer::FriendsWindow));
        driver->runFor(0.5f);
        return FriendFlowerBoard::getSingletonPtr();
    });
    // The ticker needs something to say, so the other player speaks first, and the exhibit waits
    // until the prompt both exists and is visible.
    exhibit("ticker", [&] {
        other.send(msg::SendChatLine{1, "谁来论剑台切磋一番？ [022]"});
        EXPECT_TRUE(driver->runUntil(
            [] { return GameChatPrompt_2::getSingletonPtr() && GameChatPrompt_2::getSingletonPtr()->isVisible(); }));
        return GameChatPrompt_2::getSingletonPtr();
    });
    exhibit("mail-dialog", [] {
        openWindow(EWindowShowId::Mail);
        const auto& mails = mailbox().getAllMailInfo();
        // The first mail with goods attached is chosen, so that the dialog is shown with its
        // attachments. It is laid over the mail window instead of the scene's panel.
        const auto gift = std::ranges::find_if(mails, [](const auto& mail) { return !mail.second.goods.empty(); });
        EXPECT_NE(gift, mails.end()) << "a veteran's gift";
        return GameMailPanel::getSingletonPtr()->add(create<MailDialog>(gift->first), {.z = 9});
    });
    exhibit("recommendations", [&] { return onPanels(create<RecommendFriendDialog>()); });
    exhibit("flowers", [&] { return onPanels(create<GiveFlowerDialog>(them.id, them.name)); });
    exhibit("messages", [&] { return onPanels(create<MessageDialog>(them.id)); });
    // This dialog goes on the game system, where the envelope puts its request dialogs as well.
    exhibit("request", [&] { return GetGameSystemPtr()->add(create<RequestDialog>(them.id, them.name)); });
    exhibit("leave-a-message", [&] { return onPanels(create<SendMessageDialog>(them.id)); });
    exhibit("old-friends-tab", [&] { return onPanels(create<FriendPanelFriend>()); });
    exhibit("old-messages-tab", [&] {
        auto* tab = onPanels(create<FriendPanelMessage>());
        // The friend's lines and flowers and the stranger's request should give this tab its
        // tiles; an empty one would make a worthless picture.
        EXPECT_FALSE(static_cast<FriendPanelMessage*>(tab)->tiles().empty());
        return tab;
    });
}

// The size becomes the last part of each test's name, such as 960x576. GoogleTest accepts only
// letters, digits and underscores there, so a size with a fraction would not do, as %g would print
// its point.
INSTANTIATE_TEST_SUITE_P(Screens, SocialGallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
