/*
 * Plays the guild screens with several players on one server: the game's own client is driven by
 * taps, while bare clients send guild messages by hand. What a bare client does reaches the game
 * as a message from the server, so the tests wait for a text or a state before they go on; a tap
 * that sends a request is followed by a wait for the unlock. Results are read both from the
 * client's guild data and from what the bare clients receive. The two played tests are chains in
 * which later steps need the guild left by earlier ones. The gallery takes pictures of the guild
 * pages at several screen sizes.
 */
#include "base/Format.h"
#include "data/UserInfo.h"
#include "data/social/GangManager.h"
#include "demo/server/Session.h"
#include "features/social/guild/GameGangPanel.h"
#include "features/social/guild/GangCreateDialog.h"
#include "features/social/guild/GangListPanel.h"
#include "features/social/guild/GangLookPanel.h"
#include "features/social/guild/GangManagePanel.h"
#include "features/social/guild/GangPlayPanel.h"
#include "features/social/guild/MyGangPanel.h"
#include "protocol/messages/Guild.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "tests/server/BareClient.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia::test {
namespace {

// What the tests need of a bare client's player: the id that finds its row and its messages, and
// the name that shows on the screen.
struct Player {
    int id = 0;
    std::string name;
};

template <class T>
T* onSystemLayer()
{
    // Looks at the layer's own children only, not deeper, and finds a hidden one too. Null
    // therefore means that the window has left the layer, not that it is merely invisible.
    for (const auto& child : GetGameSystemPtr()->getChildren())
        if (auto* found = dynamic_cast<T*>(child.get()))
            return found;
    return nullptr;
}

/// The game's player and two more on the same server, who speak the protocol by hand: one to join the player's
/// guild, one with a guild of its own to list and look at.
class GuildPlayers : public PlayTest {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can rely on both
    // players and on the rival guild.
    void SetUp() override
    {
        for (auto& [client, account, player] :
             {std::tuple{&other, "master2", &them}, std::tuple{&third, "master3", &rival}}) {
            ASSERT_TRUE(client->logIn(account));
            // The id and name are the server's own, copied out because the tests outlive this call
            // and look for both later.
            server.withPlayer(account, [player](demo::Session& session) {
                *player = {session.player.id(), session.player.user.name};
                session.player.user.copper = 1'000'000;
            });
        }
        // Founded before the game logs in, so the name is already taken and the guild already
        // listed when the player first looks. The other player stays without a guild, free to ask
        // for one.
        const auto founded = third.ask<msg::FoundGuildReply>(msg::FoundGuild{"白鹤"});
        ASSERT_TRUE(founded);
        rivalGang = founded->info.gangId;
    }

    // Uses one account each time, so a call after quit() is a relogin of the same player. The
    // copper is set to 1'000'000 again on each call; no test can follow a balance across it.
    [[nodiscard]] testing::AssertionResult enter()
    {
        const auto result = logIn("master1", [](demo::Session& session) { session.player.user.copper = 1'000'000; });
        driver->runFor(1);
        return result;
    }

    [[nodiscard]] testing::AssertionResult openGuild()
    {
        if (auto tapped = tapBarButton(BarButton::Guild); !tapped)
            return tapped;
        driver->runFor(1);
        if (!waitForUnlock())
            return testing::AssertionFailure() << "still locked";
        // The << binds tighter than the conditional, so the word goes to the failure alone.
        return GameGangPanel::ifVisible() ? testing::AssertionSuccess() : testing::AssertionFailure() << "closed";
    }

    [[nodiscard]] testing::AssertionResult openTab(std::string_view caption)
    {
        if (!tapKey(caption))
            return testing::AssertionFailure() << "no tab " << caption;
        // The time runs before the wait, so that a request the page sends on being shown is under
        // way when the lock is looked at.
        driver->runFor(0.5f);
        return waitForUnlock();
    }

    /// Taps a member's row on the my-guild tab, and one of the control's buttons.
    [[nodiscard]] testing::AssertionResult manage(int playerId, std::string_view action)
    {
        // The container can hold nodes that are not rows, hence the cast before the id is
        // compared. Call this with the my-guild tab open, since the page is reached through its
        // singleton.
        const MyGangScrollItem* row = nullptr;
        for (const auto& child : MyGangPanel::getSingletonPtr()->memberView()->getContainer()->getChildren())
            if (auto* item = dynamic_cast<MyGangScrollItem*>(child.get()); item && item->getPlayerId() == playerId)
                row = item;
        if (!row)
            return testing::AssertionFailure() << "no row of " << playerId;
        driver->tap(static_cast<const Node*>(row));
        driver->runFor(0.3f);
        if (!tapKey(action))
            return testing::AssertionFailure() << "no " << action;
        // Returns without waiting for the server. Promotion and demotion leave that wait to the
        // caller, and expulsion has a question to confirm before it.
        driver->runFor(0.3f);
        return testing::AssertionSuccess();
    }

