/*
 * Reads the sound table into a map and passes plays, preloads and unloads on to the audio engine
 * by path. The chosen music volume is remembered here, apart from what the engine is playing at,
 * so that ducking can be undone.
 */
#include "toolkit/MusicPlayer.h"

#include "base/Log.h"
#include "base/Xml.h"
#include "engine/audio/Audio.h"

namespace wuxia {

void MusicPlayer::loadMusicResource()
{
    // A reload starts afresh, so pointers from getMusicWithID do not survive it.
    m_entries.clear();
    CRapidxmlDoc document;
    document.Load("config/Music.xml");
    for (const XmlNode item : document.root().children("Item"))
        m_entries[item.GetIntProperty("MusicID")] = {.path = Strprintf("sound/%s", item.GetStringProperty("MusicName")),
                                                     .loops = item.GetIntProperty("Loop") != 0};
}

MusicPlayer::Entry* MusicPlayer::getMusicWithID(int id)
{
    const auto found = m_entries.find(id);
    return found != m_entries.end() ? &found->second : nullptr;
}

void MusicPlayer::playMusic(int id)
{
    if (const Entry* entry = getMusicWithID(id))
        audio().playMusic(entry->path, entry->loops);
    // Runs for an unknown id as well, so the volume comes back even when no tune starts.
    resumeMusicVolume();
}

void MusicPlayer::stopMusic()
{
    audio().stopMusic();
}

void MusicPlayer::pauseMusic()
{
    audio().pauseMusic();
}

void MusicPlayer::resumeMusic()
{
    audio().resumeMusic();
}

void MusicPlayer::setMusicVolume(float volume)
{
    m_musicVolume = volume;
    resumeMusicVolume();
}

void MusicPlayer::setEffectsVolume(float volume)
{
    audio().setEffectsVolume(volume);
}

void MusicPlayer::downMusicVolume()
{
    // m_musicVolume stays as it is: 0.5 plays at 0.0625 until resumeMusicVolume restores it.
    audio().setMusicVolume(m_musicVolume / 8);
}

void MusicPlayer::resumeMusicVolume()
{
    audio().setMusicVolume(m_musicVolume);
}

void MusicPlayer::playEffect(int id, bool loop)
{
    if (Entry* entry = getMusicWithID(id))
        entry->effectId = audio().playEffect(entry->path, loop);
    else
        debugLog("playEffect %d failed", id);
}

void MusicPlayer::preloadEffect(int id)
{
    if (const Entry* entry = getMusicWithID(id))
        audio().preloadEffect(entry->path);
}

void MusicPlayer::unloadEffect(int id)
{
    if (const Entry* entry = getMusicWithID(id))
        audio().unloadEffect(entry->path);
}

} // namespace wuxia
