/*
 * Shows the kinds of spirit as a horizontal row of cells and lets the player select one with a tap
 * or carry its bottle away with a drag. A cell keeps just its kind and its nodes, and looks the
 * store up in gameData() at each refresh. The row's table control decides for each touch whether
 * it scrolls or carries a bottle, and reports a carry to CGameMetaPanel. The panel also holds the
 * selection, which the cells set and read back.
 */
#include "features/formation/spirits/CMetaStoreView.h"

#include "base/Check.h"
#include "config/SpiritTables.h"
#include "data/GameData.h"
#include "features/city/CityGuideSteps.h"
#include "features/formation/ScreenParts.h"
#include "features/formation/spirits/CGameMetaPanel.h"
#include "features/formation/spirits/SpiritStore.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/resources/utilZelo.h"
#include "widgets/spirits/CMetaBottleEx.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia {
namespace {

constexpr Size kCell{185, 215};
constexpr Point kBottleHome{95.5f, 110};
constexpr Rect kBottleGrip{64, 60, 62, 72};
constexpr int kGuidedKind = 1;
/// Just short of full, so that a closed kind's bottle does not glow.
constexpr int kClosedPercent = 99;

// A touch first marks a candidate in m_gripped, and a later move may turn it into a carry.
// m_carrying is true only while m_gripped is set, so the handlers that end a carry can dereference
// it.
class CMetaStoreControl : public CTableViewControl {
public:
    CMetaStoreControl(CGameMetaPanel& panel, TableSource* source, Size viewSize)
        : CTableViewControl(source, viewSize), m_panel(panel)
    {}

    bool onTouchBegan(const Touch& touch) override
    {
        if (!CTableViewControl::onTouchBegan(touch))
            return false;
        m_gripped = nullptr;
        m_carrying = false;
        // Closed kinds are passed over, so a drag that starts on a grey bottle scrolls the row.
        for (CMetaStoreCell* cell : m_panel.storeCells())
            if (cell->isOwned() && kBottleGrip.contains(cell->toLocal(touch.location)))
                m_gripped = cell;
        return true;
    }

    void onTouchMoved(const Touch& touch) override
    {
        if (!m_gripped)
            return CTableViewControl::onTouchMoved(touch);
        // Until the finger has gone far enough, a gripped bottle neither scrolls nor moves, and a
        // release then still reaches the base class as an ordinary end of touch.
        if (!m_carrying && utilZelo::CheckDistanceFromPointToInch(touch.delta())) {
            m_carrying = m_panel.dragMetaBottle_began(*m_gripped);
            if (!m_carrying) {
                // The panel refused the carry. Letting go of the cell makes the rest of this touch
                // scroll.
                m_gripped = nullptr;
                return CTableViewControl::onTouchMoved(touch);
            }
        }
        if (m_carrying)
            m_panel.dragMetaBottle_moved(touch.location);
    }

    void onTouchEnded(const Touch& touch) override
    {
        if (!m_carrying)
            return CTableViewControl::onTouchEnded(touch);
        // The drop is reported while the carry is still on. The cancel after it ends the carry,
        // and gives the base class a cancelled touch in place of a release.
        m_panel.dropMetaBottle(touch.location);
        onTouchCancelled(touch);
    }

    void onTouchCancelled(const Touch& touch) override
    {
        CTableViewControl::onTouchCancelled(touch);
        // Clearing the flag in the same step means that a carry is ended once, and that a touch
        // which carried nothing ends none.
        if (std::exchange(m_carrying, false))
            m_panel.dragMetaBottle_ended(*m_gripped);
    }

private:
    CGameMetaPanel& m_panel;
    Ref<CMetaStoreCell> m_gripped;
    bool m_carrying = false;
};

} // namespace

CMetaStoreCell::CMetaStoreCell(CGameMetaPanel& panel) : m_panel(panel)
{
    add(sprite("neili_ditu_01.png"), {.at = kCell.center()});
    add(nineSlice("t_xinxikuang_001.png", {146, 38}), {.at = {92.5f, 50}});
    m_name = add(label("", 20, kAshText), {.at = {92.5f, 50}});
    m_bottle = add(create<CMetaBottleEx>(), {.at = kBottleHome});
    m_bottle->setScale(kStoreBottleScale);

    // It turns inside a holder, which is free to change its place.
    m_hourglass = add(group(), {.visible = false});
    // The two moves cancel each other, so the endless three-second cycle does not drift.
    m_hourglass->add(sprite("ico_shalou_001.png"))
        ->run(act::forever(act::sequence(act::moveBy(1, {0, -10}), act::moveBy(1, {0, 10}), act::rotateBy(1, 180))));
}

bool CMetaStoreCell::isOwned() const
{
    return gameData().GetMetaInfo(m_kind) != nullptr;
}

void CMetaStoreCell::onUpdateViewCell(int index)
{
    // The kind comes first, because all the calls below look things up by it.
    m_kind = m_panel.kindAt(index);
    m_bottle->setMetaId(m_kind);
    updateMetaLv();
    updateMetaCount(false);
}

void CMetaStoreCell::updateMetaLv()
{
    const auto* row = MetaConfig::instance()->GetMetaData(m_kind);
    if (!check(row, "GetMetaData failed"))
        return;
    const MetaInfo* store = gameData().GetMetaInfo(m_kind);
    m_name->setText(store ? Strprintf("%s lv%d", row->Name, store->level)
                          : Strprintf("%sLv%d", text("kaiqidengji"), row->Limit_Level));
}

void CMetaStoreCell::updateMetaCount(bool animated)
{
    const MetaInfo* store = gameData().GetMetaInfo(m_kind);
    m_bottle->setGray(!store);
    if (store) {
        m_bottle->setPercent(fillPercent(store->stock, storeCapacity(*store)), animated, !animated);
        m_bottle->setMethodNum(true, store->stock);
        m_bottle->bobFrom(kBottleHome, 4);
    } else {
        m_bottle->setPercent(kClosedPercent);
        m_bottle->setMethodNum(false);
        m_bottle->stopAllActions();
    }
    // This runs at each refresh, with false for the other kinds, since a reused cell may have
    // shown the guided kind before.
    hostGuideStep(m_bottle, kSpiritsStoreBottle, m_kind == kGuidedKind);
}

void CMetaStoreCell::updateMetaSlider()
{
    const MetaInfo* store = gameData().GetMetaInfo(m_kind);
    m_hourglass->setVisible(store && store->coolEndTime > 0);
    m_hourglass->setPosition(m_panel.selectedKind() == m_kind ? Point{3, 150} : Point{60, 140});
}

void CMetaStoreCell::onSelectViewCell()
{
    // A kind and a hero are not selected together: 0 clears the hero here, and a hero's cell
    // clears the kind in turn.
    m_panel.setSelectHero(0);
    m_panel.setSelectMeta(this, true);
    guide().advance(kSpiritsStoreBottle);
}

CMetaStoreView::CMetaStoreView(CGameMetaPanel& panel, int count, int touchPriority) : m_panel(panel)
{
    // The view is exactly five cells wide: 5 * 185 = 925.
    init({.view = {925, 215},
          .cell = kCell,
          .direction = ScrollDirection::Horizontal,
          .count = count,
          .priority = touchPriority,
          .makeCell = [this] { return create<CMetaStoreCell>(m_panel); }});
}

void CMetaStoreView::scrollViewDidScroll(ScrollCore&)
{
    m_panel.setSelectMeta(nullptr, false);
}

CTableViewControl* CMetaStoreView::createTable(Size viewSize)
{
    return create<CMetaStoreControl>(m_panel, this, viewSize);
}

} // namespace wuxia
