#pragma once

#include "toolkit/views/CTableViewCell.h"

namespace wuxia {

/// The table of a CTableViewLayer, or of a screen that is its own source. It swallows touches unless told otherwise.
class CTableViewControl : public TableCore {
public:
    CTableViewControl(TableSource* source, Size viewSize, Node* container = nullptr);

    /// Whether a node inside the table reaches into its window. The node's scale is not applied.
    bool getIsNodeVisible(const Node* node) const;
    /// Refills the cells in view where they stand.
    virtual void UpdateCellUsed();
    /// Goes back to an offset from before a reload, as far as the new content allows.
    virtual void restoreOffset(Point offset, bool animated);
};

/// A horizontal table that slides on by one view's width after a drag, in place of gliding.
class CTableViewPage : public CTableViewControl {
public:
    CTableViewPage(TableSource* source, Size viewSize, Node* container = nullptr);

    /// During a slide, the page that it goes to.
    int GetPageIndex() const;
    void SetPageIndex(int index, bool animated);
    void SetTableViewOffset(float x, bool animated);
    /// How far a drag must go to turn the page; 0 at first.
    void SetScrollOffset(float distance) { m_flipDistance = distance; }
    /// No finger is on the table.
    bool isIdle() const { return getTouchCount() == 0; }

    /// Returns to the first page; reloadDataRevert stays on the present one.
    void reloadData() override;
    void reloadDataRevert();
    void restoreOffset(Point offset, bool animated) override;
    /// Where the table rests, or will when its slide has ended.
    Point getPageOffset() const { return {m_pageOffset, 0}; }

    void onTouchCancelled(const Touch& touch) override;

protected:
    void onDragReleased(const Touch& touch) override;

private:
    float m_pageOffset = 0;
    float m_flipDistance = 0;
};

} // namespace wuxia
