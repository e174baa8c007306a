/*
 * Runs the methods screen from opening to level-up. Opening resets m_visit, builds the list and
 * selects a method; SetMethodId then brings the circles, the price and the attribute box into line
 * with the selection. The button and the drag both end in SendLevelUpMsg, while the success effect
 * waits for the kMethodLevelledUp event. While the panel is visible, update refreshes the list and
 * the price. Hiding removes the list and the drag icon, so code that can run later tests those
 * pointers first.
 */
#include "features/growth/methods/CGameMethodPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/GuideTables.h"
#include "config/MethodTables.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/MethodManager.h"
#include "features/formation/FormationMessages.h"
#include "features/growth/GrowthGuideSteps.h"
#include "features/growth/methods/CMethodAtrPanel.h"
#include "features/growth/methods/CMethodTableView.h"
#include "features/growth/methods/MethodRules.h"
#include "protocol/messages/Formation.h"
#include "shell/dialogs/CBuyCoolTime.h"
#include "shell/dialogs/GameTipPanel.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/spirits/MethodItem.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kListZ = 4, kDragZ = 10, kTipZ = 3;
constexpr int kAttributePriority = priority::kMethods - 4, kMenuPriority = priority::kMethods - 3,
              kListPriority = priority::kMethods - 1;
// Offsets from the top-left corner with y counted upwards, hence negative. GetMethodCirclePos
// turns the sign, so position 0 lies 721 right and 326 down.
constexpr Point kCircleOffsets[9] = {{721, -326}, {694, -405}, {656, -491}, {515, -325}, {475, -407},
                                     {438, -495}, {309, -319}, {271, -403}, {235, -488}};
constexpr int kMethodsInViewBeforeScrolling = 8;
constexpr int kHelpText = 10002;

} // namespace

float methodPanelHeight()
{
    // A window 768 high gives 640 and one 500 high gives 576.
    return std::clamp(visibleSize().height, 576.f, 640.f);
}

Point methodPanelPoint(float right, float down)
{
    // The area is 960 wide and centred on the screen. `down` is subtracted because y grows
    // upwards: with a height of 640, a `down` of 0 is 320 above the middle and 640 is 320 below
    // it.
    const Point middle = screenCenter();
    return {middle.x - 480 + right, middle.y + methodPanelHeight() / 2 - down};
}

CGameMethodPanel::CGameMethodPanel()
{
    loadAtlases({"method_panel.plist", "buzhen_panel.plist", "hero_panel.plist", "fbBalance_panel.plist"});
    buildBoard();
    // The effect hangs on this event and not on the request, so a level-up that finishes later,
    // after its waiting time, is shown too.
    observe(kMethodLevelledUp, [this](int methodId) { ShowLevelUpEffect(methodId); });
}

void CGameMethodPanel::buildBoard()
{
    const float h = methodPanelHeight();
    add(sprite("img/buzhen_ditu_01.jpg"), {.at = screenCenter()});
    auto* strip =
        add(nineSlice("buzhen_zhenfadi_01.png", {113, h}), {.at = methodPanelPoint(83, h), .anchor = kBottom, .z = 1});
    strip->setContentSize({113, h});
    add(create<CGameTopInfo>(GameTopInfoType::Formation), {.z = 2});

    Menu* buttons = add(menu(kMenuPriority));
    buildCircles(buttons);
    buttons->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = methodPanelPoint(915, 45)});
    buttons->add(button("xinfa_shuoming_01.png", [this] { menu_DetailItem(); }), {.at = methodPanelPoint(913, 170)});
    Node* levelUp = buttons->add(button("xiuzhentai_shengji_01.png", [this] { menu_LevelUpItem(); }),
                                 {.at = methodPanelPoint(881, h - 74)});
    guide().registerButton(kMethodsLevelUp, levelUp);
    Node* formation = buttons->add(create<MethodItem>([this] { menu_buzhen(); }), {.at = methodPanelPoint(919, 297)});
    guide().registerButton(kMethodsFormation, formation);
    m_copperIcon = add(sprite("ico_tongbi_003.png"), {.at = methodPanelPoint(852, h - 129)});
    m_copperPrice = add(strokeLabel("0", 18), {.at = methodPanelPoint(890, h - 129)});

    m_tip = add(sprite("t_xinxitishi_001.png"), {.anchor = kBottomLeft, .z = kTipZ, .visible = false});
    m_tipText = m_tip->add(create<CColorLabel>("", 18, 150, 24, "#"), {.at = {25, 150}});
    m_attributes = add(create<CMethodAtrPanel>());
    m_attributes->listenToTouches(
        {.priority = kAttributePriority, .swallows = true, .began = [](const Touch&) { return false; }});
}

