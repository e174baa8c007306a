/*
 * Drives the running game through three of its screens, the user panel with its salary, the help
 * book and the face picker, and checks each against what is drawn and what the client's data
 * holds. A test first logs in, sometimes with the demo server's record of the player altered
 * beforehand, then opens its screen by a tap or directly. After a tap that asks the server for
 * something, the wait for the unlock has to come before the data is read. Expected values come
 * from the config tables where they can, otherwise from measured pixels and touch heights.
 */
#include "base/Strings.h"
#include "config/PlayerTables.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/rewards/TaskManager.h"
#include "demo/server/DailyTasks.h"
#include "engine/nodes/Sprite.h"
#include "features/mainui/help/GameHelpPanel.h"
#include "features/mainui/user/CGameUserPanel.h"
#include "protocol/messages/User.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "widgets/FaceChooseLayer.h"

namespace wuxia::test {
namespace {

using testing::ElementsAre;

constexpr std::string_view kClaim = "zhangmen_lingqufenglu_01.png";

using UserPanel = PlayTest;

TEST_F(UserPanel, TheSalaryIsPaidOnceAndFallsDueAgainWhileThePanelIsOpen)
{
    ASSERT_TRUE(logIn());
    // Widened to 64 bits before the multiplication, and divided last so that only the final result
    // is rounded down: a salary of 1000 with a coefficient of 12000 gives 1200.
    const std::int64_t salary = std::int64_t{BanneretConfig::instance()->GetDataByLevel(user().level)->Salary} *
                                VipConfig::instance()->GetVipConfigData(user().vipLevel)->SalaryCoe / 10000;
    const std::int64_t before = user().copper;
    ASSERT_TRUE(driver->tapPicture(user().GetUserIcon()));
    ASSERT_TRUE(driver->tapPicture(kClaim));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(user().copper, before + salary);
    EXPECT_TRUE(driver->showsText(utilString::resourcenumTostring(salary)));
    EXPECT_EQ(dailyTasks().getDailyTaskInfo(static_cast<int>(demo::DailyTask::TakeSalary))->progress, 1);
    driver->runFor(0.45f);
    driver->screenshot("user-salary");

    // The result of this tap is left unchecked, since what counts is that no second request
    // reaches the server.
    driver->tapPicture(kClaim);
    EXPECT_EQ(server.received<msg::TakeSalary>().size(), 1u);
    // The server's day moves on with the panel still open, so the button has to come back to life
    // without a reopening. The cleared activity count shows that the client noticed the new day.
    server.advanceTime(std::chrono::hours(24));
    driver->step(2);
    EXPECT_EQ(dailyTasks().getActiveNum(), 0);
    driver->tapPicture(kClaim);
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(user().copper, before + 2 * salary);
}

TEST_F(UserPanel, ItTellsWhatTheNextLevelsBringUntilThereAreNone)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& s) { s.player.user.level = 11; }));
    openPanel(RecordId::User);
    ASSERT_TRUE(waitForKey("xiayijikaiqi"));
    EXPECT_TRUE(driver->showsText("lv12"));
    EXPECT_TRUE(driver->showsText(text("jikeshangzhen")));
    driver->runFor(1);
    driver->screenshot("user-beginner");
    // The salary block's captions end before what follows them on their lines.
    const auto salaryIcon = [this] {
        // The first match wins. With no such picture the optional stays empty and the assertion
        // below stops the test before any bounds are read.
        for (const Sighting& picture : driver->pictures())
            if (picture.name == "ico_tongbi_003.png")
                return std::optional(picture);
        return std::optional<Sighting>();
    }();
    const auto salaryCaption = driver->findText(text("jichufenglu"));
    const auto bonusCaption = driver->findText(text("fenglvjiacheng"));
    const auto bonus = driver->findText("%");
    ASSERT_TRUE(salaryIcon && salaryCaption && bonusCaption && bonus);
    EXPECT_LT(salaryCaption->bounds.maxX(), salaryIcon->bounds.x);
    EXPECT_LT(bonusCaption->bounds.maxX(), bonus->bounds.x);
    // So do the next level's and the next VIP level's, at their full size.
    const auto nextLevelCaption = driver->findText(text("zhangmentishengzhi"));
    const auto nextLevel = driver->findText("lv12");
    const auto nextVipCaption = driver->findText(text("viptishengzhi"));
    std::optional<Sighting> nextVipBadge;
    // The same badge picture also marks the player's present VIP level. Since y grows upwards, the
    // smallest y picks the lowest badge on the screen, the one beside the next VIP level's
    // caption.
    for (const Sighting& picture : driver->pictures())
        if (picture.name == "chongzhi_wenzi_vip.png" && (!nextVipBadge || picture.bounds.y < nextVipBadge->bounds.y))
            nextVipBadge = picture;
    ASSERT_TRUE(nextLevelCaption && nextLevel && nextVipCaption && nextVipBadge);
    EXPECT_GT(nextLevelCaption->bounds.height, salaryCaption->bounds.height);
    EXPECT_EQ(nextVipCaption->bounds.height, nextLevelCaption->bounds.height);
    EXPECT_LT(nextLevelCaption->bounds.maxX(), nextLevel->bounds.x);
    EXPECT_LT(nextVipCaption->bounds.maxX(), nextVipBadge->bounds.x);

    // Only the client's copy of the user changes here, so the open panel must pick up both
    // maximums by itself within one step.
    user().level = BanneretConfig::instance()->GetMaxLevel();
    user().vipLevel = VipConfig::instance()->GetMaxVipLevel();
    driver->step();
    for (const auto key : {"zhangmenyimanji", "vipyimanji"})
        EXPECT_TRUE(driver->showsText(text(key)));
    for (const auto key : {"xiayijikaiqi", "jikeshangzhen"})
        EXPECT_FALSE(driver->showsText(text(key)));
    // At the highest VIP level there is no next one to announce, so just one badge is left.
    EXPECT_EQ(std::ranges::count(driver->visiblePictures(), "chongzhi_wenzi_vip.png"), 1);
}

