/*
 * Shows a list of heroes and a list of spirit kinds, and turns taps and drags on them into
 * requests to the server. Selecting a kind makes a frame, a bubble and up to two buttons spring
 * out of its cell; dragging its bottle onto a hero asks for an assignment. Requests change nothing
 * here: the notifications observed in the constructor trigger the redraw. Both lists index into
 * m_visit, which is rebuilt on each opening, and update refreshes the sliders and the selection
 * every frame while the panel is open.
 */
#include "features/formation/spirits/CGameMetaPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/SpiritTables.h"
#include "data/GameData.h"
#include "data/heroes/HeroManager.h"
#include "features/city/CityGuideSteps.h"
#include "features/formation/FormationMessages.h"
#include "features/formation/ScreenParts.h"
#include "features/formation/spirits/CMetaInfoPanel.h"
#include "features/formation/spirits/CMetaStoreView.h"
#include "features/formation/spirits/CMetaTableCell.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "widgets/spirits/CMetaBottleEx.h"

#include <ranges>

namespace wuxia {
namespace {

// Shared by the flight of the dragged bottle and the timer that shows the cell's own bottle again,
// so that the two end together.
constexpr float kHopSeconds = 0.1f;
constexpr int kListZ = 1, kSelectionZ = 2, kMenuZ = 3, kBubbleZ = 4;

// Returns just the cells the table has in use, so entries scrolled out of view are missing; a null
// list gives none. The cast is unchecked: Cell must be the type that this list creates.
template <class Cell>
std::vector<Cell*> cellsInView(const CTableViewLayer* list)
{
    std::vector<Cell*> cells;
    if (list)
        for (TableCell* cell : list->getTableView()->getUsedCells())
            cells.push_back(static_cast<Cell*>(cell));
    return cells;
}

void growOut(Node* node, Point from, Point to)
{
    // Also cancels a shrinkInto still under way, whose final hide would make the node vanish after
    // it had grown again.
    node->stopAllActions();
    node->setPosition(from);
    node->setScale(0);
    node->run(act::spawn(act::moveTo(kHopSeconds, to), act::scaleTo(kHopSeconds, 1)));
}

// The hide comes last in the sequence, so the node stays visible while it shrinks. Callers stop
// older actions first.
void shrinkInto(Node* node, Point point)
{
    node->run(act::sequence(act::spawn(act::moveTo(kHopSeconds, point), act::scaleTo(kHopSeconds, 0)), act::hide()));
}

void copyLook(const CMetaBottleEx& from, CMetaBottleEx& to)
{
    to.setMetaId(from.getMetaId());
    to.setPercent(from.getPercent());
    to.setMethodNum(false);
}

} // namespace

CGameMetaPanel::CGameMetaPanel()
{
    setTouchPriority(formationTouchPriority() - 7);
    buildBoard();
    buildSelection();
    // One bottle serves all drags. Its visibility doubles as the sign that a drag, or the flight
    // back after it, is still going on.
    m_dragBottle = add(create<CMetaBottleEx>(), {.z = kTopmostZ, .visible = false});
    m_dragBottle->setScale(kStoreBottleScale);

    observe(kSpiritsChanged, [this] {
        if (isVisible())
            UpdateMetaPanel();
    });
    observe(kSpiritLevelledUp, [this](int kind) {
        if (isVisible())
            ShowLevelUpEffect(kind);
    });
}

void CGameMetaPanel::buildBoard()
{
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {950, 379}), {.at = fromTopLeft(477, 230)});
    add(mirroredSprite("t_jiantou_005.png"), {.at = fromTopLeft(24, 230)})->run(act::bob(0.5f, {-10, 0}));
    add(sprite("t_jiantou_005.png"), {.at = fromTopLeft(935, 230)})->run(act::bob(0.5f, {10, 0}));
}

