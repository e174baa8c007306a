/*
 * Repeats one gate for the number of rounds picked in the list and writes down each result.
 * ChangeRaid chooses the gate and has to succeed before a sweep can start. m_roundsToSend counts
 * the rounds still to be sent, and m_waiting holds back the next one until SetWaitForRespon clears
 * it, as AddToRaidScroll just writes the result. The timer marks a running sweep, during which the
 * list of rounds takes no touches.
 */
#include "features/campaign/sweep/RaidLayer.h"

#include "base/Check.h"
#include "data/UserInfo.h"
#include "data/heroes/PackManager.h"
#include "features/campaign/GateItems.h"
#include "features/campaign/sweep/CFBRaidView.h"
#include "protocol/messages/Campaign.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr std::string_view kRaidTimer = "callbackRaidFb";
constexpr float kRoundSeconds = 0.5f;
/// The swept gate's stars and name stand 38 and 60 below the middle of its picture.
constexpr GateRows kSweptGateRows{.stars = -38, .name = -60, .fromMiddle = true};

/// A frame with a dark board inside it, so that the lines written in it read over the battle background.
void boardedFrame(Node* parent, Size size, Point at)
{
    // A frame of 536 by 372 gets a board of 520 by 356. The colour layer is placed by its lower
    // left corner, hence the half size taken off, while the frame is centred on the point.
    constexpr float kInset = 8;
    const Size inner{size.width - 2 * kInset, size.height - 2 * kInset};
    parent->add(create<ColorLayer>(kBlack, 200, inner), {.at = at - Point{inner.width / 2, inner.height / 2}});
    parent->add(nineSlice("t_zhutikuang_007.png", size), {.at = at});
}

} // namespace

RaidLayer::RaidLayer(int touchPriority, std::function<void()> onBack)
{
    boardedFrame(this, {536, 372}, fromTopLeft(294, 300));
    add(label(text("fubensaodangtishi"), 20, kGoldText), {.at = fromTopLeft(43, 143), .anchor = kLeft});
    m_results = add(create<RaidScroll>(Size{520, 228}, touchPriority), {.at = fromTopLeft(36, 394)});
    m_tip = add(label("", 20, kLackText), {.at = fromTopLeft(45, 412), .anchor = kLeft});

    boardedFrame(this, {169, 372}, fromTopLeft(672, 300));
    add(label(text("saodangcishu"), 25, kValueText), {.at = fromTopLeft(668, 148)});
    m_rounds = add(create<CFBRaidView>(touchPriority), {.at = fromTopLeft(586, 468)});

    add(sprite("icon_heart/xinfa_dikuang_002.png"), {.at = fromTopLeft(866, 310), .scale = 2});
    m_portrait = add(group(), {.at = fromTopLeft(866, 310)});

    auto* buttons = add(menu(touchPriority));
    m_start =
        buttons->add(captionButton({"t_anniu_036.png", {150, 62}}, {"kaishisaodang"}, [this] { menu_RaidItem(); }),
                     {.at = fromTopLeft(865, 436)});
    buttons->add(button("t_anniu_052.png", std::move(onBack)), {.at = fromTopLeft(865, 172)});
}

bool RaidLayer::ChangeRaid(int copyId, int gateId, int gateNumber)
{
    // The tests come before the first change, so a refusal leaves the gate chosen earlier in
    // place.
    const GateConfigData* gate = gateRow(gateId);
    if (!gate || !user().checkThewEnough(true, gate->staminaCost) || pack().IsPackFull(true))
        return false;
    // Set first, because the stars of the portrait and the limit of rounds are looked up by these
    // two.
    m_copyId = copyId;
    m_gateNumber = gateNumber;
    SetShaoDangGate(gateId);
    ResetFBRaidNumView();
    ClearRaidScroll();
    return true;
}

