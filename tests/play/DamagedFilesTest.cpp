/*
 * Plays the game with damaged, incomplete or displaced files and checks that a notice names the
 * right file and that the game then goes on, or ends where it cannot. Replacements for the pack's
 * files are written under demo/ in the state folder, while saved files are changed in place
 * between two sessions. A test prepares its file, starts the game, waits through tells() or
 * tellsOf() for the notice, answers it and checks the scene, the screen or the disk. The order
 * matters: the file has to be in place before the launch or login that reads it.
 */
#include "base/Files.h"
#include "base/SavedDocument.h"
#include "base/Xml.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "demo/pack/world/Numbers.h"
#include "features/battle/FightScene.h"
#include "features/campaign/gates/CFBXuanGuan.h"
#include "protocol/messages/Formation.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "tests/support/DemoPack.h"

#include <filesystem>
#include <regex>

namespace wuxia::test {
namespace {

/// The game installed with some of the demo pack's files damaged: the damaged copies come first in the search path.
class DamagedFiles : public PlayTest {
protected:
    /// Logs in with the heroes' table cut in half, which the game cannot go without, and waits at the notice.
    void logInOverADamagedHeroTable()
    {
        allowFailedCheck("config/HeroConfig.xml reading fail");
        allowFailedCheck("heroConfigData invalide");
        damage("config/HeroConfig.xml", Damage::CutInHalf);
        launch();
        ASSERT_TRUE(waitForServerList());
        submitLogin("dufu");
        ASSERT_TRUE(tellsOf("wenjiansunhuai_buneng", "config/HeroConfig.xml"));
        // The long wait lets the callers show that the game stays at the notice until it is
        // answered and does not move on by itself.
        driver->runFor(10);
    }

    enum class Damage { CutInHalf, GarbledMiddle };

    // Reads the pack's own file and writes only the changed copy, so the pack stays as it was.
    // GarbledMiddle keeps the length and inverts 64 bytes from the first third on: in a file of
    // 3000 bytes, those from 1000 to 1063. The file must have room for them, which 96 bytes just
    // give (32 to 95). Inverting changes every byte it touches, whatever its value.
    void damage(const std::string& name, Damage damage)
    {
        std::string bytes = readFile(demoPackFolder() + "/" + name).value();
        if (damage == Damage::CutInHalf)
            bytes.resize(bytes.size() / 2);
        else
            for (std::size_t i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i)
                bytes[i] = static_cast<char>(~bytes[i]);
        stateFolder.write("demo/" + name, bytes);
    }

    /// The dialog that names the file, drawn whole. Its text wraps, also inside the file's name.
    testing::AssertionResult tellsOf(std::string_view key, std::string_view file)
    {
        return tells(Strprintf(text(key), file));
    }

