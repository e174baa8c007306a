/*
 * Plays the mail features through taps on a running client against a demo server, and checks the
 * screen, the client's managers and the messages the server received. A test usually shapes the
 * player in the callback it hands to logIn, opens the window from the bar and then follows the
 * rows by mail id. Server and client keep separate state: changing a session's mails alters
 * nothing on screen until a login or a push carries it over. Time moves by runFor and the wait
 * helpers, so they stand between a tap and the checks of what it caused.
 */
#include "protocol/messages/Mail.h"

#include "config/XinfaTables.h"
#include "data/goods/Currency.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/rewards/RewardManager.h"
#include "data/social/MailManager.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/Session.h"
#include "engine/ui/Menu.h"
#include "features/mainui/bar/BarRules.h"
#include "features/social/mail/GameMailPanel.h"
#include "features/social/mail/MailDialogs.h"
#include "protocol/messages/Hearts.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/text/LineSpacingLabel.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/goods/GoodsColView.h"
#include "widgets/goods/GoodsTips.h"

namespace wuxia::test {
namespace {

/// A sword of the demo pack.
constexpr int kSword = 10101;
/// Above what 16 bits hold: the delete answer carries only the low ones.
constexpr int kGiftMail = 40000;
// Carries no goods, so opening it is enough to mark it read; a mail with goods stays unread until
// they are taken.
constexpr int kLetter = 7;
/// A mail whose goods were taken already.
constexpr int kTaken = 8;

// The helpers look at the rows afresh on each call, because taking, deleting and reopening change
// the rows or their order.
class Mail : public PlayTest {
protected:
    // Clears the mails first, so a list opened afterwards holds exactly these two. Anything a test
    // adds itself must therefore be added after this call.
    static void sendMails(demo::Session& session)
    {
        auto& mails = session.player.mails;
        mails.clear();
        // The sword comes first and the money second. The dialog's grid is later asked for icon 0
        // and expected to give the sword, so this order matters.
        mails[kGiftMail] = {.id = kGiftMail,
                            .kind = 1,
                            .time = session.now(),
                            .attachments = {{GoodsKind::Item, kSword, 1}, {GoodsKind::Value, 3, 500}},
                            .title = "掌门赠礼",
                            .text = "收好这把剑。"};
        mails[kLetter] = {.id = kLetter, .kind = 1, .time = session.now(), .title = "来信", .text = "江湖路远。"};
    }

    // Dereferences the singleton unchecked: the mail window must have been opened before this,
    // rowIds or rowButton is called.
    static GameMailPanel& panel() { return *GameMailPanel::getSingletonPtr(); }

    // Reads the ids from the rows on show, not from the mailbox, so a list that lags behind the
    // mailbox can be told apart from one that was rebuilt.
    static std::vector<int> rowIds()
    {
        std::vector<int> ids;
        for (const MailItemLayer* row : panel().rowsFromTop())
            ids.push_back(row->getMailId());
        return ids;
    }

