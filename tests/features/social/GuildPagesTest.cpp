/*
 * Checks the guild pages and the rules they rest on, from the question asked on leaving to the
 * founding dialog. The first tests call the rules directly. The others build a page in a bare city
 * or a dialog on the system layer, fill the guild manager, step the driver and then look at
 * buttons, positions and texts. Pages follow the manager's data while they are shown, so a step is
 * needed between changing the data and checking the result. No server answers, so a refusal seen
 * here was decided locally.
 */
#include "base/Text.h"
#include "config/SocialTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/social/GangManager.h"
#include "features/social/GuildMessages.h"
#include "features/social/guild/GangCreateDialog.h"
#include "features/social/guild/GangListPanel.h"
#include "features/social/guild/GangLookPanel.h"
#include "features/social/guild/GangManagePanel.h"
#include "features/social/guild/GangManageRules.h"
#include "shell/system/CGameSystem.h"
#include "tests/features/social/SocialFixture.h"
#include "toolkit/Layout.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia::test {
namespace {

using namespace gangRules;
using Office = GangOccupation;

constexpr int kMe = 9;

// Builds guild 5, named "ab", at level 1 with the given members. Names come from the ids, so
// member 1 is "m1", and the tests below search for such texts.
GangInfo guildOf(std::vector<std::pair<int, Office>> members)
{
    GangInfo info{5, "ab", 1};
    for (const auto& [id, office] : members)
        info.members.push_back({id, "m" + std::to_string(id), office, 10});
    return info;
}

TEST(GuildPageRules, LeavingAsksInTheWordsOfThePlayersPlace)
{
    EXPECT_EQ(leaveQuestion(guildOf({{kMe, Office::Leader}}), kMe), "exit_gang_3");
    // Being alone outweighs the office: leader or plain member, the last one gets the same
    // question. With others left, a leader gets one of his own.
    EXPECT_EQ(leaveQuestion(guildOf({{kMe, Office::Member}}), kMe), "exit_gang_3");
    EXPECT_EQ(leaveQuestion(guildOf({{kMe, Office::Leader}, {2, Office::Member}}), kMe), "exit_gang_2");
    EXPECT_EQ(leaveQuestion(guildOf({{2, Office::Leader}, {kMe, Office::ViceLeader}}), kMe), "exit_gang_1");
}

TEST(GuildPageRules, ANameIsTakenOnlyByAnExactMatch)
{
    const std::vector<GangBriefInfo> listed{{1, "Tiger"}, {2, "龙门"}};
    EXPECT_EQ(checkGangName("", listed), NameCheck::Empty);
    EXPECT_EQ(checkGangName("Tiger", listed), NameCheck::Taken);
    EXPECT_EQ(checkGangName("龙门", listed), NameCheck::Taken);
    // Case counts, and a longer name that merely contains a listed one is free.
    EXPECT_EQ(checkGangName("tiger", listed), NameCheck::Free);
    EXPECT_EQ(checkGangName("Tigers", listed), NameCheck::Free);
    EXPECT_EQ(checkGangName("Tiger", {}), NameCheck::Free);
}

TEST(GuildPageRules, OnlyMembersWithAnOfficeAnswerRequestsAndTheCapIsKept)
{
    EXPECT_TRUE(answersJoinRequests(true, Office::Elite));
    // Elite is the lowest office tested that may answer. Without a guild the office is ignored, so
    // a leader's value left over from before gives no rights.
    EXPECT_TRUE(answersJoinRequests(true, Office::Leader));
    EXPECT_FALSE(answersJoinRequests(true, Office::Member));
    EXPECT_FALSE(answersJoinRequests(false, Office::Leader));
    EXPECT_TRUE(hasRoomFor(guildOf({{1, Office::Leader}}), 2));
    // The cap is the largest number allowed, so a guild of 2 with a cap of 2 has no room left.
    EXPECT_FALSE(hasRoomFor(guildOf({{1, Office::Leader}, {2, Office::Member}}), 2));
}

/// The pages in a bare city, without a server: what they build and refuse locally.
class GuildPages : public SocialFixture {
protected:
    GuildPages()
    {
        registerGuildMessages();
        gameData().Reset();
        user().userId = kMe;
    }