void CGameMethodPanel::buildCircles(Menu* menu)
{
    for (int i = 0; i < 9; ++i) {
        // The circle has no picture yet; SetMethodId gives it one or hides it. The tap area is a
        // separate node, so it stays in place under a hidden circle, and menu_MethodItem has to
        // test the position again.
        m_circles[static_cast<std::size_t>(i)] = add(sprite(), {.at = GetMethodCirclePos(i)});
        menu->add(tapArea({50, 38}, [this, i] { menu_MethodItem(i); }), {.at = GetMethodCirclePos(i)});
    }
}

Point CGameMethodPanel::GetMethodCirclePos(int position)
{
    // A position outside 0 to 8 would read past the offsets, so it gets the zero point instead.
    if (!check(position >= 0 && position < 9, "GetMethodCirclePos failed"))
        return {};
    const Point offset = kCircleOffsets[position];
    return fromTopLeft(offset.x, -offset.y);
}

void CGameMethodPanel::rebuildList()
{
    // The exchange clears m_list before removeChild runs, so nothing called during the removal
    // finds the old list through it.
    if (m_list)
        removeChild(std::exchange(m_list, nullptr));
    const int count = static_cast<int>(methods().GetMethodInfoWithNoOpen().methodIds.size());
    m_list = add(create<CMethodTableView>(*this, count, kListPriority), {.at = fromTopLeft(20, 576), .z = kListZ});
}

void CGameMethodPanel::ShowMethodPanel()
{
    if (!gameData().CheckBuildOpen(building::kMethodHall))
        return;
    open([this] {
        // A fresh visit: the selection is made again, so that a level-up that ended while the panel was hidden
        // shows in the attribute box.
        m_visit = {};
        // The list comes before the selection, because SetMethodId marks the chosen cell in it.
        // The reset before both makes selectedId 0; without it SetMethodId would return early for
        // the method selected last time.
        rebuildList();
        SetMethodId(methodToSelect(methods().GetMethodInfoWithNoOpen(), guide().isAt(GuideId::Methods)));
        MoveToMethodLast();
        scheduleUpdate();
    });
    guide().advance(kMethodsOpened);
}

void CGameMethodPanel::MoveToMethodLast()
{
    // Lists of up to seven cells stay where they are.
    if (!m_list || m_list->getCellCount() < kMethodsInViewBeforeScrolling)
        return;
    CTableViewControl* table = m_list->getTableView();
    table->setContentOffsetInDuration(table->minContainerOffset(), 0.2f);
    // The scroll lasts 0.2 s, so at 0.5 s the cells it brought into view are there to be marked.
    // The panel may have been hidden by then, hence the second test of m_list, and the selection
    // is read at that moment, not captured.
    run(act::after(0.5f, [this] {
        if (m_list)
            m_list->CheckSelectViewCell(m_visit.selectedId);
    }));
}

void CGameMethodPanel::HideMethodPanel()
{
    // A drag cut off here, with the finger still down, does not reach calllbackDragMethodIcon. Its
    // draggedId stays set until the next opening resets m_visit.
    if (m_dragIcon)
        m_dragIcon->removeFromParent();
    m_dragIcon = nullptr;
    if (m_list)
        removeChild(std::exchange(m_list, nullptr));
    unscheduleUpdate();
    close();
}

void CGameMethodPanel::menu_CloseItem()
{
    if (GetCurSceneState() == sceneState::City && windows().findWindow(EWindowShowId::MainUi))
        guide().showGuidePanelWithLevel(true, false, true);
    HideMethodPanel();
}

void CGameMethodPanel::menu_DetailItem()
{
    // A missing text is reported by the check, and the tip panel still opens with an empty string.
    const std::string* help = Text::instance()->GetTextData(kHelpText);
    check(help, "GetTextData failed");
    if (CGameSystem* system = GetGameSystemPtr())
        system->add(create<GameTipPanel>(help ? *help : ""));
}

