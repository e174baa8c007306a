/*
 * Checks that pictures used by a panel are recorded and read back, and that music follows its
 * configuration and volume. The tests work on shared instances, with files and log lines kept in a
 * sandbox and a capture made for each test.
 */
#include "base/Files.h"
#include "base/LogUpload.h"
#include "engine/audio/Audio.h"
#include "tests/support/DemoPack.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/resources/ResPerInitManager.h"
#include "toolkit/resources/utilZelo.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(ResourceRecords, AreSavedPerUserAtMostEveryFiveMinutesAndComeBackWithoutMissingFiles)
{
    const Sandbox sandbox;
    FakeClock clock;
    int userId = 7;
    const Subscription who = provideUserId([&] { return userId; });
    // gone.png is recorded below but never written here, so it must be missing from what comes
    // back.
    for (const auto* name : {"first.png", "second.png", "late.png", "ignored.png"})
        saveFile(searchPaths().front() + name, "x");

    auto* records = ResPerInitManager::instance();
    const auto record = [&](const char* name) {
        const RecordingScope panel(8);
        records->AddTextureFile(name);
        records->AddTextureFile("gone.png");
        records->StartIgnoreRes();
        records->AddTextureFile("ignored.png");
        records->EndIgnoreRes();
        records->SaveRecord(8);
    };
    // Saved at once, and again 300 seconds later. late.png comes 299 seconds after that save, one
    // too few, and is lost with the instance.
    record("first.png");
    clock.advance(300s);
    record("second.png");
    clock.advance(299s);
    record("late.png");

    // Drops what is in memory, so the next instance has to read the saved record. The records
    // pointer must not be used from here on.
    ResPerInitManager::freeInstance();
    EXPECT_THAT(ResPerInitManager::instance()->GetResPerInitData(8).textureFiles,
                ElementsAre("first.png", "second.png"));
    userId = 8;
    EXPECT_TRUE(ResPerInitManager::instance()->GetResPerInitData(8).textureFiles.empty());
}

TEST(ResourceRecords, APictureIsRecordedWhenAskedForAndLoggedOnlyWhenLoaded)
{
    const Sandbox sandbox;
    useDemoPack();
    const LogCapture log;
    {
        const RecordingScope panel(9);
        ASSERT_TRUE(utilZelo::addImage("baoxiang_01.png"));
        // The second request loads nothing and logs nothing, and the name still stands in the
        // record just once.
        ASSERT_TRUE(utilZelo::addImage("baoxiang_01.png"));
    }
    EXPECT_EQ(std::ranges::count(log.debugLines(), "addImage:baoxiang_01.png"), 1);
    EXPECT_THAT(ResPerInitManager::instance()->GetResPerInitData(9).textureFiles, ElementsAre("baoxiang_01.png"));
}

TEST(MusicPlayer, PlaysTheLastRowOfAnIdAndANewTuneEndsTheDucking)
{
    const Sandbox sandbox;
    const LogCapture log;
    saveFile(
        searchPaths().front() + "config/Music.xml",
        R"(<Root><Item MusicID="1001" MusicName="a.wav"/><Item MusicID="1001" MusicName="b.wav" Loop="1"/></Root>)");
    musicPlayer().setMusicVolume(0.8f);
    musicPlayer().downMusicVolume();
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.1f);
    // Of the two rows with this id the last one wins, and starting the tune lifts the volume from
    // 0.1 back to the 0.8 set before.
    musicPlayer().playMusic(1001);
    EXPECT_EQ(audio().getMusic(), "sound/b.wav");
    EXPECT_FLOAT_EQ(audio().getMusicVolume(), 0.8f);
    playSound(4);
    EXPECT_TRUE(log.contains("playEffect 4 failed"));
}

} // namespace
} // namespace wuxia::test
