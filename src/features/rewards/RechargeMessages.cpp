/*
 * Follows a purchase from the server's order to the credited ingots. An order is handed to the
 * platform's payment through Cooperation, and when the client itself has to report the payment, a
 * confirmation goes back to the server. The credit arrives as a separate message, which updates
 * the user record, the VIP rewards and the record of products bought.
 */
#include "features/rewards/RechargeMessages.h"

#include "data/UserInfo.h"
#include "data/goods/ShopManager.h"
#include "data/rewards/RewardManager.h"
#include "features/login/servers/ServerInfo.h"
#include "protocol/messages/Shop.h"
#include "shell/host/Cooperation.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

const ReplyRule kAlwaysUnlock{.unlock = Unlock::Always};

void onSUB_S_BOUGHT_ITEM(const msg::BoughtProducts& bought)
{
    for (const int productId : bought.productIds)
        rewards().setRechargeRecord(productId, true);
}

void OnSUB_S_RepPay(const msg::PaymentOrder& order)
{
    if (!settle(order, __func__, kAlwaysUnlock))
        return;
    switch (Cooperation::instance()->CooperationRecharge(serverInfo().getSelectedID(), order.amount, order.orderId)) {
    // Only this road sends a confirmation, and it locks the input again after settle() released
    // it. On the Kit road there is nothing to send from here.
    case Cooperation::RechargeRoad::Client: sendAndLock(msg::ConfirmPayment{order.orderId}); break;
    case Cooperation::RechargeRoad::Kit: break;
    case Cooperation::RechargeRoad::Failed: showMessage("chongzhishibai"); break;
    }
}

void OnSUB_S_ReqAddMoney(const msg::PaymentCredited& payment)
{
    if (!settle(payment, __func__, kAlwaysUnlock))
        return;
    // Saved before setVipLevel() overwrites it. If a payment lifts the player from VIP 2 to 4, the
    // reward check below receives 2 and can find the new level in user().
    const int previousVipLevel = user().vipLevel;
    user().setCoin1(payment.ingots, "BUY_YUANBAO");
    user().setVipLevel(payment.vipLevel);
    user().vipExp = payment.vipExp;
    rewards().checkLastVipLevelToVipReward(previousVipLevel);

    // Must be asked before the product is recorded on the next line; afterwards every purchase
    // would look like a repeat.
    const bool firstTime = !rewards().getRechargeRecord(payment.productId);
    rewards().setRechargeRecord(payment.productId, true);
    recharge().onReqAddMoney(payment.productId, firstTime);
}

} // namespace

void registerRechargeMessages()
{
    onMessage(onSUB_S_BOUGHT_ITEM);
    onMessage(OnSUB_S_RepPay);
    onMessage(OnSUB_S_ReqAddMoney);
}

} // namespace wuxia
