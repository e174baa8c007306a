#pragma once

#include "config/GuideTables.h"
#include "shell/window/Panel.h"

namespace wuxia {

class ScrollView;

/// The tab of one topic, grey unless it is chosen.
class HelpTitleItem : public Node {
public:
    HelpTitleItem(const InterfaceConfigData& topic, std::function<void(int id)> onTap);

    int getId() const { return m_id; }
    void setIsChoosed(bool chosen);

    /// Fade it out and in. It takes no taps while it is hidden.
    void hide();
    void show();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    int m_id;
    std::function<void(int id)> m_onTap;
    Node* m_ground;
    float m_touchY = 0;
    bool m_chosen = false;
    bool m_hidden = false;
};

/// The help book: the topics that the player's level has opened, and a picture for each. A page's picture is made
/// when the page comes next to the one shown.
class GameHelpPanel : public Panel<GameHelpPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Help, RecordId::Help, priority::kHelp};

    GameHelpPanel();

    void ShowHelpPanel();
    void HideHelpPanel() { close(); }

    /// Zooms between the framed pictures and those of full size.
    void _changeMode();

    /// 0 while the book is empty.
    int selectedTopic() const { return m_currentId; }

    void update(float dt) override;

private:
    void _updateContent();
    void buildTitles();
    ScrollView* addPictureView(Size page, float scale, Placement placement);
    void _selectTitle(int id);
    void _titleCallback(int id);
    void _scrollViewAdaptTo(int id, bool animated);
    ScrollView* _getVisibleScroll() const { return m_large ? m_largeView : m_smallView; }
    ScrollView* _getInvisibleScroll() const { return m_large ? m_smallView : m_largeView; }
    void _changeModeActionFinish();
    void _exit();

    int topicCount() const { return static_cast<int>(m_topics.size()); }

    std::vector<InterfaceConfigData> m_topics;
    std::vector<HelpTitleItem*> m_titles;
    ScrollView* m_titleView = nullptr;
    ScrollView* m_smallView = nullptr;
    ScrollView* m_largeView = nullptr;
    int m_builtForLevel = 0;
    int m_currentId = 0;
    bool m_large = false;
    bool m_changing = false;
};

} // namespace wuxia
