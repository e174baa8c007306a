#pragma once

#include "shell/window/Panel.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {

/// The two sound buttons and the reminders to tick. Every tap is saved at once.
class SettingScrollView : public ScrollView {
public:
    SettingScrollView();

    void updateAllSetting();

    /// An id without a text gives its number.
    static std::string getLabelString(int id);

private:
    /// Both return the button's mark.
    Node* addSoundButton(std::string_view picture, int labelId, float x, std::function<void()> onClick);
    Node* addReminderRow(int labelId, float y, std::function<void()> onClick);

    void onClickMusic();
    void onClickEffect();
    void onClickFindHeartTip();
    void onClickWorldBossTip();
    void onClickWorldBossCleanCDTip();

    Node* m_musicOff;
    Node* m_soundOff;
    Node* m_findHeartTick;
    Node* m_inspireTick;
    Node* m_coolDownTick;
};

/// The player's options, and the way to log out.
class GameSettingPanel : public Panel<GameSettingPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Settings, RecordId::Settings, priority::kSettings};

    GameSettingPanel();

    void ShowSettingPanel();
    void HideSettingPanel() { close(); }

private:
    void onButtonBSS();
    void onButtonLogout();
    void _exit();

    SettingScrollView* m_list;
};

} // namespace wuxia
