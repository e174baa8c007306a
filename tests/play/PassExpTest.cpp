/*
 * Plays the passing of experience between two heroes through the running game: from the hero
 * screen, from a cauldron used in the bag, and in the window with modes. A test first edits the
 * player on the demo server through the login, then taps its way through the panels and compares
 * what client and server hold for a hero. The fixture supplies the two readings, a check for texts
 * that cover pictures, and the wait for the animation after a pass. Two tests log in a second
 * time, since the client then has only what the server kept.
 */
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "demo/server/Rules.h"
#include "engine/nodes/ColorLayer.h"
#include "features/growth/passing/ExpSendDialog.h"
#include "features/growth/passing/GamePassExpPanel.h"
#include "features/growth/passing/PassExpAnimationLayer.h"
#include "features/growth/passing/PassExpChoosePanel.h"
#include "features/growth/passing/PassExpPanel.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/items/bag/GamePackPanel.h"
#include "features/mainui/bar/BarRules.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/buttons/MenuItemScale.h"

namespace wuxia::test {
namespace {

using namespace testing;

// The login grants this goods id and the bag test looks the same id up again.
constexpr int kCauldron = 210002;
// The login and onServer must use one name, or the server's side of a comparison would come from
// another player.
constexpr auto kAccount = "master";

// Looks at direct children only, where findIn of the base header walks the whole tree. A null
// parent gives null, and so does a node of that class that sits deeper.
template <class T>
T* firstChild(const Node* parent)
{
    if (parent)
        for (const Ref<Node>& child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get()))
                return found;
    return nullptr;
}

// Helpers return a hero as a tuple of level, experience and rank, so that one EXPECT_EQ compares
// all three at once.
class PassExp : public PlayTest {
protected:
    testing::AssertionResult logInWithCauldrons()
    {
        // The grant runs before the login, so the cauldrons reach the client with its login data
        // and need no push of their own.
        return logIn(kAccount, [](demo::Session& session) { demo::grant(session, {SGoods::item(kCauldron, 2)}); });
    }

    /// The level, experience and rank of a hero, on the server.
    std::tuple<int, int, int> onServer(int heroId)
    {
        // The session is only at hand inside the callback, so the three values are copied out of
        // it.
        std::tuple<int, int, int> held;
        server.withPlayer(kAccount, [&](demo::Session& session) {
            // With at() an id that the server lacks throws, rather than adding an empty hero that
            // would then be compared.
            const msg::HeroRecord& hero = session.player.heroes.at(heroId);
            held = {hero.level, hero.exp, hero.xuanRank};
        });
        return held;
    }

    static std::tuple<int, int, int> onClient(int heroId)
    {
        const HeroInfo* hero = heroes().GetHeroByID(heroId);
        // A hero that the client lacks reads as three zeros, which differ from any hero of level 1
        // or more on the server, so the comparison fails and nothing dereferences null.
        return hero ? std::tuple(hero->level, hero->exp, hero->xuanRank) : std::tuple(0, 0, 0);
    }

    /// No text of the window stands on a star, and no rank name on its caption.
    void expectTextsClear(const Node& window) const
    {
        // The driver reports the whole screen. Climbing the parents keeps what belongs to this
        // window, the window node itself included, and ends at null for a node from elsewhere.
        const auto inWindow = [&](const Node* node) {
            while (node && node != &window)
                node = node->getParent();
            return node != nullptr;
        };
        std::vector<Sighting> texts = driver->texts();
        // Besides texts from outside, this drops labels that are empty or hold only spaces:
        // find_first_not_of returns npos for both. Their boxes could overlap a star though nothing
        // is drawn there.
        std::erase_if(texts, [&](const Sighting& words) {
            return !inWindow(words.node) || words.name.find_first_not_of(' ') == std::string::npos;
        });
        for (const Sighting& picture : driver->pictures()) {
            const bool isStar = picture.name.starts_with("ico_star_big_0") || picture.name == "xkcz_xingxing_09.png";
            if (!inWindow(picture.node) || (!isStar && !picture.name.starts_with("icon_xuanRank/")))
                continue;
            // Lines stand closer than their boxes are high: what counts is what shares a line.
            for (const Sighting& words : texts)
                EXPECT_FALSE(words.bounds.intersects(picture.bounds) &&
                             std::abs(words.bounds.center().y - picture.bounds.center().y) < 10)
                    << words.name << " on " << picture.name;
        }
    }

