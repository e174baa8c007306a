/*
 * Checks the guild rules first as plain functions and then through the panels that show them.
 * Tests on the base fixture pass in values, or a guild built from a list of jobs, and compare what
 * comes back. The two panel fixtures build on that base: a test changes the shared gang, user or
 * server-time data, or sends a server message, lets the driver step where the panel needs a frame,
 * and then reads labels, buttons and pages. The base constructor resets the game data before a
 * derived fixture fills in its own guild.
 */
#include "features/social/guild/GuildRules.h"

#include "base/Text.h"
#include "config/GoodsTables.h"
#include "config/SocialTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/social/GangManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/social/GuildMessages.h"
#include "features/social/guild/GameGangPanel.h"
#include "features/social/guild/GangBasePanel.h"
#include "features/social/guild/GangPlayPanel.h"
#include "tests/features/social/SocialFixture.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia::test {
namespace {

using namespace guildRules;
using enum GangOccupation;

// Base of the two panel fixtures below. It keeps no state of its own, only helpers that build a
// guild and flatten coloured text.
class GuildRules : public SocialFixture {
protected:
    // Base constructors run first, so what a derived fixture writes in its own constructor comes
    // after this reset and is kept.
    GuildRules() { gameData().Reset(); }

    static GangInfo guildWith(std::initializer_list<GangOccupation> jobs)
    {
        GangInfo guild{.gangId = 1, .name = "g", .level = 1};
        int id = 0;
        // Braced initialisers are evaluated from left to right, so the name sees the id already
        // raised: {Leader, Elite} gives member 1 "m1" as leader and member 2 "m2" as elite. Ids
        // and names thus tell the position in the list, which the order test relies on.
        for (const GangOccupation job : jobs)
            guild.members.push_back({++id, "m" + std::to_string(id), job});
        return guild;
    }

