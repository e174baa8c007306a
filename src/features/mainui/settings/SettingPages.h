#pragma once

#include "shell/window/Panel.h"

#include <optional>

namespace wuxia {

class WebView;

/// Where a settings sub-window puts its inner board and its title plate; the web pages and the report form differ
/// by a point or two.
struct SettingFrameLayout {
    Point innerAt{339, 177};
    Point plateAt{340, 369};
    /// A plate drawn to this size, where it is not the picture's own.
    std::optional<Size> plateSize;
};

/// The frame of the settings' sub-windows, with a title and a close button.
Node* settingFrame(std::string_view titlePicture, int menuPriority, std::function<void()> onClose,
                   const SettingFrameLayout& layout = {});

/// A settings sub-window that shows one web page, hidden while the window is.
class SettingWebPage : public PanelBase {
protected:
    struct Page {
        std::string_view titlePicture;
        std::string url;
    };

    SettingWebPage(const PanelTraits& traits, const Page& page);

    void showPage();
    void hidePage();

private:
    WebView* m_page;
};

/// The web page about the game.
class SettingAbout : public Panel<SettingAbout, SettingWebPage> {
public:
    static constexpr PanelTraits kTraits{
        .window = EWindowShowId::About, .touchPriority = priority::kAbout, .takesScreenshot = false};

    SettingAbout();

    void ShowSettingAboutPanel() { showPage(); }
    void HideSettingAboutPanel() { hidePage(); }
};

/// The web page of questions and answers.
class SettingQA : public Panel<SettingQA, SettingWebPage> {
public:
    static constexpr PanelTraits kTraits{
        .window = EWindowShowId::Questions, .touchPriority = priority::kQuestions, .takesScreenshot = false};

    SettingQA();

    void ShowSettingQAPanel() { showPage(); }
    void HideSettingQAPanel() { hidePage(); }
};

} // namespace wuxia
