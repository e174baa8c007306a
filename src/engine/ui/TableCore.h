#pragma once

#include "engine/ui/ScrollCore.h"

#include <deque>
#include <optional>

namespace wuxia {

class TableCore;

/// A row or column of a table. It is reused as it is for other indices, and off stage in between.
class TableCell : public Node {
public:
    /// Where the table shows it now; -1 while it waits for reuse.
    int getTableIndex() const { return m_tableIndex; }

private:
    friend class TableCore;

    int m_tableIndex = -1;
};

class TableSource {
public:
    virtual int numberOfCellsInTableView(TableCore& table) = 0;
    virtual Size tableCellSizeForIndex(TableCore& table, int index) = 0;
    /// A cell from table.dequeueCell(), or else a new one, filled for that index.
    virtual TableCell* tableCellAtIndex(TableCore& table, int index) = 0;

protected:
    ~TableSource() = default;
};

class TableDelegate {
public:
    /// A finger came down on the cell; and it left again, by lifting or by dragging.
    virtual void tableCellHighlight(TableCore& /*table*/, TableCell& /*cell*/) {}
    virtual void tableCellUnhighlight(TableCore& /*table*/, TableCell& /*cell*/) {}
    /// It lifted inside the table without having dragged; comes after the unhighlight.
    virtual void tableCellTouched(TableCore& /*table*/, TableCell& /*cell*/) {}
    virtual void tableCellWillRecycle(TableCore& /*table*/, TableCell& /*cell*/) {}
    virtual void scrollViewDidScroll(ScrollCore& /*view*/) {}

protected:
    ~TableDelegate() = default;
};

enum class FillOrder { TopDown, BottomUp };

/// A scrolling line of cells of which only those in view exist. Vertical and bottom-up at first; it shows nothing
/// until reloadData(). Source and delegate are not owned.
class TableCore : public ScrollCore {
public:
    TableCore(TableSource* source, Size viewSize, Node* container = nullptr);

    TableSource* getDataSource() const { return m_source; }
    void setDataSource(TableSource* source) { m_source = source; }
    void setDelegate(TableDelegate* delegate) { m_delegate = delegate; }
    /// Top-down puts cell 0 at the top, and hangs the cells of a horizontal table from its top edge.
    void setVerticalFillOrder(FillOrder order);
    FillOrder getVerticalFillOrder() const { return m_fillOrder; }

    /// Recycles all cells, asks for the count and sizes, returns to the top or left end and fills the view, at once.
    virtual void reloadData();
    /// Asks anew for one cell, if it is in view.
    void updateCellAtIndex(int index);

    /// The count at the last reload.
    int getCellCount() const { return static_cast<int>(m_cellStarts.size()) - 1; }
    /// Null when it is out of view.
    TableCell* cellAtIndex(int index) const;
    /// The cells in view, by rising index.
    const std::vector<Ref<TableCell>>& getUsedCells() const { return m_usedCells; }
    /// The cell that has waited longest for reuse, or null.
    TableCell* dequeueCell();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Where along the table each cell starts, and last where the final one ends. By default without gaps from 0.
    virtual std::vector<float> measureCells(int count);
    /// The length of the content, given where the final cell ends.
    virtual float contentLength(float cellsEnd) const { return cellsEnd; }
    /// The offset after reloadData().
    virtual Point startOffset() const;
    /// The cell's bottom-left corner in the container.
    virtual Point cellPosition(int index);

    float getCellStart(int index) const { return m_cellStarts[index]; }
    /// The index at a point of the container, judged along the table only.
    std::optional<int> indexAt(Point inContainer) const;
    struct IndexRange {
        int first = 0;
        int last = -1;
    };
    IndexRange visibleRange() const;
    /// Unhighlights and forgets the cell under the finger.
    void dropTouchedCell();

    void onScrolled() override;
    void onTouchesLost() override;

private:
    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    float distanceAlong(Point inContainer) const;
    void measure();
    void fillView();
    void showCell(int index);
    void recycle(Ref<TableCell> cell);

    TableSource* m_source;
    TableDelegate* m_delegate = nullptr;
    FillOrder m_fillOrder = FillOrder::BottomUp;
    std::vector<float> m_cellStarts{0};
    std::vector<Ref<TableCell>> m_usedCells;
    std::deque<Ref<TableCell>> m_freeCells;
    Ref<TableCell> m_touchedCell;
};

} // namespace wuxia