    // Drops the colours and puts the runs end to end, so a comparison covers the words and their
    // order but not how they are split. A test that cares about the split looks at the runs
    // themselves.
    static std::string joined(const std::vector<SegmentAndColor>& runs)
    {
        std::string all;
        for (const SegmentAndColor& run : runs)
            all += run.text;
        return all;
    }
};

// The fraction follows 1 + offset / (content - view), held between 0 and 1. With content 540 and
// view 270 the list can move by 270: offset -135 gives 1 - 0.5 = 0.5, while -400 would give about
// -0.48 and is held at 0.
TEST_F(GuildRules, TheThumbRunsFromTheFirstRowToTheLastAndHidesWhileTheListFits)
{
    struct Case {
        float offset, content, view;
        // Empty means that there is no thumb to draw, which is not the same as a thumb at 0.
        std::optional<float> fraction;
    };
    for (const auto& [offset, content, view, fraction] : {
             // A list as tall as its view counts as fitting. Its scroll distance is 0, so there
             // would be nothing to divide the offset by.
             Case{0, 200, 270, std::nullopt},                     // fits
             Case{0, 270, 270, std::nullopt},                     // just fits
             Case{-270, 540, 270, 0.0f},                          // the first row
             Case{-135, 540, 270, 0.5f}, Case{0, 540, 270, 1.0f}, // the last row
             Case{-400, 540, 270, 0.0f},                          // pulled past the first
             Case{30, 540, 270, 1.0f},                            // pulled past the last
         })
        EXPECT_EQ(thumbFraction(offset, content, view), fraction) << offset << " " << content;
}

// The result depends on both jobs and on whether the row is the player's own. A leader loses the
// first action on a vice leader and the second on a plain member, and a vice leader has more than
// befriending only on a plain member.
TEST_F(GuildRules, TheJobsOfThePlayerAndTheMemberDecideTheFourButtons)
{
    struct Case {
        GangOccupation player, member;
        bool self;
        // Empty and MemberActions{} are different answers: the first leaves the buttons untouched,
        // the second sets them to the default flags.
        std::optional<MemberActions> actions;
    };
    // The flags not named here keep their defaults, so this is the answer for a player whose job
    // gives no power over the other member.
    const MemberActions befriendOnly{.befriend = true};
    for (const auto& [player, member, self, actions] : {
             // For the player's own row the self flag decides before the jobs do: a leader gets
             // the same default flags as a plain member.
             Case{Leader, Leader, true, MemberActions{}}, Case{Member, Member, true, MemberActions{}},
             Case{Leader, ViceLeader, false, MemberActions{false, true, true, true}},
             Case{Leader, Elite, false, MemberActions{true, true, true, true}},
             Case{Leader, Member, false, MemberActions{true, false, true, true}},
             Case{ViceLeader, Member, false, MemberActions{false, false, true, true}},
             Case{ViceLeader, Elite, false, befriendOnly}, Case{ViceLeader, ViceLeader, false, befriendOnly},
             Case{ViceLeader, Leader, false, befriendOnly}, Case{Elite, Member, false, befriendOnly},
             Case{Member, Leader, false, befriendOnly},
             Case{None, Member, false, std::nullopt}, // leaves the buttons as they were
         })
        EXPECT_EQ(allowedActions(player, member, self), actions)
            << static_cast<int>(player) << " on " << static_cast<int>(member);
}

// The second argument is the job the member has now, and the job being filled follows from it: a
// member rises to elite, an elite to vice leader, and a vice leader falls to elite. Four elites or
// two vice leaders make the target full.
TEST_F(GuildRules, AFullTargetJobRefusesThePromotionOrDemotion)
{
    // Three elites leave one place, four leave none. Each list also has a member and a vice
    // leader, so the same pair serves the way up into elite and the way down into it.
    const GangInfo threeElite = guildWith({Leader, Elite, Elite, Elite, Member, ViceLeader});
    const GangInfo fourElite = guildWith({Leader, Elite, Elite, Elite, Elite, Member, ViceLeader});
    EXPECT_FALSE(isPromotionFull(threeElite, Member));
    EXPECT_TRUE(isPromotionFull(fourElite, Member));
    EXPECT_FALSE(isDemotionFull(threeElite, ViceLeader));
    EXPECT_TRUE(isDemotionFull(fourElite, ViceLeader));

    // The same step from one below the limit to the limit itself, now for vice leaders: one leaves
    // room, two do not.
    const GangInfo oneVice = guildWith({Leader, ViceLeader, Elite});
    const GangInfo twoVices = guildWith({Leader, ViceLeader, ViceLeader, Elite});
    EXPECT_FALSE(isPromotionFull(oneVice, Elite));
    EXPECT_TRUE(isPromotionFull(twoVices, Elite));
    EXPECT_FALSE(isDemotionFull(fourElite, Elite)) << "an elite's demotion makes a member";
}

// The goal looks one level ahead, while the member limit and the sign-in copper come from the row
// of the guild's own level.
TEST_F(GuildRules, TheExperienceGoalIsTheNextLevelsButAtTheLastLevelItsOwn)
{
    const auto& levels = PartyLevel::instance()->GetPartyLevelData();
    // The lookup of level 2 below is dereferenced, so a table with fewer than two rows has to stop
    // the test here.
    ASSERT_GE(levels.size(), 2u);
    // Taking the number of rows as the last level holds as long as the levels count up from 1
    // without a gap.
    const int last = static_cast<int>(levels.size());
    EXPECT_EQ(guildExpGoal(1), PartyLevel::instance()->find(2)->NeedExp);
    // The last level has no next row to ask, so its goal is its own NeedExp.
    EXPECT_EQ(guildExpGoal(last), PartyLevel::instance()->find(last)->NeedExp);
    EXPECT_EQ(guildMaxMembers(1), PartyLevel::instance()->find(1)->MaxMember);
    EXPECT_EQ(signInCopper(1), PartyLevel::instance()->find(1)->SignInValue);
}

// In list order the members are m1 elite, m2 member, m3 vice, m4 elite, m5 leader and m6 vice.
// Grouped by job this gives m5, then m3 and m6, then m1 and m4. The plain member m2 is left out,
// and inside a job the list order stays.
TEST_F(GuildRules, TheLeadersStandByJobThenInMemberOrder)
{
    const GangInfo guild = guildWith({Elite, Member, ViceLeader, Elite, Leader, ViceLeader});
    std::vector<std::string> names;
    // Job and name are joined into one string, so a single comparison checks the grouping and the
    // order inside each group.
    for (const LeaderLine& line : leaderLines(guild))
        names.push_back(text(line.occupation == Leader       ? "bangzhu"
                             : line.occupation == ViceLeader ? "fubangzhu"
                                                             : "jingyingchengyuan") +
                        line.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{text("bangzhu") + "m5", text("fubangzhu") + "m3", text("fubangzhu") + "m6",
                                        text("jingyingchengyuan") + "m1", text("jingyingchengyuan") + "m4"}));
}

