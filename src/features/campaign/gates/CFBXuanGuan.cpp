/*
 * Runs gate selection for one copy: it lists the gates, shows the selected one's awards and
 * strength, and starts fights, sweeps and elite resets. What belongs to the open copy is kept in
 * m_visit, which showCopy starts afresh and the other methods read, so a copy must be shown before
 * they are used. SelectGateItem is the single place that changes the selection; the frame update
 * then brings circles and buttons in line with it. Results of sweeps and resets come back through
 * the message handlers, not as return values.
 */
#include "features/campaign/gates/CFBXuanGuan.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/heroes/Lineup.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "features/battle/BattleGuideSteps.h"
#include "features/campaign/CampaignGuideSteps.h"
#include "features/campaign/GateItems.h"
#include "features/campaign/map/CFBScene.h"
#include "features/campaign/map/CFBUi.h"
#include "features/campaign/sweep/RaidLayer.h"
#include "features/formation/CFBBuZhen.h"
#include "features/story/StorySystem.h"
#include "protocol/messages/Campaign.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {
namespace {

/// The steps that point at the fight button; closing the panel takes the guide back to the copy on the map.
constexpr GuideStep kStepsUndoneByClosing[] = {kFirstGateFightButton, kStrengthenFightButton, kSecondGateFightButton};

} // namespace

void CFBXuanGuan::showPanelPerUiLoading(int copyId, int gateId)
{
    if (CFBXuanGuan* panel = getSingletonPtr(true))
        panel->ShowXuanGuanPanel(copyId, gateId);
}

// A call while the panel is shown does nothing. A story due before the copy is started in place of
// the panel. CheckOpenFB also fails for a copy without a table row, and the dereference of copyRow
// relies on that.
void CFBXuanGuan::ShowXuanGuanPanel(int copyId, int gateId)
{
    if (isShown())
        return;
    if (StorySystem::IsNeedToStartFBStory(copyId, StoryStage::Before))
        return StorySystem::StartFBStory(copyId, StoryStage::Before);
    guide().advance(kFirstGateFirstCopy);
    if (CheckOpenFB(copyId))
        open([&] { showCopy(*copyRow(copyId), gateId); });
}

void CFBXuanGuan::showCopy(const CopyConfigData& copy, int gateId)
{
    // Forgets the old selection and gate items before the menu that holds them is emptied, so that
    // no pointer to a removed item is left.
    m_visit = {.copy = &copy};
    m_copyName->setText(copy.CopyName);
    if (const GateConfigData* first = gateRow(copy.gates.front()))
        showBackground(*first);

    m_gateMenu->removeAllChildren();
    for (int number = 1; number <= shownGateCount(copy); ++number) {
        if (copy.gates[number - 1] == 0)
            continue;
        // A gate that the table lacks stands locked, and the player hears why.
        gateRow(copy.gates[number - 1]);
        m_visit.gates.push_back(
            m_gateMenu->add(create<CGateItem>(copy, number, kMenuPriority,
                                              CGateItem::Callbacks{[this, number] { SelectGateItem(number); },
                                                                   [this, number] { menu_AttackItem(number); }})));
        if (CheckOpenGate(copy.CopyID, number))
            keepClearOfGuideWords(m_visit.gates.back());
    }

    // A requested gate that is still closed is dropped in favour of the next one to play: with
    // gates 1 and 2 won, asking for gate 5 selects gate 3.
    if (gateId != 0 && !CheckOpenGate(copy.CopyID, GetGateIndex(copy.CopyID, gateId)))
        gateId = 0;
    int number = gateId != 0 ? 0 : gateToPlayNext(copy);
    // Empty slots have no item, so a gateId of 0 matches nothing here and the number chosen above
    // stands.
    for (const CGateItem* gate : m_visit.gates)
        if (gate->getGateId() == gateId)
            number = gate->getNumber();
    // 0 matches no gate, so an exhausted one leaves the panel without a selection.
    SelectGateItem(isGateExhausted(copy.CopyID, number) ? 0 : number);

    // Selecting may just have shown the tip. It is hidden again with the rest, and the callbacks
    // below and the frame update bring these nodes back in their turn.
    for (Node* late : std::initializer_list<Node*>{m_resetsLeft, m_taskTarget, m_greenCircle, m_redCircle, m_tip,
                                                   m_formation, m_fightEffect})
        late->setVisible(false);
    for (Node* view : std::initializer_list<Node*>{m_gateLayer, m_raidLayer}) {
        // Actions are stopped first, as one still running could move the view away from its place
        // again. Each visit begins on the gate view, even if the last one ended on the sweep view.
        view->stopAllActions();
        view->setPosition({});
        view->setVisible(view == m_gateLayer);
    }
    InitXuanGuanPanel();
}