void CGameMetaPanel::buildSelection()
{
    Menu* buttons = add(menu(getTouchPriority() - 4), {.z = kMenuZ});
    buttons->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = fromTopLeft(921, 39)});
    const auto kindButton = [&](std::string_view picture, Point place, void (*request)(int kind)) {
        const auto press = [this, request] {
            // The buttons stay on screen while they shrink after a deselection, and the kind is
            // already 0 by then, so a press at that moment sends nothing.
            if (m_visit.selectedKind != 0)
                request(m_visit.selectedKind);
            // Has to follow the request, because it resets the kind that the request needs.
            setSelectMeta(nullptr, true);
        };
        return KindButton{buttons->add(button(picture, press), {.visible = false}), place};
    };
    // Shares its place with m_produce below. updateSelectMeta shows m_produce only when the kind
    // is not cooling, so the two do not overlap.
    m_coolDown = kindButton("neili_lengque.png", {32, 150}, SendCoolTimeMeta);
    m_levelUp = kindButton("t_anniu_029.png", {152, 150}, SendLevelupMeta);
    m_produce = kindButton("t_anniu_027.png", {32, 150}, SendProduceMeta);

    m_frame = add(sprite("t_xiakexuanze_001.png"), {.z = kSelectionZ, .visible = false});
    m_timePlate = add(sprite("yuanshen_shijiandi_001.png"), {.z = kSelectionZ, .visible = false});
    m_timeLabel = m_timePlate->add(label("00:00:00", 18, kPlainText), {.at = centerOf(m_timePlate)});
    m_bubble = add(create<CMetaInfoPanel>(), {.z = kBubbleZ, .visible = false});
}

void CGameMetaPanel::buildLists()
{
    // Drops the lists of an earlier opening before m_visit is replaced, since their cells look up
    // kinds and heroes in it by index.
    removeLists();
    m_visit = {.kinds = MetaConfig::instance()->GetAllMetaId()};
    for (const int id : std::views::keys(gameData().GetMetaInfos()))
        MetaConfig::instance()->spiritToShow(id);
    for (const HeroInfo* hero : heroes().GetActiveHeros(true))
        m_visit.heroIds.push_back(hero->heroId);
    // The views take the touch priorities of the scene that the panel was made for.
    check(currentScenePriorities().formation.has_value(), "setTouchPriority failed");
    m_heroView = add(create<CMetaTableView>(*this, static_cast<int>(m_visit.heroIds.size()), getTouchPriority() - 2),
                     {.at = fromTopLeft(60, 394), .z = kListZ});

    m_storeView = add(create<CMetaStoreView>(*this, static_cast<int>(m_visit.kinds.size()), getTouchPriority() - 1),
                      {.at = fromTopLeft(14, 600), .z = kListZ});
}

void CGameMetaPanel::removeLists()
{
    // Done while the hero cells still exist, because a change of selection also refreshes their
    // buttons.
    setSelectMeta(nullptr, false);
    m_visit.selectedHero = 0;
    // The members are set to null as the views go, which cellsInView relies on to return no cells.
    for (CTableViewLayer** list : {&m_heroView, &m_storeView})
        if (*list)
            removeChild(std::exchange(*list, nullptr));
}

std::vector<CMetaStoreCell*> CGameMetaPanel::storeCells() const
{
    return cellsInView<CMetaStoreCell>(m_storeView);
}

std::vector<CMetaTableCell*> CGameMetaPanel::heroCells() const
{
    return cellsInView<CMetaTableCell>(m_heroView);
}

// Gives null when the kind's cell is scrolled out of view, so callers need a fallback.
CMetaStoreCell* CGameMetaPanel::storeCellOf(int kind) const
{
    for (CMetaStoreCell* cell : storeCells())
        if (cell->kind() == kind)
            return cell;
    return nullptr;
}

void CGameMetaPanel::ShowMetaPanel()
{
    if (!gameData().CheckBuildOpen(building::kSpiritHall))
        return;
    open([this] { buildLists(); });
    scheduleUpdate();
    guide().advance(kSpiritsBuilding);
}

void CGameMetaPanel::HideMetaPanel()
{
    removeLists();
    unscheduleUpdate();
    close();
    notify(kSpiritPanelClosed);
}

