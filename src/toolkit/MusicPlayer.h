#pragma once

#include "base/Service.h"

#include <map>
#include <string>

namespace wuxia {

/// Ids of config/Music.xml that several screens play. A screen names its own beside their use.
namespace sound {
inline constexpr int kCityMusic = 1001;
inline constexpr int kMapMusic = 1002;
inline constexpr int kBigFightMusic = 1003;
inline constexpr int kGateFightMusic = 1004;
inline constexpr int kLoginMusic = 1005;

inline constexpr int kButton = 5012;
/// Reward icons on their way to the top bar.
inline constexpr int kRewardFlight = 5023;
inline constexpr int kVictory = 5033;
inline constexpr int kWindowClosed = 5052;
/// Coins change hands: a purchase, a sale or a claim.
inline constexpr int kCoins = 5055;
inline constexpr int kSuccess = 5056;
} // namespace sound

/// Plays tunes and effects by their ids in config/Music.xml. An unknown id plays nothing.
class MusicPlayer : public Service<MusicPlayer> {
public:
    struct Entry {
        std::string path;
        bool loops = false;
        /// Of its last play as an effect.
        unsigned effectId = 0;
    };

    MusicPlayer() { loadMusicResource(); }
    static MusicPlayer* GetInstance() { return instance(); }

    void loadMusicResource();
    Entry* getMusicWithID(int id);

    /// Also ends a ducking.
    void playMusic(int id);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    /// From 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    /// Ducks the music to an eighth of its volume, and back.
    void downMusicVolume();
    void resumeMusicVolume();

    void playEffect(int id, bool loop = false);
    void preloadEffect(int id);
    void unloadEffect(int id);

private:
    std::map<int, Entry> m_entries;
    float m_musicVolume = 0.5f;
};

inline MusicPlayer& musicPlayer()
{
    return *MusicPlayer::instance();
}

inline void playSound(int id)
{
    musicPlayer().playEffect(id);
}

} // namespace wuxia