    testing::AssertionResult tells(const std::string& told)
    {
        // The lines are joined with nothing between them, so a file name that wraps over two lines
        // is still found in one piece. For the same reason the expected text may be several
        // messages set directly after one another.
        const auto allText = [&] {
            std::string all;
            for (const std::string& line : driver->visibleTexts())
                all += line;
            return all;
        };
        if (!driver->runUntil([&] { return allText().find(told) != std::string::npos; }))
            return testing::AssertionFailure() << "not told: " << told << "\n" << driver->describeScreen();
        // The words alone are not enough: without the dialog's frame picture the result is a
        // failure. Other tests take the absence of this picture as the sign that no notice is up.
        return driver->showsPicture("renwu_dikuang_001.png");
    }
};

TEST_F(DamagedFiles, ALoginScreenWithADamagedLayoutOrPictureSaysWhichFileToRestore)
{
    allowFailedCheck("login/login_scene");
    allowFailedCheck("missing picture denglu_");
    allowFailedCheck("missing picture fuwuqi_");
    // The picture keeps its first third, header included, so the damage lies in the image data.
    const std::pair<std::string, Damage> damages[] = {{"login/login_scene.plist", Damage::CutInHalf},
                                                      {"login/login_scene.png", Damage::GarbledMiddle}};
    for (const auto& [file, how] : damages) {
        SCOPED_TRACE(file);
        damage(file, how);
        launch();
        // A picture is decoded when it is first drawn.
        driver->capture();
        ASSERT_TRUE(tellsOf("wenjiansunhuai", file));
        driver->runFor(0.5f);
        // The name ends in the file's extension, damaged-plist and damaged-png, so the two rounds
        // do not share a screenshot.
        driver->screenshot("damaged-" + file.substr(file.rfind('.') + 1));
        tapKey("queding");
        driver->runFor(1);
        EXPECT_FALSE(driver->showsText(text("queding")));
        EXPECT_NE(GetCurSceneState(), sceneState::None) << "the game goes on as well as it can";
        // Without this the damaged layout would still be in place in the second round, which is to
        // fail through the picture alone.
        std::filesystem::remove(stateFolder.path("demo/" + file));
    }
}

TEST_F(DamagedFiles, ADamagedTableThatTheGameNeedsStopsItAtTheLoadingScreen)
{
    // A fatal failure in the helper only returns from the helper. The wrapper ends the test too,
    // so the checks below do not run against some other screen.
    ASSERT_NO_FATAL_FAILURE(logInOverADamagedHeroTable());
    driver->screenshot("damaged-table");
    EXPECT_EQ(GetCurSceneState(), sceneState::Loading);

    tapKey("queding");
    driver->runFor(1);
    EXPECT_EQ(GetCurSceneState(), sceneState::None);
}

TEST_F(DamagedFiles, ATapBesideTheNoticeOfATableThatTheGameNeedsConfirmsItAndEndsTheGame)
{
    ASSERT_NO_FATAL_FAILURE(logInOverADamagedHeroTable());
    driver->tap(Point{20, 20});
    driver->runFor(1);
    EXPECT_EQ(GetCurSceneState(), sceneState::None) << "a notice that closed unconfirmed would leave the game stuck";
}

TEST_F(DamagedFiles, AScreenThatItsTablesCannotBuildSaysWhichFileToRestore)
{
    allowFailedCheck("TowerConfig has no floor");
    allowFailedCheck("TowerCopyConfig has no fight");
    // Readable, but with floors that the tower never shows, or with fights that no table has.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Item cengshu="2000000001" GateID1="40111"/><Item cengshu="2000000002" GateID1="40211"/>)",
         "config/TowerConfig.xml"},
        {R"(<Item cengshu="1" GateID1="91" GateID2="92"/><Item cengshu="2" GateID1="93"/>)",
         "config/TowerCopyConfig.xml"},
    };
    for (const auto& [rows, told] : cases) {
        SCOPED_TRACE(told);
        // Both rounds replace the same file, yet the second expects the notice to name
        // TowerCopyConfig.xml. Its floors 1 and 2 are fine, but their gates 91, 92 and 93 have no
        // fight there, so the file that lacks the row is named and not the one that asked for it.
        stateFolder.write("demo/config/TowerConfig.xml", "<Root>" + rows + "</Root>");
        ASSERT_TRUE(logIn());
        driver->runFor(1);
        EXPECT_FALSE(driver->showsPicture("renwu_dikuang_001.png")) << "nothing is told before the tower opens";

        ASSERT_TRUE(tapBuilding(building::kTower, sceneState::Tower));
        ASSERT_TRUE(tellsOf("wenjiansunhuai", told));
        driver->runFor(0.5f);
        driver->screenshot("damaged-tower-table");
        tapKey("queding");
        driver->runFor(1);
        EXPECT_FALSE(driver->showsText(text("queding")));
        EXPECT_EQ(GetCurSceneState(), sceneState::Tower);
        quit();
    }
}

/// The demo pack's table without the rows whose key is one of these.
std::string withoutRows(const std::string& name, std::string_view key, std::initializer_list<int> values)
{
    std::string rows = readFile(demoPackFolder() + "/" + name).value();
    for (const int value : values)
        rows = std::regex_replace(rows, std::regex(Strprintf("<Item %s=\"%d\"[^>]*/>", key, value)), "");
    return rows;
}