void CGameMetaPanel::menu_CloseItem()
{
    // Runs for the close button only; a direct call of HideMetaPanel does not bring the guide up.
    if (GetCurSceneState() == sceneState::City && windows().findWindow(EWindowShowId::MainUi))
        guide().showGuidePanelWithLevel();
    HideMetaPanel();
}

void CGameMetaPanel::UpdateMetaPanel()
{
    if (!isShown())
        return;
    // Refreshes the existing cells in place, so the scroll position and the selection survive a
    // reply from the server.
    for (CMetaStoreCell* cell : storeCells()) {
        cell->updateMetaCount(true);
        cell->updateMetaLv();
    }
    for (CMetaTableCell* cell : heroCells()) {
        cell->updateFightValue(true);
        cell->updateHeroMeta(true);
        cell->updateControlItem(false);
    }
}

void CGameMetaPanel::ShowLevelUpEffect(int kind)
{
    // With the cell out of view there is nowhere to play the animation, so a sound alone reports
    // the success.
    if (CMetaStoreCell* cell = storeCellOf(kind))
        cell->add(playOnce("texiao/ui/tx_zhenfaup/tx_zhenfaup.ani"),
                  {.at = {cell->getWidth() / 2 - 8, 55}, .anchor = kBottom, .z = kTopmostZ});
    else
        playSound(sound::kSuccess);
}

void CGameMetaPanel::update(float)
{
    for (CMetaStoreCell* cell : storeCells())
        cell->updateMetaSlider();
    // Running every frame keeps the countdown moving, and swaps the buttons as soon as the store's
    // cooling or stock changes.
    updateSelectMeta();
}

bool CGameMetaPanel::onTouchBegan(const Touch&)
{
    if (!isShown())
        return false;
    // A touch that reaches the panel itself clears both selections.
    setSelectMeta(nullptr, true);
    setSelectHero(0);
    return true;
}

void CGameMetaPanel::setSelectMeta(CMetaStoreCell* cell, bool animated)
{
    // With kind 3 selected, a tap on an owned kind 5 moves the selection straight over without
    // clearing first, while a tap on 3 or on a kind not owned clears it. With nothing selected,
    // the last branch also skips the refresh of the hero buttons.
    if (cell && cell->isOwned() && cell->kind() != m_visit.selectedKind)
        select(*cell);
    else if (m_visit.selectedKind != 0)
        clearSelection(animated);
    else
        return;
    updateHeroButtons();
}

void CGameMetaPanel::select(CMetaStoreCell& cell)
{
    m_visit.selectedKind = cell.kind();
    // Needs selectedKind to be set already. It decides which buttons are visible, which growOut
    // does not do.
    updateSelectMeta();
    const Point middle = cell.toWorld({93, 110});
    m_frame->setPosition(middle);
    m_frame->setVisible(true);
    m_timePlate->setPosition(cell.toWorld({35, 200}));

    // Keeps the bubble on the screen by opening it towards the middle. With the screen's centre at
    // 480 the limit is 600: an unscaled cell at x 450 has its test point at 606, so the bubble
    // opens left, centred at 310; a cell at 400 gives 556 and opens right, at 740.
    const bool opensLeft = cell.toWorld({156, 120}).x >= screenCenter().x + 120;
    m_bubble->setMirrored(!opensLeft);
    m_bubble->setVisible(true);
    growOut(m_bubble, middle, cell.toWorld({opensLeft ? -140 : 340, 160}));
    // Hidden buttons are moved too, so one that becomes visible later, such as m_produce when
    // cooling ends, is already in its place.
    for (const auto& [button, place] : {m_coolDown, m_levelUp, m_produce})
        growOut(button, middle, cell.toWorld(place));
}

