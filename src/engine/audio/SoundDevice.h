#pragma once

#include "engine/audio/SoundReader.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>

namespace wuxia {

/// The OpenAL side of Audio: music is streamed, effects are decoded whole and kept.
class SoundDevice {
public:
    /// Null when there is no output.
    static std::unique_ptr<SoundDevice> open();
    /// Takes over the device and its current context.
    SoundDevice(ALCdevice* device, ALCcontext* context);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    void playMusic(const std::string& file, bool loop);
    /// Refills the buffers that have been played, and plays on after a pause or a stall.
    void feedMusic();
    void pauseMusic();
    void stopMusic();
    void setMusicVolume(float volume);

    /// The effect's buffer; 0 when it cannot be read.
    ALuint loadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    /// When all voices are busy, the oldest effect that does not loop gives way.
    void playEffect(unsigned id, const std::string& file, bool loop);
    void setEffectsVolume(float volume);

private:
    /// Queued on the music's source, so that one plays while the others are refilled.
    static constexpr std::size_t kMusicBuffers = 4;
    /// The effects that sound at once.
    static constexpr std::size_t kVoices = 24;

    struct Voice {
        ALuint source = 0;
        ALuint buffer = 0;
        unsigned effect = 0;
        bool loops = false;
    };

    void queueMusic(ALuint buffer);
    static void silence(Voice& voice);

    ALCdevice* m_device;
    ALCcontext* m_context;
    ALuint m_musicSource = 0;
    std::array<ALuint, kMusicBuffers> m_musicBuffers{};
    std::unique_ptr<SoundReader> m_music;
    bool m_musicLoops = false;
    std::array<Voice, kVoices> m_voices;
    std::map<std::string, ALuint> m_effects;
};

} // namespace wuxia