/// Readable, but without rows that a screen cannot do without. The screen names the file, the player loses
/// nothing, and the game goes on with a screen to look at.
TEST_F(DamagedFiles, AScreenWhoseTableLacksItsRowsNamesTheFileAndCostsNothing)
{
    for (const char* told : {"has no building", "has no gate", "has no monster", "has no row for the lead",
                             "has no hero", "has no copy", "has no opening", "has no topic", "has no spirit"})
        allowFailedCheck(told);
    // Without its opening, the new player's story ends as it begins; without the heroes' rows the gates reckon
    // the formation's strength without them.
    allowFailedCheck("the story has no steps");
    allowFailedCheck("GetHeroConfig failed");
    allowFailedCheck("heroConfigData invalide");
    const auto openGates = [this] {
        // A failed assertion in here leaves only the lambda. The loop below then goes on to wait
        // for the notice and reports the failure there.
        TempSceneTo(sceneState::Campaign);
        ASSERT_TRUE(waitForScene(sceneState::Campaign));
        CFBXuanGuan::showPanelPerUiLoading(9, demo::gateId(9, 1));
        driver->runFor(1);
    };
    const auto attackFirstGate = [this, openGates] {
        openGates();
        driver->tapPicture("button_zhandou.png");
    };
    // Five veterans of level 40 to 60 against monsters of level 19.
    std::string onlyTrailing = "<Root>";
    // The rows cover leads from -100 to 0 only. The lowest veteran is already 40 - 19 = 21 levels
    // ahead, so the lookup for this fight finds no row although the table itself is readable.
    for (int lead = -100; lead <= 0; ++lead)
        onlyTrailing += Strprintf(R"(<Item LevelEx="%d" PVE="70" PVP="85"/>)", lead);
    onlyTrailing += "</Root>";
    std::string gatesWithoutMonsters = "<Root>";
    // The gates exist, so their panel opens and the gap shows only on attack. The case with an
    // empty GateConfig.xml fails earlier, as the panel opens.
    for (int number = 1; number <= 6; ++number)
        gatesWithoutMonsters += Strprintf(R"(<Item ID="%d" GN="gate" GI="101001" CT="6" POW="1" S="desert.jpg"/>)",
                                          demo::gateId(9, number));
    gatesWithoutMonsters += "</Root>";

    // One damaged table and the way to the screen that misses it. The rows are the file's whole
    // new content, and walk runs after the login; it is empty where the login alone leads to that
    // screen. A file may come twice, with different walks, because several screens depend on it.
    struct Case {
        std::string file;
        std::string rows;
        std::string account;
        std::function<void()> walk;
    };
    const Case cases[] = {
        {"config/BuildConfig.xml", withoutRows("config/BuildConfig.xml", "BuildID", {building::kArena}), "master",
         [] { TempSceneTo(sceneState::Arena); }},
        {"config/BuildConfig.xml", withoutRows("config/BuildConfig.xml", "BuildID", {building::kMainHall}), "master",
         [] {}},
        {"config/GateConfig.xml", gatesWithoutMonsters, "master", attackFirstGate},
        {"config/GateConfig.xml", "<Root/>", "master", openGates},
        {"config/LevelPenaltyConf.xml", onlyTrailing, "master", attackFirstGate},
        {"config/HeroConfig.xml", "<Root/>", "master", [this] { ASSERT_TRUE(tapBarButton(BarButton::Heroes)); }},
        {"config/HeroConfig.xml", "<Root/>", "master", attackFirstGate},
        {"config/CopyConfig.xml", "<Root/>", "master", [] { TempSceneTo(sceneState::Campaign); }},
        {"config/story/StoryConfig.xml", withoutRows("config/story/StoryConfig.xml", "fbId", {0}), "newcomer", [] {}},
        {"config/InterfaceConfig.xml", "<Root/>", "master", [] { openPanel(RecordId::Help); }},
        {"config/Meta.xml", "<Root/>", "master", [] { openPanel(RecordId::Spirits); }},
    };
    for (const auto& [file, rows, account, walk] : cases) {
        SCOPED_TRACE(file);
        stateFolder.write("demo/" + file, rows);
        ASSERT_TRUE(logIn(account));
        if (account == "newcomer") {
            // The opening story is told as the new player first comes to the campaign.
            submitRole("令狐");
            ASSERT_TRUE(waitForScene(sceneState::Campaign));
        }
        driver->runFor(1);
        // Taken once the login has settled, so only what the walk and the notice change would
        // count. The stamina is widened because the array needs one element type.
        const std::array before{std::int64_t{user().stamina}, user().copper, user().ingots};
        walk();
        ASSERT_TRUE(tellsOf("wenjiansunhuai", file));
        driver->runFor(0.5f);
        driver->screenshot("damaged-" + file.substr(file.rfind('/') + 1));
        tapKey("queding");
        driver->runFor(2);

        EXPECT_FALSE(driver->showsText(text("queding")));
        EXPECT_EQ((std::array{std::int64_t{user().stamina}, user().copper, user().ingots}), before);
        // The gap has to be noticed before the attack is sent, or the server could charge for a
        // fight that cannot be shown.
        EXPECT_THAT(server.received<msg::AttackGate>(), testing::IsEmpty());
        // The scene may not exist at all or exist hidden; both count as no fight.
        const FightScene* fight = FightScene::getSingletonPtr();
        EXPECT_FALSE(fight && fight->isVisible()) << "no fight is fought";
        EXPECT_GT(driver->visiblePictures().size(), 3U) << "the screen is not left black\n" << driver->describeScreen();
        quit();
        // The next case starts from the pack's own table again, with just one file replaced.
        std::filesystem::remove(stateFolder.path("demo/" + file));
    }
}

