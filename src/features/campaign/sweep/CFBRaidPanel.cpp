/*
 * Sweeps the elite copies of the current map in turn, with one request at a time. StartRaid fills
 * the queue in m_visit, and a timer calls callbackRaidFb, which sends a request for the front copy
 * or ends the sweep. While `waiting` is set the timer does nothing; AddToRaidScroll clears it and
 * takes the copy off the queue. The timer also tells the button whether to stop or to close.
 */
#include "features/campaign/sweep/CFBRaidPanel.h"

#include "data/UserInfo.h"
#include "data/heroes/PackManager.h"
#include "features/campaign/CampaignMessages.h"
#include "features/campaign/map/CFBScene.h"
#include "protocol/messages/Campaign.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr std::string_view kRaidTimer = "callbackRaidFb";
constexpr float kRoundSeconds = 3;
constexpr int kSweptGate = 1;

} // namespace

CFBRaidPanel::CFBRaidPanel()
{
    loadAtlas("xuanguan_panel.plist");
    add(dimmer());
    auto* board = addBoard(nineSlice("t_zhutikuang_011.png", {638, 448}));
    board->add(sprite("fuben_wenzi_saodang.png"), {.at = {319, 405}});
    m_results = board->add(create<RaidScroll>(Size{560, 240}, kTraits.touchPriority - 1), {.at = {39, 130}});
    m_tip = board->add(label("", 20, kLackText), {.at = {319, 110}});
    m_button =
        board->add(menu(kTraits.touchPriority - 1))
            ->add(captionButton("t_anniu_036.png", {"menuCertain"}, [this] { menu_RaidItem(); }), {.at = {319, 58}});
}

void CFBRaidPanel::showPanelPerUiLoading()
{
    // Without the map scene the panel does not open, because collectCopies asks that scene for the
    // current map.
    if (CFBRaidPanel* panel = CFBScene::getSingletonPtr() ? getSingletonPtr(true) : nullptr)
        panel->open([panel] { panel->StartRaid(); });
}

void CFBRaidPanel::collectCopies()
{
    const int map = CFBScene::getSingletonPtr()->currentMap().index;
    for (const CopyConfigData* copy : CopyConfig::instance()->GetCopyConfigDatByTypeLocal(kEliteCopy, map)) {
        // Takes a copy whose first gate has at least one star and is not exhausted.
        if (starsOf(copy->CopyID, kSweptGate) == 0 || isGateExhausted(copy->CopyID, kSweptGate))
            continue;
        // Gate numbers count from 1 and the array from 0, so gate 1 is gates[0].
        if (const GateConfigData* gate = gateRow(copy->gates[kSweptGate - 1]))
            m_visit.copies.push_back({copy->CopyID, copy->CopyName, gate->staminaCost});
    }
}

void CFBRaidPanel::StartRaid()
{
    m_visit = {};
    collectCopies();
    m_results->clear();
    m_tip->setText("");
    CControlTools::SetLabelButtonString(m_button, "tingzhisaodang");
    // Scheduled before the direct call, so that FinishRaid can take the timer down again if there
    // is nothing to sweep. The direct call spares the first round the wait of 3 seconds.
    schedule(kRaidTimer, kRoundSeconds, [this] { callbackRaidFb(); });
    callbackRaidFb();
}

void CFBRaidPanel::callbackRaidFb()
{
    if (m_visit.waiting)
        return;
    // Tested before the bag, so that a sweep whose last round filled it still ends as done.
    if (m_visit.copies.empty())
        return FinishRaid(RaidEnd::Done);
    if (pack().IsPackFull())
        return FinishRaid(RaidEnd::BagFull);
    if (!user().checkThewEnough(false, m_visit.copies.front().staminaCost))
        return FinishRaid(RaidEnd::NoStamina);
    m_visit.waiting = true;
    sendAndLock(msg::SweepGate{.copyId = m_visit.copies.front().copyId, .gateNumber = kSweptGate});
}

void CFBRaidPanel::AddToRaidScroll(const sFBRaidInfo& round)
{
    // Takes one answer per request. Ignoring an answer that is not awaited also keeps front() from
    // being called on an empty queue.
    if (!std::exchange(m_visit.waiting, false))
        return;
    const sCreamRaidInfo& copy = m_visit.copies.front();
    m_results->append(raidRun(kPlainText, text("jingyinsaodangtishi_1")) + raidRun(kValueText, copy.name) +
                      raidRun(kPlainText, text("jingyinsaodangtishi_2")) +
                      raidRun(kValueText, std::to_string(copy.staminaCost)) +
                      raidRun(kPlainText, text("jingyinsaodangtishi_3")) +
                      raidRun(kPlainText, text("jingyinsaodangtishi_4")) + describeGains(round));
    m_visit.copies.pop_front();
}

void CFBRaidPanel::FinishRaid(RaidEnd end)
{
    unschedule(kRaidTimer);
    m_tip->setText(raidEndText(end));
    CControlTools::SetLabelButtonString(m_button, "menuCertain");
}

void CFBRaidPanel::menu_RaidItem()
{
    if (isScheduled(kRaidTimer))
        FinishRaid(RaidEnd::Stopped);
    else
        close();
}

} // namespace wuxia