void CGameMethodPanel::menu_buzhen()
{
    // The next step rings a place of the formation screen, which shows only once its files are loaded.
    guide().advance(kMethodsFormation, EWindowShowId::Formation);
    HideMethodPanel();
    showPanel(RecordId::Formation);
}

void CGameMethodPanel::menu_LevelUpItem()
{
    if (m_visit.selectedId != 0)
        SendLevelUpMsg(m_visit.selectedId);
}

void CGameMethodPanel::showLockedMessage(int methodId) const
{
    // Without a config row the message names level 0.
    const MethodConfigData* row = MethodConfig::instance()->GetMethodConfigData(methodId);
    showText(Strprintf("%sLV%d", text("xiuzhentaidengjixianzhi"), row ? row->Appear_Level : 0));
}

void CGameMethodPanel::SetMethodId(int methodId)
{
    // This stands before the early return, so that choosing method 2 advances the guide even when
    // it is already selected.
    if (methodId == 2)
        guide().advance(kMethodsSecondCell);
    if (methodId == m_visit.selectedId)
        return;
    // From here on the new id counts as selected, also for a locked method: its circles are shown,
    // and the message about the needed level comes on top.
    m_visit.selectedId = methodId;
    if (m_list)
        m_list->CheckSelectViewCell(methodId);
    const MethodConfigData* row = MethodConfig::instance()->GetMethodConfigData(methodId);
    check(row || methodId == 0, "GetMethodConfigData failed");
    for (int i = 0; i < 9; ++i) {
        Sprite* circle = m_circles[static_cast<std::size_t>(i)];
        // Life_Pos counts from 1 and the circles from 0, so a Life_Pos of 5 marks circle 4. The
        // life gate goes before the attribute type; a position with neither is hidden. Method 0
        // has no row to show and hides all nine.
        const bool lifeGate = row && row->Life_Pos == i + 1;
        const int type = row ? row->GetAddAttribute(i) : 0;
        circle->setPicture(lifeGate ? std::string("under_shengmen_25.png") : ResourceData::GetAdditionFile(type));
        circle->setVisible(lifeGate || type >= 1);
    }
    if (row && !methods().IsMethodOpen(methodId))
        showLockedMessage(methodId);
    UpdateResouceInfo();
    m_attributes->ShowPanel(methodId, false);
}

void CGameMethodPanel::menu_MethodItem(int position)
{
    // The old tip goes first, so a tap on a position that gives nothing still closes it.
    HideMethodInfo();
    const MethodConfigData* row = MethodConfig::instance()->GetMethodConfigData(m_visit.selectedId);
    if (!row)
        return;
    // The same test as in SetMethodId, so a tip opens just for the positions whose circles are
    // visible.
    const bool lifeGate = row->Life_Pos == position + 1;
    const int type = row->GetAddAttribute(position);
    if (!lifeGate && type < 1)
        return;
    // The tip is shown beside the circle: the player asked what the position gives.
    m_tipText->setString(ResourceData::GetAdditionText(lifeGate, type));
    m_tip->setPosition(GetMethodCirclePos(position));
    m_tip->setVisible(true);
}

void CGameMethodPanel::HideMethodInfo()
{
    m_tip->setVisible(false);
}

bool CGameMethodPanel::CheckMethodLevelUp(int methodId, bool tellPlayer) const
{
    const HoldMethodInfo* held = methods().GetMethod(methodId);
    const MethodConfigData* row = MethodConfig::instance()->GetMethodConfigData(methodId);
    if (!check(held && row, "GetMethod failed"))
        return false;
    // There is no row past the last configured level; the price is then passed on as nullopt
    // instead of a number.
    const MethodProConfigData* next = MethodProConfig::instance()->GetMethodProConfigData(methodId, held->level + 1);
    const std::string_view refusal =
        methodLevelUpRefusal({.level = held->level,
                              .maxLevel = row->Max_Level,
                              .levelUpEndTime = held->levelUpEndTime,
                              .playerLevel = user().level,
                              .copper = user().copper,
                              .nextPrice = next ? std::optional<int>(next->CopperCoin) : std::nullopt});
    if (!refusal.empty() && tellPlayer)
        showMessage(refusal);
    // An empty refusal means that the level-up may go ahead. The result is the same whether or not
    // the player is told.
    return refusal.empty();
}

