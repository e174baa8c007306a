#pragma once

#include "toolkit/views/ArcScrollView.h"

namespace wuxia {

/// Whether the middle of the arc is its lowest point, as in the hero picker, or its highest.
enum class ArcTableViewType { Valley = 0, Hill = 1 };

using ArcTableViewCell = TableCell;
using ArcTableViewDelegate = TableDelegate;

class ArcTableViewDataSource : public TableSource {
public:
    Size tableCellSizeForIndex(TableCore& table, int /*index*/) override { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableCore& /*table*/) { return {}; }

protected:
    ~ArcTableViewDataSource() = default;
};

/// A horizontal strip of equal cells that lie on an arc, centred while they do not fill the view. Only a touch on a
/// cell drags it. Every step of a scroll asks the source anew for all cells in view.
class ArcTableView : public ArcScrolling<TableCore> {
public:
    ArcTableView(ArcTableViewDataSource* source, Size viewSize, ArcTableViewType type, int visibleCount);

    /// After the source gained a cell: the first shows it at once, the second opens a gap for it.
    void insertCellAtIndex(int index);
    void reloadForInsert(int index);
    /// Before the source's count drops: starts closing the gap. False when that cell is not in view.
    bool removeCellAtIndex(int index);
    /// After the count has dropped.
    void reloadForRemove() { reloadKeepingOffset(); }

    /// Cells are making room or closing up; touches are refused meanwhile.
    bool isAnimated() const { return m_glide.has_value() || m_slidingToInsert; }
    using TableCore::IndexRange;
    IndexRange getVisitIndex() const;

    bool onTouchBegan(const Touch& touch) override;
    void update(float dt) override;

protected:
    std::vector<float> measureCells(int count) override;
    float contentLength(float cellsEnd) const override;
    Point startOffset() const override;
    Point cellPosition(int index) override;
    void onScrolled() override;

private:
    /// How far the cells before the index, and those from it on, still stand from their places.
    struct Glide {
        int index;
        bool inserting;
        float shiftBefore;
        float shiftAfter;
    };

    bool fillsView(int count) const { return count * m_cellSize.width >= getViewSize().width; }
    float offsetYFromIndex(float x) const;
    bool canTouchCell(const Touch& touch) const;
    void reloadKeepingOffset();
    void performedInsertAnimate(int index);
    void startCellGlide(const Glide& glide);
    void placeCells();
    void removeRebuildViewSize();

    ArcTableViewType m_type;
    int m_visibleCount;
    Size m_cellSize;
    std::optional<Glide> m_glide;
    bool m_slidingToInsert = false;
};

} // namespace wuxia