    // Null when the client does not count the player as a member. The pointer leads into the
    // client's guild data, so the tests look the member up afresh after each reply instead of
    // keeping it.
    static const GangPersonInfo* member(int playerId)
    {
        const auto& members = gang().getMyGangInfo().members;
        const auto found = std::ranges::find(members, playerId, &GangPersonInfo::playerId);
        return found == members.end() ? nullptr : &*found;
    }

    BareClient other{server};
    BareClient third{server};
    Player them;
    Player rival;
    int rivalGang = 0;
};

// What the first half does is read again after the relogin, from data sent anew: the elite rank,
// both stove positions and the two listed guilds.
TEST_F(GuildPlayers, FoundedByTheDialogJoinedByAnotherTheyFanTheStoveAndTheLeaderManagesTheMember)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openGuild());
    // Without a guild: the management tab, and only the list beside it.
    EXPECT_TRUE(GangManagePanel::getSingletonPtr()->isShown());
    EXPECT_FALSE(driver->showsText(text("wodebangpai")));
    driver->screenshot("guild/management-without-guild");

    ASSERT_TRUE(tapKey("chuangjianbangpai"));
    ASSERT_TRUE(waitForUnlock());
    auto* dialog = onSystemLayer<GangCreateDialog>();
    ASSERT_TRUE(dialog);
    // The list came with the dialog: the other guild's name is crossed.
    driver->tap(static_cast<const Node*>(dialog->nameField()));
    driver->type("白鹤");
    driver->runFor(0.2f);
    EXPECT_TRUE(dialog->cross()->isVisible());
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    driver->screenshot("guild/found-taken");
    // Two backspaces for two characters, not for their bytes, empty the field before the free name
    // goes in.
    driver->backspace(2);
    driver->type("青云");
    driver->runFor(0.2f);
    EXPECT_TRUE(dialog->tick()->isVisible());
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(gang().getHasGang());
    const int gangId = gang().getMyGangInfo().gangId;
    EXPECT_EQ(gang().getMyGangInfo().name, "青云");
    EXPECT_EQ(GameGangPanel::getSingletonPtr()->selectedItem(), GangPanelItem::MyGang);

    // The other asks to join; the leader agrees on the management tab.
    other.send(msg::AskToJoin{gangId});
    ASSERT_TRUE(openTab("bangpaiguanli"));
    // The request was sent without waiting for an answer, so the asker's name on the page is the
    // sign that it has arrived.
    ASSERT_TRUE(driver->waitForText(them.name));
    driver->screenshot("guild/management-request");
    ASSERT_TRUE(tapKey("tongyi"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(member(them.id));
    // An answered request leaves the page. The asker's own question to the server then confirms
    // the membership from the other side.
    EXPECT_TRUE(GangManagePanel::getSingletonPtr()->rows().empty());
    EXPECT_EQ(other.ask<msg::MyGuild>(msg::AskMyGuild{})->info.gangId, gangId);

    // Both fan the stove.
    ASSERT_TRUE(openTab("bangpaiwanfa"));
    ASSERT_TRUE(tapKey("gufeng"));
    ASSERT_TRUE(waitForUnlock());
    // Positions fill from 0: the player holds 0 and the other is told 1. The game hears of the
    // second only by a message, hence the runUntil below.
    EXPECT_EQ(gang().getBlasterInfo(0).playerId, user().userId);
    EXPECT_FALSE(GangPlayPanel::getSingletonPtr()->fanButton()->isEnabled());
    EXPECT_EQ(other.ask<msg::BlastReply>(msg::TakeBlasterPosition{})->position, 1);
    ASSERT_TRUE(driver->runUntil([&] { return gang().getBlasterInfo(1).playerId == them.id; }));
    EXPECT_TRUE(driver->waitForText(them.name));
    driver->screenshot("guild/stove-two");

    // The leader promotes the member to the elite.
    ASSERT_TRUE(openTab("wodebangpai"));
    ASSERT_TRUE(manage(them.id, "shengzhi"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(member(them.id)->occupation, GangOccupation::Elite);
    EXPECT_EQ(other.last<msg::GuildChanged>()->members.front().occupation, GangOccupation::Elite);

    // The list holds both guilds; a look at the other's opens its view, and joining it is refused with a guild.
    ASSERT_TRUE(openTab("bangpailiebiao"));
    const auto rows = GangListPanel::getSingletonPtr()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(GangListPanel::getSingletonPtr()->ownHighlight()->isVisible());
    // Found by the guild's id, so the test does not depend on how the list is ordered.
    const auto rivalRow = std::ranges::find(rows, rivalGang, &GangListScrollItem::getGangId);
    ASSERT_NE(rivalRow, rows.end());
    driver->tap(static_cast<const Node*>((*rivalRow)->joinButton()));
    EXPECT_TRUE(waitForKey("already_has_gang"));
    driver->tap(static_cast<const Node*>((*rivalRow)->lookButton()));
    ASSERT_TRUE(waitForUnlock());
    auto* look = onSystemLayer<GangLookPanel>();
    ASSERT_TRUE(look);
    EXPECT_TRUE(driver->showsText("白鹤"));
    EXPECT_TRUE(driver->showsText(rival.name));
    driver->screenshot("guild/look");
    driver->tap(look->closeButton());
    driver->runFor(0.3f);
    // The closed view must be gone from the layer; a view that was only hidden would still be
    // found.
    EXPECT_FALSE(onSystemLayer<GangLookPanel>());
    // A look at the own guild is the my-guild tab.
    const auto ownRow = std::ranges::find(rows, gangId, &GangListScrollItem::getGangId);
    ASSERT_NE(ownRow, rows.end());
    driver->tap(static_cast<const Node*>((*ownRow)->lookButton()));
    driver->runFor(0.3f);
    EXPECT_EQ(GameGangPanel::getSingletonPtr()->selectedItem(), GangPanelItem::MyGang);
    EXPECT_FALSE(onSystemLayer<GangLookPanel>());

    // All of it is there again after a relogin; then the leader demotes and expels the member.
    quit();
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openGuild());
    EXPECT_EQ(GameGangPanel::getSingletonPtr()->selectedItem(), GangPanelItem::MyGang);
    ASSERT_TRUE(driver->waitForText(them.name));
    ASSERT_TRUE(member(them.id));
    EXPECT_EQ(member(them.id)->occupation, GangOccupation::Elite);
    ASSERT_TRUE(openTab("bangpaiwanfa"));
    // The stove positions belong to the guild on the server, not to the connection: 0 and 1 are
    // still held by the same two players.
    EXPECT_EQ(gang().getBlasterInfo(0).playerId, user().userId);
    EXPECT_EQ(gang().getBlasterInfo(1).playerId, them.id);
    ASSERT_TRUE(openTab("bangpailiebiao"));
    EXPECT_EQ(GangListPanel::getSingletonPtr()->rows().size(), 2u);

    ASSERT_TRUE(openTab("wodebangpai"));
    ASSERT_TRUE(manage(them.id, "jiangzhi"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(member(them.id)->occupation, GangOccupation::Member);
    // Expulsion asks first, so the wait for the unlock comes after the confirming tap and not
    // directly after this one.
    ASSERT_TRUE(manage(them.id, "tichu"));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_FALSE(member(them.id));
    EXPECT_THAT(other.last<msg::MembersLeft>()->playerIds, testing::ElementsAre(them.id));
    EXPECT_EQ(other.ask<msg::MyGuild>(msg::AskMyGuild{})->result, msg::kNoGuild);
}

TEST_F(GuildPlayers, AskedFromTheListThePlayerIsAcceptedByAnotherAndLeavesFromTheOwnRow)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openGuild());
    ASSERT_TRUE(openTab("bangpailiebiao"));
    auto rows = GangListPanel::getSingletonPtr()->rows();
    // With one guild listed, the join caption tapped next can stand on one row only.
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(tapKey("jiaru"));
    EXPECT_TRUE(waitForKey("join_gang_1"));
    driver->runFor(0.2f);
    // This is the row fetched before the tap: the request changes it in place and turns its join
    // button off.
    EXPECT_FALSE(rows.front()->joinButton()->isEnabled());
    driver->screenshot("guild/list-asked");
    third.send(msg::AcceptMember{user().userId});

    // The window asks again for a guild while it has had none.
    GameGangPanel::getSingletonPtr()->HideGangPanel();
    driver->runFor(0.5f);
    ASSERT_TRUE(openGuild());
    ASSERT_TRUE(gang().getHasGang());
    EXPECT_EQ(GameGangPanel::getSingletonPtr()->selectedItem(), GangPanelItem::MyGang);
    EXPECT_TRUE(driver->waitForText(rival.name));

    // A plain member sees the requests, without the buttons to answer them.
    other.send(msg::AskToJoin{rivalGang});
    ASSERT_TRUE(openTab("bangpaiguanli"));
    ASSERT_TRUE(driver->waitForText(them.name));
    ASSERT_EQ(GangManagePanel::getSingletonPtr()->rows().size(), 1u);
    // For a plain member the button does not exist at all, which differs from the disabled buttons
    // checked elsewhere.
    EXPECT_FALSE(GangManagePanel::getSingletonPtr()->rows().front()->agreeButton());
    EXPECT_FALSE(driver->showsText(text("tongyi")));

    quit();
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openGuild());
    EXPECT_EQ(gang().getMyGangInfo().gangId, rivalGang);
    ASSERT_TRUE(openTab("bangpailiebiao"));
    // The rows fetched before quit() belonged to the game that was closed, so they are fetched
    // again.
    rows = GangListPanel::getSingletonPtr()->rows();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows.front()->leaveButton()->isVisible());
    driver->tap(static_cast<const Node*>(rows.front()->leaveButton()));
    EXPECT_TRUE(driver->waitForText(text("exit_gang_1")));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_FALSE(gang().getHasGang());
    // Leaving moves the window off the my-guild tab, which needs a guild, and the guild's leader
    // is told who left.
    EXPECT_EQ(GameGangPanel::getSingletonPtr()->selectedItem(), GangPanelItem::GangManage);
    EXPECT_THAT(third.last<msg::MembersLeft>()->playerIds, testing::ElementsAre(user().userId));
}

