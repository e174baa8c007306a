#pragma once

#include "toolkit/views/CTableViewControl.h"

namespace wuxia {

/// What a list looks like and where its cells come from. Give `fill` or `makeCell`.
struct ListOptions {
    Size view;
    Size cell;
    ScrollDirection direction = ScrollDirection::Vertical;
    int count = 0;
    int priority = 0;
    /// Off for a list with buttons in its cells.
    bool swallows = true;
    /// A CTableViewPage, which is horizontal whatever the direction.
    bool paged = false;
    /// Builds the children of an emptied cell, whenever it is to show an index.
    std::function<void(Node& cell, int index)> fill;
    /// A new cell of a class that refills its children itself.
    std::function<CTableViewCell*()> makeCell;
    /// Follows the tapped cell's onSelectViewCell.
    std::function<void(int index)> onTap;
};

/// A scrolling list of equal cells, cell 0 at the top or left, placed by its bottom-left corner:
///
///     m_list = add(listView({.view = {600, 400}, .cell = {600, 80}, .count = count, .priority = kPriority - 1,
///                            .fill = [this](Node& cell, int index) { buildRow(cell, m_rows[index]); },
///                            .onTap = [this](int index) { choose(index); }}),
///                  {.at = {20, 30}});
///
/// It asks for its first cells while it is built, so the data must be there by then.
class CTableViewLayer : public Layer, public TableSource, public TableDelegate {
public:
    explicit CTableViewLayer(ListOptions options) { init(std::move(options)); }
    ~CTableViewLayer() override;

    CTableViewControl* getTableView() const { return m_table; }
    /// Null unless the list is paged.
    CTableViewPage* getPageView() const { return dynamic_cast<CTableViewPage*>(m_table.get()); }
    int getCellCount() const { return m_options.count; }
    /// Null while that index is out of view.
    template <class Cell = CTableViewCell>
    Cell* cellAtIndex(int index) const
    {
        return dynamic_cast<Cell*>(m_table->cellAtIndex(index));
    }

    /// Shows changed data, whether or not its count has changed.
    void refresh(int count, bool keepOffset = true);
    /// Reloads; false, with nothing done, when the count is the present one.
    virtual bool SetTableViewCellNum(int count, bool keepOffset);
    /// After the data gained or lost the row at `index`. Both keep the offset.
    virtual bool AddTableViewCell(int index);
    virtual bool RemoveTableViewCell(int index);
    /// A kept offset is pulled back within the new content.
    virtual void reloadTableView(bool animated, bool keepOffset);
    /// Refills the cells in view where they stand.
    virtual void UpdateCellUsed() { m_table->UpdateCellUsed(); }
    virtual void setTableViewTouchPriority(int priority) { m_table->setTouchPriority(priority); }
    /// Brings that cell to the top or left of the view, as far as the content allows.
    void scrollToCell(int index, bool animated = false);

    int numberOfCellsInTableView(TableCore& /*table*/) override { return m_options.count; }
    Size tableCellSizeForIndex(TableCore& /*table*/, int /*index*/) override { return m_options.cell; }
    TableCell* tableCellAtIndex(TableCore& table, int index) override;
    void tableCellHighlight(TableCore& table, TableCell& cell) override;
    void tableCellUnhighlight(TableCore& table, TableCell& cell) override;
    void tableCellTouched(TableCore& table, TableCell& cell) override;
    void tableCellWillRecycle(TableCore& table, TableCell& cell) override;

protected:
    /// A subclass calls init() from its constructor, once its data is in place.
    CTableViewLayer() = default;
    void init(ListOptions options);
    void init(Size viewSize, Size cellSize, ScrollDirection direction, int cellNum);

    /// By default what the options say.
    virtual CTableViewCell* createCell();
    virtual CTableViewControl* createTable(Size viewSize);

private:
    ListOptions m_options;
    Ref<CTableViewControl> m_table;
    bool m_reloading = false;
};

CTableViewLayer* listView(ListOptions options);

} // namespace wuxia
