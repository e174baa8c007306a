#pragma once

#include "shell/window/Panel.h"

namespace wuxia {

class DropDownListEx;
class Label;
class TextArea;

/// The text key of the first thing wrong with a report, or an empty one. The category is -1 while none is chosen.
std::string_view reportComplaint(int category, std::string_view title, std::string_view content);

/// The form in which the player sends a bug report or a suggestion.
class SettingBug : public Panel<SettingBug> {
public:
    static constexpr PanelTraits kTraits{
        .window = EWindowShowId::BugReport, .touchPriority = priority::kBugReport, .takesScreenshot = false};

    SettingBug();

    void ShowSettingBugPanel();
    void HideSettingBugPanel() { close(); }

private:
    void buildCategories();
    TextArea* addInput(TextArea* input, Size boxSize, Point boxAt, Point inBox);
    static Node* buildDPListBg(int rows);

    void onDropDownListSelected();
    void onSendButtonClick();
    void resetShow();
    void _exit() { HideSettingBugPanel(); }

    std::vector<std::string> m_categoryNames;
    DropDownListEx* m_categories = nullptr;
    Label* m_category = nullptr;
    TextArea* m_title = nullptr;
    TextArea* m_content = nullptr;
};

} // namespace wuxia
