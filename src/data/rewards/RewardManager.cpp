/*
 * Keeps the contents and state of each gift, sends the requests to take them and applies the
 * answers. A request changes no state here; the answers for daily, first-recharge and VIP gifts
 * set it and then tell the listeners, who therefore find the new state. getCurrReward picks the
 * reward to point to from these states and from the growth fund in user().
 */
#include "data/rewards/RewardManager.h"

#include "base/Check.h"
#include "base/Text.h"
#include "data/Lookup.h"
#include "data/Outlets.h"
#include "data/UserInfo.h"
#include "protocol/messages/Rewards.h"

namespace wuxia {
namespace {

void showGiftReceived(std::string_view giftKey)
{
    outlet::showText(Strprintf("%s %s%s", text("huodele:"), text(giftKey), text("libao")));
}

} // namespace

void RewardManager::sendReceiveRewardMsg_Daily(int day)
{
    outlet::sendAndLock(msg::TakeDailyPresent{day});
}

void RewardManager::sendReceiveRewardMsg_FirstRecharge()
{
    outlet::sendAndLock(msg::TakeFirstRechargePresent{});
}

void RewardManager::sendReceiveRewardMsg_Vip(int vipLevel)
{
    outlet::sendAndLock(msg::TakeVipPresent{vipLevel});
}

void RewardManager::sendReceiveRewardMsg_Popularize(std::string_view code)
{
    outlet::sendAndLock(msg::RedeemGiftCode{std::string(code)});
}

RewardManager::Gift* RewardManager::dailyGift(int day)
{
    Gift* gift = findElement(m_gifts.daily, day);
    // The result is not needed here, because callers test the returned pointer.
    check(gift, "no daily reward for day %d", day);
    return gift;
}

void RewardManager::setDailyState(int day, GiftState state)
{
    if (Gift* gift = dailyGift(day))
        gift->state = state;
}

void RewardManager::onAddDailyRewardGoods(int day, const SGoods& goods)
{
    if (Gift* gift = dailyGift(day))
        gift->goods.push_back(goods);
}

void RewardManager::clearDailyReward(int day)
{
    if (Gift* gift = dailyGift(day))
        gift->goods.clear();
}

void RewardManager::onRes_TakeDailyReward(int day)
{
    if (Gift* gift = dailyGift(day)) {
        gift->state = GiftState::Taken;
        tell(&IRewardListener::onTakeDailyRewardSuccess, day);
    }
}

int RewardManager::getLastDailyRewardIdx() const
{
    // The whole week is searched for Ready before Taken is considered, so a ready day 1 wins over
    // a taken day 4.
    for (const GiftState wanted : {GiftState::Ready, GiftState::Taken})
        for (int day = kDays - 1; day >= 0; --day)
            if (m_gifts.daily[static_cast<std::size_t>(day)].state == wanted)
                return day;
    return 0;
}

bool RewardManager::isAnyDailyReward() const
{
    return std::ranges::any_of(m_gifts.daily, [](const Gift& gift) { return gift.state == GiftState::Ready; });
}

void RewardManager::onFirstRecharge()
{
    // Only an unearned gift becomes ready; a later recharge must not revive one that was taken.
    if (m_gifts.firstRecharge.state == GiftState::NotEarned)
        setFirstRechargeState(GiftState::Ready);
}

void RewardManager::onRes_TakeFistRecharge(GiftState state)
{
    setFirstRechargeState(state);
    showGiftReceived("shouchong");
    tell(&IRewardListener::onTakeFirstRechargeRewardSuccess);
}

bool RewardManager::getRechargeRecord(int productId) const
{
    const bool* bought = findValue(m_gifts.rechargeRecord, productId);
    return bought && *bought;
}

GiftState RewardManager::getVipRewardStateByLevel(int vipLevel) const
{
    const GiftState* state = findValue(m_gifts.vipStates, vipLevel);
    // A level without an entry is Unknown, which differs from NotEarned.
    return state ? *state : GiftState::Unknown;
}

void RewardManager::onSetVipRewardState(int vipLevel, bool taken)
{
    const GiftState earned = taken ? GiftState::Taken : GiftState::Ready;
    // The player's level overrides the flag: at VIP 3, level 5 is NotEarned even if reported as
    // taken. user().vipLevel therefore has to be up to date before this is called.
    m_gifts.vipStates[vipLevel] = user().vipLevel < vipLevel ? GiftState::NotEarned : earned;
}

void RewardManager::checkLastVipLevelToVipReward(int previousVipLevel)
{
    if (user().vipLevel <= previousVipLevel)
        return;
    // Both levels come from outside, and each one between them takes an entry.
    constexpr int kBeyondAnyVipLevel = 255;
    // Going from level 2 to 5 sets 5, 4 and 3, leaving level 2 as it was. The upper limit bounds
    // the number of entries, and the lower one ends the loop at level 0 however negative the
    // previous level is.
    for (int level = std::min(user().vipLevel, kBeyondAnyVipLevel); level > std::max(previousVipLevel, -1); --level)
        onSetVipRewardState(level, false);
    tell(&IRewardListener::onVipRewardStateChanged);
}

void RewardManager::onRes_TAKE_VIP_PRESENT(int vipLevel)
{
    onSetVipRewardState(vipLevel, true);
    tell(&IRewardListener::onTakeVipRewardSuccess, vipLevel);
}

void RewardManager::showGetNewPlayerGiftMsg() const
{
    showGiftReceived("xinshou");
}

void RewardManager::onRes_TakeGrowUpReward()
{
    tell(&IRewardListener::onGrowUpRewardChanged);
}

bool RewardManager::_isVipReward() const
{
    return anyValue(m_gifts.vipStates, [](GiftState state) { return state == GiftState::Ready; });
}

bool RewardManager::IsGetGrowReward() const
{
    // One entry with a reached but untaken payout is enough. At player level 35, a payout level of
    // 30 missing from the list would count, one of 40 would not. Without entries the answer is
    // false.
    return anyValue(user().growthFund.takenLevels, [](const std::vector<int>& taken) {
        return std::ranges::any_of(GrowthFundState::kPayoutLevels,
                                   [&](int level) { return level <= user().level && !holds(taken, level); });
    });
}

EGetRewardType RewardManager::getCurrReward() const
{
    // The order of the tests is the priority: a ready first-recharge gift hides the VIP and growth
    // fund rewards.
    if (m_gifts.firstRecharge.state == GiftState::Ready)
        return EGetRewardType::FirstRecharge;
    if (_isVipReward())
        return EGetRewardType::Vip;
    return IsGetGrowReward() ? EGetRewardType::GrowthFund : EGetRewardType::None;
}

} // namespace wuxia