void CGameMethodPanel::SendLevelUpMsg(int methodId)
{
    // The guide moves on before the checks below, so it does so even if the request is then
    // refused. It goes on to the formation button just when the current method is 1 and method 2
    // has no heroes or is not held; otherwise it finishes.
    if (guide().isAt(kMethodsLevelUp)) {
        const HoldMethodInfo* second = methods().GetMethod(2);
        if (methods().GetCurMethodID() != 1 || (second && second->heroCount() > 0))
            guide().finishId(GuideId::Methods, true, false);
        else
            guide().showNewbieGuidePanel(kMethodsFormation);
    }
    // The order matters: a locked method gets its message, a method already levelling gets the
    // speed-up dialog, and the price and level checks come last, just before the request.
    if (!methods().IsMethodOpen(methodId))
        return showLockedMessage(methodId);
    const HoldMethodInfo* held = methods().GetMethod(methodId);
    if (held && held->levelUpEndTime != 0)
        return CBuyCoolTime::show(BuyCoolType::Method, methodId);
    // The message carries the id in 16 bits, so method ids must stay within 32767.
    if (CheckMethodLevelUp(methodId, true))
        sendAndLock(msg::LevelUpMethod{static_cast<std::int16_t>(methodId)});
}

void CGameMethodPanel::UpdateResouceInfo()
{
    // Shows the price of the next level: a method at level 4 shows the CopperCoin of its level 5
    // row. Icon and number are hidden together when the method is not held, is locked or has no
    // further row.
    const HoldMethodInfo* held = methods().GetMethod(m_visit.selectedId);
    const MethodProConfigData* next =
        held && methods().IsMethodOpen(m_visit.selectedId)
            ? MethodProConfig::instance()->GetMethodProConfigData(m_visit.selectedId, held->level + 1)
            : nullptr;
    m_copperIcon->setVisible(next != nullptr);
    m_copperPrice->setVisible(next != nullptr);
    if (next)
        m_copperPrice->setText(utilString::resourcenumTostring(next->CopperCoin));
}

void CGameMethodPanel::UpdateMethodPanel()
{
    if (!m_list)
        return;
    // The count is read anew on each call, so a method that opens while the panel is shown gets
    // its cell without rebuilding the list.
    const int count = static_cast<int>(methods().GetMethodInfoWithNoOpen().methodIds.size());
    m_list->SetTableViewCellNum(count, true);
    m_list->CheckCoolingViewCell();
    UpdateResouceInfo();
}

void CGameMethodPanel::update(float)
{
    if (isVisible())
        UpdateMethodPanel();
}

void CGameMethodPanel::ShowLevelUpEffect(int methodId)
{
    // A hidden panel plays nothing; its attribute box is brought up to date by the next opening.
    if (!utilUi::getIsReallyVisible(this))
        return;
    // The cell is null when the method is scrolled out of view. Then just the effect at the cell
    // is left out, and the sound and the words still play.
    if (CMethodTableCell* cell = GetMethodTableCell(methodId))
        add(playOnce("texiao/ui/tx_zhenfaup/tx_zhenfaup.ani"),
            {.at = toLocal(cell->toWorld({cell->getWidth() / 2 - 5, -10})), .anchor = kBottom, .z = kTopmostZ});
    playSound(sound::kSuccess);
    add(playOnce("texiao/ui/chenggong_tx_01/chenggong_tx_01.ani"), {.at = screenCenter(), .z = kTopmostZ});
    Node* words = add(group(), {.at = screenCenter(), .z = kTopmostZ, .visible = false});
    words->add(sprite("t_wenzi_sheng.png"), {.at = {-95, 0}});
    words->add(sprite("t_wenzi_ji.png"), {.at = {0, 0}});
    words->add(sprite("t_wenzi_l.png"), {.at = {95, 0}});
    // The words wait 0.4 s, pop up to 1.2 and back in 0.16 s, hold for 0.4 s and fade in 0.25 s:
    // 1.21 s in all, after which the group removes itself.
    words->run(act::sequence(act::delay(0.4f), act::show(), act::scaleTo(0.08f, 1.2f), act::scaleTo(0.08f, 1),
                             act::delay(0.4f), act::fadeOut(0.25f), act::removeSelf()));
    m_attributes->ShowPanel(methodId, true);
    if (m_list)
        m_list->UpdateCellUsed();
}