class HelpPanel : public PlayTest {
protected:
    static GameHelpPanel& book() { return *GameHelpPanel::getSingletonPtr(); }
    static std::string nameOf(int topic) { return InterfaceConfig::instance()->GetInterfaceConfigData(topic)->Name; }
    float pageHeight(int topic) const
    {
        // A page that isn't on screen yields an empty sighting instead of a dereferenced empty
        // optional, so the height comparison fails and the test goes on.
        return driver->findPicture(Strprintf("help/help_%d.jpg", topic)).value_or(Sighting{}).bounds.height;
    }
};

TEST_F(HelpPanel, TitlesAndPagesFollowEachOther)
{
    ASSERT_TRUE(logIn());
    openPanel(RecordId::Help);
    ASSERT_TRUE(driver->tapText(nameOf(4)));
    driver->runFor(2);
    EXPECT_EQ(book().selectedTopic(), 4);
    EXPECT_NEAR(pageHeight(4), 439, 1);

    // An upward drag of 320 turns the page from topic 4 to topic 5, and the selected title has to
    // follow it.
    driver->drag({600, 80}, {600, 400});
    driver->runFor(2);
    EXPECT_EQ(book().selectedTopic(), 5);
    const Point title = driver->findText(nameOf(2))->bounds.center();
    // A drag of 20 that begins on another topic's title must not count as a tap on it, so topic 5
    // stays selected.
    driver->drag(title, title - Point{0, 20});
    driver->runFor(2);
    EXPECT_EQ(book().selectedTopic(), 5);

    // Two switches of the mode: the first shows the page at its full height of 576, the second
    // brings back the framed 439.
    for (const float height : {576, 439}) {
        book()._changeMode();
        driver->runFor(1);
        EXPECT_NEAR(pageHeight(5), height, 1);
    }
}

TEST_F(HelpPanel, TheBookHoldsEveryTopicsPictureFromItsOpening)
{
    ASSERT_TRUE(logIn());
    const std::vector<InterfaceConfigData> topics =
        InterfaceConfig::instance()->GetVecInterfaceConfigWithLevel(user().level);
    ASSERT_GT(topics.size(), 3U);
    openWindow(EWindowShowId::Help);
    // A single step and no topic tapped yet: a picture loaded only when its page is turned to
    // would be missing from the count.
    driver->step();
    // Both views, the framed one and the full-size one, hold one picture of each topic.
    for (const InterfaceConfigData& topic : topics) {
        int pictures = 0;
        book().forEachInTree([&](Node& node) {
            if (const auto* picture = dynamic_cast<const Sprite*>(&node);
                picture && picture->shownPicture() == "help/" + topic.Icon)
                ++pictures;
        });
        EXPECT_EQ(pictures, 2) << topic.Name;
    }

    // Going backwards, the first topic is tapped while the second is selected, so its page too has
    // to be turned to.
    for (const InterfaceConfigData& topic : topics | std::views::reverse) {
        ASSERT_TRUE(driver->tapText(topic.Name));
        driver->runFor(2);
        EXPECT_NEAR(pageHeight(topic.ID), 439, 1) << topic.Name;
    }
}

TEST_F(HelpPanel, TheFirstTitleStandsAtTheTopOfItsColumnAndTheOthersFollowDown)
{
    ASSERT_TRUE(logIn());
    const std::vector<InterfaceConfigData> topics =
        InterfaceConfig::instance()->GetVecInterfaceConfigWithLevel(user().level);
    ASSERT_GE(topics.size(), 2U);
    openWindow(EWindowShowId::Help);
    driver->runFor(1);
    const float ground = sprite("t_anniu_036.png")->getHeight();
    const float columnBottom = fromTopLeft(0, 556).y;
    for (std::size_t index = 0; index < 2; ++index) {
        const auto title = driver->findText(topics[index].Name);
        ASSERT_TRUE(title) << topics[index].Name;
        // Titles are 70 apart, counted down from the top: the first centre lies 482 plus half the
        // button's height above the column's bottom, the second 412 plus the same half.
        EXPECT_NEAR(title->bounds.center().y, columnBottom + 480 - 70 * static_cast<float>(index) + ground / 2 + 2, 1)
            << topics[index].Name;
    }
    driver->screenshot("help-titles");
}

