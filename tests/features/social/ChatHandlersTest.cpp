/*
 * Feeds chat messages from the server into the registered handlers and checks what they store,
 * announce and log. A message goes through receive() to its handler, which writes to the chat
 * manager and posts a notification if the current scene can show it. The fixture subscribes to the
 * panel and ticker notifications, so a test can compare stored history with announced lines.
 * Stored data and notification counts are separate: a line can be kept without being announced.
 */
#include "data/GameData.h"
#include "data/social/ChatManager.h"
#include "features/social/ChatMessages.h"
#include "protocol/messages/Chat.h"
#include "tests/features/social/SocialFixture.h"

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatHandlers : public SocialFixture {
protected:
    ChatHandlers()
    {
        registerChatMessages();
        gameData().Reset();
        heard(kAddPlayerMsg);
        heard(kAddSystemMsg);
        heard(kTickerMessage);
    }

    // Flattens the world history to "nickname:content" in stored order, so one matcher checks both
    // the content and the sequence.
    static std::vector<std::string> world()
    {
        std::vector<std::string> lines;
        for (const PlayerMsg& line : chat().getVecPlayerMsg(ChatChannel::World))
            lines.push_back(line.nickname + ":" + line.content);
        return lines;
    }
};

TEST_F(ChatHandlers, ALineReachesThePanelAndTheTickerOnlyWhereTheyCanShow)
{
    struct Case {
        sceneState scene;
        int channel;
        int panel, ticker;
        bool unread;
    };
    // The ticker runs only for channel 1, while the panel takes all three channels in the city. In
    // the arena and the tower neither is told, and the unread flag is raised instead.
    for (const auto& [scene, channel, panel, ticker, unread] : {
             Case{sceneState::City, 1, 1, 1, false},
             Case{sceneState::Campaign, 1, 1, 1, false},
             Case{sceneState::City, 2, 1, 0, false},
             Case{sceneState::City, 3, 1, 0, false},
             Case{sceneState::Arena, 1, 0, 0, true},
             Case{sceneState::Tower, 2, 0, 0, true},
         }) {
        SCOPED_TRACE(testing::Message() << "scene " << static_cast<int>(scene) << ", channel " << channel);
        enter(scene);
        // Clears the line and the unread flag left by the previous round. The notification counts
        // run on across rounds, which is why the checks below compare differences.
        chat().reset();
        const int panelBefore = count(kAddPlayerMsg), tickerBefore = count(kTickerMessage);

        receive(msg::ChatLine{msg::kSuccess, channel, 9, 100, "hi", "bob", 5, 30, 1, 2});

        const auto held = chat().getVecPlayerMsg(ChatChannel{static_cast<std::int8_t>(channel)});
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(std::tuple(held[0].nickname, held[0].banneret, held[0].vip, held[0].time),
                  std::tuple("bob", 30, 2, std::int64_t{100}));
        EXPECT_EQ(count(kAddPlayerMsg) - panelBefore, panel);
        EXPECT_EQ(count(kTickerMessage) - tickerBefore, ticker);
        EXPECT_EQ(chat().getHasNotReadPlayerMsg(), unread);
    }
}

TEST_F(ChatHandlers, AMutedPlayerIsToldSoAndNeitherAnswerTouchesAnotherRequestsHold)
{
    sandbox.setTexts({{"jinyan_prompt", "you are muted"}});
    // The hold stands for some other request. Neither the refusal nor the accepted line may
    // release it, because a chat answer does not own it.
    lockInput();
    receive(msg::ChatLine{msg::kMuted});
    receive(msg::ChatLine{msg::kSuccess, 1, 9, 100, "hi", "bob"});
    EXPECT_TRUE(locked());
    EXPECT_THAT(world(), ElementsAre("bob:hi"));
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("you are muted"));

    receive(msg::ChatLine{1001});
    EXPECT_TRUE(log.contains("OnSUB_S_CHAT fatal error 1001"));
    // The single notification belongs to the accepted line; the muted answer and the error 1001
    // add none.
    EXPECT_EQ(count(kAddPlayerMsg), 1);
}

TEST_F(ChatHandlers, ARecentLineAlreadyKeptIsNotAddedAgainAndARefusedOneIsDropped)
{
    chat().receivePlayerMsg({.playerId = 9, .nickname = "bob", .time = 100, .content = "kept"});
    // A line is a duplicate only if player, time and content all match. This one equals the kept
    // line and is dropped, while each of the next three differs in at least one of them and is
    // added.
    receive(msg::RecentChatLine{msg::kSuccess, 9, "bob", 5, 30, 1, 100, "kept"});
    receive(msg::RecentChatLine{msg::kSuccess, 9, "bob", 5, 30, 1, 101, "later"});
    receive(msg::RecentChatLine{msg::kSuccess, 8, "ann", 5, 30, 1, 100, "same time"});
    receive(msg::RecentChatLine{msg::kSuccess, 9, "bob", 5, 30, 1, 100, "same second"});
    receive(msg::RecentChatLine{1001});
    receive(msg::RecentChatFinish{});

    EXPECT_THAT(world(), ElementsAre("bob:kept", "bob:later", "ann:same time", "bob:same second"));
    // Recent lines fill the history without posting the new-line notification, and a refused one
    // is dropped without the fatal log entry that a refused live line leaves.
    EXPECT_EQ(count(kAddPlayerMsg), 0);
    EXPECT_FALSE(log.contains("fatal"));
}

TEST_F(ChatHandlers, ANoticeIsKeptWithItsValuesAndShownOnlyWhereChatShows)
{
    receive(msg::SystemNotice{7, 100, {{msg::NoticeItem::kPlayer, 0, 9, "bob", 1}}});
    enter(sceneState::Boss);
    receive(msg::SystemNotice{8, 101});

    const auto notices = chat().getVecSystemMsg();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].promptInfoId, 7);
    ASSERT_EQ(notices[0].items.size(), 1u);
    EXPECT_EQ(std::tuple(notices[0].items[0].type, notices[0].items[0].name, notices[0].items[0].num),
              std::tuple(SystemMsgItem::Type::Player, "bob", 1));
    // Both notices are stored, but the second came in the boss scene, so only the first is
    // announced.
    EXPECT_EQ(count(kAddSystemMsg), 1);
}

} // namespace
} // namespace wuxia::test
