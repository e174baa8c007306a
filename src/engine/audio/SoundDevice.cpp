/*
 * Plays one streamed tune and a fixed set of effect voices through OpenAL. Music passes from a
 * SoundReader through a few short buffers that queueMusic fills and feedMusic recycles, so
 * feedMusic has to be called regularly. Effects are decoded once into buffers kept by file name,
 * and playEffect attaches such a buffer to a voice. A buffer in use by a source can be neither
 * refilled nor deleted, which is why sources are stopped and detached first throughout.
 */
#include "engine/audio/SoundDevice.h"

#include <algorithm>
#include <span>

namespace wuxia {

namespace {

// With four buffers queued, the music lasts 4 * 0.5 = 2 seconds without a feeding.
constexpr float kMusicBufferSeconds = 0.5f;
constexpr float kLongestEffectSeconds = 60;

ALint query(ALuint source, ALenum property)
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void fill(ALuint buffer, const SoundReader& reader, std::span<const std::int16_t> samples)
{
    // OpenAL copies the samples, so the caller's vector may go right afterwards.
    alBufferData(buffer, reader.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), reader.sampleRate());
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::open()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // The constructor generates sources and buffers, which needs a current context.
    alcMakeContextCurrent(context);
    return std::make_unique<SoundDevice>(device, context);
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context)
{
    alGenSources(1, &m_musicSource);
    alGenBuffers(static_cast<ALsizei>(m_musicBuffers.size()), m_musicBuffers.data());
    for (Voice& voice : m_voices)
        alGenSources(1, &voice.source);
}

SoundDevice::~SoundDevice()
{
    // Sources go first, as that frees the buffers attached to them. The context must no longer be
    // current when it is destroyed, and the device can be closed only after its context is gone.
    alDeleteSources(1, &m_musicSource);
    for (Voice& voice : m_voices)
        alDeleteSources(1, &voice.source);
    alDeleteBuffers(static_cast<ALsizei>(m_musicBuffers.size()), m_musicBuffers.data());
    for (auto& [file, buffer] : m_effects)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

void SoundDevice::playMusic(const std::string& file, bool loop)
{
    // Empties the queue, so that all music buffers may be filled anew. If the new file cannot be
    // opened, there is simply no tune.
    stopMusic();
    m_music = SoundReader::open(file);
    m_musicLoops = loop;
    if (!m_music)
        return;
    for (const ALuint buffer : m_musicBuffers)
        queueMusic(buffer);
    alSourcePlay(m_musicSource);
}

void SoundDevice::feedMusic()
{
    if (!m_music)
        return;
    // Read first: a source that runs dry after this line must not replay the buffers still queued on it.
    const bool playing = query(m_musicSource, AL_SOURCE_STATE) == AL_PLAYING;
    // At the end of a tune that does not loop, queueMusic leaves the buffer out, so the queue
    // shrinks to nothing and the source is not started again below.
    for (ALint played = query(m_musicSource, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_musicSource, 1, &buffer);
        queueMusic(buffer);
    }
    // A paused source goes on where it was. One that ran dry had all its buffers processed, so the
    // loop above has already given it new sound.
    if (!playing && query(m_musicSource, AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(m_musicSource);
}

void SoundDevice::queueMusic(ALuint buffer)
{
    auto samples = m_music->read(kMusicBufferSeconds);
    // Rewinds only once, so a file without any samples ends here instead of looping forever.
    if (samples.empty() && m_musicLoops) {
        m_music->rewind();
        samples = m_music->read(kMusicBufferSeconds);
    }
    if (samples.empty())
        return;
    fill(buffer, *m_music, samples);
    alSourceQueueBuffers(m_musicSource, 1, &buffer);
}

void SoundDevice::pauseMusic()
{
    alSourcePause(m_musicSource);
}

void SoundDevice::stopMusic()
{
    alSourceStop(m_musicSource);
    // Buffer 0 detaches the whole queue, which OpenAL allows only on a source that is not playing
    // or paused.
    alSourcei(m_musicSource, AL_BUFFER, 0);
    m_music.reset();
}

void SoundDevice::setMusicVolume(float volume)
{
    alSourcef(m_musicSource, AL_GAIN, volume);
}

ALuint SoundDevice::loadEffect(const std::string& file)
{
    // The entry is made before the file is read, so an unreadable file stays known as 0 and is not
    // tried again until it is unloaded.
    const auto [entry, isNew] = m_effects.try_emplace(file, 0);
    if (const auto reader = isNew ? SoundReader::open(file) : nullptr) {
        alGenBuffers(1, &entry->second);
        // Anything beyond the first 60 seconds of an effect is cut off.
        fill(entry->second, *reader, reader->read(kLongestEffectSeconds));
    }
    return entry->second;
}

void SoundDevice::unloadEffect(const std::string& file)
{
    const auto entry = m_effects.extract(file);
    if (!entry)
        return;
    // Voices let go of the buffer before it is deleted. For an unreadable file the buffer is 0,
    // which matches only idle voices, and OpenAL ignores the deletion of 0.
    for (Voice& voice : m_voices)
        if (voice.buffer == entry.mapped())
            silence(voice);
    alDeleteBuffers(1, &entry.mapped());
}

void SoundDevice::playEffect(unsigned id, const std::string& file, bool loop)
{
    const ALuint buffer = loadEffect(file);
    if (buffer == 0)
        return;
    // False sorts before true, so a voice that is not playing is taken first, then one that does
    // not loop, then the lowest id. If all are playing, with 7 looping and 9 and 12 not, 9 gives
    // way. If all of them loop, the oldest loop does.
    Voice& voice = *std::ranges::min_element(m_voices, {}, [](const Voice& v) {
        return std::tuple(query(v.source, AL_SOURCE_STATE) == AL_PLAYING, v.loops, v.effect);
    });
    silence(voice);
    voice = {voice.source, buffer, id, loop};
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.source, AL_LOOPING, loop);
    alSourcePlay(voice.source);
}

void SoundDevice::setEffectsVolume(float volume)
{
    // Gain belongs to the source and outlasts a change of buffer, so effects started later have it
    // too.
    for (const Voice& voice : m_voices)
        alSourcef(voice.source, AL_GAIN, volume);
}

void SoundDevice::silence(Voice& voice)
{
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    // Keeps the source for the next effect and resets the rest, which marks the voice as idle.
    voice = {voice.source};
}

} // namespace wuxia
