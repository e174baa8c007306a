/*
 * Takes in the server's messages about bought stamina, stamina gifts and the online reward, and
 * stores what they carry in the user's data. The menu bar reads that data when it decides what to
 * show; a change of the online box is also announced by kOnlineBoxChanged. Replies give new
 * totals, which replace the stored values and are not added to them.
 */
#include "features/mainui/bar/BarMessages.h"

#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsManager.h"
#include "features/mainui/MainUiHooks.h"
#include "protocol/messages/City.h"
#include "protocol/messages/Rewards.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

constexpr int kStaminaSound = 5057;

void OnSUB_S_BUY_RES_COUNT(const msg::PurchaseCounts& counts)
{
    user().purchases = {counts.copper, counts.stone, counts.lumber, counts.stamina};
}

void OnSUB_S_BUY_THEW(const msg::BuyStaminaReply& reply)
{
    // A refused purchase stops here, so stamina, ingots and the purchase count keep their values.
    if (!settle(
            reply, __func__,
            {{{msg::kIngotsShort, "yuanbaobuzu"}, {msg::kPurchasesUsedUp, "goumaicishuyiyongwan"}}, Unlock::Always}))
        return;
    // Compared before setThew, which would overwrite the old value and make the rise undetectable.
    if (reply.stamina > user().stamina)
        playSound(kStaminaSound);
    user().setThew(reply.stamina, __func__);
    user().setCoin1(reply.ingots, __func__);
    user().purchases.stamina = reply.purchasesToday;

    // A hook that returns true has taken over from here, and the success text is left out. With no
    // hook set, or one returning false, the text appears.
    if (const auto& againCopy = mainUiHooks().againCopy; !againCopy || !againCopy())
        showText(Strprintf("%s%d%s", text("buythewsuccess"), gameLimits().BuyThewCount, text("buythewsuccess1")));
}

void storeOnlineReward(const msg::OnlineRewardState& state)
{
    // The server's time is stored next to the counted seconds to mark the moment at which that
    // count held.
    user().onlineReward = {state.boxId, state.countedSeconds, gameData().GetServerTime()};
}

void onSUB_S_ON_LINE_STATE(const msg::OnlineRewardState& state)
{
    storeOnlineReward(state);
    notify(kOnlineBoxChanged);
}

void onSUB_S_TAKE_ON_LINE_REWARD(const msg::TakeOnlineRewardReply& reply)
{
    const bool taken = settle(
        reply, __func__, {{{msg::TakeOnlineRewardReply::kTooEarly, "lingqushibai"}, {msg::kBagFull, "beibaoyiman"}}});
    // The test is for the state and not for success, as a refusal may carry one too: the values
    // are then stored, but the bar is not rebuilt and no success message appears.
    if (!reply.hasState())
        return;
    storeOnlineReward(reply.state);
    user().setCoin2(reply.copper, __func__);
    user().setCoin1(reply.ingots, __func__);
    user().setLumber(reply.lumber, __func__);
    user().setStone(reply.stone, __func__);
    GoodsManager::handleItemGoods(reply.items);
    if (taken) {
        notify(kOnlineBoxChanged);
        showMessage("lingquchenggong");
    }
}

void onSUB_S_GIVE_THEW(const msg::StaminaGift&)
{
    // Raises the flag that CheckTiliButton reads to show the FreeStamina button; a successful
    // onSUB_S_GET_THEW lowers it again.
    user().staminaGiftWaiting = true;
}

void onSUB_S_GET_THEW(const msg::TakeStaminaGiftReply& reply)
{
    if (!settle(reply, __func__))
        return;
    user().setThew(reply.stamina, __func__);
    user().staminaGiftWaiting = false;
    showMessage("lingqutili");
}

} // namespace

void registerBarMessages()
{
    onMessage(OnSUB_S_BUY_RES_COUNT);
    onMessage(OnSUB_S_BUY_THEW);
    onMessage(onSUB_S_ON_LINE_STATE);
    onMessage(onSUB_S_TAKE_ON_LINE_REWARD);
    onMessage(onSUB_S_GIVE_THEW);
    onMessage(onSUB_S_GET_THEW);
}

} // namespace wuxia
