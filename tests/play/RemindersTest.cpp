/*
 * Tests two kinds of announcements over the running game: the reminders of new levels, as the
 * player's dialog or as boards for buildings, techniques and heroes, and the notices that roll
 * across a strip. News comes in as a push from the demo server or straight through the message
 * manager, and the tests then watch the screen over stepped time. What is still waiting is read
 * from the manager's pending lists and the notice's roll count. Smaller tests check how a message
 * is cut and how a notice's values are filled in.
 */
#include "config/GoodsTables.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/goods/GoodsInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/social/RollingNoticeManager.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/Session.h"
#include "features/campaign/SceneFB.h"
#include "features/mainui/notices/GameRollingNotice.h"
#include "features/mainui/reminders/UpgradeCards.h"
#include "features/mainui/reminders/UpgradeRemindPanel.h"
#include "protocol/messages/Notices.h"
#include "protocol/messages/User.h"
#include "shell/guide/CGameGuide.h"
#include "shell/guide/GuideHooks.h"
#include "shell/host/Cooperation.h"
#include "shell/loading/SceneBase.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

// The tests take the dialog to be on screen when this picture shows, and the strip likewise with
// the next.
constexpr std::string_view kDialog = "zhujiemian_shengjitishi_001.png";
constexpr std::string_view kStrip = "zhujiem_guanggaodi_01.png";

class Reminders : public PlayTest {
protected:
    /// Two levels at once, both with news.
    void reachLevelWithNews()
    {
        // The player starts two levels short. If kRanks were 30, the login would be at 28 and the
        // pushes would bring 29 and 30. No frame runs between the pushes, so both wait together.
        ASSERT_TRUE(logIn("master", [](demo::Session& s) { s.player.user.level = demo::opens::kRanks - 2; }));
        for (const int level : {demo::opens::kRanks - 1, demo::opens::kRanks})
            server.push(msg::PrestigeChanged{.level = level});
        ASSERT_TRUE(driver->waitForPicture(kDialog));
    }

    static int someHero() { return heroes().GetActiveHeros().front()->heroId; }
};

// Needs no game, hence TEST without the fixture.
TEST(UpgradeNews, ACaptionStandsInSquareBrackets)
{
    // A caption needs an opening bracket at the very start and a closing one after it: "[a]b"
    // gives "a" and "b". "[ab" and "]a[b" miss one of these and stay whole as the text. The word
    // "null" counts as no news, like an empty message.
    const std::pair<std::string_view, UpgradeNews> cases[] = {
        {"[a]b", {"a", "b"}}, {"b", {"", "b"}}, {"[ab", {"", "[ab"}}, {"]a[b", {"", "]a[b"}}, {"null", {}}, {"", {}},
    };
    for (const auto& [message, news] : cases)
        EXPECT_EQ(cutMsgContent(message), news) << message;
}

TEST_F(Reminders, TheHighestNewLevelIsAnnouncedAndATapClosesItAfterTwoSeconds)
{
    reachLevelWithNews();
    driver->runFor(1);
    // Two levels were pushed, but the dialog names the higher.
    EXPECT_TRUE(driver->showsText(Strprintf("lv%d", demo::opens::kRanks)));
    EXPECT_TRUE(driver->showsText("侠客可以提升玄阶了"));
    driver->screenshot("reminder-player");

    // The same tap twice: after one second the dialog ignores it, and after three it closes. The
    // last second is for the closing itself.
    driver->tap({240, 12});
    EXPECT_TRUE(driver->showsPicture(kDialog));
    driver->runFor(2);
    driver->tap({240, 12});
    driver->runFor(1);
    EXPECT_FALSE(driver->showsPicture(kDialog));
}

TEST_F(Reminders, TheDialogsCaptionEndsWhereItsTextBeginsAndTheFaceStandsUnderTheTitle)
{
    reachLevelWithNews();
    driver->runFor(1);
    const auto board = driver->findPicture(kDialog);
    const auto caption = driver->findText("修炼");
    const auto news = driver->findText("侠客可以提升玄阶了");
    const auto face = driver->findPicture(user().GetUserIcon());
    ASSERT_TRUE(board && caption && news && face) << driver->describeScreen();
    const Point origin = board->bounds.origin();
    // Measured from the dialog's lower left corner, so the place of the dialog on the screen does
    // not matter. The first two pairs share 178: the caption must end where the text begins. The
    // index in a failure names the pair.
    const std::pair<float, float> edges[] = {
        {caption->bounds.maxX() - origin.x, 178},  {news->bounds.x - origin.x, 178},
        {news->bounds.maxY() - origin.y, 123},     {face->bounds.center().x - origin.x, board->bounds.width / 2},
        {face->bounds.center().y - origin.y, 270},
    };
    for (std::size_t index = 0; index < std::size(edges); ++index)
        EXPECT_NEAR(edges[index].first, edges[index].second, 1) << index;
}

