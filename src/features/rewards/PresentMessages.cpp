/*
 * Turns the server's present messages into RewardManager state. The PRESENT handlers replace the
 * stored goods and states that a page displays, while the TAKE handlers answer a claim:
 * receivePresent() settles the reply and applies its goods, and only on success does the handler
 * record the claim. Goods in a list are therefore for display, and goods in a claim reply are
 * really received.
 */
#include "features/rewards/PresentMessages.h"

#include "base/Text.h"
#include "config/PlayerTables.h"
#include "data/goods/GoodsInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/rewards/RewardManager.h"
#include "protocol/messages/Rewards.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

using GoodsManager::readGoodsFromNetMsg;

constexpr float kGiftListSeconds = 3;

// Pairs a result code with the key of the text that explains it. receivePresent() adds these to
// the refusals that hold for every present.
constexpr SoftCode kVipRefusals[] = {{msg::kVipPresentTaken, "gailibaoyilingquguo"}};

constexpr SoftCode kCodeRefusals[] = {
    {msg::kGiftTaken, "libaoyijinglingquguole"},
    {msg::kNoSuchCode, "jihuomabucunzai"},
    {msg::kCodeUsed, "jihuomayijingbeibierenlingquguole"},
    {msg::kCodeServerBusy, "fuwuqimang"},
    {msg::kCodeNotYetValid, "jihuomaweidaoshiyongshijian"},
    {msg::kCodeExpired, "jihuomayijingguoqi"},
};

/// Settles a reply that brings goods, and applies them. Any present may be refused for a full bag.
bool receivePresent(const auto& reply, std::string_view tag, std::span<const SoftCode> refusals = {})
{
    // The two full-bag codes are listed without a text key, unlike the refusals appended below.
    // Input is released whatever the result, so a refused claim does not leave the player locked
    // out.
    ReplyRule rule{.soft = {{msg::kHeartBagFull}, {msg::kBagFull}}, .unlock = Unlock::Always};
    rule.soft.insert(rule.soft.end(), refusals.begin(), refusals.end());
    // On a refusal nothing is applied, and the false result tells the caller to leave its own
    // state as it was.
    if (!settle(reply, tag, rule))
        return false;
    GoodsManager::readAndHandleGoodsListFromNetMsg(reply.goods);
    return true;
}

void onSUB_S_PRESENT_DAILY(const msg::DailyPresents& presents)
{
    // A day is known only by its place in the list, counted from 0: the third entry is day 2. The
    // server's order must therefore match the order in which the days are stored.
    for (int day = 0; const msg::Present& present : presents.days) {
        rewards().setDailyState(day, GiftState{present.state});
        // Cleared day by day before refilling, because the goods are appended; without this a
        // repeated message would list them twice.
        rewards().clearDailyReward(day);
        for (const SGoods& goods : readGoodsFromNetMsg(present.goods))
            rewards().onAddDailyRewardGoods(day, goods);
        ++day;
    }
}

void onSUB_S_PRESENT_FIRST_RECHARGE(const msg::FirstRechargePresent& message)
{
    rewards().setFirstRechargeState(GiftState{message.present.state});
    rewards().clearFirstRechargeGiftGoods();
    for (const SGoods& goods : readGoodsFromNetMsg(message.present.goods))
        rewards().onAddFirstRechargeRewardGoods(goods);
}

void onSUB_S_PRESENT_VIP(const msg::VipPresents& presents)
{
    // Clears every level at once, so it has to stay ahead of the loop; inside it, each level would
    // wipe the goods of those before it.
    rewards().clearVipRewardGoods();
    for (int level = 0; const msg::Present& present : presents.levels) {
        // Any nonzero state counts as set: 0 gives false, 1 and 2 both give true.
        rewards().onSetVipRewardState(level, present.state != 0);
        for (const SGoods& goods : readGoodsFromNetMsg(present.goods))
            rewards().onAddVipRewardGoods(level, goods);
        ++level;
    }
}

