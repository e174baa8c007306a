#pragma once

#include "base/Goods.h"
#include "base/Service.h"
#include "data/Observable.h"

#include <array>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace wuxia {

enum class GiftState { Unknown = -1, NotEarned, Ready, Taken };

/// The reward to point the player to.
enum class EGetRewardType { None, FirstRecharge, Vip, GrowthFund };

class IRewardListener {
public:
    virtual ~IRewardListener() = default;

    virtual void onTakeVipRewardSuccess(int /*vipLevel*/) {}
    virtual void onVipRewardStateChanged() {}
    virtual void onTakeFirstRechargeRewardSuccess() {}
    virtual void onTakePopularizeRewardSuccess() {}
    virtual void onTakeDailyRewardSuccess(int /*day*/) {}
    virtual void onGrowUpRewardChanged() {}
};

/// The gifts of the reward window: what each holds and whether it can be taken. Days run from 0 to 6; any other
/// day fails a check and changes nothing.
class RewardManager : public Service<RewardManager>, public Observable<IRewardListener> {
public:
    static constexpr int kDays = 7;

    struct Gift {
        GiftState state = GiftState::NotEarned;
        std::vector<SGoods> goods;
    };

    /// Keeps the VIP states, which the login's presents give afresh for every level, but forgets the recharge record:
    /// a product that another account bought must not cost this one its first-time bonus.
    void Reset() { m_gifts = {.vipStates = std::move(m_gifts.vipStates)}; }

    /// Each request locks the input.
    void sendReceiveRewardMsg_Daily(int day);
    void sendReceiveRewardMsg_FirstRecharge();
    void sendReceiveRewardMsg_Vip(int vipLevel);
    void sendReceiveRewardMsg_Popularize(std::string_view code);

    const std::array<Gift, kDays>& dailyRewards() const { return m_gifts.daily; }
    void setDailyState(int day, GiftState state);
    void onAddDailyRewardGoods(int day, const SGoods& goods);
    void clearDailyReward(int day);
    void onRes_TakeDailyReward(int day);
    /// The last day ready to take, else the last taken, else 0.
    int getLastDailyRewardIdx() const;
    bool isAnyDailyReward() const;

    const Gift& firstRechargeGift() const { return m_gifts.firstRecharge; }
    void setFirstRechargeState(GiftState state) { m_gifts.firstRecharge.state = state; }
    void onAddFirstRechargeRewardGoods(const SGoods& goods) { m_gifts.firstRecharge.goods.push_back(goods); }
    void clearFirstRechargeGiftGoods() { m_gifts.firstRecharge.goods.clear(); }
    void onFirstRecharge();
    void onRes_TakeFistRecharge(GiftState state);
    void setRechargeRecord(int productId, bool bought) { m_gifts.rechargeRecord[productId] = bought; }
    bool getRechargeRecord(int productId) const;

    const std::map<int, std::vector<SGoods>>& vipRewardGoods() const { return m_gifts.vipGoods; }
    GiftState getVipRewardStateByLevel(int vipLevel) const;
    void onAddVipRewardGoods(int vipLevel, const SGoods& goods) { m_gifts.vipGoods[vipLevel].push_back(goods); }
    void clearVipRewardGoods() { m_gifts.vipGoods.clear(); }
    void onSetVipRewardState(int vipLevel, bool taken);
    /// Makes the gifts of the VIP levels reached since then ready.
    void checkLastVipLevelToVipReward(int previousVipLevel);
    void onRes_TAKE_VIP_PRESENT(int vipLevel);

    bool newPlayerGiftFlag() const { return m_gifts.newPlayerFlag; }
    void setNewPlayerGiftFlag(bool flag) { m_gifts.newPlayerFlag = flag; }
    const std::vector<SGoods>& newPlayerGiftGoods() const { return m_gifts.newPlayerGoods; }
    void onAddNewPlayerGiftGoods(const SGoods& goods) { m_gifts.newPlayerGoods.push_back(goods); }
    void clearNewPlayerGiftGoods() { m_gifts.newPlayerGoods.clear(); }
    void showGetNewPlayerGiftMsg() const;

    /// What the last gift code brought.
    const std::vector<SGoods>& popularizeGiftGoods() const { return m_gifts.popularizeGoods; }
    void onAddPopularizeGiftGoods(const SGoods& goods) { m_gifts.popularizeGoods.push_back(goods); }
    void clearPopularizeGiftGoods() { m_gifts.popularizeGoods.clear(); }
    void clearPvpRewardGoods() { m_gifts.pvpGoods.clear(); }

    void onRes_TakeGrowUpReward();

    bool _isVipReward() const;
    bool IsGetGrowReward() const;
    EGetRewardType getCurrReward() const;

private:
    struct Gifts {
        std::array<Gift, kDays> daily;
        Gift firstRecharge;
        std::map<int, bool> rechargeRecord;
        std::map<int, std::vector<SGoods>> vipGoods;
        std::map<int, GiftState> vipStates;
        bool newPlayerFlag = false;
        std::vector<SGoods> newPlayerGoods;
        std::vector<SGoods> popularizeGoods;
        std::vector<SGoods> pvpGoods;
    };

    Gift* dailyGift(int day);

    Gifts m_gifts;
};

inline RewardManager& rewards()
{
    return *RewardManager::instance();
}

} // namespace wuxia
