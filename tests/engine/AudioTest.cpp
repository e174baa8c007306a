/*
 * Reads sound files in pieces and plays music and effects both without an output device and with a
 * silent one. The fixture writes one good and one broken file into the sandbox, and the captured
 * log shows which of them the player complained about.
 */
#include "engine/audio/Audio.h"

#include "base/Files.h"
#include "engine/audio/SoundReader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <AL/al.h>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace wuxia::test {
namespace {

class AudioTest : public testing::Test {
protected:
    AudioTest()
    {
        // The members are built before this body runs, so the sandbox already exists when the
        // files are written.
        const std::string folder = searchPaths().front();
        SF_INFO format{.samplerate = 8000, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* file = sf_open((folder + "beep.wav").c_str(), SFM_WRITE, &format);
        // 6000 samples at 8000 a second are 0.75 s of sound.
        sf_write_short(file, std::vector<short>(6000, 1234).data(), 6000);
        sf_close(file);
        saveFile(folder + "noise.wav", "no sound at all");
    }

    Sandbox sandbox;
    LogCapture log;
    Audio sound;
};

TEST_F(AudioTest, ASoundIsReadInPiecesAndRewound)
{
    const auto reader = SoundReader::open("beep.wav");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->read(0.5f), std::vector<std::int16_t>(4000, 1234));
    // Half a second is 4000 samples, so the second piece is cut to the 2000 that are left, with no
    // padding.
    EXPECT_EQ(reader->read(0.5f).size(), 2000u);
    reader->rewind();
    EXPECT_EQ(reader->read(60).size(), 6000u);
}

TEST_F(AudioTest, WithoutADeviceTheMusicStillKeepsItsState)
{
    // No device is opened here, and the fixture writes no such file; the name and the playing
    // state are kept all the same.
    sound.playMusic("tune.ogg", true);
    EXPECT_NE(sound.playEffect("beep.wav"), sound.playEffect("beep.wav"));
    sound.pauseMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
    sound.resumeMusic();
    EXPECT_TRUE(sound.isMusicPlaying());
    EXPECT_EQ(sound.getMusic(), "tune.ogg");
    sound.stopMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
}

TEST_F(AudioTest, ADeviceTakesMoreEffectsThanVoicesAndSurvivesBadFiles)
{
    // OpenAL Soft reads this when it opens a device, so it must be set first. The null driver
    // makes no sound and needs no hardware.
    setenv("ALSOFT_DRIVERS", "null", true);
    ASSERT_TRUE(sound.openDevice());
    sound.playMusic("beep.wav", true);
    for (int i = 0; i < 100; ++i)
        sound.playEffect("beep.wav");
    sound.update();
    // The effect is unloaded right after a hundred plays, while the music uses the same file.
    sound.unloadEffect("beep.wav");
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    EXPECT_FALSE(log.contains("beep.wav"));

    sound.playEffect("noise.wav");
    sound.playMusic("missing.ogg", true);
    sound.update();
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    EXPECT_TRUE(log.contains("noise.wav"));
    EXPECT_TRUE(log.contains("missing.ogg"));
}

} // namespace
} // namespace wuxia::test
