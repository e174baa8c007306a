/*
 * Sends mail messages through the real dispatch and checks what they do to the mailbox, the bag,
 * the player's copper and the screens, the last by counting notifications. The making of a mail's
 * title and body is tested by calling makeMail directly. Many tests take a hold on the input
 * first, to tell an answer to a request, which releases it, from a message the server sends
 * unasked, which must leave it.
 */
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/social/MailManager.h"
#include "features/mainui/bar/BarMessages.h"
#include "features/social/MailMessages.h"
#include "tests/features/social/SocialFixture.h"

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A sword and a heart of the demo pack.
constexpr int kSword = 10101, kHeart = 2001;

// Registers the handlers and starts the counts before a test sends anything. A notification that
// was not passed to heard() always counts 0.
class MailHandlers : public SocialFixture {
protected:
    MailHandlers()
    {
        registerMailMessages();
        gameData().Reset();
        heard(kMailListDirty);
        // A braced list in a range loop must have one element type, so only notifications with the
        // same kind of value can share it; the others get calls of their own.
        for (const auto notification : {kMailRead, kMailDeleted, kShowMailPanel})
            heard(notification);
        heard(kHideMailPanel);
        heard(kOnlineBoxChanged);
    }

    // The ids come in the order of the mailbox's own container, and the checks below compare that
    // order too.
    static std::vector<int> mailIds()
    {
        std::vector<int> ids;
        for (const auto& [id, mail] : mailbox().getAllMailInfo())
            ids.push_back(id);
        return ids;
    }
};

TEST_F(MailHandlers, EachKindMakesItsTitleAndBodyFromTheTexts)
{
    // Fixed words make the expected strings independent of the pack. The spaces at the start or
    // end of a text are the only ones between the words, so they matter.
    sandbox.setTexts({{"lunjian_over_3_title", "Past third"},
                      {"lunjian_over_3_content", " below the three"},
                      {"BOSSzhanbao", "Boss"},
                      {"gongxi", "Hail "},
                      {"jishaletongtianjiaozhu", " slew it, "},
                      {"BOSSshanghaigongji", " dealt "},
                      {"paimingdi", ", rank "},
                      {"shouhuotongbi", ", copper "},
                      {"juhao", "."},
                      {"BOSSzhandi", "Place "},
                      {"ming", "!"},
                      {"boss_content_5", "/"},
                      {"boss_content_6", "/"},
                      {"boss_content_7", "/"},
                      {"dengluqitianjiangli", "Week"},
                      {"seven_day_login_1", "day "},
                      {"num6", "six"},
                      {"num7", "seven"},
                      {"seven_day_login_2", ";"},
                      {"seven_day_login_3", " more to come"}});
    struct Case {
        int kind, param;
        std::string values;
        std::string title, body;
    };
    // Kind 4 opens with the slayer's line when its first value is 0 and leaves it out when it is
    // 1. Kind 7 ignores its first value, puts the last one in the title and follows each of the
    // three after the first with a slash. Kind 14 promises more on day 6 but not on day 7.
    for (const auto& [kind, param, values, title, body] : {
             Case{1, 0, "", "", ""},
             Case{3, 7, "", "Past third", " below the three"},
             Case{4, 0, "0,Ann,300,2,50", "Boss", "Hail Ann slew it, Ann dealt 300, rank 2, copper 50."},
             Case{4, 0, "1,Ann,300,2,50", "Boss", "Ann dealt 300, rank 2, copper 50."},
             Case{4, 0, "2,Ann", "Boss", ""},
             Case{7, 0, "", "", ""},
             Case{7, 0, "x,a,b,c", "Place c!", "a/b/c/"},
             Case{14, 7, "", "Week", "day seven;"},
             Case{14, 6, "", "Week", "day six; more to come"},
             Case{17, 0, "", "", ""},
         }) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", values " << values);
        const MailInfo mail = makeMail({.id = 1, .kind = kind, .param = param, .text = values});
        EXPECT_EQ(mail.title, title);
        EXPECT_EQ(mail.content, body);
    }
}

// The table has a row for level 5 but none for level 4. The mail comes with one attachment of id 3
// and count 1, so a first count of 5000 shows that the row replaced it.
TEST_F(MailHandlers, ALevelsMailIsTheTablesRowAndWithoutARowKeepsWhatCame)
{
    const MailInfo row = makeMail({.id = 1, .kind = 2, .param = 5, .attachments = {{GoodsKind::Value, 3, 1}}});
    EXPECT_FALSE(row.title.empty());
    // Stops the test before the goods are indexed.
    ASSERT_EQ(row.goods.size(), 3u);
    EXPECT_EQ(std::tuple(row.goods[0].id, row.goods[0].count), std::tuple(3, 5000));

    const MailInfo none = makeMail({.id = 1, .kind = 2, .param = 4, .attachments = {{GoodsKind::Value, 3, 1}}});
    EXPECT_TRUE(none.title.empty());
    ASSERT_EQ(none.goods.size(), 1u);
}

// Mail 9 is both removed and sent anew in one message. The removals have to come first, or the new
// mail 9 would be deleted with the old one.
TEST_F(MailHandlers, NewMailsReplaceTheRemovedOnesAndLeaveTheLockerAlone)
{
    mailbox().receiveMail({.mailId = 9, .title = "old"});
    mailbox().receiveMail({.mailId = 10});
    lockInput();

    receive(msg::MailChanges{{9, 10}, {{.id = 9, .kind = 1, .title = "new"}, {.id = 11, .kind = 1, .isRead = 1}}});

    EXPECT_THAT(mailIds(), ElementsAre(9, 11));
    EXPECT_EQ(mailbox().getMailInfo(9)->title, "new");
    EXPECT_TRUE(mailbox().getMailInfo(11)->isRead);
    EXPECT_EQ(count(kMailListDirty), 2);
    EXPECT_EQ(count(kOnlineBoxChanged), 1);
    // The server sent this on its own, so a hold taken for some request is not this handler's to
    // release.
    EXPECT_TRUE(locked());

    // Outside the city the new mail no longer raises the online box notification, so the count
    // stays at 1.
    enter(sceneState::Arena);
    receive(msg::MailChanges{{}, {{.id = 12, .kind = 15}}});
    EXPECT_EQ(count(kOnlineBoxChanged), 1);
}