TEST_F(Reminders, ALongNameTakesASecondLineOfTheTitle)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& s) {
        // One level short, so the single push below is the news. The name has eleven characters,
        // too many for one line of the title.
        s.player.user.level = demo::opens::kRanks - 1;
        s.player.user.name = "云山雾海剑影刀光侠客行";
    }));
    server.push(msg::PrestigeChanged{.level = demo::opens::kRanks});
    ASSERT_TRUE(driver->waitForPicture(kDialog));
    driver->runFor(1);
    const auto board = driver->findPicture(kDialog);
    ASSERT_TRUE(board);
    // Texts of the city behind could lie at the same height, so only those under the dialog's node
    // are measured.
    const auto onDialog = [&](const Node* node) {
        while (node && node != board->node)
            node = node->getParent();
        return node != nullptr;
    };
    // The title's lines stand above the face's window, which reaches 383 points over the dialog's foot.
    float left = board->bounds.maxX(), right = board->bounds.x;
    // left and right start at the opposite edges of the board and close in on the texts found.
    // Lines from 150 to 250 and from 160 to 360 give 150 and 360, a width of 210. With no text the
    // width would be negative and pass, which the check for the level's text rules out.
    for (const Sighting& text : driver->texts())
        if (onDialog(text.node) && text.bounds.y - board->bounds.y > 383) {
            left = std::min(left, text.bounds.x);
            right = std::max(right, text.bounds.maxX());
        }
    EXPECT_LE(right - left, 236);
    EXPECT_TRUE(driver->showsText(Strprintf("lv%d", demo::opens::kRanks))) << driver->describeScreen();
    driver->screenshot("reminder-long-name");
}

TEST_F(Reminders, EachBuildingsPictureIsFramedAsItsBoardShowsIt)
{
    ASSERT_TRUE(logIn());
    struct Case {
        int buildingId;
        Point anchor;
        float scale;
        int tag;
    };
    // Only the wall's picture carries a tag, and only the storage's has a scale other than 0.65.
    const Case cases[] = {
        {building::kWall, {0.6f, 0.5f}, 0.65f, 100},           {building::kStorage, {0.5f, 0.5f}, 0.6f, kNoTag},
        {building::kMethodHall, {0.5f, 0.45f}, 0.65f, kNoTag}, {building::kForge, {0.55f, 0.3f}, 0.65f, kNoTag},
        {building::kInvestiture, {0.6f, 0.3f}, 0.65f, kNoTag}, {building::kSpiritHall, {0.5f, 0.5f}, 0.65f, kNoTag},
    };
    for (const Case& each : cases) {
        const UpgradeCard card = cardOf(SBuildingUpgradeMsg{each.buildingId, 2});
        ASSERT_NE(card.icon, nullptr) << each.buildingId;
        EXPECT_EQ(card.icon->getAnchor(), each.anchor) << each.buildingId;
        EXPECT_FLOAT_EQ(card.icon->getScale(), each.scale) << each.buildingId;
        EXPECT_EQ(card.icon->getTag(), each.tag) << each.buildingId;
    }
}

TEST_F(Reminders, AStillOfTheScreenLeavesTheDialogOutAndAStoppedPanelHidden)
{
    reachLevelWithNews();
    UpgradeRemindPanel* panel = UpgradeRemindPanel::getSingletonPtr();
    // The notice is sent by hand, as around a real screenshot: true before it and false after it.
    notify(kTakingScreenshot, true);
    EXPECT_FALSE(driver->showsPicture(kDialog));
    notify(kTakingScreenshot, false);
    EXPECT_TRUE(driver->showsPicture(kDialog));

    // The panel is hidden for a reason of its own here, so the end of a screenshot must not bring
    // it back.
    panel->uncheckUpgradeMsgList();
    ASSERT_FALSE(panel->isVisible());
    notify(kTakingScreenshot, true);
    notify(kTakingScreenshot, false);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Reminders, TheDialogClosesByItself)
{
    reachLevelWithNews();
    // Together with the next wait this brackets the dialog's life between ten and eleven seconds
    // from its appearance.
    driver->runFor(10);
    EXPECT_TRUE(driver->showsPicture(kDialog));
    driver->runFor(1);
    EXPECT_FALSE(driver->showsPicture(kDialog));
}

