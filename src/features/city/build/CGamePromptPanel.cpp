/*
 * Runs the drawer of build queues. Each frame, while the drawer is shown, it takes a fresh
 * snapshot of the queues, has the cells redraw from it and starts or stops the bobbing of the
 * toggle. The cells hold no queue data: they read the drawer's snapshot by index, both to draw and
 * to answer a tap. A tap on a busy queue opens the dialog that ends its upgrade, and a tap on an
 * unowned one asks about buying it. That question is held weakly, and while it exists the drawer
 * will not close.
 */
#include "features/city/build/CGamePromptPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "features/city/build/BuyBuildCoolingDialog.h"
#include "protocol/messages/Build.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {
namespace {

/// The buy-a-queue dialog on the system layer.
constexpr int kPurchaseDialogTag = 1000;

constexpr int kTogglePriority = priority::kBuildQueueToggle, kRowPriority = priority::kBuildQueueRow,
              kListPriority = priority::kBuildQueueList;
constexpr float kSlideSeconds = 0.5f;
/// The tag of that action of the toggle.
constexpr int kBobbing = 77;

} // namespace

void CGamePromptPanelCell::onCreateViewCell(int index)
{
    const float middle = getHeight() / 2;
    m_state = add(label("", 18, kPlainText), {.at = {0, middle}, .anchor = kLeft});
    m_timeLeft = add(label("", 18, kValueText), {.at = {30, middle}, .anchor = kLeft});
    m_button =
        add(menu(kRowPriority))->add(CControlTools::GetButton([this] { menu_PrompItem(); }), {.at = {290, middle}});
    // The size is set before the icon goes in, because the icon's place is the centre of the
    // button.
    m_button->setContentSize({57, 42});
    m_icon = m_button->add(sprite(), {.at = centerOf(m_button)});
    onUpdateViewCell(index);
}

void CGamePromptPanelCell::onUpdateViewCell(int index)
{
    const BuildQueue& queue = m_drawer.m_queues[index];
    const bool busy = queue.buildingId != 0;
    m_state->setColor(queue.owned ? kPlainText : kLackText);
    m_timeLeft->setVisible(busy);
    // A queue that is owned and free offers nothing to tap, so its button is hidden.
    m_button->setVisible(busy || !queue.owned);
    m_icon->setPicture(busy ? "button_cdover_01.png" : "button_addcd_01.png");
    if (!busy)
        return m_state->setText(text(queue.owned ? "duiliekongxian" : "goumaishijianduilie"));

    // A building without a row in the table leaves the name blank, and the line and the countdown
    // are still shown.
    const auto* row = BuildConfig::instance()->GetBuildConfigData(queue.buildingId);
    const std::string name = check(row, "GetBuildConfigData failed") ? row->BuildName : "";
    m_state->setText(Strprintf("%s%s:", name, text("jianzhushengjizhong")));
    m_timeLeft->setText(utilString::buildtimeTostring(gameData().GetRestTime(queue.endTime)));
    m_timeLeft->setX(m_state->getWidth() + 10);
}

void CGamePromptPanelCell::menu_PrompItem()
{
    // Decides from the snapshot as it is at the tap, so a queue that has become free since the
    // cell was drawn opens no dialog.
    const BuildQueue& queue = m_drawer.m_queues[getIndex()];
    if (queue.buildingId != 0) {
        GetCurScenePanel()->add(create<BuyBuildCoolingDialog>(queue.buildingId), {.z = kTopmostZ});
    } else if (!queue.owned) {
        m_drawer.m_purchaseDialog = askToConfirm({.text = {{text("ninquedinghuafei"), kPlainText},
                                                           {std::to_string(nextQueuePrice()), kValueText},
                                                           {text("goumaiduilie"), kPlainText}},
                                                  .onConfirm = menu_BuyPrompCertain,
                                                  .cost = nextQueuePrice()});
        // The weak reference may already be empty here, so the dialog is tagged only if it exists.
        if (Node* dialog = m_drawer.m_purchaseDialog.get())
            dialog->setTag(kPurchaseDialogTag);
    }
}