void onSUB_S_PRESENT_NEWER(const msg::NewcomerPresent& message)
{
    rewards().setNewPlayerGiftFlag(message.present.state != 0);
    rewards().clearNewPlayerGiftGoods();
    for (const SGoods& goods : readGoodsFromNetMsg(message.present.goods))
        rewards().onAddNewPlayerGiftGoods(goods);
}

void onSUB_S_TAKE_DAILY_PRESENT(const msg::TakeDailyPresentReply& reply)
{
    if (receivePresent(reply, __func__))
        rewards().onRes_TakeDailyReward(reply.day);
}

void onSUB_S_TAKE_FIRST_RECHARGE(const msg::TakeFirstRechargePresentReply& reply)
{
    if (receivePresent(reply, __func__))
        rewards().onRes_TakeFistRecharge(GiftState{reply.state});
}

void onSUB_S_TAKE_VIP_PRESENT(const msg::TakeVipPresentReply& reply)
{
    // The level is marked only when the reply succeeded. With kVipPresentTaken the player gets the
    // matching text and the level's state stays untouched.
    if (receivePresent(reply, __func__, kVipRefusals))
        rewards().onRes_TAKE_VIP_PRESENT(reply.vipLevel);
}

void onSUB_S_TAKE_NEWER_PRESENT(const msg::TakeNewcomerPresentReply& reply)
{
    if (receivePresent(reply, __func__, kCodeRefusals))
        rewards().showGetNewPlayerGiftMsg();
}

void onSUB_S_TAKE_AD_PRESENT(const msg::RedeemGiftCodeReply& reply)
{
    if (!receivePresent(reply, __func__, kCodeRefusals))
        return;
    // Cleared only after the code was accepted, so a refused code keeps the previous list.
    rewards().clearPopularizeGiftGoods();
    std::string names;
    // These contents are only listed and named; the goods actually received came in reply.goods
    // and were applied by receivePresent().
    for (const SGoods& goods : readGoodsFromNetMsg(reply.contents)) {
        rewards().onAddPopularizeGiftGoods(goods);
        // The separator goes in front of every name but the first: A leaves "A", and B then makes
        // it "A, B".
        names += (names.empty() ? "" : ", ") + GoodsInfo::getGoodsShowName(goods, true);
    }
    showText(text("huode") + names, kGiftListSeconds);
}

void onSUB_S_DAILY_STATE(const msg::DailyPresentStates& message)
{
    // Updates the states alone and leaves the stored goods as they are. The post-increment passes
    // the current day and then moves on, so the first state goes to day 0.
    for (int day = 0; const std::int8_t state : message.states)
        rewards().setDailyState(day++, GiftState{state});
}

void onSUB_S_FIRST_RECHARGE(const msg::FirstRechargeMade&)
{
    rewards().onFirstRecharge();
}

} // namespace

void registerPresentMessages()
{
    onMessage(onSUB_S_PRESENT_DAILY);
    onMessage(onSUB_S_PRESENT_FIRST_RECHARGE);
    // The row count is read once, at registration, so the VIP table has to be loaded before this
    // call.
    onMessage(onSUB_S_PRESENT_VIP, msg::VipTableRows{VipConfig::instance()->size()});
    onMessage(onSUB_S_PRESENT_NEWER);
    onMessage(onSUB_S_TAKE_DAILY_PRESENT);
    onMessage(onSUB_S_TAKE_FIRST_RECHARGE);
    onMessage(onSUB_S_TAKE_VIP_PRESENT);
    onMessage(onSUB_S_TAKE_NEWER_PRESENT);
    onMessage(onSUB_S_TAKE_AD_PRESENT);
    onMessage(onSUB_S_DAILY_STATE);
    onMessage(onSUB_S_FIRST_RECHARGE);
}

} // namespace wuxia