TEST_F(Reminders, AGuideStepTakesTheDialogDownForGood)
{
    reachLevelWithNews();
    notify(kStopUpgradeReminders);
    // Asks for the next reminder directly: after the guide's notice, even this must not bring the
    // dialog back.
    UpgradeRemindPanel::getSingletonPtr()->checkUpgradeMsgList(0);
    driver->step();
    EXPECT_FALSE(driver->showsPicture(kDialog));
}

TEST_F(Reminders, BoardsComeForBuildingsThenTechniquesThenHeroes)
{
    ASSERT_TRUE(logIn());
    UpgradeMsgManager& messages = upgradeMessages();
    // Three changes that are not news, the last being the level the player already has. None may
    // enter the pending lists, or it would turn up among the boards awaited below.
    messages.addHeroUpgradeMsg(someHero(), 9);
    messages.setBuildingLevelInfo(building::kInn, 5);
    messages.setLevelInfo(ELevelType::Player, user().level);
    EXPECT_TRUE(messages.pending().heroes.empty() && messages.pending().buildings.empty() &&
                messages.pending().player.empty());

    // The same hero twice, with the lower level second. The board must name 42, and at the end
    // nothing of the hero may still be pending.
    messages.addHeroUpgradeMsg(someHero(), 42);
    messages.addHeroUpgradeMsg(someHero(), 41);
    messages.setResTecLevelInfo(ResourceInfo::kStone, 7);
    messages.setBuildingLevelInfo(building::kWall, 9999); // No table has this level.
    messages.setBuildingLevelInfo(building::kStorage, 8);
    // The waits follow the expected order, though the messages were added the other way round:
    // hero, technique, then buildings. A board out of turn would let one of the four-second waits
    // run out.
    for (const auto& [words, picture] :
         {std::pair{"lv9999", "unknown"}, {"lv8", "building"}, {"lv7", "technique"}, {"42级", "hero"}}) {
        ASSERT_TRUE(driver->waitForText(words, 4));
        driver->runFor(0.5f);
        driver->screenshot(std::string("reminder-") + picture);
    }
    EXPECT_TRUE(messages.pending().heroes.empty());
}

TEST_F(Reminders, AHeroDismissedBeforeItsBoardIsPassedOver)
{
    ASSERT_TRUE(logIn());
    constexpr int kDismissed = 999999;
    // The id must be unknown to the client, or the test would not meet the case of a hero that is
    // gone.
    ASSERT_EQ(heroes().GetHeroByID(kDismissed), nullptr);
    upgradeMessages().addHeroUpgradeMsg(kDismissed, 43);
    upgradeMessages().addHeroUpgradeMsg(someHero(), 41);
    EXPECT_TRUE(driver->waitForText("41级", 4));
    // The dismissed hero was added first and with the higher level, and still gives no board.
    EXPECT_FALSE(driver->showsText("43级"));
}

TEST_F(Reminders, TheCampaignShowsOnlyHeroesAndALogoutDropsTheRest)
{
    ASSERT_TRUE(logIn());
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    upgradeMessages().setBuildingLevelInfo(building::kStorage, 8);
    upgradeMessages().addHeroUpgradeMsg(someHero(), 42);
    CFBSceneContainer::getSingletonPtr()->Reset();
    EXPECT_TRUE(driver->waitForText("42级", 1));
    driver->runFor(5);
    // The building's news is held back in the campaign but not lost: after five more seconds it is
    // still pending, until the logout clears it.
    EXPECT_EQ(upgradeMessages().pending().buildings.size(), 1u);

    ReloginFunc::reloginFunc();
    EXPECT_TRUE(upgradeMessages().pending().buildings.empty());
}