bool CGamePromptPanelCell::CheckBuyPrompNum()
{
    return user().checkResouceEnough(true, nextQueuePrice());
}

void CGamePromptPanelCell::menu_BuyPrompCertain()
{
    // The funds are checked again on consent, as the ingots may have changed while the question
    // was open.
    if (CheckBuyPrompNum())
        sendAndLock(msg::BuyBuildQueue{});
}

// Three cells of 50 fill the view's height of 150 exactly.
CGamePromptPanelView::CGamePromptPanelView(CGamePromptPanel& drawer)
    : CTableViewLayer({.view = {350, 150},
                       .cell = {350, 50},
                       .count = kMostBuildQueues,
                       .priority = kListPriority,
                       .makeCell = [&drawer] { return create<CGamePromptPanelCell>(drawer); }})
{}

CGamePromptPanel::CGamePromptPanel()
{
    loadAtlas("build_panel.plist");
    m_back = add(sprite("under_duiliexinxi_001.png"), {.anchor = kLeft});
    m_list = create<CGamePromptPanelView>(*this);
    m_back->add(m_list, {.at = {80, (m_back->getHeight() - m_list->getHeight()) / 2}});
    m_toggle = add(menu(kTogglePriority))
                   ->add(button("button_CD_01.png", [this] { menu_PanelButton(); }), {.at = togglePlace()});
    // Comes after the back and the toggle are made, because it positions the back. It jumps to the
    // closed place without a slide.
    HidePromptPanel(false);
    scheduleUpdate();
}

void CGamePromptPanel::slide(const Action& action)
{
    // Stops a slide still under way, so that two moves do not pull the back in different
    // directions.
    m_back->stopAllActions();
    m_back->run(action);
}

void CGamePromptPanel::ShowPromptPanel(bool animated)
{
    const Point open(0, getHeight() / 2);
    // Shows the back before moving it, while closing hides it after the move. The drawer is
    // therefore visible during both slides.
    if (animated)
        return slide(act::sequence(act::show(), act::moveTo(kSlideSeconds, open)));
    m_back->setPosition(open);
    m_back->setVisible(true);
}

void CGamePromptPanel::HidePromptPanel(bool animated)
{
    if (m_purchaseDialog)
        return;
    // The back is anchored at its left edge, so its right edge comes to rest at x = 260. A back
    // 400 wide moves to 260 - 400 = -140 and is then hidden.
    const Point closed(260 - m_back->getWidth(), getHeight() / 2);
    if (animated)
        return slide(act::sequence(act::moveTo(kSlideSeconds, closed), act::hide()));
    m_back->setPosition(closed);
    m_back->setVisible(false);
}

void CGamePromptPanel::menu_PanelButton()
{
    // Taps during a slide are dropped: the back is visible in either direction, so isVisible()
    // could not tell opening from closing.
    if (m_back->runningActionCount() > 0)
        return;
    if (m_back->isVisible())
        HidePromptPanel(true);
    else
        ShowPromptPanel(true);
}

void CGamePromptPanel::UpdatePromptPanel()
{
    if (!isShown())
        return;
    m_queues = buildQueues();
    // Without a first queue neither the list nor the toggle is touched.
    if (!m_queues.front().owned)
        return;
    m_list->UpdateCellUsed();

    // Upgrades fill the owned queues from the front, so if any queue is busy the first one is.
    const bool busy = m_queues.front().buildingId != 0;
    // This runs each frame, so the bob is started only when it is not yet running.
    if (busy && !m_toggle->isRunningAction(kBobbing)) {
        m_toggle->run(act::bob(1, {0, 20}), kBobbing);
    } else if (!busy && m_toggle->isRunningAction(kBobbing)) {
        m_toggle->stopAction(kBobbing);
        // Stopping can leave the toggle halfway through a bob, so it is put back in its place.
        m_toggle->setPosition(togglePlace());
    }
}

} // namespace wuxia