    // The city takes the page over and the caller gets a plain pointer to it. The step lets the
    // page run one frame before a test looks at it.
    template <class Page>
    Page* showPage()
    {
        auto* page = city->add(create<Page>());
        page->setVisible(true);
        driver.step();
        return page;
    }

    // Searches only the direct children and returns the first of the wanted type, or null. Null is
    // how a test proves that no dialog was opened.
    template <class T>
    static T* onSystemLayer()
    {
        for (const auto& child : GetGameSystemPtr()->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get()))
                return found;
        return nullptr;
    }

    static std::vector<GangJoinRequest> requests() { return {{21, "ann", 12, 3400}, {22, "bo", 8, 900}}; }
};

TEST_F(GuildPages, PlainMembersSeeTheRequestsWithoutTheButtonsToAnswerThem)
{
    for (const Office office : {Office::Member, Office::Elite}) {
        // Each round starts from an empty manager; otherwise the requests of the first round would
        // still be there and the count of two rows would fail.
        gang().reset();
        gang().setMyGangInfo(true, guildOf({{kMe, office}, {2, Office::Leader}}));
        gang().addJoinRequest(requests());
        auto* page = showPage<GangManagePanel>();
        page->updateScrollView();
        ASSERT_EQ(page->rows().size(), 2u);
        // For a plain member the buttons are not built at all, so the getters return null. Code
        // that uses them has to check first.
        EXPECT_EQ(page->rows().front()->agreeButton() != nullptr, office == Office::Elite);
        EXPECT_EQ(page->rows().front()->refuseButton() != nullptr, office == Office::Elite);
        EXPECT_FALSE(page->foundButton()->isEnabled());
        EXPECT_TRUE(page->leaveButton()->isEnabled());
        // Takes the page out of the city so that the next round has only its own.
        page->removeFromParent();
    }
}

TEST_F(GuildPages, AgreeingWithAFullGuildIsRefusedHere)
{
    // The demo's first level holds this many.
    const int cap = PartyLevel::instance()->GetPartyLevelDataById(1)->MaxMember;
    std::vector<std::pair<int, Office>> members{{kMe, Office::Leader}};
    // Ids start at 100 to stay clear of the player, 9, and the applicants, 21 and 22. The loop
    // stops when the guild holds exactly the cap, counting the leader already in it.
    for (int id = 100; std::ssize(members) < cap; ++id)
        members.emplace_back(id, Office::Member);
    gang().setMyGangInfo(true, guildOf(members));
    gang().addJoinRequest(requests());
    auto* page = showPage<GangManagePanel>();
    page->updateScrollView();
    driver.tap(page->rows().front()->agreeButton());
    driver.step();
    // The tap is answered with the text about a full guild; as no server takes part, the page
    // itself must have compared the members with the cap.
    EXPECT_TRUE(driver.showsText(text("bangpairenshuyiman")));
}

TEST_F(GuildPages, WithoutAGuildOnlyFoundingIsOpen)
{
    auto* page = showPage<GangManagePanel>();
    EXPECT_TRUE(page->foundButton()->isEnabled());
    EXPECT_FALSE(page->leaveButton()->isEnabled());
    // The button stays enabled without copper. The price is checked on the tap, which shows the
    // text and does not open the dialog.
    user().copper = 0;
    driver.tap(page->foundButton());
    driver.step();
    EXPECT_TRUE(driver.showsText(text("tongbibuzu")));
    EXPECT_FALSE(onSystemLayer<GangCreateDialog>());
}

