/*
 * Lists the methods and sorts a touch into a tap, a scroll or a drag of an icon. The highlight of
 * a cell tells the panel which open method is touched; the table control then decides from the
 * finger's movement and either scrolls or hands the drag to the panel. Ring, hourglass and arrows
 * are kept right by passes over the cells in view, because cells are given other methods as the
 * list moves. The panel holds the selected and the touched id, and the list reads them from there.
 */
#include "features/growth/methods/CMethodTableView.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/MethodTables.h"
#include "data/heroes/MethodManager.h"
#include "features/formation/ScreenParts.h"
#include "features/growth/GrowthGuideSteps.h"
#include "features/growth/methods/CGameMethodPanel.h"
#include "features/growth/methods/MethodRules.h"
#include "toolkit/Layout.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"

namespace wuxia {
namespace {

constexpr Size kView{130, 576}, kCell{130, 96};
constexpr int kGuidedMethod = 2;
constexpr int kArrowTag = 1;

/// Adds the drag to the table's own handling of a touch.
class CMethodTableViewControl : public CTableViewControl {
public:
    CMethodTableViewControl(CMethodTableView& view, CGameMethodPanel& panel, Size viewSize)
        : CTableViewControl(&view, viewSize), m_view(view), m_panel(panel)
    {}

    bool onTouchBegan(const Touch& touch) override
    {
        m_panel.HideMethodInfo();
        m_mode = MethodGesture::Undecided;
        // Set before the table's own handling, because tableCellHighlight tests this point against
        // the icon.
        m_view.touchStart = touch.location;
        return CTableViewControl::onTouchBegan(touch);
    }

    void onTouchMoved(const Touch& touch) override
    {
        // No open method's icon is held, so the touch can just scroll.
        if (m_panel.touchedMethodId() == 0)
            return CTableViewControl::onTouchMoved(touch);
        if (m_mode == MethodGesture::Undecided) {
            // The gesture is decided once per touch. Until then the movement goes neither to the
            // table nor to the icon.
            const MethodGesture decided = decideMethodGesture(m_mode, touch.delta());
            // While the icon of an earlier drag is still flying back, the touch stays undecided
            // and is tried again on its next move.
            if (decided == MethodGesture::Dragging && !m_panel.isDragging()) {
                m_mode = decided;
                m_panel.DragMethodIconBegan(touch);
            } else if (decided == MethodGesture::Scrolling) {
                m_mode = decided;
            }
        }
        if (m_mode == MethodGesture::Dragging)
            m_panel.DragMethodIconMove(touch);
        else if (m_mode == MethodGesture::Scrolling)
            CTableViewControl::onTouchMoved(touch);
    }

    void onTouchEnded(const Touch& touch) override
    {
        // The exchange resets the mode for the next touch and tests the old one.
        if (std::exchange(m_mode, MethodGesture::Undecided) == MethodGesture::Dragging) {
            m_panel.DragMethodIconEnd(touch);
            // The drag took the place of a tap: the cell under the finger is not selected by it.
            return CTableViewControl::onTouchCancelled(touch);
        }
        CTableViewControl::onTouchEnded(touch);
    }