    // An ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void waitForTheCeremony(const Node* parent, std::string_view picture)
    {
        PassExpAnimationLayer* animation = nullptr;
        // The condition stores the layer as it finds it, so the pointer is set once the wait has
        // succeeded.
        ASSERT_TRUE(driver->runUntil([&] { return (animation = firstChild<PassExpAnimationLayer>(parent)); }));
        // The screenshot is taken two seconds into the animation, not on its first frame.
        driver->runFor(2);
        driver->screenshot(Strprintf("passing/%s", picture));
        ASSERT_TRUE(driver->runUntil([&] { return !animation->isRunning(); }));
    }
};

// Walks the path over two panels: the choice of a receiver, then the transfer. It ends with a
// second login, which must show the same two heroes as the server.
TEST_F(PassExp, AVeteranPassesFromTheHeroScreenByTapsAndFindsItAfterARelogin)
{
    // Ranked heroes show their rank as a picture, and heroes of one aptitude a note beside its stars.
    ASSERT_TRUE(logIn(kAccount, [](demo::Session& session) {
        demo::grant(session, {SGoods::item(kCauldron, 2)});
        // All heroes get the same rank and aptitude, so whichever pair is chosen below shows both
        // the rank picture and the note that expectTextsClear measures.
        for (auto& [id, hero] : session.player.heroes) {
            hero.xuanRank = 1;
            hero.aptitudeLevel = 3;
            hero.aptitudeExp = 0;
        }
    }));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    const int sender = GameHeroPanel::getSingletonPtr()->getHeroId();
    // A precondition on the demo data: the hero that the screen opens on must have reached the
    // level at which sending opens.
    ASSERT_GE(heroes().GetHeroByID(sender)->level, gameLimits().SendPowerOpenLevel);
    ASSERT_TRUE(driver->tapPicture("chuangong_gaojichuangong_008.png"));
    PassExpChoosePanel* choice = nullptr;
    ASSERT_TRUE(driver->runUntil([&] { return (choice = PassExpChoosePanel::getSingletonPtr()); }));
    // Opened from the hero on show, the choice starts at the receivers.
    EXPECT_TRUE(choice->getChosenSender());
    EXPECT_EQ(choice->getSenderId(), sender);
    ASSERT_THAT(choice->heroIds(), Not(IsEmpty()));
    driver->runFor(1);
    driver->screenshot("passing/choice");

    // OK without a receiver keeps the stage.
    EXPECT_TRUE(tapKey("querenxuanze"));
    driver->step();
    EXPECT_TRUE(driver->showsText(text("qingxuanzeyimingxiake")));
    // Of the receivers in view, the one with the longest skill name, whose stars must make room for it.
    const std::vector<int> ids = choice->heroIds();
    // The size is in bytes, which is enough to rank the names. A hero whose skill has no table row
    // counts as 0.
    const auto skillName = [](int heroId) {
        const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(heroes().GetHeroByID(heroId)->skillId);
        return skill ? skill->name.size() : 0;
    };
    int index = 0;
    // Only the first five cells are candidates, as later ones may lie outside the view and could
    // not be tapped. On a tie the earlier cell stays. The ptrdiff_t matches the type of
    // std::ssize, which std::min needs.
    for (int i = 1; i < std::min(std::ssize(ids), std::ptrdiff_t{5}); ++i)
        if (skillName(ids[i]) > skillName(ids[index]))
            index = i;
    const int receiver = ids[index];
    const Node* cell = choice->getTable()->cellAtIndex(index);
    ASSERT_NE(cell, nullptr);
    // The offset leads from the cell's position to a point inside it. That cell and id belong
    // together rests on the table following heroIds(), which the check of the receiver confirms.
    driver->tap(cell->getWorldPosition() + Point{87, 140});
    driver->step();
    EXPECT_EQ(choice->getReceiverId(), receiver);
    EXPECT_TRUE(tapKey("querenxuanze"));
    driver->step();
    PassExpPanel* transfer = PassExpPanel::getSingletonPtr();
    ASSERT_NE(transfer, nullptr);
    // One frame after OK the choice must be gone and the transfer panel there, so the two never
    // stand over each other.
    EXPECT_EQ(PassExpChoosePanel::getSingletonPtr(), nullptr);
    driver->runFor(1);
    driver->screenshot("passing/transfer");
    expectTextsClear(*transfer);

    // Read before the start, because the receiver is expected to end at the level that the sender
    // had until then: a sender of level 60 leaves a receiver of level 60.
    const auto [senderLevel, senderExp, senderRank] = onClient(sender);
    driver->tap(transfer->startButton());
    ASSERT_TRUE(waitForUnlock());
    EXPECT_TRUE(transfer->isDone());
    ASSERT_NO_FATAL_FAILURE(waitForTheCeremony(transfer, "ceremony"));
    EXPECT_EQ(std::get<0>(onServer(receiver)), senderLevel);
    EXPECT_EQ(onClient(receiver), onServer(receiver));
    EXPECT_EQ(onClient(sender), onServer(sender));
    driver->tap(transfer->exitButton());
    driver->step();
    EXPECT_EQ(PassExpPanel::getSingletonPtr(), nullptr);

    // Quitting ends the client but not the server, so after the login the heroes can only come
    // from what the server stored.
    quit();
    ASSERT_TRUE(logIn(kAccount));
    EXPECT_EQ(onClient(receiver), onServer(receiver));
    EXPECT_EQ(onClient(sender), onServer(sender));
    // The marks for having given and having received must come with the login data, not just from
    // the pass in the running client.
    EXPECT_TRUE(heroes().GetHeroByID(sender)->passedExp);
    EXPECT_TRUE(heroes().GetHeroByID(receiver)->receivedExp);
}

TEST_F(PassExp, ACauldronUsedInTheBagOpensTheChoiceAtTheSender)
{
    ASSERT_TRUE(logInWithCauldrons());
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    // The unique id picks one entry of the bag. front() needs at least one, which the grant at
    // login provides.
    const int uid = pack().GetPackItemInfoById(kCauldron).front().uid;
    const Node* icon = nullptr;
    // Bag cells are found by type and unique id, not by picture, which other goods might share.
    // The pointer stays null if no cell for the entry is built.
    CGamePackPanel::getSingletonPtr()->view()->forEachInTree([&](Node& node) {
        if (const auto* item = dynamic_cast<const CGamePackItem*>(&node); item && item->getUniqueId() == uid)
            icon = item;
    });
    ASSERT_NE(icon, nullptr);
    driver->tap(icon);
    // Time for what the tap opens, before its button is looked up by its text.
    driver->runFor(0.6f);
    ASSERT_TRUE(tapKey("pack_string_4"));
    PassExpChoosePanel* choice = nullptr;
    ASSERT_TRUE(driver->runUntil([&] { return (choice = PassExpChoosePanel::getSingletonPtr()); }));
    driver->runFor(1);
    driver->screenshot("passing/choice-from-the-bag");
    // Nobody is chosen yet: the first cell is a sender, and OK moves on to the receivers.
    EXPECT_FALSE(choice->getChosenSender());
    ASSERT_THAT(choice->heroIds(), Not(IsEmpty()));
    const int sender = choice->heroIds().front();
    driver->tap(choice->getTable()->cellAtIndex(0)->getWorldPosition() + Point{87, 140});
    driver->step();
    EXPECT_EQ(choice->getSenderId(), sender);
    EXPECT_TRUE(tapKey("querenxuanze"));
    driver->step();
    EXPECT_TRUE(choice->getChosenSender());
    // The list now holds receivers, and a hero cannot receive from itself.
    EXPECT_THAT(choice->heroIds(), Not(Contains(sender)));
}

TEST_F(PassExp, TheWindowWithModesPassesThroughItsRecordAndAgainAfterARelogin)
{
    // The second visit meets the player as the first pass left it on the server, with the ingots
    // set anew. SCOPED_TRACE adds the number of the visit to a failure.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(logIn(kAccount, [](demo::Session& session) { session.player.user.ingots = 100000; }));
        const std::vector<HeroInfo*> senders = heroes().GetSenderHeros(false);
        ASSERT_THAT(senders, Not(IsEmpty()));
        // The hero's id goes along with the record, and the window must open on that sender.
        showPanel(RecordId::PassExp, senders.front()->heroId);
        ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::PassExp); }));
        GamePassExpPanel& window = *GamePassExpPanel::getSingletonPtr();
        driver->runFor(1);
        driver->screenshot(Strprintf("passing/window-%d", visit));
        const int sender = window.getCurrentSenderId();
        const int receiver = window.getCurrentReceiverId();
        ASSERT_EQ(sender, senders.front()->heroId);
        ASSERT_NE(receiver, 0);
        // The counter reads position and total, so with four senders it starts at "1/4".
        EXPECT_EQ(window.senderCounter(), Strprintf("1/%d", senders.size()));

        // The supreme mode accepts equal totals, so it always has something to confirm here.
        ASSERT_TRUE(window._getCanSend_3(sender, receiver));
        driver->tap(window.modeButton(3));
        driver->step();
        ExpSendDialog* dialog = firstChild<ExpSendDialog>(&window);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(firstChild<ColorLayer>(dialog), nullptr);
        EXPECT_EQ(firstChild<ColorLayer>(dialog)->getOpacity(), 0) << "the bubble leaves the window in sight";
        driver->runFor(1);
        driver->screenshot(Strprintf("passing/confirm-%d", visit));
        // Taken before the confirmation, to check afterwards that the client's ingots are the same
        // once the pass is done.
        const std::int64_t ingots = user().ingots;
        ASSERT_TRUE(driver->tapPicture("t_anniu_036.png"));
        ASSERT_TRUE(waitForUnlock());
        EXPECT_EQ(firstChild<ExpSendDialog>(&window), nullptr);
        ASSERT_NO_FATAL_FAILURE(waitForTheCeremony(&window, Strprintf("window-ceremony-%d", visit)));
        EXPECT_EQ(onClient(receiver), onServer(receiver));
        EXPECT_EQ(user().ingots, ingots);
        ASSERT_TRUE(driver->tapPicture("t_guanbi_001.png"));
        EXPECT_TRUE(driver->runUntil([] { return !windows().isVisible(EWindowShowId::PassExp); }));
        // logIn starts a game only if none is running, so without quitting the second visit would
        // not be a fresh start. After the last visit the fixture's destructor quits.
        if (visit == 0)
            quit();
    }
}