/// The guild's founding dialog, another guild's view and the management and list pages, at three sizes, with a guild
/// of the other player's to list and look at.
class GuildPagesGallery : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    // The screen size has to be given at launch, before the login starts the play.
    void SetUp() override
    {
        launch({.screen = GetParam()});
        ASSERT_TRUE(other.logIn("master2"));
        server.withPlayer("master2", [](demo::Session& session) { session.player.user.copper = 1'000'000; });
        ASSERT_EQ(other.ask<msg::FoundGuildReply>(msg::FoundGuild{"白鹤门"})->result, msg::kSuccess);
        ASSERT_TRUE(asking.logIn("master3"));
        ASSERT_TRUE(logIn("master1", [](demo::Session& session) { session.player.user.copper = 1'000'000; }));
        driver->runFor(1);
    }

    // Opens one window, takes its picture and removes it again, so that the next picture does not
    // show it too. The callback returns the window it opened, or null if none came up.
    void exhibit(std::string_view name, const std::function<Node*()>& open)
    {
        Node* shown = open();
        driver->runFor(1);
        EXPECT_TRUE(shown && shown->isShown()) << name;
        // With %g a whole number prints without decimals, so the first size gives
        // gallery/960x576/guild-found.
        driver->screenshot(Strprintf("gallery/%gx%g/guild-%s", GetParam().width, GetParam().height, name));
        shown->removeFromParent();
        driver->step();
    }

    BareClient other{server};
    BareClient asking{server};
};