    /// The button of the row, whose picture says what it does.
    Node* rowButton(int mailId)
    {
        // Gives null when no row shows the mail.
        for (MailItemLayer* row : panel().rowsFromTop())
            if (row->getMailId() == mailId)
                return row->getButton();
        return nullptr;
    }
};

TEST_F(Mail, AMailsGoodsAreTakenAndTheMailIsDeletedAndStaysSoAfterARelogin)
{
    ASSERT_TRUE(logIn("master", sendMails));
    // Counted before the taking, so the later check for one more holds whatever the demo pack
    // already contains.
    const int swords = pack().GetPackItemNum(kSword);
    ASSERT_TRUE(tapBarButton(BarButton::Mail, EWindowShowId::Mail));
    EXPECT_EQ(rowIds(), (std::vector<int>{kGiftMail, kLetter}));
    driver->screenshot("mail/list");
    const Node* button = rowButton(kGiftMail);
    // A lower number is asked first, so the list at 120 sees a touch before the rows' menu and
    // buttons at 121.
    const std::tuple<const char*, const Node*, int> priorities[] = {
        {"the list", findIn<ScrollView>(&panel()), 120},
        {"the rows' menu", button->findAncestor<MailItemLayer>()->getParent(), 121},
        {"a row's button", button->getParent(), 121},
    };
    for (const auto& [what, node, expected] : priorities)
        EXPECT_EQ(node->getTouchPriority(), expected) << what;

    driver->tap(rowButton(kGiftMail));
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText("收好这把剑。"));
    // The body is wrapped with 50 points from line to line, so one line stands 50 high.
    const auto* body = findIn<LineSpacingLabel>(findNode<MailDialog>());
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getContentSize(), (Size{461, 50}));
    driver->screenshot("mail/dialog");
    {
        // The dialog swallows at 1 and its buttons come just before it; the goods, at 0, before them, so that a tap
        // on one shows what it is.
        const auto* dialog = findNode<MailDialog>();
        const std::tuple<const char*, int, int> dialogPriorities[] = {
            {"the dialog", dialog->getTouchPriority(), 1},
            {"its buttons", dialog->okButton()->getParent()->getTouchPriority(), 0},
        };
        for (const auto& [what, actual, expected] : dialogPriorities)
            EXPECT_EQ(actual, expected) << what;
        const auto* grid = findIn<GoodsColView>(const_cast<MailDialog*>(dialog));
        ASSERT_TRUE(grid);
        // Icon 0 stands for the first attachment, the sword.
        const SGoodsIConShow* sword = grid->getGoodsIconShow(0);
        ASSERT_TRUE(sword);
        driver->tap(sword->icon->getWorldBounds().center());
        driver->runFor(0.3f);
        const auto* tips = findIn<GoodsTips>(const_cast<MailDialog*>(dialog));
        ASSERT_TRUE(tips);
        EXPECT_TRUE(tips->isVisible()) << "a tap on the sword shows its tips";
        driver->screenshot("mail/dialog-tips");
        driver->tap(Point{20, 20});
        driver->runFor(0.3f);
    }
    // The bounds are kept from here, so the second tap can hit the same spot even once the label
    // is no longer there to be found.
    const auto take = driver->findText(text("lingqu"));
    ASSERT_TRUE(take);
    driver->tap(take->bounds.center());
    ASSERT_TRUE(waitForUnlock());
    // A second tap while the dialog closes finds the mail read: it must not go on to ask for its deletion.
    driver->tap(take->bounds.center());
    driver->runFor(0.5f);
    EXPECT_FALSE(driver->showsText(text("querenshanchugaiyoujian")));
    // Zero means that no mail is waiting for its deletion to be confirmed.
    EXPECT_EQ(panel().getWaitingDeleteId(), 0);
    // Exactly one more, although the button's place was tapped twice.
    EXPECT_EQ(pack().GetPackItemNum(kSword), swords + 1);
    EXPECT_TRUE(mailbox().getMailInfo(kGiftMail)->isRead);
    EXPECT_EQ(rowIds(), (std::vector<int>{kLetter, kGiftMail})) << "a read mail goes to the bottom";

    // Read, its button deletes it after a confirmation, once the word of the taking has gone.
    driver->runFor(1.5f);
    driver->tap(rowButton(kGiftMail));
    driver->runFor(0.5f);
    // The same button that opened the unread mail now only marks its id as waiting; the request
    // goes out after the confirmation is tapped.
    EXPECT_EQ(panel().getWaitingDeleteId(), kGiftMail);
    ASSERT_TRUE(waitForKey("querenshanchugaiyoujian"));
    driver->screenshot("mail/delete");
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(server.received<msg::DeleteMail>().size(), 1u);
    // 40000 is above 32767, the largest signed 16-bit value, and would read there as 40000 - 65536
    // = -25536. A lookup by the full id would miss the mail and leave it in the box.
    EXPECT_EQ(mailbox().getMailInfo(kGiftMail), nullptr) << "found by the low 16 bits of its id";
    EXPECT_EQ(rowIds(), (std::vector<int>{kLetter}));

