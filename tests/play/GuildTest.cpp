/*
 * Plays the guild window as one player sees it, from founding and signing in to the stove, with
 * bare clients as guild mates. Actions go through taps or through requests that lock the screen
 * until the reply, and the tests check the panels, the client's guild data and the number of
 * requests the server received. Most helpers reach the panels through their singletons, so the
 * window has to be opened first. Large crowds are made by handing requests straight to the
 * server's handlers, without a client for each player. That fills the lists beyond what one packet
 * holds.
 */
#include "protocol/messages/Guild.h"

#include "base/Format.h"
#include "config/SocialTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/PackManager.h"
#include "data/social/GangManager.h"
#include "data/social/MailManager.h"
#include "demo/server/Handlers.h"
#include "demo/server/Realm.h"
#include "demo/server/Session.h"
#include "engine/text/Label.h"
#include "features/mainui/bar/BarRules.h"
#include "features/social/guild/GameGangPanel.h"
#include "features/social/guild/GangBasePanel.h"
#include "features/social/guild/GangCreateDialog.h"
#include "features/social/guild/GangListPanel.h"
#include "features/social/guild/GangManagePanel.h"
#include "features/social/guild/GangPlayPanel.h"
#include "features/social/guild/GuildRules.h"
#include "features/social/guild/MyGangPanel.h"
#include "protocol/ClientCrypt.h"
#include "shell/net/Messages.h"
#include "tests/play/PlayTest.h"
#include "tests/play/WrappedLines.h"
#include "tests/server/BareClient.h"
#include "toolkit/Layout.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/views/ScrollView.h"

#include <functional>
#include <memory>

namespace wuxia::test {
namespace {

using enum GangOccupation;

/// Ten members fan the stove full, which brews.
constexpr int kMates = GangManager::kBlastPositions - 1;

// Shares one guild between helpers: foundGuildWithMates() comes first, openGuild() next, and only
// then can the panel helpers be used. A failed ASSERT inside a helper ends that helper, not the
// test that called it.
class GuildPlay : public PlayTest {
protected:
    /// The veteran founds a guild (the creation dialog's request stands in for it) and takes in the mates.
    void foundGuildWithMates()
    {
        ASSERT_TRUE(logIn("master"));
        sendAndLock(msg::FoundGuild{"青云"});
        ASSERT_TRUE(waitForUnlock());
        ASSERT_TRUE(gang().getHasGang());
        // The accounts run from "master2" for i = 0 upwards, since "master" itself is the leader.
        for (int i = 0; i < kMates; ++i) {
            const std::string account = "master" + std::to_string(i + 2);
            // Held by pointer, so that a client stays where it is while the vector grows.
            auto& mate = *m_mates.emplace_back(std::make_unique<BareClient>(server));
            ASSERT_TRUE(mate.logIn(account));
            mate.send(msg::AskToJoin{gang().getMyGangInfo().gangId});
            server.withPlayer(account, [&](demo::Session& session) { m_mateIds.push_back(session.player.id()); });
            // The mate's request goes out before the leader accepts it. The id is captured by
            // value, so the request does not depend on the vector, which still grows.
            ask([id = m_mateIds.back()] { sendAndLock(msg::AcceptMember{id}); });
        }
        // The window has not been asked for the guild yet, and asks itself.
        gang().setIsAskedMyGangInfo(false);
    }

    void openGuild()
    {
        ASSERT_TRUE(tapBarButton(BarButton::Guild, EWindowShowId::Guild));
        ASSERT_TRUE(waitForUnlock());
    }

    static GameGangPanel& window() { return *GameGangPanel::getSingletonPtr(); }
    static MyGangPanel& myGang() { return *MyGangPanel::getSingletonPtr(); }
    static GangPlayPanel& stove() { return *GangPlayPanel::getSingletonPtr(); }

    // Null when the player has no row. Children of other types are passed over by the cast, as in
    // rowCount().
    static MyGangScrollItem* row(int playerId)
    {
        for (const Ref<Node>& child : myGang().memberView()->getContainer()->getChildren())
            if (auto* item = dynamic_cast<MyGangScrollItem*>(child.get()); item && item->getPlayerId() == playerId)
                return item;
        return nullptr;
    }