// The end time comes first and the present time second. 3661 seconds are one hour, one minute and
// one second.
TEST_F(GuildRules, TheTimeLeftCountsDownToZeroAndThenKeepsTheLastShown)
{
    EXPECT_EQ(timeLeftText(1000 + 3661, 1000), "01:01:01");
    EXPECT_EQ(timeLeftText(1000, 1000), "00:00:00");
    // Once the end has passed there is no text at all instead of a negative time, and a caller
    // that gets nothing leaves its label as it is.
    EXPECT_EQ(timeLeftText(999, 1000), std::nullopt);
}

// Names of players and pills, and texts of the pack, are runs of their own: a '%' in them is shown as it stands.
TEST_F(GuildRules, LogLinesAreBuiltFromRunsAndShowPercentSignsAsTheyStand)
{
    // Takes whichever row the goods table has first, since the test needs just an id that has a
    // name. The table must not be empty, because begin() is dereferenced.
    const int pill = GoodConfig::instance()->rows().begin()->first;
    const std::string pillName = GoodConfig::instance()->find(pill)->name;

    // The name is full of printf conversions. If it ever served as a format string, or as part of
    // one, the text would come out changed.
    const StoveNoticeStruct firewood{.kind = StoveNoticeStruct::Kind::Firewood, .nickname = "100%s%d%n", .value = 30};
    const auto fed = noticeRuns(firewood);
    // Name, fixed words and number are three runs, and the name has the first to itself. The size
    // is asserted because the next line indexes the runs.
    ASSERT_EQ(fed.size(), 3u);
    EXPECT_EQ(fed[0].text, "100%s%d%n");
    EXPECT_EQ(joined(fed), "100%s%d%n" + text("firewoodSuccess_1") + "30");

    const StoveNoticeStruct taken{.kind = StoveNoticeStruct::Kind::DrugTaken, .nickname = "%x", .drugId = pill};
    EXPECT_EQ(joined(noticeRuns(taken)), "%x" + text("huodeleyike") + pillName);

    // The experience is exactly the value of the second burner level, which already counts as
    // level 2, so that level's name is expected in the line.
    const PartyBurnerData& second = *PartyBurner::instance()->GetPartyBurnerDataById(2);
    // The same pill is listed twice on purpose: the line shows both entries, 2 and 5, and does not
    // add them up to 7.
    const StoveNoticeStruct brewed{.kind = StoveNoticeStruct::Kind::Produced,
                                   .count = 3,
                                   .stoveExp = second.BurnerValue,
                                   .produced = {{pill, 2}, {pill, 5}}};
    EXPECT_EQ(joined(noticeRuns(brewed)), text("drug_success_1") + second.Name + text("drug_success_2") + "3" +
                                              text("drug_success_3") + " " + pillName + text("chenghao") + "2" + " " +
                                              pillName + text("chenghao") + "5");
    // A notice left at its defaults gives no runs, so nothing is written for it.
    EXPECT_TRUE(noticeRuns({}).empty());

    EXPECT_EQ(joined(drugRow({pill, 4})), pillName + text("chenghao") + "4");
    // An id that the goods table lacks is shown as its digits, so the row still has a name part
    // and a count.
    const int unknown = 987654;
    EXPECT_EQ(joined(drugRow({unknown, 1})), std::to_string(unknown) + text("chenghao") + "1");
}

