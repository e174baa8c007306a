#pragma once

#include "shell/window/Panel.h"

namespace wuxia {

class WebView;

/// The frame of the settings' sub-windows, with a title and a close button.
Node* settingFrame(std::string_view titlePicture, int menuPriority, std::function<void()> onClose);

/// The web page about the game.
class SettingAbout : public Panel<SettingAbout> {
public:
    static constexpr PanelTraits kTraits{
        .window = EWindowShowId::About, .touchPriority = 152, .takesScreenshot = false};

    SettingAbout();

    void ShowSettingAboutPanel();
    void HideSettingAboutPanel();

private:
    WebView* m_page;
};

/// The web page of questions and answers.
class SettingQA : public Panel<SettingQA> {
public:
    static constexpr PanelTraits kTraits{
        .window = EWindowShowId::Questions, .touchPriority = 150, .takesScreenshot = false};

    SettingQA();

    void ShowSettingQAPanel();
    void HideSettingQAPanel();

private:
    WebView* m_page;
};

} // namespace wuxia