    // A letter without goods is read as it opens, and its OK only closes it.
    driver->runFor(1);
    driver->tap(rowButton(kLetter));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_TRUE(mailbox().getMailInfo(kLetter)->isRead);
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.5f);
    EXPECT_TRUE(mailbox().getMailInfo(kLetter));

    quit();
    // No callback this time: sendMails would put both mails back, and the check that the server
    // kept the deletion and the reading would prove nothing.
    ASSERT_TRUE(logIn("master"));
    EXPECT_EQ(pack().GetPackItemNum(kSword), swords + 1);
    ASSERT_TRUE(tapBarButton(BarButton::Mail, EWindowShowId::Mail));
    EXPECT_EQ(rowIds(), (std::vector<int>{kLetter}));
    EXPECT_TRUE(mailbox().getMailInfo(kLetter)->isRead);
}

TEST_F(Mail, ANewMailShowsOnlyAtTheNextOpeningAndAllDeletedEmptiesTheList)
{
    ASSERT_TRUE(logIn("master", sendMails));
    ASSERT_TRUE(tapBarButton(BarButton::Mail, EWindowShowId::Mail));
    ASSERT_EQ(rowIds().size(), 2u);
    // The mail is both stored and pushed: the first changes the server's player, the second tells
    // the client, which is already logged in.
    ASSERT_TRUE(server.withPlayer("master", [](demo::Session& session) {
        msg::MailRecord mail{.id = 9, .kind = 1, .time = session.now(), .title = "新信", .text = "到了。"};
        session.player.mails[9] = mail;
        session.push(msg::MailChanges{{}, {mail}});
    }));
    driver->runFor(0.5f);
    EXPECT_EQ(rowIds().size(), 2u) << "an open list is not redrawn";
    driver->tapPicture("t_anniu_055.png");
    driver->runFor(0.5f);
    ASSERT_TRUE(tapBarButton(BarButton::Mail, EWindowShowId::Mail));
    // Mail 9 arrived last yet stands in the middle: the unread mails are expected here as 40000,
    // 9, 7.
    EXPECT_EQ(rowIds(), (std::vector<int>{kGiftMail, 9, kLetter}));

    ASSERT_TRUE(server.withPlayer("master", [](demo::Session& session) {
        session.player.mails.clear();
        session.push(msg::AllMailsDeleted{});
    }));
    driver->runFor(0.5f);
    EXPECT_TRUE(rowIds().empty()) << "the list is rebuilt although no new mail marked it";
    // The scrolled content must shrink along with the rows, or an empty list could still be
    // dragged.
    EXPECT_EQ(panel().getScrollView()->getContainer()->getContentSize().height, 0);
}

/// With the bag full, every mail's OK asks for room first and leaves the dialog open; its close button still closes it.
TEST_F(Mail, AFullBagHoldsBackTheOkOfEveryMailAndTheCloseButtonStillCloses)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        // Must come before the taken mail is added, since it empties the map.
        sendMails(session);
        session.player.mails[kTaken] = {.id = kTaken,
                                        .kind = 1,
                                        .isRead = true,
                                        .time = session.now(),
                                        .attachments = {{GoodsKind::Item, kSword, 1}},
                                        .title = "旧礼",
                                        .text = "已取。"};
    }));
    // Fills the client's pack until it reports itself full, whatever it held at login. The counter
    // serves as both the first and the last argument, so no two added items share them.
    for (int cell = 1000; !pack().IsPackFull(); ++cell)
        pack().CreatePackItemInfo(cell, demo::kIron, 1, cell);
    ASSERT_TRUE(tapBarButton(BarButton::Mail, EWindowShowId::Mail));
    // Returns true only if a dialog was there and is gone after the tap. With no dialog it returns
    // false, so a dialog that closed too early fails the expectation as well.
    const auto closeDialog = [&] {
        const MailDialog* dialog = findNode<MailDialog>();
        if (!dialog)
            return false;
        for (const auto& child : dialog->getChildren())
            if (const auto* buttons = dynamic_cast<const Menu*>(child.get()))
                driver->tap(buttons->getChildren().front().get()); // the close button
        driver->runFor(0.5f);
        return findNode<MailDialog>() == nullptr;
    };

    driver->tap(rowButton(kLetter));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(tapKey("queding"));
    EXPECT_TRUE(waitForKey("beibaoyiman"));
    EXPECT_TRUE(driver->showsText("江湖路远。")) << "the letter stays open";
    EXPECT_EQ(server.received<msg::ReadMail>().size(), 1u) << "it was read as it opened";
    EXPECT_TRUE(closeDialog());

    // Taps the row itself, not its button: on a read mail the button goes straight to the
    // deletion, while the row opens the dialog.
    for (MailItemLayer* row : panel().rowsFromTop())
        if (row->getMailId() == kTaken)
            driver->tap(row);
    driver->runFor(2.5f);
    ASSERT_TRUE(tapKey("shanchu"));
    driver->runFor(0.5f);
    EXPECT_FALSE(driver->showsText(text("querenshanchugaiyoujian"))) << "no confirmation without room";
    EXPECT_TRUE(closeDialog());
    driver->runFor(2.5f);

    driver->tap(rowButton(kGiftMail));
    driver->runFor(0.5f);
    ASSERT_TRUE(tapKey("lingqu"));
    EXPECT_TRUE(waitForKey("beibaoyiman"));
    // The count runs over the whole test, so it still holds the letter's one message and shows
    // that the held-back taking sent none.
    EXPECT_EQ(server.received<msg::ReadMail>().size(), 1u) << "only the letter was read";
    EXPECT_TRUE(driver->showsText("收好这把剑。")) << "the mail stays open";
}