TEST_F(GuildRules, TheStoveLabelNamesTheLevelOfItsExperienceAndTheNextGoal)
{
    const PartyBurner& levels = *PartyBurner::instance();
    const PartyBurnerData& first = *levels.GetPartyBurnerDataById(1);
    const PartyBurnerData& second = *levels.GetPartyBurnerDataById(2);
    // One point short of the second level's value still belongs to the first level, and the goal
    // shown is the value of the second.
    EXPECT_EQ(stoveLevelText(second.BurnerValue - 1),
              first.Name + " : " + std::to_string(second.BurnerValue - 1) + "/" + std::to_string(second.BurnerValue));
    const PartyBurnerData& top = *levels.GetPartyBurnerDataById(levels.getHighestLevel());
    // At the highest level the goal is that level's own value. The experience is not cut down to
    // it, so the label may read five points past its goal.
    EXPECT_EQ(stoveLevelText(top.BurnerValue + 5),
              top.Name + " : " + std::to_string(top.BurnerValue + 5) + "/" + std::to_string(top.BurnerValue));
}

// Just the counts of the pills matter here. A picking left over does not make an empty store hold
// pills, and one count above zero is enough beside others at zero.
TEST_F(GuildRules, OnlyAStoreWithACountLeftHoldsPills)
{
    EXPECT_FALSE(hasPills({}));
    EXPECT_FALSE(hasPills({.restPickCount = 1, .drugs = {{7, 0}}}));
    EXPECT_TRUE(hasPills({.drugs = {{7, 0}, {8, 1}}}));
}

class GuildStove : public GuildRules {
protected:
    // Shown as after its first visit, which asked the server.
    GuildStove() : panel(city->add(create<GangPlayPanel>()))
    {
        gang().setIsAskedGangPlayerInfo(true);
        panel->showPanel();
    }

    // An offset of 0 puts the last line at the bottom of the view, and view() - content() puts the
    // first line at its top. That difference is above 0 for a short log and below 0 for a long
    // one.
    float offset() const { return panel->logView()->getContentOffset().y; }
    float content() const { return panel->logView()->getContentSize().height; }
    float view() const { return panel->logView()->getViewSize().height; }

    GangPlayPanel* panel;
};