bool RaidLayer::IsFbRaid(bool tellPlayer) const
{
    // The timer outlasts the sending of the last round, so a sweep that still awaits its final
    // answer counts as running.
    const bool sweeping = isScheduled(kRaidTimer);
    if (sweeping && tellPlayer)
        showMessage("saodangzhengzaijinxing");
    return sweeping;
}

void RaidLayer::SetShaoDangGate(int gateId)
{
    m_portrait->removeAllChildren();
    if (const auto* gate = GateConfig::instance()->GetGateConfigData(gateId); check(gate, "SetShaoDangGate failed"))
        m_portrait->add(create<GatePortrait>(*gate, starsOf(m_copyId, m_gateNumber), kSweptGateRows));
}

void RaidLayer::ResetFBRaidNumView()
{
    m_rounds->setLimit(GetMaxRaidNum(m_copyId, m_gateNumber));
    m_rounds->getTableView()->setTouchEnabled(true);
}

void RaidLayer::ClearRaidScroll()
{
    m_results->clear();
    m_tip->setText("");
}

void RaidLayer::AddToRaidScroll(const sFBRaidInfo& round)
{
    const GateConfigData* gate = gateRow(round.gateId);
    if (!gate)
        return;
    // The number follows from the entries already listed, and a new sweep does not empty the list.
    // After 3 rounds, another sweep of the same gate goes on with number 4.
    m_results->append(raidRun(kPlainText, Strprintf("%s%d%s: %s", text("di"), m_results->entryCount() + 1, text("ci"),
                                                    text("tongguan"))) +
                      raidRun(kValueText, gate->name) + raidRun(kPlainText, ",") + describeGains(round));
}

void RaidLayer::menu_RaidItem()
{
    if (IsFbRaid(false)) {
        StopRaid();
        // Drops the rounds not yet sent. One that is in flight can still be answered and listed.
        m_roundsToSend = 0;
        return FinishRaid(RaidEnd::Stopped);
    }
    m_roundsToSend = m_rounds->selectedRounds();
    StartRaid();
}

void RaidLayer::StartRaid()
{
    m_waiting = false;
    // Sends the first round at once. If nothing can be sent, SendRaid has put the reason in the
    // tip, so the tip is not cleared until after this test.
    if (!SendRaid())
        return;
    CControlTools::SetLabelButtonString(m_start, "tingzhisaodang");
    m_rounds->getTableView()->setTouchEnabled(false);
    m_tip->setText("");
    schedule(kRaidTimer, kRoundSeconds, [this] { callbackRaidFb(); });
}

bool RaidLayer::SendRaid()
{
    // With no rounds left the sweep counts as done, even if the bag is full too.
    if (m_roundsToSend <= 0 || pack().IsPackFull()) {
        FinishRaid(m_roundsToSend <= 0 ? RaidEnd::Done : RaidEnd::BagFull);
        return false;
    }
    SendFBRaidMsg();
    --m_roundsToSend;
    return true;
}

void RaidLayer::SendFBRaidMsg()
{
    // The number is 0 until ChangeRaid has accepted a gate.
    if (!check(m_gateNumber > 0, "SendFBRaidMsg failed"))
        return;
    m_waiting = true;
    sendAndLock(msg::SweepGate{.copyId = m_copyId, .gateNumber = m_gateNumber});
}

void RaidLayer::callbackRaidFb()
{
    // With 2 rounds chosen, StartRaid sends one and leaves 1. The first tick after its answer
    // sends the second and leaves 0, and the first tick after that answer shows the end and stops
    // the timer.
    if (!m_waiting && !SendRaid())
        StopRaid();
}

void RaidLayer::StopRaid()
{
    CControlTools::SetLabelButtonString(m_start, "kaishisaodang");
    unschedule(kRaidTimer);
    // Looks up the limit again, as the rounds just swept may have lowered it, and lets the player
    // pick again.
    ResetFBRaidNumView();
}

void RaidLayer::FinishRaid(RaidEnd end)
{
    // Just writes the reason; ending the timer is left to StopRaid.
    m_tip->setText(raidEndText(end));
}

} // namespace wuxia
