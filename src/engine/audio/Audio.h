#pragma once

#include "base/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace wuxia {

class SoundDevice;

/// One tune and any number of effects, named by resource file. Silent, but otherwise the same, until a device opens.
class Audio : public Service<Audio> {
public:
    /// Never 0.
    using EffectId = unsigned;

    Audio();
    ~Audio();

    /// False when the machine has no sound output.
    bool openDevice();
    /// Keeps the music flowing; the director calls it every frame.
    void update();

    /// Replaces the present tune.
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// The tune last started; empty once it is stopped.
    const std::string& getMusic() const { return m_music; }
    bool isMusicPlaying() const { return !m_music.empty() && !m_musicPaused; }

    EffectId playEffect(std::string_view file, bool loop = false);
    void preloadEffect(std::string_view file);
    /// Also stops it.
    void unloadEffect(std::string_view file);

    /// From 0 to 1.
    float getMusicVolume() const { return m_musicVolume; }
    void setMusicVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

private:
    std::unique_ptr<SoundDevice> m_device;
    std::string m_music;
    bool m_musicPaused = false;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    EffectId m_lastEffect = 0;
};

inline Audio& audio()
{
    return *Audio::instance();
}

} // namespace wuxia
