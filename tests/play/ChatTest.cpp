#include "protocol/messages/Chat.h"

#include "data/UserInfo.h"
#include "data/social/ChatManager.h"
#include "data/social/GangManager.h"
#include "demo/server/Session.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/social/chat/GameChatPanel.h"
#include "features/social/chat/GameChatPrompt.h"
#include "protocol/messages/Guild.h"
#include "shell/net/Messages.h"
#include "tests/play/PlayTest.h"
#include "tests/server/BareClient.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia::test {
namespace {

/// The game's player, and a second player on the same server who speaks the protocol by hand.
class ChatPlay : public PlayTest {
protected:
    [[nodiscard]] testing::AssertionResult enter(const std::function<void(demo::Session&)>& prepare = {})
    {
        const auto result = logIn("master1", prepare);
        driver->runFor(1);
        return result;
    }

    [[nodiscard]] testing::AssertionResult openChat()
    {
        if (!driver->tapPicture("zhujiemian_liaotian_001.png"))
            return testing::AssertionFailure() << "no chat button";
        driver->runFor(0.5f);
        const GameChatPanel* panel = GameChatPanel::ifVisible();
        return panel ? testing::AssertionSuccess() : testing::AssertionFailure() << "no chat panel";
    }

    void say(std::string_view line)
    {
        ASSERT_TRUE(driver->tapPicture("liaotianshurukuang_01.png"));
        driver->type(line);
        driver->runFor(0.1f);
        ASSERT_TRUE(tapKey("fasong"));
        driver->runFor(0.2f);
    }

    /// The faces' animations, as the lines draw them.
    testing::AssertionResult showsFaces(std::initializer_list<int> faces)
    {
        const std::string screen = driver->describeScreen();
        for (const int face : faces)
            if (screen.find(Strprintf("biaoqing_%03d_frame", face)) == std::string::npos)
                return testing::AssertionFailure() << "no face " << face << " in " << screen;
        return testing::AssertionSuccess();
    }

    static int linesIn(ChatChannel channel)
    {
        return static_cast<int>(
            GameChatPanel::getSingletonPtr()->channelView(channel)->getContainer()->getChildren().size());
    }
};

TEST_F(ChatPlay, TwoPlayersSeeEachOthersWorldLinesWithFacesAndFindThemAfterARelogin)
{
    BareClient other(server);
    ASSERT_TRUE(other.logIn("master2"));
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openChat());
    driver->screenshot("chat/opened");

    say("hello [001]");
    const auto heard = other.last<msg::ChatLine>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->content, "hello [001]");
    EXPECT_TRUE(driver->waitForText("hello "));
    // The button counts down before it takes another line.
    EXPECT_GT(GameChatPanel::getSingletonPtr()->cooling(), 0);

    other.send(msg::SendChatLine{1, "welcome [002]"});
    EXPECT_TRUE(driver->waitForText("welcome "));
    driver->runFor(1);
    EXPECT_TRUE(showsFaces({1, 2}));
    driver->screenshot("chat/two-players");
    // The day's date line above them has the notices' picture in place of a portrait.
    int dateMarks = 0;
    GameChatPanel::getSingletonPtr()->channelView(ChatChannel::World)->getContainer()->forEachInTree([&](Node& node) {
        dateMarks += node.shownPicture() == "denglu_logobeijing_002.png";
    });
    EXPECT_EQ(dateMarks, 1);

    quit();
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openChat());
    EXPECT_TRUE(driver->waitForText("welcome "));
    EXPECT_TRUE(driver->showsText("hello "));
}

TEST_F(ChatPlay, GuildMatesHearEachOtherOnTheGuildTab)
{
    BareClient other(server);
    ASSERT_TRUE(other.logIn("master2"));
    ASSERT_TRUE(enter([](demo::Session& session) { session.player.user.copper = 1'000'000; }));
    // The guild's own windows come later; these requests stand in for them.
    sendAndLock(msg::FoundGuild{"青云"});
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(gang().getHasGang());
    other.send(msg::AskToJoin{gang().getMyGangInfo().gangId});
    int otherId = 0;
    server.withPlayer("master2", [&](demo::Session& session) { otherId = session.player.id(); });
    send(msg::AcceptMember{otherId});
    driver->runFor(0.5f);

    ASSERT_TRUE(openChat());
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(driver->tapPicture("liaotian_wenzi_01.png"));
    EXPECT_EQ(GameChatPanel::getSingletonPtr()->currentChannel(), ChatChannel::Guild);
    say("guild only [004]");
    const auto heard = other.last<msg::ChatLine>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->channel, msg::ChatLine::kGuild);
    EXPECT_EQ(heard->content, "guild only [004]");
    other.send(msg::SendChatLine{2, "welcome in [005]"});
    EXPECT_TRUE(driver->waitForText("welcome in "));
    EXPECT_TRUE(driver->showsText("guild only "));
    EXPECT_EQ(linesIn(ChatChannel::World), 0);
    driver->runFor(1);
    EXPECT_TRUE(showsFaces({4, 5}));
    driver->screenshot("chat/guild");

    // After a relogin the guild is asked for again on opening, and its tab carries lines both ways; only the world's
    // lines are kept from one login to the next.
    quit();
    // The server takes the player's next line ten seconds after the last, as the button would have.
    setServerTime(serverTime() + 10);
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openChat());
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(gang().getHasGang()) << "asked on opening";
    ASSERT_TRUE(driver->tapPicture("liaotian_wenzi_01.png"));
    EXPECT_EQ(linesIn(ChatChannel::Guild), 0);
    say("back again [006]");
    const auto again = other.last<msg::ChatLine>();
    ASSERT_TRUE(again);
    EXPECT_EQ(std::tuple(again->channel, again->content), std::tuple(msg::ChatLine::kGuild, "back again [006]"));
    // The server, as the client's button, takes a player's next line ten seconds after the last.
    setServerTime(serverTime() + 10);
    other.send(msg::SendChatLine{2, "good to see you [007]"});
    EXPECT_TRUE(driver->waitForText("good to see you "));
    EXPECT_TRUE(driver->showsText("back again "));
    driver->runFor(1);
    EXPECT_TRUE(showsFaces({6, 7}));
}