void CFBXuanGuan::callbackShowUiItem()
{
    m_formation->setVisible(true);
    UpdateResetInfo();
}

void CFBXuanGuan::callbackRunFightItemEffect()
{
    UpdateGateItemTip();
    if (const TraceEvent* trace = traceEvents().getEvent(eTraceEventType::Gate)) {
        ShowTaskTarget(trace->gateId);
        CFBUi::getSingletonPtr()->dropTrace();
    }
}

// If the copy has no such gate, the mark stays hidden, as showCopy left it.
void CFBXuanGuan::ShowTaskTarget(int gateId)
{
    if (CGateItem* const* gate = findElementBy(m_visit.gates, &CGateItem::getGateId, gateId)) {
        m_taskTarget->setPosition(placeOfGate((*gate)->getNumber()) + Point{68, -30});
        m_taskTarget->setVisible(true);
    }
}

void CFBXuanGuan::SelectGateItem(int gateNumber)
{
    CGateItem* const* gate = findElementBy(m_visit.gates, &CGateItem::getNumber, gateNumber);
    // Set before the updates below, which read the selection through selectedGate. An unknown
    // number clears it, while the choice stored in user() keeps its earlier value.
    m_visit.selected = gate ? *gate : nullptr;
    if (m_visit.selected) {
        user().campaign = {m_visit.copy->CopyID, m_visit.copy->CopyType, m_visit.selected->getGateId(), gateNumber};
        user().fightType = FightType::Gate;
    }
    UpdateDropItem(selectedGate());
    UpdateGateItemTip();
}

void CFBXuanGuan::SelectGateItemByReset()
{
    SelectGateItem(gateToPlayNext(*m_visit.copy));
}

// Null when nothing is selected or the table lacks the gate, so callers must test it. It is asked
// on every frame while the panel is shown, hence the plain table lookup in place of gateRow, which
// tells the player about a missing row.
const GateConfigData* CFBXuanGuan::selectedGate() const
{
    return m_visit.selected ? GateConfig::instance()->GetGateConfigData(m_visit.selected->getGateId()) : nullptr;
}

void CFBXuanGuan::UpdateDropItem(const GateConfigData* gate)
{
    m_dropMenu->removeAllChildren();
    if (gate) {
        m_dropTitle->setText(text(hasDrops(*gate) ? "kenenghuode" : "tiaozhanjiangli"));
        for (int place = 0; const GateAward& award : awardsOf(*gate))
            m_dropMenu->add(create<CAwardItem>(award), {.at = placeOfDrop(place++)});
    }
    m_dropTitle->setVisible(!m_dropMenu->getChildren().empty());
}

void CFBXuanGuan::UpdateResetInfo()
{
    m_resetsLeft->setVisible(m_visit.copy->CopyType == kEliteCopy);
    m_resetsLeft->setText(Strprintf("%s %d", text("shenyucishu"), resetsLeft(m_visit.copy->CopyID)));
}

void CFBXuanGuan::UpdateGateItemByCream()
{
    for (CGateItem* gate : m_visit.gates)
        gate->updateByCream();
}

void CFBXuanGuan::UpdateGateItemTip()
{
    const GateConfigData* gate = selectedGate();
    if (gate)
        m_tip->setFightNum(gate->power, gameData().getFightNum());
    m_tip->stopAllActions();
    // getVisible tells whether a warning is due, isVisible whether the node is shown. The numbers
    // are set first because the warning follows from them: 900 against 1000 shows the tip, 1000
    // against 1000 does not.
    m_tip->setVisible(gate && m_tip->getVisible());
    if (m_tip->isVisible()) {
        m_tip->setPosition(placeOfGate(m_visit.selected->getNumber()) - Point{0, 40});
        // The earlier actions were stopped above, so repeated selections do not stack one bobbing
        // on another.
        m_tip->run(act::bob(1, {0, 10}));
    }
}

void CFBXuanGuan::update(float)
{
    if (isShown())
        UpdateXuanGuanPanel();
}