// updateNoticeScroll builds the lines from the notices stored in the gang, while addNotice puts
// one more line straight into the panel.
TEST_F(GuildStove, AShortLogStandsAtTheTopALongOneShowsItsNewestLineAndARebuildStartsAfresh)
{
    const StoveNoticeStruct line{.kind = StoveNoticeStruct::Kind::Firewood, .nickname = "ann", .value = 30};
    gang().addStoveNotice(line);
    panel->updateNoticeScroll();
    // Makes sure that the log really is shorter than the view, as the next check is about that
    // case.
    EXPECT_LT(content(), view());
    EXPECT_FLOAT_EQ(offset(), view() - content()) << "the first line at the top of the view";

    // Twelve lines on top of the first are enough to outgrow the view, which the check after the
    // loop confirms before the offset is judged.
    for (int i = 0; i < 12; ++i)
        panel->addNotice(line);
    EXPECT_GT(content(), view());
    EXPECT_FLOAT_EQ(offset(), 0) << "the newest line at the bottom";

    // The guild went: a rebuild leaves no room for the lines that were.
    gang().reset();
    gang().addStoveNotice(line);
    panel->updateNoticeScroll();
    // One child for the one notice stored since the reset: the thirteen lines shown before are
    // gone.
    EXPECT_EQ(panel->logView()->getContainer()->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(offset(), view() - content());
    EXPECT_LT(content(), view());
}

// The label is written while the driver steps, from the position's end time and the server time.
TEST_F(GuildStove, APositionShowsItsTimeLeftDownToZeroAndKeepsItOnceTheTimeHasRunOut)
{
    gameData().SetSeverTime(5000);
    // The end time equals the server time, so exactly zero seconds are left and the label still
    // gets a text.
    panel->position(3)->setBlastInfo({.playerId = 4, .head = 1, .nickname = "ann", .time = 5000});
    driver.step();
    ASSERT_TRUE(panel->position(3)->timeLabel());
    EXPECT_EQ(panel->position(3)->timeLabel()->getText(), "00:00:00");
    // Ten seconds past the end timeLeftText gives nothing, so the label keeps the zeros it had.
    gameData().SetSeverTime(5010);
    driver.step();
    EXPECT_EQ(panel->position(3)->timeLabel()->getText(), "00:00:00");
    panel->position(3)->setBlastInfo({});
    EXPECT_EQ(panel->position(3)->timeLabel(), nullptr) << "a free position has no time";
}

// Both buttons follow the gang data at the next step. Picking needs a picking left and does not
// ask for pills: the second store has none and the button still opens.
TEST_F(GuildStove, TheButtonsFollowThePickingsLeftAndTheFannersPosition)
{
    user().userId = 9;
    gang().setIsReceivedGangPlayInfo(true);
    gang().setDrugInfo({.restPickCount = 0, .drugs = {{7, 3}}});
    driver.step();
    EXPECT_FALSE(panel->pickButton()->isEnabled()) << "pills, but no picking left";
    EXPECT_TRUE(panel->fanButton()->isEnabled());
    gang().setDrugInfo({.restPickCount = 1});
    // Written into the shared data and not into the panel's position. Its player id is the user's
    // own 9, which is what closes the fan button.
    gang().setBlastInfo(2, {.playerId = 9, .time = 1});
    driver.step();
    EXPECT_TRUE(panel->pickButton()->isEnabled());
    EXPECT_FALSE(panel->fanButton()->isEnabled()) << "the player holds a position";
}

// The positions are held by ids from 100 up, so none is the player's. The fan button therefore
// stays open, and the tap itself finds out that there is no room.
TEST_F(GuildStove, WithEveryPositionHeldTheFanSaysSoAndSendsNothing)
{
    user().userId = 9;
    gang().setIsReceivedGangPlayInfo(true);
    for (int position = 0; position < GangManager::kBlastPositions; ++position)
        gang().setBlastInfo(position, {.playerId = 100 + position, .time = 1});
    panel->updateAllBlastInfo();
    driver.step();
    ASSERT_TRUE(panel->fanButton()->isEnabled());
    driver.tap(panel->fanButton());
    // Gives the message time to appear before it is looked for.
    driver.runFor(0.5f);
    EXPECT_TRUE(driver.showsText(text("stove_wind_full")));
    EXPECT_FALSE(locked());
}

// The stove's words are texts of the pack with the player's name and numbers between them, never a pattern.
TEST_F(GuildStove, AFannersNameWithPercentSignsIsShownAsItStands)
{
    // Without the handlers the reply received below would reach nobody.
    registerGuildMessages();
    user().userId = 9;
    user().name = "50%s%d";
    // The reply carries no name. The name shown must come from the player's own data, so the user
    // and the guild's member 9 are given the same one.
    gang().setMyGangInfo(true, {.gangId = 1, .name = "g", .level = 1, .members = {{9, user().name, Leader}}});
    receive(msg::BlastReply{.position = 1, .time = 100, .stoveExp = 10, .banggong = 10});
    driver.runFor(0.5f);
    EXPECT_EQ(panel->position(1)->getBlastInfo().nickname, "50%s%d");
    EXPECT_TRUE(driver.showsText("50%s%d"));
    // The number expected in the prompt is read from the value table and appears there twice.
    const int value = PartyValueSet::instance()->GetPartyValueSetData().BlasterGetPartyValue;
    EXPECT_TRUE(driver.showsText(text("wanjia") + "50%s%d" + text("blast_prompt_1") + std::to_string(value) +
                                 text("blast_prompt_2") + std::to_string(value) + text("blast_prompt_3")));
}

// The whole guild window, over a guild whose only member is the player, as its leader.
class GuildWindow : public GuildRules {
protected:
    GuildWindow()
    {
        registerGuildMessages();
        user().userId = 9;
        gang().setMyGangInfo(true, {.gangId = 1, .name = "g", .level = 1, .members = {{9, "me", Leader}}});
        // Both flags are set before the window is made, so that it opens as one whose data has
        // already been asked for.
        gang().setIsAskedMyGangInfo(true);
        gang().setIsAskedGangPlayerInfo(true);
        window = GameGangPanel::getSingletonPtr(true);
    }

    bool tabShown(GangPanelItem item) const
    {
        // The menu has tag 1 in the window, and each tab's tag is the number of its GangPanelItem.
        // The lookups are not checked, so a changed tag breaks this helper.
        return window->findChild<Menu>(1)->findChild<MenuItem>(static_cast<int>(item))->isVisible();
    }
    bool tabChosen(GangPanelItem item) const
    {
        // The chosen tab is the disabled one, hence the negation.
        return !window->findChild<Menu>(1)->findChild<MenuItem>(static_cast<int>(item))->isEnabled();
    }
    // A page that does not exist counts as not shown, so callers may ask about any item.
    bool pageShown(GangPanelItem item) const { return window->page(item) && window->page(item)->isVisible(); }

    GameGangPanel* window = nullptr;
};

// Follows the window from hidden pages to the first tab, to the stove, and then to the loss of the
// guild while the stove is open.
TEST_F(GuildWindow, TheTabsSwitchTheirPagesAndAGuildThatWentLeavesOnlyTheManagement)
{
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->page(GangPanelItem::MyGang));
    ASSERT_TRUE(window->page(GangPanelItem::GangPlay));
    EXPECT_FALSE(pageShown(GangPanelItem::MyGang)) << "made hidden";
    window->ShowGangPanel();
    EXPECT_EQ(window->selectedItem(), GangPanelItem::MyGang);
    EXPECT_TRUE(pageShown(GangPanelItem::MyGang));
    EXPECT_TRUE(tabShown(GangPanelItem::MyGang) && tabShown(GangPanelItem::GangPlay));
    EXPECT_TRUE(tabChosen(GangPanelItem::MyGang));

    window->selectPanel(GangPanelItem::GangPlay);
    EXPECT_FALSE(pageShown(GangPanelItem::MyGang));
    EXPECT_TRUE(pageShown(GangPanelItem::GangPlay));
    EXPECT_TRUE(tabChosen(GangPanelItem::GangPlay));
    EXPECT_FALSE(tabChosen(GangPanelItem::MyGang));
    // Choosing the open page again must not hide it, as a plain hide-the-old and show-the-new in
    // the wrong order would.
    window->selectPanel(GangPanelItem::GangPlay);
    EXPECT_TRUE(pageShown(GangPanelItem::GangPlay)) << "chosen again, still shown";

    // Named among the leavers: the stove goes with the guild's tabs.
    receive(msg::MembersLeft{{9}});
    // The player is member 9, so the guild is gone. The window moves by itself to the management,
    // since the page that was open belongs to a tab that disappears.
    EXPECT_EQ(window->selectedItem(), GangPanelItem::GangManage);
    EXPECT_FALSE(pageShown(GangPanelItem::GangPlay));
    EXPECT_FALSE(tabShown(GangPanelItem::MyGang) || tabShown(GangPanelItem::GangPlay));
    EXPECT_TRUE(tabChosen(GangPanelItem::GangManage));
    EXPECT_FALSE(tabChosen(GangPanelItem::GangList));
}

} // namespace
} // namespace wuxia::test