TEST_F(GuildPages, TheOwnGuildsRowOffersLeavingAndAnAskedGuildCannotBeAskedAgain)
{
    gang().setMyGangInfo(true, guildOf({{kMe, Office::Member}}));
    // The guilds are given in the wrong order on purpose: 7 has rank 2 and comes first. Guild 5
    // matches the id from guildOf, which is how its row is known to be the player's own.
    gang().setGangList({{7, "other", 2, 3, 2}, {5, "ab", 1, 1, 1}});
    auto* page = showPage<GangListPanel>();
    page->updateScrollView();
    const auto rows = page->rows();
    ASSERT_EQ(rows.size(), 2u);
    // By rank: the own guild first, highlighted.
    EXPECT_EQ(rows[0]->getGangId(), 5);
    EXPECT_TRUE(rows[0]->leaveButton()->isVisible());
    EXPECT_FALSE(rows[0]->joinButton()->isVisible());
    EXPECT_TRUE(page->ownHighlight()->isVisible());
    // The highlight is placed relative to the own row, so it has to move along if the row's place
    // changes.
    EXPECT_EQ(page->ownHighlight()->getPosition(), (rows[0]->getPosition() + Point{-5, 35}));
    EXPECT_TRUE(rows[1]->joinButton()->isVisible());
    driver.step();
    EXPECT_TRUE(rows[1]->joinButton()->isEnabled());
    // Noting the request in the manager is enough: on the next step the row disables its button
    // without the list being built again.
    gang().addRequestedGangId(7);
    driver.step();
    EXPECT_FALSE(rows[1]->joinButton()->isEnabled());

    // With a guild, asking to join another is refused here.
    gang().setVecRequestedGangId({});
    driver.step();
    driver.tap(rows[1]->joinButton());
    driver.step();
    EXPECT_TRUE(driver.showsText(text("already_has_gang")));
}

TEST_F(GuildPages, TheFoundingDialogCrossesAListedNameAndTicksAFreeOne)
{
    auto* dialog = GetGameSystemPtr()->add(create<GangCreateDialog>());
    driver.step();
    // The name field is of the name box's size with its lower left corner at (338, 245), and shows its text centred.
    const std::tuple<const char*, const Node*, Point> places[] = {
        {"the name", dialog->nameField(), fromTopLeft(338 + 269.f / 2, 245 - 43.f / 2)},
        {"the tick", dialog->tick(), fromTopLeft(646, 223)},
        {"the cross", dialog->cross(), fromTopLeft(648, 224)},
    };
    for (const auto& [what, node, at] : places) {
        EXPECT_EQ(node->getParent(), dialog) << what;
        EXPECT_EQ(node->getPosition(), at) << what;
    }
    // An empty name is neither free nor taken, so no mark shows and confirming is blocked.
    // Clearing the field at the end must lead back to this state.
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    EXPECT_FALSE(dialog->tick()->isVisible());
    EXPECT_FALSE(dialog->cross()->isVisible());

    // The list arrives after the dialog opened.
    dialog->nameField()->setString("Tiger");
    driver.step();
    EXPECT_TRUE(dialog->tick()->isVisible());
    gang().setGangList({{1, "Tiger", 1, 1, 1}});
    driver.step();
    EXPECT_TRUE(dialog->cross()->isVisible());
    EXPECT_FALSE(dialog->tick()->isVisible());
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());

    dialog->nameField()->setString("Tigers");
    driver.step();
    EXPECT_TRUE(dialog->tick()->isVisible());
    EXPECT_FALSE(dialog->cross()->isVisible());
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());

    dialog->nameField()->setString("");
    driver.step();
    EXPECT_FALSE(dialog->tick()->isVisible());
    EXPECT_FALSE(dialog->cross()->isVisible());
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
}

TEST_F(GuildPages, ALookAnswerOpensTheViewOfThatGuild)
{
    // The look panel opens in response to the answer, so it has to be registered before the
    // message is received.
    registerGangLookPanel();
    GangInfo looked = guildOf({{1, Office::Leader}, {2, Office::Elite}, {3, Office::Member}});
    looked.name = "other";
    looked.members[2].banggong = 50;
    receive(msg::GuildLook{msg::kSuccess, looked});
    driver.step();
    const auto* view = onSystemLayer<GangLookPanel>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(driver.showsText("other"));
    // One row for each of the three members, and the content is exactly three rows high, so
    // scrolling ends at the last member.
    EXPECT_EQ(view->memberView()->getContainer()->getChildren().size(), 3u);
    EXPECT_EQ(view->memberView()->getContainer()->getContentSize().height, 3 * GangLookPanel::kRowHeight);
    // The leading members' lines: the leader, then the elite; plain members have none.
    EXPECT_TRUE(driver.showsText("m1"));
    EXPECT_TRUE(driver.showsText("lv1"));
}

} // namespace
} // namespace wuxia::test