// Runs on each frame, so a change in the player's strength shows without a new selection. The
// tip's numbers follow as well, but whether it is shown is settled in UpdateGateItemTip.
void CFBXuanGuan::UpdateXuanGuanPanel()
{
    const GateConfigData* gate = selectedGate();
    const int own = gameData().getFightNum();
    m_greenCircle->setVisible(gate && gate->power < own);
    // Equal strength gets the red circle: 500 against 500 is red, 501 against 500 green.
    m_redCircle->setVisible(gate && gate->power >= own);
    if (gate) {
        m_greenCircle->setPosition(m_visit.selected->getPosition());
        m_redCircle->setPosition(m_visit.selected->getPosition());
        m_tip->setFightNum(gate->power, own);
    }
    m_fight->setEnabled(gate);
    m_formation->setEnabled(gate);
    // The effect waits while the fight button has actions of its own running.
    m_fightEffect->setVisible(gate && m_fight->runningActionCount() == 0);
    m_finger->setVisible(guide().getIsGuideBackCity());
}

void CFBXuanGuan::menu_FightItem()
{
    const GateConfigData* gate = selectedGate();
    const HoldMethodInfo* method = methods().GetCurMethod();
    // The order matters: the null tests come first because the later conditions read the gate's
    // cost and the formation. The first condition that fails ends the tap, and nothing is sent.
    if (!gate || !method || !user().checkThewEnough(true, gate->staminaCost) || !methods().MethodLessOneHero(true) ||
        pack().IsPackFull(true) || !gateToAttack(*method))
        return;
    SendFBAttackMsg();

    // The guide moves on after the attack is sent, so a tap refused above leaves it at its step.
    guide().finishAt(kFirstGateFightButton);
    if (guide().finishAt(kStrengthenFightButton))
        guide().showGuidePanelWithLevel();
    guide().advance(kNextGateFirstFight);
}

void CFBXuanGuan::SendFBAttackMsg()
{
    sendAndLock(gateAttack(gameData().getFightNum()));
}

void CFBXuanGuan::menu_MethodItem()
{
    CFBBuZhen::showPanelPerUiLoading();
}

// One button serves both purposes, and the attempts at the moment of the tap decide which. The
// number comes from an item made in showCopy, so it is a valid place in the copy's gates.
void CFBXuanGuan::menu_AttackItem(int gateNumber)
{
    switch (IsBeResetCopy(m_visit.copy->CopyID, gateNumber)) {
    case ResetNeed::None:
        // Selection and view change only if the sweep layer accepts the gate; otherwise the player
        // stays where they are.
        if (m_raidLayer->ChangeRaid(m_visit.copy->CopyID, m_visit.copy->gates[gateNumber - 1], gateNumber)) {
            SelectGateItem(gateNumber);
            ChangeLayer();
        }
        break;
    case ResetNeed::Possible: menu_ResetItem(); break;
    case ResetNeed::NoneLeft: showMessage("CopyResetTip_1"); break;
    }
}

void CFBXuanGuan::menu_ResetItem()
{
    if (check(m_visit.copy, "SendFBResetMsg failed"))
        ResetCopy(m_visit.copy->CopyID);
}

// Checks the price before asking, and sends the request only on confirmation. The dialog keeps the
// copy's id by value, so it does not depend on the panel's visit. Attempts and ingots change when
// the reply arrives, in OnSUB_S_REP_CREAM_COPY_RESET.
void CFBXuanGuan::ResetCopy(int copyId)
{
    const int cost = GetResetCopyCostIngot(copyId);
    if (!user().checkResouceEnough(true, cost))
        return;
    askToConfirm({.text = {{text("buypackgridlock_1"), kPaleText},
                           {std::to_string(cost), kValueText},
                           {text("chongzhijingyingfuben"), kPaleText}},
                  .onConfirm = [copyId] { sendAndLock(msg::ResetEliteCopy{copyId}); },
                  .cost = cost});
}

void CFBXuanGuan::menu_BackItem()
{
    if (m_raidLayer->IsFbRaid(true))
        return;
    // Sweeps may have used up attempts, so the gates are refreshed before their view returns.
    UpdateGateItemByCream();
    ChangeLayer();
}

void CFBXuanGuan::menu_CloseItem()
{
    if (m_raidLayer->IsFbRaid(true))
        return;
    HideXuanGuanPanel();
    // With the panel closed, the fight button can no longer be pointed at, so a guide waiting
    // there goes back one step and the map is redrawn for it.
    for (const GuideStep& at : kStepsUndoneByClosing) {
        if (guide().isAt(at)) {
            guide().showNewbieGuidePanel(at.previous());
            CFBScene::getSingletonPtr()->UpdateFBMap();
        }
    }
}

} // namespace wuxia
