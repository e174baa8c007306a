/*
 * Turns the replies to copper, stone and lumber purchases into new player totals and
 * notifications. Each handler first passes its reply to settlePurchase and goes on only when that
 * returns true, with the ingots already stored. It then stores the resource and today's count
 * before it notifies, so listeners read the new figures from user().
 */
#include "features/items/market/MarketMessages.h"

#include "base/Strings.h"
#include "base/Text.h"
#include "data/UserInfo.h"
#include "protocol/messages/Market.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

/// Leaves the two everyday refusals to the market panel; takes the ingots of a purchase that went through. Of stone
/// and lumber, the panel is what stores a reply, so without it nothing is stored or told.
bool settlePurchase(const auto& reply, emResType resource, std::string_view tag)
{
    // Settled ahead of the panel check, so a stone or lumber reply is settled even while the panel
    // is closed.
    const bool taken = settle(reply, tag, tolerating({msg::kIngotsShort, msg::kPurchasesUsedUp}, Unlock::Always));
    if (resource != emResType::Copper && !windows().findWindow(EWindowShowId::Market))
        return false;
    if (taken) {
        user().setCoin1(reply.ingots, tag);
        return true;
    }
    if (reply.result == msg::kIngotsShort)
        notify(kMarketIngotsShort);
    else if (reply.result == msg::kPurchasesUsedUp)
        notify(kMarketQuotaUsedUp, resource);
    return false;
}

void OnSUB_S_BUY_COPPER(const msg::BuyCopperReply& reply)
{
    if (!settlePurchase(reply, emResType::Copper, __func__))
        return;
    // Taken before setCoin2 overwrites the old total: 8000 in the reply and 5000 held show a gain
    // of 3000.
    const std::int64_t gain = reply.amount - user().copper;
    user().setCoin2(reply.amount, __func__);
    user().purchases.copper = reply.purchasesToday;
    notify(kCopperBought);
    showText(Strprintf("%s%s%s%s", text("chenggong"), text("goumai"), utilString::resourcenumTostring(gain),
                       text("tongbi")));
    playSound(sound::kCoins);
}

void OnSUB_S_BUY_STONE(const msg::BuyStoneReply& reply)
{
    if (!settlePurchase(reply, emResType::Stone, __func__))
        return;
    // Has to be built before setStone, because it carries the stone held until now as `before`.
    const sBuyResResponse bought{emResType::Stone, reply.amount, reply.ingots, reply.purchasesToday, user().stone};
    user().setStone(reply.amount, __func__);
    user().purchases.stone = reply.purchasesToday;
    notify(kResourceBought, bought);
}

void OnSUB_S_BUY_LUMBER(const msg::BuyLumberReply& reply)
{
    if (!settlePurchase(reply, emResType::Lumber, __func__))
        return;
    // Reads the old lumber total, as for stone.
    const sBuyResResponse bought{emResType::Lumber, reply.amount, reply.ingots, reply.purchasesToday, user().lumber};
    user().setLumber(reply.amount, __func__);
    user().purchases.lumber = reply.purchasesToday;
    notify(kResourceBought, bought);
}

} // namespace

void registerMarketMessages()
{
    onMessage(OnSUB_S_BUY_COPPER);
    onMessage(OnSUB_S_BUY_STONE);
    onMessage(OnSUB_S_BUY_LUMBER);
}

} // namespace wuxia
