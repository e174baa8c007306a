#pragma once

#include "engine/ui/MenuItem.h"
#include "shell/window/Panel.h"
#include "toolkit/views/CTableViewLayer.h"

#include <array>
#include <functional>

namespace wuxia {

class Label;
class MenuItem;
class MenuItemScale;

/// The overview window's own priority and those of its tabs' controls.
namespace overviewPriority {
inline constexpr int kPanel = priority::kOverview;
inline constexpr int kTab = kPanel - 1;
inline constexpr int kMenu = kPanel - 3;
inline constexpr int kTable = kPanel - 4;
inline constexpr int kCellMenu = kPanel - 5;
} // namespace overviewPriority

/// The tabs of the overview window, which are also their buttons' tags.
enum class OverviewPanelItem { None = 0, Heroes = 1, Items = 2, Hearts = 3 };

/// The paged table of the active heroes that a tab shows, one hero a page. All tabs share the window's page offset.
class OverviewBaseTable : public CTableViewLayer {
public:
    static constexpr Size kPage{355, 475};

    explicit OverviewBaseTable(std::function<CTableViewCell*()> makeCell, int priority = overviewPriority::kTable);

    void syncOffset();
    void setTableViewVisible(bool visible);
    int getPageIndex() const;
    /// Each acts only when the table rests on a page, and there is a page on that side.
    void moveLeft();
    void moveRight();
    /// The hero of the page in view, 0 for none.
    int getCurrentHeroID() const;
    void showPage(int page);

    void setTouchEnabled(bool enabled) override;
    void scrollViewDidScroll(ScrollCore& view) override;

private:
    bool m_follows = false;
};

/// The spirit that a hero carries, and how many more it can take.
class MetaInfoNode : public Node {
public:
    void setHeroId(int heroId);
};

/// Puts a tab's spirit details away at any touch anywhere, and claims none, so the touch goes on to what it meant.
class OverviewReplyLayer : public Layer {
public:
    explicit OverviewReplyLayer(std::function<void()> onTouch);
    bool onTouchBegan(const Touch& touch) override;

private:
    std::function<void()> m_onTouch;
};

/// A tab of the overview window: page label and buttons, the arrows, and the spirit details of a page's hero.
class OverviewBaseLayer : public Layer {
public:
    virtual void showPanel();
    virtual void hidePanel();

    /// Turns to that hero's page; 0 changes nothing.
    void selectHeroById(int heroId);
    void showMetaInfoNode(int heroId);
    void hideMetaInfoNode();

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    explicit OverviewBaseLayer(bool hasTable);

    /// A tab with a table adds it through this, once, by its bottom-left corner.
    OverviewBaseTable* setTable(OverviewBaseTable* table, Point at);
    OverviewBaseTable* table() const { return m_table; }
    MenuItem* leftArrow() const { return m_leftArrow; }
    MenuItem* rightArrow() const { return m_rightArrow; }

    void _leftPage();
    void _rightPage();

private:
    bool m_hasTable;
    OverviewBaseTable* m_table = nullptr;
    Label* m_pageLabel = nullptr;
    MenuItem* m_leftArrow;
    MenuItem* m_rightArrow;
    MetaInfoNode* m_meta;
};

/// Builds the tab of one item; the features above register theirs.
void registerOverviewTab(OverviewPanelItem item, std::function<OverviewBaseLayer*()> make);
/// Builds the chart of which profession counters which, that the window keeps hidden above all else.
void registerOverviewProfessionChart(std::function<Node*()> make);

/// The overview window: the player's active heroes, page by page, under three tabs.
class OverviewPanel : public Panel<OverviewPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Overview, RecordId::Overview, overviewPriority::kPanel};

    OverviewPanel();

    void ShowOverviewPanel(int item);
    void HideOverviewPanel();
    /// Below its opening level a tab stays closed and the player is told so.
    void selectItem(int item);
    void selectHeroById(int heroId);
    OverviewBaseLayer* currentTab() const;

    float getCurrentOffset() const { return m_currentOffset; }
    void setCurrentOffset(float x) { m_currentOffset = x; }

private:
    MenuItemScale* tabButton(OverviewPanelItem item, float x, std::string_view textKey);
    void _exit();
    /// A tab button: the tab of its tag.
    void _item(const MenuItem& sender) { selectItem(sender.getTag()); }
    void _allHeroInfo();
    static void _detail() {}

    float m_currentOffset = 0;
    int m_currentItem = 0;
    std::array<MenuItemScale*, 3> m_tabButtons{};
};

} // namespace wuxia
