#pragma once

#include "data/goods/ShopManager.h"
#include "data/rewards/RewardManager.h"
#include "features/rewards/window/GameRewardPanel.h"

namespace wuxia {

class CTableViewLayer;

/// One tile of the recharge page: the first-recharge gift for id 0, the product of that id otherwise.
class RechargeItemShow : public Node {
public:
    explicit RechargeItemShow(int id);
};

/// The older, upright tile of one product, with a buy button that asks for the payment at once.
class RechargeItem : public Node {
public:
    static constexpr int kMenuTag = 1;
    static constexpr Size kSize{180, 220};

    RechargeItem(int productId, int menuPriority);

    void menu_buy();
    void setMenuPriority(int priority);

private:
    int m_productId;
};

/// The ingot products two to a row, after the first-recharge gift. A touched product starts the payment; the page
/// then ignores the products for two seconds.
class RechargePage : public RewardPageBase,
                     public Singleton<RechargePage>,
                     public IRechargeListener,
                     public IRewardListener {
public:
    RechargePage();

    void menu_itemClicked(int tileId);
    void calbackUnLock() { m_locked = false; }
    bool locked() const { return m_locked; }
    int rowCount() const;

    void onAddMoneySuccess(int productId, bool firstTime) override;
    void onTakeFirstRechargeRewardSuccess() override;

    /// What the confirmation of a purchase says.
    static std::string purchaseText(int productId, bool firstTime);

private:
    void fillRow(Node& cell, int row);

    CTableViewLayer* m_table;
    bool m_locked = false;
    Subscription m_rechargeListening;
    Subscription m_rewardListening;
};

/// The advertisement of the first-recharge gift, over the city's UI until it is closed.
class FirstRechageGift : public Layer {
public:
    FirstRechageGift();

    /// Called as it closes, by either of its buttons.
    void whenClosed(std::function<void()> closed) { m_closed = std::move(closed); }

    void btn_Recharge();
    void btn_exit();

    bool onTouchBegan(const Touch& touch) override;

private:
    void close();

    std::function<void()> m_closed;
};

} // namespace wuxia