TEST_F(ChatPlay, AWorldLineRunsOnTheTickerWhileThePanelIsClosed)
{
    BareClient other(server);
    ASSERT_TRUE(other.logIn("master2"));
    ASSERT_TRUE(enter());
    other.send(msg::SendChatLine{1, "over the city"});
    ASSERT_TRUE(driver->waitForText("over the city"));
    const auto* strip = GameChatPrompt_2::getSingletonPtr();
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    // Lines that have risen out of the two-line strip go.
    setServerTime(serverTime() + 10);
    other.send(msg::SendChatLine{1, "second"});
    setServerTime(serverTime() + 10);
    other.send(msg::SendChatLine{1, "third"});
    ASSERT_TRUE(driver->waitForText("third"));
    driver->runFor(0.5f);
    EXPECT_EQ(strip->lines().size(), 2u);
    EXPECT_FALSE(driver->showsText("over the city"));
    driver->runFor(GameChatPrompt_2::kShowSeconds + 1);
    EXPECT_FALSE(strip->isVisible());
}

/// The strip keeps still while the left buttons are out (the fan covers the whole ticker then, so the line is handed
/// to the strip directly); lines that came where no chat shows are shown once the panel is first made, and then count
/// as read.
TEST_F(ChatPlay, TheTickerWaitsForTheLeftButtonsAndShowsTheUnreadLinesOnce)
{
    ASSERT_TRUE(enter());
    auto* strip = GameChatPrompt_2::getSingletonPtr();
    ASSERT_TRUE(strip);
    CGameUiButton::getSingletonPtr()->SetUILButtonExpand(false);
    ASSERT_TRUE(CGameUiButton::getSingletonPtr()->isLeftUnfolded());
    strip->addMessage({{"behind the buttons", kWhite}}, true, "master2");
    driver->runFor(0.5f);
    EXPECT_EQ(strip->lines().size(), 1u);
    EXPECT_FALSE(strip->isVisible());

    CGameUiButton::getSingletonPtr()->SetUILButtonShrink(false);
    driver->runFor(0.5f);
    // As a line that came while the player was elsewhere: kept, and not read.
    ASSERT_FALSE(GameChatPanel::getSingletonPtr()) << "the panel is made when it first opens";
    chat().receivePlayerMsg({.playerId = 9, .nickname = "master2", .time = 1, .content = "while you were away"});
    chat().setHasNotReadPlayerMsg(true);
    ASSERT_TRUE(openChat());
    EXPECT_TRUE(strip->isVisible()) << "the lines handed over by the new panel show";
    EXPECT_FALSE(chat().getHasNotReadPlayerMsg());
}

/// A notice's text is no format: its placeholders take the values that came, in order, and those without one stay
/// empty.
TEST_F(ChatPlay, ANoticeFillsItsPlaceholdersWithTheValuesThatCame)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openChat());
    constexpr int kMetAtTheInn = 8001;
    ASSERT_TRUE(server.withPlayer("master1", [](demo::Session& session) {
        session.push(msg::SystemNotice{kMetAtTheInn, session.now(), {{msg::NoticeItem::kPlayer, 0, 9, "%s%n", 1}}});
    }));
    EXPECT_TRUE(driver->waitForText("%s%n"));
    EXPECT_TRUE(driver->showsText("在客栈结识了"));
    EXPECT_TRUE(driver->showsText("，真是可喜可贺！"));
}

TEST_F(ChatPlay, ATapOutsideClosesThePanelAndTheSendButtonWaitsForAWord)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openChat());
    ASSERT_TRUE(driver->tapPicture("liaotianshurukuang_01.png"));
    driver->type("   ");
    driver->runFor(0.1f);
    EXPECT_FALSE(tapKey("fasong") && GameChatPanel::getSingletonPtr()->cooling() > 0);
    driver->tap(Point{900, 300});
    driver->runFor(0.5f);
    EXPECT_FALSE(GameChatPanel::ifVisible());
}

/// The third tab names nobody: its line goes to the server with its channel like any other, and what the server sends
/// back is shown there.
TEST_F(ChatPlay, TheThirdTabSendsItsLineAndShowsWhatComesBack)
{
    BareClient other(server);
    ASSERT_TRUE(other.logIn("master2"));
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openChat());
    ASSERT_TRUE(driver->tapPicture("liaotian_wenzi_03.png"));
    ASSERT_EQ(GameChatPanel::getSingletonPtr()->currentChannel(), ChatChannel::Private);
    say("anyone there?");
    const auto sent = server.received<msg::SendChatLine>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].channel, static_cast<int>(ChatChannel::Private));
    EXPECT_EQ(sent[0].text, "anyone there?");
    EXPECT_GT(GameChatPanel::getSingletonPtr()->cooling(), 0);
    driver->runFor(1);
    EXPECT_EQ(linesIn(ChatChannel::Private), 2) << "the line the server sent back, under its date";
    driver->screenshot("chat/third-tab");
    EXPECT_FALSE(other.last<msg::ChatLine>()) << "the demo server shows it to its writer alone";
}

} // namespace
} // namespace wuxia::test
