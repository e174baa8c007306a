#pragma once

#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {

/// Where the content stands, for "more" arrows. The start is the top or the left end.
enum class ScrollState { Fits = 0, AtEnd = 1, AtStart = 2, Between = 3 };

/// The multiple of `width` that is nearest to an offset of 0 or less; a tie goes to the lower one.
float nearestBoundary(float offset, float width);

/// The scroll view for free-form content, which can settle on cell or page boundaries:
///
///     auto* view = add(create<ScrollView>(Size{600, 400}, ScrollDirection::Vertical, kPriority - 1));
///     view->setRows(rows);
class ScrollView : public CScrollViewControl {
public:
    explicit ScrollView(Size viewSize, Node* container = nullptr);
    ScrollView(Size viewSize, ScrollDirection direction, int touchPriority = 0);

    /// Replaces the content by the nodes, lined up by their sizes from the top (from the left in a horizontal view),
    /// and shows the first.
    void setRows(const std::vector<Node*>& rows, float gap = 0);
    /// Shows the top or the left end.
    void scrollToStart(bool animated = false);
    void setContentOffset(Point offset, bool animated = false) override;

    /// Also enables touches.
    void setSwallow(bool swallows);
    /// While on, the view decides every frame which children of the container, and items of its menus, are visible.
    void setIsHideInvisibleNodes(bool hides) { m_hidesInvisibleNodes = hides; }

    /// After a touch the offset settles on a multiple of `width`.
    void setAutoAdapt(bool snaps, float width);
    /// The same, but at most one page from where the touch began.
    void setPageAdapt(bool snaps, float width);
    float getCellWidth() const { return m_snapWidth; }
    /// Points a frame: of a snap, and below which gliding content counts as stopped.
    void setAdaptSpeed(float speed) { m_snapSpeed = m_currentSnapSpeed = speed; }
    void setMinAdaptSpeed(float speed) { m_stopSpeed = speed; }
    /// Goes to the offset of `cell` snap widths, unclamped. A speed of 0 keeps the usual one.
    void setAdaptToCellNum(int cell, bool animated, float speed = 0);
    /// Snaps to a cell as soon as the content stands still.
    void setNeedToAdapt() { m_maySnap = true; }

    static ScrollState getVScrollViewState(const ScrollCore* view);
    static ScrollState getHScrollViewState(const ScrollCore* view);

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    float along(Point offset) const;
    float axisOffset() const { return along(getContentOffset()); }
    Point offsetAt(float axisOffset) const;
    void hideInvisibleNodes();
    std::optional<float> dueSnapTarget() const;
    /// Moves towards the target by the snap speed every `interval` seconds, or every frame for 0.
    void startSnap(float target, float interval);
    void stepSnap(float target);

    bool m_hidesInvisibleNodes = false;
    bool m_snapsToCells = false;
    bool m_snapsToPages = false;
    bool m_maySnap = false;
    bool m_pagePending = false;
    float m_snapWidth = 0;
    float m_snapSpeed = 2;
    float m_currentSnapSpeed = 2;
    float m_stopSpeed = 2;
    float m_lastOffset = 0;
    float m_touchStartOffset = 0;
};

} // namespace wuxia
