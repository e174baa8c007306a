#include "base/Files.h"
#include "base/SavedDocument.h"
#include "base/Xml.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "tests/play/PlayTest.h"
#include "tests/support/DemoPack.h"

#include <filesystem>

namespace wuxia::test {
namespace {

/// The game installed with some of the demo pack's files damaged: the damaged copies come first in the search path.
class DamagedFiles : public PlayTest {
protected:
    enum class Damage { CutInHalf, GarbledMiddle };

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
        const auto allText = [&] {
            std::string all;
            for (const std::string& line : driver->visibleTexts())
                all += line;
            return all;
        };
        if (!driver->runUntil([&] { return allText().find(told) != std::string::npos; }))
            return testing::AssertionFailure() << "not told: " << told << "\n" << driver->describeScreen();
        return driver->showsPicture("renwu_dikuang_001.png");
    }
};

TEST_F(DamagedFiles, ALoginScreenWithADamagedLayoutOrPictureSaysWhichFileToRestore)
{
    allowFailedCheck("login/login_scene");
    allowFailedCheck("missing picture denglu_");
    allowFailedCheck("missing picture fuwuqi_");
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
        driver->screenshot("damaged-" + file.substr(file.rfind('.') + 1));
        tapKey("queding");
        driver->runFor(1);
        EXPECT_FALSE(driver->showsText(text("queding")));
        EXPECT_NE(GetCurSceneState(), sceneState::None) << "the game goes on as well as it can";
        std::filesystem::remove(stateFolder.path("demo/" + file));
    }
}

TEST_F(DamagedFiles, ADamagedTableThatTheGameNeedsStopsItAtTheLoadingScreen)
{
    allowFailedCheck("config/HeroConfig.xml reading fail");
    allowFailedCheck("heroConfigData invalide");
    damage("config/HeroConfig.xml", Damage::CutInHalf);
    launch();
    ASSERT_TRUE(waitForServerList());
    submitLogin("dufu");
    ASSERT_TRUE(tellsOf("wenjiansunhuai_buneng", "config/HeroConfig.xml"));
    driver->runFor(10);
    driver->screenshot("damaged-table");
    EXPECT_EQ(GetCurSceneState(), sceneState::Loading);

    tapKey("queding");
    driver->runFor(1);
    EXPECT_EQ(GetCurSceneState(), sceneState::None);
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

TEST_F(DamagedFiles, AUserFileCutShortIsNamedOnceAndWhatCameBeforeTheCutStays)
{
    ASSERT_TRUE(logIn());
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
    EXPECT_EQ(stateFolder.read(name + ".damaged"), cut);
    tapKey("queding");
    driver->runFor(1);
    EXPECT_FALSE(driver->showsText(text("queding")));

    // The file is whole again, and nothing more is told.
    quit();
    ASSERT_TRUE(logIn());
    driver->runFor(2);
    EXPECT_FALSE(driver->showsPicture("renwu_dikuang_001.png"));
    EXPECT_FALSE(fileExists(stateFolder.path(name + ".damaged-2")));
}

TEST_F(DamagedFiles, FoldersInThePlacesOfTheSavedFilesAreMovedAsideAndTheFilesAreSavedAgain)
{
    ASSERT_TRUE(logIn());
    const std::string userFile = Strprintf("data/user_%d.xml", user().userId);
    quit();
    const std::string names[] = {"qzUserDefault.xml", "Accounts.xml", userFile};
    for (const std::string& name : names) {
        std::filesystem::remove(stateFolder.path(name));
        stateFolder.write(name + "/kept.txt", name);
    }

    // The settings and the accounts are read before the login, the user's file after it.
    const auto toldOf = [&](const std::string& name) {
        return tells(Strprintf(text("cundangsunhuai_kong"), name) +
                     Strprintf(text("sunhuaiyuanjian"), name + ".damaged"));
    };
    launch();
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
        EXPECT_TRUE(document.Load(stateFolder.path(name)) && document.root(kSavedRootName));
    }
}

} // namespace
} // namespace wuxia::test
