#pragma once

#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

class CGameMethodPanel;
class Label;
class Sprite;

/// One method of the list: its icon, name and level, grey while it is not open; a turning ring when selected and an
/// hourglass while it levels up.
class CMethodTableCell : public CTableViewCell {
public:
    explicit CMethodTableCell(CGameMethodPanel& panel);

    int methodId() const { return m_methodId; }
    Sprite* icon() const { return m_icon; }
    Sprite* ring() const { return m_ring; }
    Sprite* hourglass() const { return m_hourglass; }
    /// Hides the icon and ring while a copy of the icon is dragged.
    void SetDragMode(bool dragging);

    void onUpdateViewCell(int index) override;
    void onSelectViewCell() override;

private:
    CGameMethodPanel& m_panel;
    int m_methodId = 0;
    Sprite* m_icon;
    Sprite* m_ring;
    Sprite* m_hourglass;
    Sprite* m_name;
    Label* m_level;
};

/// The list on the panel's left. A touch on an open method's icon that first moves straight to the right drags it,
/// one that first moves up or down scrolls.
class CMethodTableView : public CTableViewLayer {
public:
    CMethodTableView(CGameMethodPanel& panel, int count, int touchPriority);

    void CheckSelectViewCell(int methodId);
    void CheckCoolingViewCell();
    /// Whether the touch lies inside the cell's icon.
    bool CheckTouchViewCell(const CMethodTableCell& cell, Point touch) const;
    void ShowTouchEffect(Point point);
    void hideTouchEffect();
    std::vector<CMethodTableCell*> visibleCells() const;

    void tableCellHighlight(TableCore& table, TableCell& cell) override;
    void tableCellUnhighlight(TableCore& table, TableCell& cell) override;
    void tableCellTouched(TableCore& table, TableCell& cell) override;
    void scrollViewDidScroll(ScrollCore& view) override;

    /// Where the touch that is in flight landed; set by the table.
    Point touchStart;

protected:
    CTableViewControl* createTable(Size viewSize) override;

private:
    CGameMethodPanel& m_panel;
    std::array<Sprite*, 2> m_arrows{};
    bool m_touchOnIcon = false;
};

} // namespace wuxia