    void onTouchCancelled(const Touch& touch) override
    {
        // A cancelled touch must end the drag as well, or draggedId would stay set and isDragging
        // would bar the next drag.
        if (std::exchange(m_mode, MethodGesture::Undecided) == MethodGesture::Dragging)
            m_panel.DragMethodIconEnd(touch);
        CTableViewControl::onTouchCancelled(touch);
    }

private:
    CMethodTableView& m_view;
    CGameMethodPanel& m_panel;
    MethodGesture m_mode = MethodGesture::Undecided;
};

} // namespace

CMethodTableCell::CMethodTableCell(CGameMethodPanel& panel) : m_panel(panel)
{
    const Point middle = kCell.center();
    m_icon = add(sprite(), {.at = middle});
    m_ring = add(sprite("ico_zhenfa_choose.png"), {.at = middle, .visible = false});
    m_hourglass = add(sprite("ico_shalou_001.png"), {.visible = false});
    m_name = add(sprite(), {.at = middle + Point{0, -35}, .z = 1});
    m_level = add(strokeLabel("", 18), {.at = middle + Point{-30, 30}, .z = 1});
}

void CMethodTableCell::SetDragMode(bool dragging)
{
    m_icon->setVisible(!dragging);
    // The ring returns with the icon, but just in the cell of the selected method.
    m_ring->setVisible(!dragging && m_panel.selectedMethodId() == m_methodId);
}

void CMethodTableCell::onUpdateViewCell(int index)
{
    const std::vector<int> ids = methods().GetMethodInfoWithNoOpen().methodIds;
    // The list is fetched anew here, so an index from an older count may lie beyond it; the cell
    // then keeps what it showed.
    if (!check(index >= 0 && static_cast<std::size_t>(index) < ids.size(), "onUpdateViewCell failed"))
        return;
    m_methodId = ids[static_cast<std::size_t>(index)];
    // Called for other methods too, with false, since this cell may have shown method 2 before.
    hostGuideStep(this, kMethodsSecondCell, m_methodId == kGuidedMethod);
    const MethodConfigData* row = MethodConfig::instance()->GetMethodConfigData(m_methodId);
    check(row, "GetMethodConfigData failed");
    m_icon->setPicture(row ? Strprintf("%s/%s", "icon_method", row->Icon) : std::string());
    // Both branches are needed: a cell that was grey for a locked method would otherwise stay grey
    // for an open one.
    if (methods().IsMethodOpen(m_methodId))
        utilUi::resetNodeShader(this);
    else
        utilUi::setNodeGrayScale(this);
    m_name->setPicture(Strprintf("zfname_zhenfa_%d.png", m_methodId));
    const HoldMethodInfo* held = methods().GetMethod(m_methodId);
    m_level->setText(held ? Strprintf("lv%d", held->level) : std::string());
}

void CMethodTableCell::onSelectViewCell()
{
    CTableViewCell::onSelectViewCell();
    m_panel.SetMethodId(m_methodId);
}

CMethodTableView::CMethodTableView(CGameMethodPanel& panel, int count, int touchPriority) : m_panel(panel)
{
    // The table scrolls while it is built, which hides the arrows.
    for (Sprite*& arrow : m_arrows)
        arrow = add(sprite("t_zhishijiantou_001.png"), {.z = 5, .rotation = 90, .visible = false});
    init({.view = kView, .cell = kCell, .count = count, .priority = touchPriority, .makeCell = [this] {
              return create<CMethodTableCell>(m_panel);
          }});
}

CTableViewControl* CMethodTableView::createTable(Size viewSize)
{
    return create<CMethodTableViewControl>(*this, m_panel, viewSize);
}

std::vector<CMethodTableCell*> CMethodTableView::visibleCells() const
{
    std::vector<CMethodTableCell*> cells;
    for (TableCell* cell : getTableView()->getUsedCells())
        cells.push_back(static_cast<CMethodTableCell*>(cell));
    return cells;
}

void CMethodTableView::CheckSelectViewCell(int methodId)
{
    for (CMethodTableCell* cell : visibleCells()) {
        Sprite* ring = cell->ring();
        if (cell->methodId() == methodId) {
            // The ring follows the icon, so it stays hidden while a copy of the icon is being
            // dragged.
            ring->setVisible(cell->icon()->isVisible());
            // This runs on every scroll step; without the test a new spin would be added each time
            // and the ring would turn faster and faster.
            if (ring->runningActionCount() == 0)
                ring->run(act::forever(act::rotateBy(1, 360)));
        } else if (ring->isVisible()) {
            ring->stopAllActions();
            ring->setVisible(false);
        }
    }
}

void CMethodTableView::CheckCoolingViewCell()
{
    for (CMethodTableCell* cell : visibleCells()) {
        const HoldMethodInfo* held = methods().GetMethod(cell->methodId());
        Sprite* hourglass = cell->hourglass();
        if (held && held->levelUpEndTime > 0) {
            hourglass->setVisible(true);
            // The panel calls this on each update, so the animation is started just when none is
            // running.
            if (hourglass->runningActionCount() == 0) {
                // Stopping may have caught the hourglass halfway, so place and angle are set
                // again. In one round y goes from 65 to 55 and back, then it turns by half; the
                // moves cancel out, so it does not drift.
                hourglass->setPosition({25, 65});
                hourglass->setRotation(0);
                hourglass->run(act::forever(
                    act::sequence(act::moveBy(1, {0, -10}), act::moveBy(1, {0, 10}), act::rotateBy(1, 180))));
            }
        } else if (hourglass->isVisible()) {
            hourglass->stopAllActions();
            hourglass->setVisible(false);
        }
    }
}

bool CMethodTableView::CheckTouchViewCell(const CMethodTableCell& cell, Point touch) const
{
    return cell.icon()->containsWorldPoint(touch);
}

void CMethodTableView::ShowTouchEffect(Point point)
{
    // Each round puts the arrow back at its start and moves it 30 to the right in 0.8 s, as long
    // as the two fades together (0.3 + 0.5). With the point at x = 65 the first arrow runs from
    // 120 to 150.
    const auto start = [&](Sprite* arrow, float dx, std::uint8_t from, std::uint8_t to) {
        arrow->stopAllActions();
        arrow->setVisible(true);
        arrow->setOpacity(from);
        arrow->run(act::forever(act::sequence(
            act::place({point.x + dx, point.y}),
            act::spawn(act::sequence(act::fadeTo(0.3f, to), act::fadeTo(0.5f, from)), act::moveBy(0.8f, {30, 0})))));
    };
    start(m_arrows[0], 55, 0, 128);
    start(m_arrows[1], 50, 128, 255);
}

void CMethodTableView::hideTouchEffect()
{
    // This also cancels a start that is still waiting, or the arrows would appear after the touch
    // had ended.
    stopAction(kArrowTag);
    for (Sprite* arrow : m_arrows) {
        arrow->stopAllActions();
        arrow->setVisible(false);
    }
}

void CMethodTableView::tableCellHighlight(TableCore&, TableCell& touched)
{
    auto& cell = static_cast<CMethodTableCell&>(touched);
    // Decided from where the touch began and kept for tableCellTouched, which ignores touches that
    // began beside the icon.
    m_touchOnIcon = CheckTouchViewCell(cell, touchStart);
    if (!m_touchOnIcon)
        return;
    cell.icon()->setScale(0.9f);
    cell.ring()->setScale(0.9f);
    // A locked method shrinks under the finger and can be tapped, but it is not reported as
    // touched, so it cannot be dragged.
    if (!methods().IsMethodOpen(cell.methodId()))
        return;
    m_panel.SetTouchMethodId(cell.methodId());
    stopAction(kArrowTag);
    const Point at = toLocal(cell.icon()->toWorld(centerOf(cell.icon())));
    // The arrows wait 0.1 s, so a quick tap, which removes the highlight before then, does not
    // flash them.
    run(act::after(0.1f, [this, at] { ShowTouchEffect(at); }), kArrowTag);
}

void CMethodTableView::tableCellUnhighlight(TableCore&, TableCell& touched)
{
    auto& cell = static_cast<CMethodTableCell&>(touched);
    cell.icon()->setScale(1);
    cell.ring()->setScale(1);
    // From here a move scrolls again. A drag under way is not disturbed, as it works with
    // draggedId.
    if (methods().IsMethodOpen(cell.methodId()))
        m_panel.SetTouchMethodId(0);
    hideTouchEffect();
}

void CMethodTableView::tableCellTouched(TableCore& table, TableCell& cell)
{
    // Only a tap released on the icon selects.
    if (m_touchOnIcon)
        CTableViewLayer::tableCellTouched(table, cell);
}

void CMethodTableView::scrollViewDidScroll(ScrollCore&)
{
    // Scrolling gives cells to other methods, so the ring has to be moved to the cell that now
    // shows the selected one.
    CheckSelectViewCell(m_panel.selectedMethodId());
    hideTouchEffect();
}

} // namespace wuxia
