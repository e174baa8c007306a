/*
 * Handles the presses on the menu bar. The two toggles fold or unfold their groups, and a press on
 * a button goes through menu_GameUiButton, which filters it, then through open, which picks the
 * panel, window, notification or request. Along the way a press can advance the newbie guide, and
 * it removes the circle that marks a newly opened feature. What a server request brings back
 * arrives later through the message handlers and not here.
 */
#include "base/Check.h"
#include "base/Configuration.h"
#include "data/UserInfo.h"
#include "data/rewards/RewardManager.h"
#include "data/social/FriendManager.h"
#include "data/social/MailManager.h"
#include "features/mainui/MainUiGuideSteps.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "protocol/messages/City.h"
#include "protocol/messages/Rewards.h"
#include "shell/dialogs/GameBuyThew.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/host/Cooperation.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

constexpr int kFoldSound = 5053;
constexpr int kHeroListPage = 1;

void openHeroes()
{
    // The Heroes button serves several guide steps, so each is offered to the guide, and the loop
    // does not stop at a match. Only kSkillUpgradeBarHeroes also reports its finish from here.
    for (const GuideStep at : {kAptitudeBarHeroes, kEquipBarHeroes, kStrengthenBarHeroes, kSkillUpgradeBarHeroes,
                               kRankUpBarHeroes, kRecruitBarHeroes, kEquipCityHeroes})
        if (guide().advance(at, EWindowShowId::Hero) && at == kSkillUpgradeBarHeroes)
            guide().sendFinishMessage(at.id);
    showPanel(RecordId::Hero, kHeroListPage);
}

void openRecharge(Node* mainUi)
{
    // Once the first-recharge gift has been earned, the press leads to the recharge page of the
    // rewards panel. Before that it brings up the gift, or nothing if no hook provides one.
    if (rewards().firstRechargeGift().state != GiftState::NotEarned)
        showPanel(RecordId::Rewards, kOpenRecharge);
    else if (const auto& makeGift = mainUiHooks().makeFirstRechargeGift)
        mainUi->add(makeGift());
}

} // namespace

void CGameUiButton::menu_LExpandItem()
{
    guide().advance(kMailLeftToggle);
    // No check for running motion is needed here, unlike on the right: the fan turns back from
    // whatever angle it has reached.
    m_leftUnfolded ? L_Button_Shrink(true) : L_Button_Expand(true);
    playSound(kFoldSound);
}

void CGameUiButton::menu_RExpandItem()
{
    // A press during the drop is ignored entirely, with no sound and no guide step. The flag has
    // already flipped by then, so it would otherwise reverse the row halfway.
    if (IsRButtonChanging())
        return;
    m_rightUnfolded ? R_Button_Shrink(true) : R_Button_Expand(true);
    playSound(kFoldSound);
    // At most one step is advanced per press; going on after a match could use the same press for
    // the step that follows.
    for (const GuideStep& at : kRightToggleSteps)
        if (guide().advance(at))
            break;
}

void CGameUiButton::menu_GameUiButton(BarButton id)
{
    const MenuItemScale* item = GetUIButton(id);
    // A button that is fading or dropping does not react, so a press cannot hit one on its way
    // out. The sound too is skipped, here and for the online box below.
    if (!check(item, "menu_GameUiButton failed") || !item->isVisible() || item->runningActionCount() > 0)
        return;
    // Award id 0 means that no box is left to show, though the button may still be there until the
    // bar is rebuilt.
    if (id == BarButton::OnlineBox && user().onlineReward.GetCurAwardId() == 0)
        return;
    open(id);
    playSound(sound::kButton);
}

void CGameUiButton::open(BarButton id)
{
    using enum BarButton;
    switch (id) {
    case Melee:
    case Boss:
    case Entrances: return openWindow(EWindowShowId::Entrances);
    case OnlineBox: return notify(kShowAwardDialog, user().onlineReward.GetCurAwardId());
    // The button goes away when the reply clears staminaGiftWaiting, not on the press.
    case FreeStamina: return sendAndLock(msg::TakeStaminaGift{});
    // The gift is added to the bar's parent, so it does not become a child of the bar itself.
    case Recharge: return openRecharge(getParent());
    case Settings: return showPanel(RecordId::Settings);
    case Activities: return showPanel(RecordId::Activities);
    case Friends:
        friends().removeUnusedFriendChatContent();
        // The circle was set by OpenUiButtonLayer when the feature opened. Friends, Guild,
        // DailyTasks and Bag take theirs off as soon as they are opened.
        removeCircleEffect(OpenNewButtonType::Friend);
        return showPanel(RecordId::Friends);
    case Mail: return openMail();
    case SignIn:
        showPanel(RecordId::SignIn);
        guide().advance(kMailBarSignIn);
        return;
    case Guild: removeCircleEffect(OpenNewButtonType::Gang); return showPanel(RecordId::Guild);
    case DailyTasks: removeCircleEffect(OpenNewButtonType::Daily); return showPanel(RecordId::DailyTasks);
    case Tasks: return showPanel(RecordId::Tasks);
    case Bag: removeCircleEffect(OpenNewButtonType::Good); return showPanel(RecordId::Bag);
    case Formation:
        guide().advance(kFormationBarButton, EWindowShowId::Formation);
        return showPanel(RecordId::Formation);
    case Heroes: return openHeroes();
    }
}

void CGameUiButton::openMail()
{
    // Goods in the temporary bag come before the mail: while some are left, the press opens their
    // dialog in place of the mail panel and the guide step waits. m_tempBagOpen keeps a second
    // press from stacking another dialog.
    if (mailbox().getVecTempBag().empty()) {
        showPanel(RecordId::Mail);
        guide().advance(kMailBarButton);
    } else if (const auto& makeDialog = mainUiHooks().makeTempBagDialog; makeDialog && !m_tempBagOpen) {
        add(makeDialog(), {.z = 3});
        m_tempBagOpen = true;
    }
}

void CGameUiButton::menu_GameUiHead()
{
    showPanel(RecordId::User);
    playSound(sound::kButton);
}

void CGameUiButton::menu_dravoItem()
{
    Cooperation::instance()->CooperationShowUrl(configuration::instance()->Urldravo);
}

void CGameUiButton::confirmBuyThew()
{
    // Stamina and ingots change only when the reply reaches OnSUB_S_BUY_THEW.
    sendAndLock(msg::BuyStamina{});
}

void CGameUiButton::onEventBuyThewSuccess()
{
    showText(Strprintf("%s%d%s", text("buythewsuccess"), staminaPurchasesLeft(), text("buythewsuccess1")));
}

} // namespace wuxia