    static int rowCount()
    {
        int rows = 0;
        // Adds 1 for a row and 0 for anything else, since the comparison yields a bool.
        for (const Ref<Node>& child : myGang().memberView()->getContainer()->getChildren())
            rows += dynamic_cast<MyGangScrollItem*>(child.get()) != nullptr;
        return rows;
    }

    // The order is promote, demote, befriend, expel, so {true, false, true, true} means that only
    // demotion is refused.
    static std::vector<bool> controlButtons()
    {
        std::vector<bool> enabled;
        for (const auto which : {MyGangControlButton::kPromote, MyGangControlButton::kDemote,
                                 MyGangControlButton::kBefriend, MyGangControlButton::kExpel})
            enabled.push_back(myGang().control()->button(which)->isEnabled());
        return enabled;
    }

    // Counts the container's children, so it holds as long as each log entry is one child.
    static int logLines() { return static_cast<int>(stove().logView()->getContainer()->getChildren().size()); }

    // Read from the client's guild data, not from the rows. None stands for a player who is not a
    // member.
    static GangOccupation occupationOf(int playerId)
    {
        for (const GangPersonInfo& member : gang().getMyGangInfo().members)
            if (member.playerId == playerId)
                return member.occupation;
        return None;
    }

    /// Many other players, none of them online, who make one request each; what the server answers goes nowhere.
    template <msg::Message Request>
    void crowdSends(int players, const std::function<Request(demo::Session&, int)>& request)
    {
        // Callers name the request type themselves, as in crowdSends<msg::AskToJoin>, because it
        // cannot be deduced from a lambda passed as a std::function.
        for (int i = 0; i < players; ++i) {
            const std::string account = "mastercrowd" + std::to_string(i);
            server.createAccount(account);
            server.withPlayer(account, [&](demo::Session& session) {
                // The handler is looked up by the request's id and given the encoded bytes, so the
                // request passes through decoding as one from a client would.
                const demo::Handlers::Route* route = session.realm().handlers().route(Request::kId);
                ASSERT_TRUE(route);
                // The callback runs before the handler, as its result is the argument. It can
                // therefore prepare the player first, for example with a name or with copper.
                EXPECT_TRUE(route->handle(session, msg::encode(request(session, i))));
                session.realm().finishWork();
            });
        }
    }