// Goes through four answers: a full bag, a mail with goods, a mail without goods and an unknown
// error.
TEST_F(MailHandlers, ReadingAMailTakesItsGoodsAndMarksItRead)
{
    sandbox.setTexts({{"lingquchenggong", "taken"}, {"beibaoyiman", "bag full"}});
    mailbox().receiveMail({.mailId = 9});
    mailbox().receiveMail({.mailId = 10});

    lockInput();
    // A refusal still ends the request: the hold goes, but the mail stays unread.
    receive(msg::ReadMailReply{msg::kBagFull});
    EXPECT_FALSE(locked());
    EXPECT_FALSE(mailbox().getMailInfo(9)->isRead);
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("bag full"));
    // Lets the floating text disappear, so that later checks see only what the next answer shows.
    driver.runFor(3);

    lockInput();
    // Three groups of goods: 700 of currency 3, which is copper, two swords as bag entry 12, and a
    // heart as entry 50.
    receive(msg::ReadMailReply{msg::kSuccess, 9, {{{3, 700}}, {{12, kSword, 2, 4}}, {{50, kHeart, 6}}}});
    EXPECT_FALSE(locked());
    EXPECT_TRUE(mailbox().getMailInfo(9)->isRead);
    EXPECT_EQ(user().copper, 700);
    EXPECT_FALSE(log.contains("setCoin2")) << "a read mail's currencies have no line in the change log";
    ASSERT_TRUE(pack().GetPackItemInfo(12));
    EXPECT_EQ(pack().GetPackItemInfo(12)->count, 2);
    EXPECT_EQ(hearts().getMapXinfaBagItem().count(50), 1u);
    EXPECT_EQ(count(kMailRead), 1);
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("taken"));

    // A mail without goods is only read: nothing floats up.
    driver.runFor(3);
    lockInput();
    receive(msg::ReadMailReply{msg::kSuccess, 10});
    EXPECT_TRUE(mailbox().getMailInfo(10)->isRead);
    driver.runFor(0.1f);
    EXPECT_FALSE(driver.showsText("taken"));

    // A result the handler does not know ends up in the log with its number.
    receive(msg::ReadMailReply{1001});
    EXPECT_TRUE(log.contains("OnSUB_S_READ_MAIL fatal error 1001"));
}

TEST_F(MailHandlers, DeletingOneOrAllMailsAndTakingTheTemporaryBag)
{
    mailbox().receiveMail({.mailId = 9});
    mailbox().receiveMail({.mailId = 10});
    // The bag holds 5 copper while the answer at the end brings 900, so the final amount shows
    // that the answer's goods are the ones stored.
    mailbox().setTempBag({SGoods::value(PureNumType::Copper, 5)});

    lockInput();
    receive(msg::DeleteMailReply{msg::kSuccess, 9});
    EXPECT_THAT(mailIds(), ElementsAre(10));
    EXPECT_EQ(count(kMailDeleted), 1);
    EXPECT_FALSE(locked());

    // The server removes them all of its own accord: a request that waits keeps its hold.
    lockInput();
    receive(msg::AllMailsDeleted{});
    EXPECT_THAT(mailIds(), IsEmpty());
    // The panel is hidden once and shown once, that is, closed and opened anew.
    EXPECT_EQ(std::tuple(count(kHideMailPanel), count(kShowMailPanel)), std::tuple(1, 1));
    EXPECT_EQ(count(kMailListDirty), 1) << "else the panel opens again on the rows of the deleted mails";
    EXPECT_TRUE(locked());

    // This one does answer a request, so it releases the hold that the unasked deletion left in
    // place.
    receive(msg::PickTempBagReply{msg::kSuccess, {{{3, 900}}}});
    EXPECT_TRUE(mailbox().getVecTempBag().empty());
    EXPECT_EQ(user().copper, 900);
    EXPECT_FALSE(locked());
}

// The answer holds the id as a signed 16-bit number: 40000 - 65536 = -25536. 105536 is 65536 +
// 40000, so it comes back as the same -25536, and only the remembered request can tell the two
// apart.
TEST_F(MailHandlers, ADeleteAnswerFindsTheMailByTheLow16BitsOfItsId)
{
    struct Case {
        std::vector<int> held;
        int requested;
        int answered;
        std::vector<int> left;
    };
    const Case cases[] = {
        {{9, 40000}, 40000, -25536, {9}},
        // Two held mails share the low bits: the one asked for goes.
        {{40000, 105536}, 105536, -25536, {40000}},
        // Nothing asked (an answer of another session): the held mail whose bits match.
        {{9, 40000}, 0, -25536, {9}},
    };
    for (const Case& c : cases) {
        // Empties the mailbox left by the case before, so that each case holds just its own mails.
        mailbox().deleteAllMails();
        for (const int id : c.held)
            mailbox().receiveMail({.mailId = id});
        if (c.requested != 0)
            requestMailDeletion(c.requested);
        receive(msg::DeleteMailReply{msg::kSuccess, c.answered});
        EXPECT_EQ(mailIds(), c.left) << c.requested;
    }
}

} // namespace
} // namespace wuxia::test
