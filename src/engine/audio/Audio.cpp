/*
 * Keeps the wanted sound state (tune name, pause flag, volumes) and passes each request on to a
 * SoundDevice if one is open. State is stored before the device is called, so the getters answer
 * alike with and without sound. openDevice hands the stored volumes to the device, and update
 * feeds the stream from then on.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundDevice.h"

#include <algorithm>

namespace wuxia {

// Defined here, where SoundDevice is a complete type, as deleting it through the unique_ptr
// requires.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice()
{
    // A second call keeps the open device; after a failure it tries again.
    if (!m_device)
        m_device = SoundDevice::open();
    setMusicVolume(m_musicVolume);
    setEffectsVolume(m_effectsVolume);
    return m_device != nullptr;
}

void Audio::update()
{
    // Feeding restarts a source that is not playing, so feeding during a pause would end the
    // pause.
    if (m_device && isMusicPlaying())
        m_device->feedMusic();
}

void Audio::playMusic(std::string_view file, bool loop)
{
    m_music = file;
    m_musicPaused = false;
    if (m_device)
        m_device->playMusic(m_music, loop);
}

void Audio::stopMusic()
{
    m_music.clear();
    if (m_device)
        m_device->stopMusic();
}

void Audio::pauseMusic()
{
    m_musicPaused = true;
    if (m_device)
        m_device->pauseMusic();
}

void Audio::resumeMusic()
{
    m_musicPaused = false;
    // The device has no resume of its own: feedMusic finds the source halted with buffers queued
    // and plays it on.
    update();
}

Audio::EffectId Audio::playEffect(std::string_view file, bool loop)
{
    // Counted up before use, so the first id is 1, and counted without a device too.
    const EffectId id = ++m_lastEffect;
    if (m_device)
        m_device->playEffect(id, std::string(file), loop);
    return id;
}

void Audio::preloadEffect(std::string_view file)
{
    if (m_device)
        m_device->loadEffect(std::string(file));
}

void Audio::unloadEffect(std::string_view file)
{
    if (m_device)
        m_device->unloadEffect(std::string(file));
}

void Audio::setMusicVolume(float volume)
{
    // The clamped value is what the getter returns: 1.5 is kept as 1.
    m_musicVolume = std::clamp(volume, 0.f, 1.f);
    if (m_device)
        m_device->setMusicVolume(m_musicVolume);
}

void Audio::setEffectsVolume(float volume)
{
    m_effectsVolume = std::clamp(volume, 0.f, 1.f);
    if (m_device)
        m_device->setEffectsVolume(m_effectsVolume);
}

} // namespace wuxia