    // Entry i here and entry i of the ids belong to the same mate. The clients can be dropped
    // while the ids stay of use, as after the relogin.
    std::vector<std::unique_ptr<BareClient>> m_mates;
    std::vector<int> m_mateIds;
};

// The stove part counts log lines as it goes: one after the firewood, two after the brewing, three
// after the picking. Fanning by itself adds none.
TEST_F(GuildPlay, AVeteranSignsInAppointsAMateAndWorksTheStoveAndFindsItAllAfterARelogin)
{
    foundGuildWithMates();
    openGuild();
    EXPECT_EQ(window().selectedItem(), GangPanelItem::MyGang);
    ASSERT_TRUE(myGang().isShown());
    EXPECT_EQ(rowCount(), kMates + 1);
    EXPECT_TRUE(driver->showsText("青云"));
    EXPECT_TRUE(driver->showsText(Strprintf("%d/%d", kMates + 1, PartyLevel::instance()->find(1)->MaxMember)));
    EXPECT_TRUE(driver->showsText(user().name)) << "the leader's line";
    driver->screenshot("guild/my-guild");

    // The daily sign-in pays copper and contribution once.
    const std::int64_t copper = user().copper;
    ASSERT_TRUE(tapKey("jinriqiandao"));
    ASSERT_TRUE(waitForUnlock());
    driver->step();
    EXPECT_FALSE(myGang().signInButton()->isEnabled());
    EXPECT_EQ(user().copper, copper + PartyLevel::instance()->find(1)->SignInValue);
    // Equal to the sign-in's pay alone, because the guild is new and the leader had no
    // contribution before.
    EXPECT_EQ(gang().getGangPersonInfo(user().userId).banggong,
              PartyValueSet::instance()->GetPartyValueSetData().SignInGetPartyValue);

    // The leader's own row allows nothing; a plain member's allows all but demotion.
    driver->tap(row(user().userId));
    driver->runFor(0.2f);
    EXPECT_TRUE(myGang().control()->isShown());
    EXPECT_EQ(controlButtons(), (std::vector<bool>{false, false, false, false}));
    const int mate = m_mateIds.front();
    ASSERT_TRUE(row(mate));
    // The leader's row, scrolled up out of the view, lies unseen under the column titles and takes no touch there.
    myGang().memberView()->setContentOffset(
        {0, myGang().memberView()->getViewSize().height - myGang().memberView()->getContentSize().height + 54});
    driver->runFor(0.3f);
    // View height minus content height is the offset that shows the top of the list. The 54 added
    // to it pushes the leader's row up until its centre lies outside the view, which the next
    // assertion makes sure of before the tap.
    const Point unseen = row(user().userId)->getWorldBounds().center();
    ASSERT_FALSE(myGang().memberView()->getWorldBounds().contains(unseen));
    driver->tap(unseen);
    driver->runFor(0.2f);
    EXPECT_FALSE(myGang().highlight()->isShown());
    // Back to the top, so that the mate's row lies in the view and can take the tap.
    myGang().memberView()->setContentOffset(
        {0, myGang().memberView()->getViewSize().height - myGang().memberView()->getContentSize().height});
    driver->runFor(0.3f);
    driver->tap(row(mate));
    driver->runFor(0.2f);
    EXPECT_TRUE(myGang().highlight()->isShown());
    // Drawn as tall as a row and squeezed to 60.
    EXPECT_EQ(myGang().highlight()->getContentSize(), (Size{573, 76}));
    // The content stays 76 high and only the scale shrinks it, to 60/76 or about 0.79, so the
    // drawn height has to be worked out from both.
    EXPECT_FLOAT_EQ(myGang().highlight()->getContentSize().height * myGang().highlight()->getScaleY(), 60);
    EXPECT_EQ(controlButtons(), (std::vector<bool>{true, false, true, true}));
    driver->screenshot("guild/member-control");
    driver->tap(myGang().control()->button(MyGangControlButton::kPromote));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(occupationOf(mate), Elite);
    // A promotion closes the control, so another action on the member needs a new tap on the row.
    EXPECT_FALSE(myGang().control()->isShown());
    // Touching anywhere else clears the selection.
    driver->tap(fromTopLeft(150, 500));
    driver->runFor(0.2f);
    EXPECT_FALSE(myGang().highlight()->isShown());

    // The stove: its first showing asks for it and its log.
    ASSERT_TRUE(tapKey("bangpaiwanfa"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.3f);
    EXPECT_EQ(window().selectedItem(), GangPanelItem::GangPlay);
    EXPECT_FALSE(myGang().isVisible());
    EXPECT_TRUE(gang().getIsAskedGangPlayerInfo());
    EXPECT_TRUE(driver->showsText(guildRules::stoveLevelText(0)));

    ASSERT_TRUE(tapKey("gufeng"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.3f);
    EXPECT_EQ(stove().position(0)->getBlastInfo().playerId, user().userId);
    EXPECT_FALSE(stove().fanButton()->isEnabled()) << "one position a member";
    // Taken before the question is opened, so that the difference below is the price of the
    // firewood.
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(tapKey("tianchai"));
    ASSERT_TRUE(waitForKey("tianchai_prompt_2"));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.3f);
    EXPECT_EQ(user().ingots, ingots - PartyValueSet::instance()->GetPartyValueSetData().AddFireNeedYuanBao);
    EXPECT_EQ(logLines(), 1);
    // No pill yet: the pick says so and sends nothing.
    const std::size_t picks = server.received<msg::TakePill>().size();
    driver->runFor(1);
    ASSERT_TRUE(tapKey("quyao"));
    EXPECT_TRUE(waitForKey("none_drug_prompt"));
    // The count is compared with the one taken before the tap, which shows that the refusal comes
    // from the client itself.
    EXPECT_EQ(server.received<msg::TakePill>().size(), picks);

    // The mates fan; the last of ten brews and frees every position.
    for (int i = 0; i + 1 < kMates; ++i)
        m_mates[i]->send(msg::TakeBlasterPosition{});
    // All mates but the last have fanned by now. With the player at position 0, positions 1 to 8
    // are filled and one place is left.
    driver->runFor(0.5f);
    EXPECT_NE(stove().position(8)->getBlastInfo().playerId, 0);
    const BlastInfo& mine = stove().position(0)->getBlastInfo();
    EXPECT_GT(mine.time, gameData().GetServerTime()) << "held for the fanning's time";
    // The label and the expected text are compared with no time run in between, so both rest on
    // the same server time.
    EXPECT_EQ(stove().position(0)->timeLabel()->getText(),
              guildRules::timeLeftText(mine.time, gameData().GetServerTime()));
    driver->screenshot("guild/stove-nine-fanning");
    m_mates.back()->send(msg::TakeBlasterPosition{});
    driver->runFor(0.5f);
    // The tenth fanning empties the stove again, so the player, who held position 0 until now, may
    // fan once more.
    EXPECT_EQ(stove().position(0)->getBlastInfo().playerId, 0);
    EXPECT_TRUE(stove().fanButton()->isEnabled());
    ASSERT_TRUE(guildRules::hasPills(gang().getDrugInfo()));
    EXPECT_EQ(logLines(), 2);

    ASSERT_TRUE(tapKey("quyao"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.3f);
    EXPECT_EQ(gang().getDrugInfo().restPickCount, 0);
    EXPECT_FALSE(stove().pickButton()->isEnabled());
    EXPECT_EQ(logLines(), 3);
    EXPECT_FALSE(mailbox().getVecTempBag().empty()) << "the pill waits in the temporary bag";
    driver->screenshot("guild/stove-log");
    // What every level of the stove brews reads whole in the log, the twelfth batch too.
    for (const auto& [level, row] : PartyBurner::instance()->rows()) {
        // These notices are built by hand and go only into the panel's log, so the server's own
        // log keeps its three lines.
        StoveNoticeStruct brewed{.kind = StoveNoticeStruct::Kind::Produced, .count = 12, .stoveExp = row.BurnerValue};
        for (const auto& [drugId, count] : row.drugs)
            if (drugId != 0)
                brewed.produced.push_back({drugId, count});
        stove().addNotice(brewed);
    }
    std::vector<Sighting> lines;
    // Gathers each label with text together with its bounds, so that the check sees the lines as
    // they are laid out.
    stove().logView()->getContainer()->forEachInTree([&](Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getText().empty())
            lines.push_back({label->getText(), node.getWorldBounds(), &node});
    });
    EXPECT_THAT(brokenLines(lines), testing::IsEmpty());
    driver->screenshot("guild/stove-log-every-level");

    quit();
    // Drops the mates' connections as well, so the relogin finds only what the server has kept.
    m_mates.clear();
    ASSERT_TRUE(logIn("master"));
    openGuild();
    EXPECT_EQ(window().selectedItem(), GangPanelItem::MyGang);
    EXPECT_FALSE(myGang().signInButton()->isEnabled()) << "signed in today";
    EXPECT_EQ(occupationOf(mate), Elite);
    ASSERT_TRUE(tapKey("bangpaiwanfa"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.3f);
    // Three again: the hand-made notices are gone and the server's entries have come back.
    EXPECT_EQ(logLines(), 3);
    EXPECT_EQ(gang().getDrugInfo().restPickCount, 0);
    EXPECT_TRUE(stove().fanButton()->isEnabled());

    // A second opening does not ask for the guild again.
    const std::size_t asked = server.received<msg::AskMyGuild>().size();
    window().HideGangPanel();
    openGuild();
    // Unlike a player without a guild, who is asked about anew at each opening, a member's data is
    // kept and no request goes out.
    EXPECT_EQ(server.received<msg::AskMyGuild>().size(), asked);
    EXPECT_EQ(window().selectedItem(), GangPanelItem::MyGang);
}

// The header reads the player's contribution every frame; the member list is built from replies, and each reply
// that pays the player contribution rebuilds it, so that both say the same.
TEST_F(GuildPlay, TheOwnRowCountsTheContributionThatEachSignInFanningAndFirewoodPays)
{
    foundGuildWithMates();
    openGuild();
    ASSERT_TRUE(myGang().isShown());
    // Reads the last child of the player's own row, where the contribution is shown. A missing row
    // gives "no row", which fails the comparison with a readable message.
    const auto ownRowSays = [] {
        const MyGangScrollItem* own = row(user().userId);
        return own ? std::string(own->getChildren().back()->shownText()) : "no row";
    };
    ASSERT_EQ(ownRowSays(), "0");
    // The order matters: the fanning opens the stove tab, and the firewood is then tapped on that
    // same tab.
    const struct {
        const char* deed;
        std::function<void()> doIt;
    } deeds[] = {
        {"the sign-in", [&] { ASSERT_TRUE(tapKey("jinriqiandao")); }},
        {"the fanning",
         [&] {
             ASSERT_TRUE(tapKey("bangpaiwanfa"));
             ASSERT_TRUE(waitForUnlock());
             ASSERT_TRUE(tapKey("gufeng"));
         }},
        {"the firewood",
         [&] {
             ASSERT_TRUE(tapKey("tianchai"));
             ASSERT_TRUE(waitForKey("tianchai_prompt_2"));
             ASSERT_TRUE(tapKey("queding"));
         }},
    };
    for (const auto& [deed, doIt] : deeds) {
        const int before = gang().getGangPersonInfo(user().userId).banggong;
        doIt();
        // Waits for the reply to the deed's last request; the fanning also waits once inside, for
        // the tab it opens.
        ASSERT_TRUE(waitForUnlock());
        driver->step();
        const int now = gang().getGangPersonInfo(user().userId).banggong;
        EXPECT_GT(now, before) << deed;
        // For the fanning and the firewood the my-guild tab is not the one in front, so its row
        // must be rebuilt while out of sight.
        EXPECT_EQ(ownRowSays(), std::to_string(now)) << deed;
    }
    driver->runFor(4);
    ASSERT_TRUE(tapKey("wodebangpai"));
    driver->runFor(0.5f);
    driver->screenshot("guild/contribution");
}

TEST_F(GuildPlay, APlayerWithoutAGuildLandsOnTheManagementAndIsAskedAgainAtEachOpening)
{
    ASSERT_TRUE(logIn("master"));
    openGuild();
    EXPECT_EQ(window().selectedItem(), GangPanelItem::GangManage);
    EXPECT_FALSE(driver->showsText(text("wodebangpai")));
    EXPECT_FALSE(driver->showsText(text("bangpaiwanfa")));
    EXPECT_TRUE(driver->showsText(text("bangpaiguanli")));
    const std::size_t asked = server.received<msg::AskMyGuild>().size();
    window().HideGangPanel();
    openGuild();
    // Exactly one more request: having no guild is not remembered as an answer, so a guild joined
    // in the meantime is found on reopening.
    EXPECT_EQ(server.received<msg::AskMyGuild>().size(), asked + 1);
}

// The field takes six characters, as many as its prompt names before the player types; a seventh is not taken.
TEST_F(GuildPlay, TheFoundingFieldNamesItsLimitAndKeepsTheFirstSix)
{
    ASSERT_TRUE(logIn("master"));
    openGuild();
    ASSERT_TRUE(tapKey("chuangjianbangpai"));
    driver->runFor(0.5f);
    const auto* dialog = findNode<GangCreateDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(driver->showsText(text("qingshurubangpaimingcheng")));
    EXPECT_THAT(text("qingshurubangpaimingcheng"), testing::HasSubstr("6"));
    driver->screenshot("guild/found-empty");
    driver->tap(static_cast<const Node*>(dialog->nameField()));
    driver->type("QingYun");
    driver->runFor(0.2f);
    // Seven letters are typed and the last is dropped, so "QingYun" becomes "QingYu".
    EXPECT_EQ(dialog->nameField()->getString(), "QingYu");
    driver->screenshot("guild/found-named");
}

TEST_F(GuildPlay, AMemberExpelledWhileTheWindowIsOpenFindsItOnTheManagement)
{
    BareClient leader(server);
    ASSERT_TRUE(leader.logIn("master2"));
    const auto founded = leader.ask<msg::FoundGuildReply>(msg::FoundGuild{"金刀"});
    ASSERT_TRUE(founded);
    ASSERT_TRUE(logIn("master"));
    // The player's request has to reach the server before the leader's acceptance, which answers
    // it.
    ask([gangId = founded->info.gangId] { sendAndLock(msg::AskToJoin{gangId}); });
    leader.send(msg::AcceptMember{user().userId});
    openGuild();
    ASSERT_EQ(window().selectedItem(), GangPanelItem::MyGang);
    EXPECT_EQ(rowCount(), 2);

    leader.send(msg::Expel{user().userId});
    // The expulsion comes as a message nobody in the game asked for, so there is no lock to wait
    // on. The step after it gives the open window a frame to change its tab.
    ASSERT_TRUE(driver->runUntil([] { return !gang().getHasGang(); }));
    driver->step();
    EXPECT_EQ(window().selectedItem(), GangPanelItem::GangManage);
    EXPECT_FALSE(myGang().isVisible());
    EXPECT_FALSE(driver->showsText(text("wodebangpai")));
    EXPECT_FALSE(driver->showsText(text("bangpaiwanfa")));
}

TEST_F(GuildPlay, ALeaderSeesEveryRequestToJoinThoughTheyComeInSeveralMessages)
{
    constexpr int kAsking = 150;
    ASSERT_TRUE(logIn("master"));
    sendAndLock(msg::FoundGuild{"青云"});
    ASSERT_TRUE(waitForUnlock());
    const int gangId = gang().getMyGangInfo().gangId;
    crowdSends<msg::AskToJoin>(kAsking, [&](demo::Session& session, int i) {
        // Each name takes 18 bytes in UTF-8, five characters of three bytes and three digits, so
        // 150 names alone come to 2700 bytes.
        session.player.user.name = Strprintf("求入帮派者%03d", i);
        return msg::AskToJoin{gangId};
    });
    openGuild();
    ASSERT_EQ(window().selectedItem(), GangPanelItem::MyGang);
    ASSERT_TRUE(tapKey("bangpaiguanli"));
    driver->runFor(0.5f);
    ASSERT_TRUE(waitForUnlock());
    // Guards the test itself: if the requests fitted into one packet, the joining of several
    // messages would not be tried.
    EXPECT_GT(msg::encode(msg::JoinRequests{gang().getJoinRequest()}).size(), kMaxPacketBody) << "in several messages";
    EXPECT_EQ(GangManagePanel::getSingletonPtr()->rows().size(), static_cast<std::size_t>(kAsking));
    driver->screenshot("guild/many-requests");
}

TEST_F(GuildPlay, APlayerAmongMoreGuildsThanOnePacketListsOpensTheListAndSeesTheBestRanked)
{
    constexpr int kGuilds = 150;
    // The guilds are founded before the player logs in, and each founder gets the copper in the
    // callback, before the request is handled.
    crowdSends<msg::FoundGuild>(kGuilds, [](demo::Session& session, int i) {
        session.player.user.copper = 10'000'000;
        return msg::FoundGuild{Strprintf("帮派%04d", i)};
    });
    ASSERT_TRUE(logIn("master"));
    openGuild();
    ASSERT_EQ(window().selectedItem(), GangPanelItem::GangManage);
    ASSERT_TRUE(tapKey("bangpailiebiao"));
    driver->runFor(0.5f);
    ASSERT_TRUE(waitForUnlock()) << "the list never came";
    const auto& listed = gang().getVecGangBriefInfo();
    // Fewer than were founded, as the list is cut to what one packet holds, yet more than 50, so
    // it is not cut to a handful.
    ASSERT_THAT(listed.size(), testing::AllOf(testing::Gt(50u), testing::Lt(static_cast<std::size_t>(kGuilds))));
    // Checks that ranks rise from the first entry on, so the best-ranked guild stands at the front
    // and its name is in view without scrolling.
    EXPECT_TRUE(std::ranges::is_sorted(listed, {}, &GangBriefInfo::rank));
    EXPECT_EQ(GangListPanel::getSingletonPtr()->rows().size(), listed.size());
    EXPECT_TRUE(driver->showsText(listed.front().name));
    driver->screenshot("guild/many-guilds");
}

} // namespace
} // namespace wuxia::test
