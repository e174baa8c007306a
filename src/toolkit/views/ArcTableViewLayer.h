#pragma once

#include "toolkit/views/ArcTableView.h"

namespace wuxia {

/// The carousel: owns an ArcTableView while it has cells, and keeps their count. A subclass overrides tableCellAtIndex
/// and the delegate's hooks, and calls init() from its constructor once its data is in place.
class ArcTableViewLayer : public Layer, public ArcTableViewDataSource, public ArcTableViewDelegate {
public:
    ArcTableViewLayer(Point position, int count, ArcTableViewType type) { init(position, count, type); }
    ~ArcTableViewLayer() override;

    /// Null while there are no cells.
    ArcTableView* getTableView() const { return m_table; }
    int getCellCount() const { return m_count; }
    /// Whether the strip is making room, closing up or scrolling by itself.
    bool isBusy() const;

    /// The data must already hold the change. Both refuse with false while the strip is busy, adding also during a
    /// drag.
    bool addArcTableView(int index);
    bool removeArcTableView(int index);

    Size cellSizeForTable(TableCore& table) override;
    int numberOfCellsInTableView(TableCore& /*table*/) override { return m_count; }
    TableCell* tableCellAtIndex(TableCore& table, int index) override;

protected:
    ArcTableViewLayer() = default;
    /// `position` is the table's bottom-left corner.
    void init(Point position, int count, ArcTableViewType type);

private:
    void createArcTableView();
    void dropTable();

    Point m_tablePosition;
    int m_count = 0;
    ArcTableViewType m_type = ArcTableViewType::Valley;
    Ref<ArcTableView> m_table;
};

} // namespace wuxia
