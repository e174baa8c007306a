#pragma once

#include "toolkit/controls/TouchGesture.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {

class Label;

struct SGoodsIConShow {
    Node* icon = nullptr;
    Label* name = nullptr;
    /// Takes the larger selection frame.
    bool bigFrame = false;
};

/// A vertically scrolling grid of equal icons with a name under each, of which a tap frames one.
class IconGridView : public Layer {
public:
    enum class ViewState { AtBottom = 0, AtTop = 1, Between = 2, Fits = 3 };

    /// A gap of 0 takes the usual one.
    IconGridView(int columns, Size viewSize, float columnGap = 0, float rowGap = 0);

    /// Replaces the icons and shows the first row.
    void setIcons(std::vector<SGoodsIConShow> icons);
    /// Null when out of range.
    const SGoodsIConShow* getGoodsIconShow(int index) const;
    void setHightLight(int index);
    /// Also enables the grid's own touches, which it swallows when they land on an icon.
    void setSelectedCallback(std::function<void(int index)> callback);

    void setScrollTouchPriority(int priority) { m_view->setTouchPriority(priority); }
    void setScrollViewTouchEnabled(bool enabled) { m_view->setTouchEnabled(enabled); }
    void setScrollViewDelegate(std::function<void()> onScroll) { m_view->setOnScroll(std::move(onScroll)); }
    ScrollView* getScrollView() const { return m_view; }
    ViewState getViewState() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    std::optional<int> iconAt(Point world) const;

    ScrollView* m_view;
    int m_columns;
    float m_columnGap;
    float m_rowGap;
    TouchGesture m_gesture;
    std::vector<SGoodsIConShow> m_icons;
    WeakRef<Node> m_selectionFrame;
    std::function<void(int)> m_onSelected;
};

} // namespace wuxia