TEST_F(DamagedFiles, AUserFileCutShortIsNamedOnceAndWhatCameBeforeTheCutStays)
{
    ASSERT_TRUE(logIn());
    // The file's name contains the user's id, which is known only after a login, so a first
    // session comes before the damage.
    const std::string name = Strprintf("data/user_%d.xml", user().userId);
    quit();
    const std::string whole = stateFolder.read(name);
    const std::string cut = whole.substr(0, whole.size() * 2 / 3);
    stateFolder.write(name, cut);

    ASSERT_TRUE(logIn());
    // The file was mended and its damaged copy kept: reinstalling is not what helps.
    ASSERT_TRUE(tells(Strprintf(text("cundangsunhuai"), name) + Strprintf(text("sunhuaiyuanjian"), name + ".damaged")));
    driver->runFor(0.5f);
    driver->screenshot("damaged-user-file");
    // The kept copy equals the cut file byte for byte, so mending has overwritten nothing of what
    // the player had left.
    EXPECT_EQ(stateFolder.read(name + ".damaged"), cut);
    tapKey("queding");
    driver->runFor(1);
    EXPECT_FALSE(driver->showsText(text("queding")));

    // The file is whole again, and nothing more is told.
    quit();
    ASSERT_TRUE(logIn());
    driver->runFor(2);
    EXPECT_FALSE(driver->showsPicture("renwu_dikuang_001.png"));
    // A second round of mending would have left another copy under this name.
    EXPECT_FALSE(fileExists(stateFolder.path(name + ".damaged-2")));
}

TEST_F(DamagedFiles, FoldersInThePlacesOfTheSavedFilesAreMovedAsideAndTheFilesAreSavedAgain)
{
    ASSERT_TRUE(logIn());
    const std::string userFile = Strprintf("data/user_%d.xml", user().userId);
    quit();
    const std::string names[] = {"qzUserDefault.xml", "Accounts.xml", userFile};
    for (const std::string& name : names) {
        // The file has to go first, since the next line needs a folder of the same name, as in
        // Accounts.xml/kept.txt. Each kept.txt holds the name of its folder, which later proves
        // that the right one was moved.
        std::filesystem::remove(stateFolder.path(name));
        stateFolder.write(name + "/kept.txt", name);
    }

    // The settings and the accounts are read before the login, the user's file after it.
    const auto toldOf = [&](const std::string& name) {
        return tells(Strprintf(text("cundangsunhuai_kong"), name) +
                     Strprintf(text("sunhuaiyuanjian"), name + ".damaged"));
    };
    launch();
    // Nothing is tapped between these two checks, so the second message must appear without the
    // first being confirmed.
    EXPECT_TRUE(toldOf(names[0]));
    EXPECT_TRUE(toldOf(names[1]));
    driver->runFor(0.5f);
    driver->screenshot("damaged-saved-folders");
    tapKey("queding");
    driver->runFor(1);
    ASSERT_TRUE(logIn());
    EXPECT_TRUE(toldOf(names[2]));
    tapKey("queding");
    quit();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(stateFolder.read(name + ".damaged/kept.txt"), name);
        CRapidxmlDoc document;
        // A document that loads with the saved root shows that a real file stands at the old name
        // again, which the folder would have prevented.
        EXPECT_TRUE(document.Load(stateFolder.path(name)) && document.root(kSavedRootName));
    }
}

} // namespace
} // namespace wuxia::test