/// A hero without a rank shows the rank's picture too, as every other rank does.
TEST_F(PassExp, AHeroOfRankZeroShowsTheRanksPicture)
{
    ASSERT_TRUE(logIn(kAccount, [](demo::Session& session) {
        for (auto& [id, hero] : session.player.heroes)
            hero.xuanRank = 0;
    }));
    const std::vector<HeroInfo*> senders = heroes().GetSenderHeros(false);
    ASSERT_THAT(senders, Not(IsEmpty()));
    showPanel(RecordId::PassExp, senders.front()->heroId);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::PassExp); }));
    driver->runFor(1);
    // The row for rank 0 must exist, as it supplies both the picture that should show and the name
    // that should not.
    const XuanRankConfigData* unranked = XuanRankConfig::instance()->GetXuanRankConfigData(0);
    ASSERT_NE(unranked, nullptr);
    EXPECT_TRUE(driver->showsPicture("icon_xuanRank/" + unranked->Word_Icon));
    EXPECT_FALSE(driver->showsText(unranked->Name));
}

TEST_F(PassExp, ADialogWithTooFewIngotsOffersTheRechargeAndSendsNothing)
{
    ASSERT_TRUE(logIn(kAccount, [](demo::Session& session) { session.player.user.ingots = 0; }));
    const std::vector<HeroInfo*> senders = heroes().GetSenderHeros(false);
    ASSERT_THAT(senders, Not(IsEmpty()));
    showPanel(RecordId::PassExp, senders.front()->heroId);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::PassExp); }));
    GamePassExpPanel& window = *GamePassExpPanel::getSingletonPtr();
    driver->runFor(0.5f);
    const int receiver = window.getCurrentReceiverId();
    // The receiver on the server is recorded before the attempt, since a client that merely looks
    // unchanged would not prove that nothing was sent.
    const auto before = onServer(receiver);
    driver->tap(window.modeButton(3));
    driver->step();
    ASSERT_NE(firstChild<ExpSendDialog>(&window), nullptr);
    ASSERT_TRUE(driver->tapPicture("t_anniu_036.png"));
    driver->runFor(0.5f);
    EXPECT_NE(firstChild<ExpSendDialog>(&window), nullptr);
    EXPECT_TRUE(driver->showsText(text("xuyaohuafei")));
    EXPECT_EQ(onServer(receiver), before);
    // The prompt over the dialog takes its own taps.
    ASSERT_TRUE(tapKey("quxiao"));
    driver->runFor(0.5f);
    EXPECT_FALSE(driver->showsText(text("xuyaohuafei")));
    // Cancelling closes the prompt alone, so the player is back at the dialog.
    EXPECT_NE(firstChild<ExpSendDialog>(&window), nullptr);
}

} // namespace
} // namespace wuxia::test