void CGameMetaPanel::clearSelection(bool animated)
{
    // Set first so that updateSelectMeta stops acting; otherwise the next frame would show the
    // parts again.
    m_visit.selectedKind = 0;
    m_frame->setVisible(false);
    m_timePlate->setVisible(false);
    for (Node* part : std::initializer_list<Node*>{m_bubble, m_coolDown.node, m_levelUp.node, m_produce.node}) {
        part->stopAllActions();
        // The frame is hidden by now but keeps the position select gave it, which is where the
        // parts shrink to. Without animation they vanish at once, as a starting drag or the
        // removal of the lists needs.
        if (animated)
            shrinkInto(part, m_frame->getPosition());
        else
            part->setVisible(false);
    }
}

void CGameMetaPanel::updateSelectMeta()
{
    const MetaInfo* store = m_visit.selectedKind != 0 ? requireStore(m_visit.selectedKind) : nullptr;
    if (!store)
        return;
    // A cooling kind shows the countdown and the cool-down button, and hides production even if
    // its store is not full. Levelling up depends on the level alone, so it can appear beside
    // either.
    const bool cooling = store->coolEndTime > 0;
    m_timePlate->setVisible(cooling);
    m_timeLabel->setText(utilString::timeTostring(gameData().GetRestTime(store->coolEndTime)));
    m_coolDown.node->setVisible(cooling);
    m_levelUp.node->setVisible(store->level < kTopSpiritLevel);
    m_produce.node->setVisible(!cooling && missingFromStore(*store) > 0);
    m_bubble->show(*store);
}

void CGameMetaPanel::setSelectHero(int heroId)
{
    // The exchange returns the old id, so choosing the same hero again costs no refresh.
    if (std::exchange(m_visit.selectedHero, heroId) != heroId)
        updateHeroButtons();
}

void CGameMetaPanel::updateHeroButtons()
{
    for (CMetaTableCell* cell : heroCells())
        cell->updateControlItem(true);
}

bool CGameMetaPanel::dragMetaBottle_began(CMetaStoreCell& cell)
{
    // The bottle of the last drag is still on its way back.
    if (!check(!m_dragBottle->isVisible(), "dragMetaBottle_began failed"))
        return false;
    setSelectMeta(nullptr, false);
    setSelectHero(0);
    copyLook(*cell.bottle(), *m_dragBottle);
    m_dragBottle->stopAllActions();
    m_dragBottle->setVisible(true);
    // The cell's timer from the previous drag may still be pending, and would show the cell's own
    // bottle in the middle of this one.
    cell.unschedule("bottleBack");
    cell.bottle()->setVisible(false);
    return true;
}

void CGameMetaPanel::dragMetaBottle_moved(Point to)
{
    m_dragBottle->setPosition(to);
}

void CGameMetaPanel::dropMetaBottle(Point at)
{
    // Only heroes in view can take the bottle, and the first that accepts ends the search. A drop
    // elsewhere sends nothing.
    for (const CMetaTableCell* cell : heroCells())
        if (cell->takesDropAt(at))
            return SendAssignMeta(m_dragBottle->getMetaId(), cell->heroId());
}

void CGameMetaPanel::dragMetaBottle_ended(CMetaStoreCell& cell)
{
    Node* home = cell.bottle();
    // The closing hide is what lets dragMetaBottle_began accept the next drag.
    m_dragBottle->run(act::sequence(act::moveTo(kHopSeconds, home->getWorldPosition()), act::hide()));
    cell.scheduleOnce("bottleBack", kHopSeconds, [home] { home->setVisible(true); });
}

void CGameMetaPanel::removeMetaToStore(const CMetaBottleEx& bottle)
{
    // Uses a bottle of its own rather than m_dragBottle, so several can fly at once and none
    // blocks a drag. Each removes itself on arrival.
    auto* copy = add(create<CMetaBottleEx>(), {.at = bottle.getWorldPosition(), .z = kTopmostZ});
    copyLook(bottle, *copy);
    const CMetaStoreCell* home = storeCellOf(bottle.getMetaId());
    // When the kind's cell is scrolled out of view, the copy flies to a default Point instead.
    copy->run(act::sequence(act::moveTo(kHopSeconds, home ? home->bottle()->getWorldPosition() : Point{}),
                            act::removeSelf()));
}

} // namespace wuxia
