/*
 * Keeps each option as a value paired with the format of its storage key, so that one loader and
 * two private setters can serve them all. Getters read memory only. Switch setters write to the
 * settings file at once, while volume setters write only when asked to save.
 */
#pragma once

#include "base/Service.h"

#include <string_view>

namespace wuxia {

/// The player's personal options, kept per user id in the settings file.
class SettingInfo : public Service<SettingInfo> {
public:
    static SettingInfo* GetInstance() { return instance(); }
    static void FreeInstance() { freeInstance(); }

    // Restores the defaults in memory only: the settings file keeps its values, and the observers
    // are not told of the volumes.
    void Reset() { m_options = {}; }
    /// Reads the current user's options and applies the volumes.
    void loadSettingInfo();

    /// Volumes run from 0 to 100 and apply at once; a slider saves only when it is released.
    int getMusic() const { return m_options.music.value; }
    int getSoundEffect() const { return m_options.soundEffect.value; }
    void setMusic(int volume, bool save) { setVolume(m_options.music, volume, save); }
    void setSoundEffect(int volume, bool save) { setVolume(m_options.soundEffect, volume, save); }

    // This option has no setter here, nor have the two ingot options; their values change only
    // through loading or Reset.
    bool isUse3G() const { return m_options.use3G.value; }
    bool isShowConsumePrompt() const { return m_options.consumePrompt.value; }
    bool isShowBuyFarmerPrompt() const { return m_options.buyFarmerPrompt.value; }
    bool isShowYuanshenRemind() const { return m_options.yuanshenRemind.value; }
    bool isShowYuanbaoCombine() const { return m_options.combineWithIngots.value; }
    bool isShowYuanbaoStrong() const { return m_options.strengthenWithIngots.value; }
    bool isShowYuanshenFill() const { return m_options.yuanshenFill.value; }
    bool isShowWorldBossInspireRemind() const { return m_options.bossInspireRemind.value; }
    bool isShowWorldBossClearCD() const { return m_options.bossClearCD.value; }
    bool isShowFindheartPrompt() const { return m_options.findHeartPrompt.value; }

    void setShowConsumePrompt(bool on) { setSwitch(m_options.consumePrompt, on); }
    void setShowBuyFarmerPrompt(bool on) { setSwitch(m_options.buyFarmerPrompt, on); }
    void setShowYuanshenRemind(bool on) { setSwitch(m_options.yuanshenRemind, on); }
    void setShowYuanshenFill(bool on) { setSwitch(m_options.yuanshenFill, on); }
    void setShowWorldBossInspireRemind(bool on) { setSwitch(m_options.bossInspireRemind, on); }
    void setShowWorldBossClearCD(bool on) { setSwitch(m_options.bossClearCD, on); }
    void setShowFindheartPrompt(bool on) { setSwitch(m_options.findHeartPrompt, on); }

private:
    // Lets the loader and the setters handle an option without knowing which one it is. The format
    // is only a view, so it must point to text that lasts, as the literals below do.
    template <class T>
    struct Option {
        /// The key in the settings file; %d is the user id.
        std::string_view keyFormat;
        T value;
    };

    // The values here are the defaults. A new option also needs a place in the lists of
    // loadSettingInfo, or its saved value is never read. For user 42 the music volume is stored
    // under music_42; changing a format would cut players off from what they have saved.
    struct Options {
        Option<int> music{"music_%d", 50};
        Option<int> soundEffect{"soundEffect_%d", 50};
        Option<bool> use3G{"Use3G_%d", true};
        Option<bool> consumePrompt{"ShowConsumePrompt_%d", true};
        Option<bool> buyFarmerPrompt{"ShowBuyFarmerPrompt_%d", true};
        Option<bool> yuanshenRemind{"YuanshenRemind_%d", false};
        Option<bool> combineWithIngots{"ShowYuanbaoCombine_%d", true};
        Option<bool> strengthenWithIngots{"ShowYuanbaoStrong_%d", false};
        Option<bool> yuanshenFill{"YuanshenFill_%d", false};
        Option<bool> bossInspireRemind{"ShowWorldBossInspirePrompt_%d", true};
        Option<bool> bossClearCD{"ShowWorldBossClearCD_%d", true};
        Option<bool> findHeartPrompt{"ShowFindHeartPromp_%d", true};
    };

    // Takes a reference into m_options and changes it in place. The volume is not limited here, so
    // callers must keep it within 0 to 100.
    void setVolume(Option<int>& option, int volume, bool save);
    void setSwitch(Option<bool>& option, bool on);
    // Reports both volumes even when one has changed, because the observers' call takes the pair.
    void applyVolumes() const;

    Options m_options;
};

inline SettingInfo& settingInfo()
{
    return *SettingInfo::instance();
}

} // namespace wuxia