TEST_F(HelpPanel, TopicsOpenWithTheLevel)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& s) { s.player.user.level = 1; }));
    // Dereferenced without a check for the end, so the table must hold at least one topic that
    // opens above level 1.
    const InterfaceConfigData later = *std::ranges::find_if(InterfaceConfig::instance()->rows() | std::views::values,
                                                            [](const auto& topic) { return topic.OpenLevel > 1; });
    openWindow(EWindowShowId::Help);
    EXPECT_FALSE(driver->showsText(later.Name));
    driver->tapPicture("t_anniu_020.png");
    // Exactly the opening level, which tests that the limit itself is included.
    user().level = later.OpenLevel;
    openWindow(EWindowShowId::Help);
    EXPECT_TRUE(driver->showsText(later.Name));
}

class FacePicker : public PlayTest {
protected:
    // Every opening measures the corner again from the frame's picture, so slot() holds good only
    // after this call. The two steps let the picker be drawn before the picture is looked up.
    void open(FacePanelType type, std::function<void(int)> onPick = {})
    {
        GetCurScenePanel()->add(create<FaceChooseLayer>(type, std::move(onPick)));
        driver->step(2);
        m_corner = driver->findPicture("t_zhutikuang_011.png")->bounds.origin() + Point{48, 52};
    }

    // Seven slots to a row, 80 apart, with rows 70 apart going down. Slot 8 is column 1 of row 1,
    // at (114, 171) from the corner.
    Point slot(int index) const { return m_corner + Point{index % 7 * 80 + 34, 241 - index / 7 * 70}; }
    bool closes()
    {
        // Gives the picker 0.3 seconds to disappear, so a false result means that it was still
        // open after that time.
        return driver->runUntil([] { return !FaceChooseLayer::getSingletonPtr(); }, 0.3f);
    }

    std::vector<int> world, friends;

private:
    Point m_corner;
};

TEST_F(FacePicker, APickGoesToTheOpener)
{
    ASSERT_TRUE(logIn());
    const Subscription worldChat = observe(kWorldChatFacePicked, [this](int id) { world.push_back(id); });
    const Subscription friendChat = observe(kFriendChatFacePicked, [this](int id) { friends.push_back(id); });

    open(FacePanelType::WorldChat);
    driver->screenshot("face-picker");
    driver->tap(slot(8));
    EXPECT_TRUE(closes());

    open(FacePanelType::FriendChat);
    // Drags the list a page to the left. Slot 1 then gives face 30 instead of 2, so 28 faces have
    // been scrolled past.
    driver->drag(slot(6), slot(0));
    driver->runFor(1);
    driver->tap(slot(20));
    EXPECT_FALSE(closes()) << "the slot is empty";
    driver->tap(slot(1));
    EXPECT_TRUE(closes());

    int inDialog = 0;
    // With a callback of its own the opener alone gets the pick: face 3 goes to inDialog and the
    // friend chat's list stays at one entry.
    open(FacePanelType::FriendChat, [&](int id) { inDialog = id; });
    driver->tap(slot(2));
    EXPECT_TRUE(closes());

    open(FacePanelType::WorldChat);
    // This point is 16 left of the grid's corner, outside every slot. The picker closes without a
    // pick, so the world chat's list still holds just face 9.
    driver->tap(slot(0) - Point{50, 0});
    EXPECT_TRUE(closes());

    // Face ids count from 1, so slot 8 of the first page is face 9.
    EXPECT_THAT(world, ElementsAre(9));
    EXPECT_THAT(friends, ElementsAre(30));
    EXPECT_EQ(inDialog, 3);
}

TEST_F(FacePicker, TakesTheTouchHeightsOfItsScene)
{
    struct Case {
        sceneState scene;
        FacePanelType type;
        int slots, list, layer;
    };
    // A scene that gives the picker no height of its own puts all three at 0.
    const Case cases[] = {
        {sceneState::City, FacePanelType::WorldChat, 123, 124, 125},
        {sceneState::City, FacePanelType::FriendChat, 130, 131, 132},
        {sceneState::Arena, FacePanelType::WorldChat, 0, 0, 0},
        {sceneState::Arena, FacePanelType::FriendChat, 0, 0, 0},
    };
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    for (const Case& c : cases) {
        if (GetCurSceneState() != c.scene) {
            ASSERT_TRUE(tapBuilding(building::kArena, c.scene));
        }
        open(c.type);
        FaceChooseLayer* picker = FaceChooseLayer::getSingletonPtr();
        ASSERT_TRUE(picker);
        EXPECT_EQ(findIn<FaceItem>(picker)->getTouchPriority(), c.slots) << static_cast<int>(c.type);
        EXPECT_EQ(findIn<FaceChooseTable>(picker)->getTableView()->getTouchPriority(), c.list)
            << static_cast<int>(c.type);
        EXPECT_EQ(picker->getTouchPriority(), c.layer) << static_cast<int>(c.type);
        driver->tap(slot(0));
        EXPECT_TRUE(closes()) << "a pick closes it";
    }
}

} // namespace
} // namespace wuxia::test