TEST_P(GuildPagesGallery, EveryPageAndDialogOpens)
{
    // With a request to join the player's guild, and another guild in the list.
    sendAndLock(msg::FoundGuild{"青云"});
    ASSERT_TRUE(waitForUnlock());
    asking.send(msg::AskToJoin{gang().getMyGangInfo().gangId});
    showPanel(RecordId::Guild);
    ASSERT_TRUE(waitForUnlock());
    for (const auto& [item, name] :
         {std::pair{GangPanelItem::GangManage, "management"}, std::pair{GangPanelItem::GangList, "list"}}) {
        GameGangPanel::getSingletonPtr()->selectPanel(item);
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
        EXPECT_TRUE(GameGangPanel::getSingletonPtr()->page(item)->isShown()) << name;
        driver->screenshot(Strprintf("gallery/%gx%g/guild-%s", GetParam().width, GetParam().height, name));
    }
    GameGangPanel::getSingletonPtr()->HideGangPanel();
    // The guild window is put away first, so that the dialogs are not pictured over it.
    driver->runFor(0.5f);
    exhibit("found", [] { return GetGameSystemPtr()->add(create<GangCreateDialog>()); });
    // The id comes from the list the client already holds, which is why this follows the list
    // page.
    sendAndLock(msg::LookAtGuild{gang().getVecGangBriefInfo().front().gangId});
    ASSERT_TRUE(waitForUnlock());
    // The reply itself puts the view on the system layer, so this callback only looks for it,
    // unlike the founding dialog, which is created by hand.
    exhibit("look", [] {
        for (const auto& child : GetGameSystemPtr()->getChildren())
            if (dynamic_cast<GangLookPanel*>(child.get()))
                return child.get();
        // The cast gives both returns the type Node*, without which the lambda's return type could
        // not be deduced.
        return static_cast<Node*>(nullptr);
    });
}

// The generator names each case by its size, such as 960x576, using only characters googletest
// allows in a test name.
INSTANTIATE_TEST_SUITE_P(Screens, GuildPagesGallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