TEST_F(Mail, AMailOfHeartsWaitsForRoomInTheHeartBag)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        session.player.mails.clear();
        int heartId = 0;
        // Settles on the last row that is neither found copper nor a fragment, so the mail carries
        // an ordinary heart.
        for (const auto& [id, row] : session.table<XinFaConfig>().rows())
            if (id != msg::kFoundCopper && id != msg::kFoundFragment)
                heartId = id;
        // Hearts at position 0 lie outside the bag and stay. The others go, so that the loop below
        // can fill positions 1 to kBagSize with one heart each.
        std::erase_if(session.player.hearts, [](const auto& entry) { return entry.second.position != 0; });
        for (int position = 1; position <= XinfaManager::kBagSize; ++position) {
            // Raising lastUid itself keeps the new ids apart from those of the hearts that stayed.
            const int uid = ++session.player.lastUid;
            session.player.hearts[uid] = {.uid = uid, .heartId = heartId, .level = 1, .position = position};
        }
        session.player.mails[kGiftMail] = {.id = kGiftMail,
                                           .kind = 1,
                                           .time = session.now(),
                                           .attachments = {{GoodsKind::Xinfa, heartId, 1}},
                                           .title = "心法",
                                           .text = "一部心法。"};
    }));
    // Makes sure the client sees the full bag; otherwise the refusal below would be tested on a
    // wrong footing.
    ASSERT_EQ(hearts().getEmptyBagPosCount(), 0);
    ASSERT_TRUE(tapBarButton(BarButton::Mail, EWindowShowId::Mail));
    driver->tap(rowButton(kGiftMail));
    driver->runFor(0.5f);
    ASSERT_TRUE(tapKey("lingqu"));
    EXPECT_TRUE(waitForKey("xinfabeibaoyiman"));
    // The refusal comes before anything is sent, so the mail stays unread on the server.
    EXPECT_TRUE(server.received<msg::ReadMail>().empty());
}