CMethodTableCell* CGameMethodPanel::GetMethodTableCell(int methodId) const
{
    if (!check(m_list, "GetTableCell failed"))
        return nullptr;
    // Searches the cells now in view, by the method they show at this moment, since a cell can be
    // given another method. Callers must expect null.
    for (CMethodTableCell* cell : m_list->visibleCells())
        if (cell->methodId() == methodId)
            return cell;
    return nullptr;
}

void CGameMethodPanel::DragMethodIconBegan(const Touch&)
{
    // The list's tableCellHighlight sets touchedId for the icon of an open method, so a drag
    // cannot start without that step.
    if (!check(m_visit.touchedId != 0, "DragMethodIconBegan failed"))
        return;
    CMethodTableCell* cell = GetMethodTableCell(m_visit.touchedId);
    if (!check(cell, "GetMethodTableCell failed"))
        return;
    m_visit.dragStart = toLocal(cell->icon()->getWorldPosition());
    // The panel drags a copy of the icon above the list, while SetDragMode hides the real one in
    // its cell.
    m_dragIcon = add(sprite(cell->icon()->shownPicture()), {.at = m_visit.dragStart, .z = kDragZ});
    m_visit.dragSource = cell;
    // The id is kept apart from touchedId, which the list clears when the cell loses its
    // highlight, while the drag still needs it for the request and the final selection. While it
    // is not 0, isDragging bars a second drag.
    m_visit.draggedId = m_visit.touchedId;
    cell->SetDragMode(true);
    m_list->hideTouchEffect();
}

void CGameMethodPanel::DragMethodIconMove(const Touch& touch)
{
    if (!m_dragIcon)
        return;
    // The icon slides along its row: x comes from methodDragX and y stays at the start.
    m_dragIcon->setPosition({methodDragX(m_visit.dragStart.x, toLocal(touch.location).x), m_visit.dragStart.y});
}

void CGameMethodPanel::DragMethodIconEnd(const Touch&)
{
    if (!m_dragIcon)
        return;
    // Clearing m_dragIcon first makes later move and end calls do nothing while the icon flies
    // back. The icon then belongs to its own action, which removes it.
    Sprite* icon = std::exchange(m_dragIcon, nullptr);
    const Point start = m_visit.dragStart;
    const auto done = act::call(this, [this] { calllbackDragMethodIcon(); });
    if (methodDragLevelsUp(start.x, icon->getPosition().x)) {
        // The request is for the dragged method, which need not be the selected one; the selection
        // follows in calllbackDragMethodIcon.
        SendLevelUpMsg(m_visit.draggedId);
        // The icon runs on 80 further and returns, 0.3 s in all, against 0.1 s for a drag that
        // fell short. In both cases `done` stands before removeSelf, so the cell's icon is back
        // before the copy goes.
        icon->run(act::sequence(act::moveTo(0.15f, {icon->getPosition().x + 80, start.y}), act::moveTo(0.15f, start),
                                done, act::removeSelf()));
    } else {
        icon->run(act::sequence(act::moveTo(0.1f, start), done, act::removeSelf()));
    }
}

void CGameMethodPanel::calllbackDragMethodIcon()
{
    // The cell is held weakly, as it may be gone by the time the icon has returned.
    if (CMethodTableCell* cell = m_visit.dragSource.get())
        cell->SetDragMode(false);
    // This must follow SetDragMode(false): the list shows the selection ring just for a cell whose
    // icon is visible. It must also precede the clearing of draggedId, which it reads.
    SetMethodId(m_visit.draggedId);
    m_visit.draggedId = 0;
}

bool CGameMethodPanel::onTouchBegan(const Touch&)
{
    // A touch that reaches the panel itself closes the tip.
    HideMethodInfo();
    return utilUi::getIsReallyVisible(this);
}

} // namespace wuxia