TEST_F(Reminders, TheCampaignStacksItsNoticeUnderTheReminders)
{
    ASSERT_TRUE(logIn());
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    // The argument is a null pointer that only carries the type to look for and is never
    // dereferenced. The result is the z of the first direct child of that type, or -1, which
    // matches none of the expected values.
    const auto zOf = [](auto* kind) {
        for (const Ref<Node>& child : CFBSceneContainer::getSingletonPtr()->getChildren())
            if (dynamic_cast<std::remove_pointer_t<decltype(kind)>*>(child.get()))
                return child->getZ();
        return -1;
    };
    EXPECT_EQ(zOf(static_cast<GameRollingNotice*>(nullptr)), 0);
    EXPECT_EQ(zOf(static_cast<UpgradeRemindPanel*>(nullptr)), 2);
    EXPECT_EQ(zOf(static_cast<CGameGuide*>(nullptr)), 8);
}

class Notices : public PlayTest {
protected:
    // Text ids named after how many values their sentence takes.
    static constexpr int kTwoValues = 8004, kOneValue = 8007;

    // Joins the coloured runs of a notice into plain text, for tests that do not care about the
    // colours.
    static std::string lineOf(const SystemMsg& notice)
    {
        std::string line;
        for (const SegmentAndColor& run : noticeRuns(notice))
            line += run.text;
        return line;
    }

    // A text that is not on screen gives the x of a default Sighting, so tests wait for the text
    // before they measure.
    float xOf(std::string_view words) const { return driver->findText(words).value_or(Sighting{}).bounds.x; }
};

TEST_F(Notices, APushedNoticeRollsAsOftenAsItAsksAlsoAcrossScenes)
{
    ASSERT_TRUE(logIn());
    EXPECT_FALSE(driver->showsPicture(kStrip));
    server.push(msg::RollingNotice{
        kTwoValues, 3, 0, {{.name = "路人甲"}, {.type = msg::NoticeItem::kItem, .id = demo::expPill(3), .count = 5}}});
    ASSERT_TRUE(driver->waitForText("路人甲"));
    const float start = xOf("路人甲");
    driver->runFor(6);
    // 600 points in 6 seconds, so the notice rolls at 100 points a second.
    EXPECT_NEAR(start - xOf("路人甲"), 600, 5);
    driver->screenshot("rolling-notice");

    // The scene changes during the second of three rolls. The new scene shows the notice again as
    // the third, so the interrupted roll counts as done.
    ASSERT_TRUE(driver->runUntil([] { return rollingNotices().getRollCount() == 2; }));
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    ASSERT_TRUE(driver->waitForText("路人甲"));
    EXPECT_EQ(rollingNotices().getRollCount(), 3);
    // After the last roll the strip disappears and the count goes back to 0.
    EXPECT_TRUE(driver->runUntil([this] { return !driver->findPicture(kStrip); }, 16));
    EXPECT_EQ(rollingNotices().getRollCount(), 0);
}

TEST_F(Notices, ValuesFillThePlaceholdersAndBrokenOnesLeaveThemEmpty)
{
    ASSERT_TRUE(logIn());
    using enum SystemMsgItem::Type;
    const int pill = demo::expPill(1);
    const std::string name = GoodConfig::instance()->GetGoodConfigData(pill)->name;
    // An item fills in its name alone, while a reward adds its count: five pills read as the name
    // and "×5".
    EXPECT_EQ(lineOf({kOneValue, 0, {{Item, 0, pill, "", 1}}}), name);
    EXPECT_EQ(lineOf({kOneValue, 0, {{Reward, 2, pill, "", 5}}}), name + "×5");
    // The sentence takes two values and gets one, so the place of the second stays empty before
    // the exclamation mark.
    EXPECT_EQ(lineOf({kTwoValues, 0, {{Player, 0, 0, "甲", 1}}}), "甲给了混世魔王最后一击，获得！");
    // An amount of money takes the colour of its name as every goods label shows it.
    EXPECT_EQ(noticeRuns({kOneValue, 0, {{Reward, 1, 4, "", 5}}}).at(0).color,
              GoodsInfo::getGoodsNameColor({GoodsKind{1}, 4, 5}));

    server.push(msg::RollingNotice{.textId = 1});
    server.push(msg::RollingNotice{.textId = kOneValue, .items = {{.type = msg::NoticeItem::kHero, .id = 1}}});
    server.push(msg::RollingNotice{.textId = kTwoValues, .items = {{.name = "路人乙"}, {.type = 99}}});
    // Three notices were pushed: one without values, one with a hero, and one whose second value
    // has type 99. Seeing the name from the last within three seconds shows that the ones before
    // do not block the queue.
    EXPECT_TRUE(driver->waitForText("路人乙", 3));
}

} // namespace
} // namespace wuxia::test