/// The narrow list, which no window opens, finds, scrolls to and greys the rows of the mails.
TEST_F(Mail, TheNarrowListFindsScrollsToAndGreysRowsByMail)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        session.player.mails.clear();
        // Times fall by one with each id, so mail 1 is the newest and mail 6 the oldest; mail 4
        // alone is read.
        for (int id = 1; id <= 6; ++id)
            session.player.mails[id] = {
                .id = id, .kind = 1, .isRead = id == 4, .time = session.now() - id, .title = Strprintf("信%d", id)};
    }));
    auto* list = GetCurScenePanel()->add(create<MailItemScrollView>(), {.at = fromTopLeft(40, 480)});
    driver->runFor(0.5f);
    // The expected order is taken from the mailbox, so this test checks that the list follows it
    // and not the sorting rule itself.
    const std::vector<const MailInfo*> order = mailbox().getMailList();
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(list->findRow(0)->getMailId(), order.front()->mailId) << "id 0 is the first row";
    EXPECT_EQ(list->findRow(4)->getMailId(), 4);
    EXPECT_FALSE(list->findRow(99));

    // Four rows show: the fifth scrolled to the top stands as high as the list allows, with the sixth below it.
    ScrollView* view = list->getScrollView();
    // At the top the offset is the view's height minus the content's: a view 400 high over content
    // of 600 would give -200. Offset 0 is the other end, where the last row is in view.
    list->scrollToRow(order[0]->mailId);
    EXPECT_EQ(view->getContentOffset().y,
              MailItemScrollView::kViewSize.height - view->getContainer()->getContentSize().height);
    list->scrollToRow(order[4]->mailId);
    EXPECT_EQ(view->getContentOffset().y, 0);
    driver->runFor(0.2f);
    EXPECT_TRUE(driver->showsText(order[5]->title));

    list->greyReadRows();
    // Mail 4 is the read one and is drawn at half brightness; the unread mail 5 keeps its full
    // colour.
    EXPECT_EQ(list->findRow(4)->getColor(), (Color{128, 128, 128}));
    EXPECT_EQ(list->findRow(5)->getColor(), kWhite);
    driver->screenshot("mail/narrow-list");
}

TEST_F(Mail, TheOnlineBoxShowsItsStoneAsStoneAndNotAsStamina)
{
    ASSERT_TRUE(logIn());
    const AwardDialog* box = AwardDialog::create(6);
    ASSERT_TRUE(box);
    driver->runFor(1);
    // While the box's time runs, its OK is disabled and looks it.
    EXPECT_FALSE(box->okButton()->isEnabled());
    EXPECT_EQ(box->getTouchPriority(), 213) << "just before the city's menu bar that opened it";
    ASSERT_NE(box->okButton()->getDisabledImage(), nullptr);
    EXPECT_TRUE(box->okButton()->getDisabledImage()->isVisible());
    EXPECT_TRUE(driver->showsPicture("ico_shi_003.png"));
    EXPECT_TRUE(driver->showsText("300"));
    EXPECT_TRUE(driver->showsPicture("ico_mu_003.png"));
    // The name is looked for together with its amount, so the 300 must not be labelled as stamina.
    EXPECT_FALSE(driver->showsText(nameWithPureNumType(PureNumType::Stamina) + " 300"));
    driver->screenshot("mail/online-box-stone");
}

/// The mail guide: the fan, the mail button, the bottom mail, its OK and the close; with nothing to sign in for today
/// it goes on to the campaign building and the map.
TEST_F(Mail, TheMailGuideIsFollowedByTapsFromTheCityToItsEnd)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        // Unmarks the guide as passed, so that it can start again for this player.
        session.player.passedGuides.erase(static_cast<int>(GuideId::Mail));
        sendMails(session);
    }));
    // Needed before the guide runs: with today's gift still open, it would not go on as described
    // above.
    rewards().setDailyState(0, GiftState::Taken);
    driver->runFor(1);
    ASSERT_EQ(guide().showGuidePanelWithLevel(), GuideId::Mail);
    std::vector<int> steps;
    // The limit of 14 taps ends the loop if the guide gets stuck; the check after it then fails
    // and prints the steps reached.
    for (int taps = 0; taps < 14 && guide().isAt(GuideId::Mail); ++taps) {
        driver->runFor(1.5f);
        const int step = guide().getCurrentStep();
        steps.push_back(step);
        // Looked up before step 0 is handled, where the result goes unused; only later steps
        // require a button.
        Node* ringed = guide().getButtonWithIdStep({GuideId::Mail, step});
        if (step == 0) {
            // The mail button is announced first, and flies into the bar after a tap.
            driver->tap(Point{480, 20});
            driver->runFor(3);
            continue;
        }
        ASSERT_TRUE(ringed) << "step " << step;
        driver->screenshot(Strprintf("mail/guide-%d", step));
        driver->tap(ringed);
    }
    driver->runFor(2);
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Mail)) << testing::PrintToString(steps);
    // The bottom mail is the letter, which is read as it opens, so the guide sends one message and
    // leaves the gift untaken.
    EXPECT_EQ(server.received<msg::ReadMail>().size(), 1u);
}

} // namespace
} // namespace wuxia::test
