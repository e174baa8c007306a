#pragma once

#include "data/goods/ShopManager.h"
#include "data/rewards/RewardManager.h"
#include "engine/Ref.h"
#include "engine/scene/Layer.h"
#include "shell/window/Panel.h"
#include "toolkit/controls/TouchGesture.h"

#include <array>

namespace wuxia {

class DigitLabel;
class Label;
class NineSlice;
class ProgressTimer;
class Sprite;

/// A page of the reward window: it only shows and hides.
class RewardPageBase : public Layer {
public:
    RewardPageBase();

    virtual void showPage(int) { setVisible(true); }
    virtual void hidPage(int) { setVisible(false); }
};

class RechargePage;
class GiftRewardPage;
class VipRewardPage;
class GrowRewardPage;

/// The reward window: the player's VIP strip over one page at a time, ingot recharge or promotion gift by the tabs,
/// the VIP privileges by their button. The growth-fund page lives with it but is not one of its pages.
class GameRewardPanel : public Panel<GameRewardPanel>, public IRechargeListener, public IRewardListener {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Rewards, RecordId::Rewards, priority::kRewards};

    GameRewardPanel();

    void ShowRewardPanel(int openType);
    void HideRewardPanel();
    void selectPage(int page);
    int currentPage() const { return m_page; }
    void menu_vipInfo();
    /// 0 and 1 for the tabs, -1 elsewhere.
    int getClickedTag(Point world) const;

    RechargePage* rechargePage() const { return m_recharge; }
    GrowRewardPage* growPage() const { return m_grow.get(); }
    bool tabHighlighted(int tab) const;

    void onAddMoneySuccess(int productId, bool firstTime) override;
    void onTakeVipRewardSuccess(int vipLevel) override;
    void onTakeFirstRechargeRewardSuccess() override;
    void onGrowUpRewardChanged() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void updateShow();
    void updateTagShow();
    void updatePageShow();
    void _updateVipInfo();
    void _exit() { HideRewardPanel(); }

    int m_page = -1;
    std::array<NineSlice*, 2> m_tabs{};
    std::array<RewardPageBase*, 3> m_pages{};
    RechargePage* m_recharge;
    /// Held by the window, not shown in it.
    Ref<GrowRewardPage> m_grow;
    Sprite* m_tabDot;
    Sprite* m_vipDot;
    DigitLabel* m_vipLevel;
    ProgressTimer* m_bar;
    Label* m_expLabel;
    Node* m_nextLine;
    Label* m_missing;
    Node* m_nextIcon;
    Label* m_becomes;
    Sprite* m_nextVip;
    DigitLabel* m_nextLevel;
    int m_shownLevel = 0;
    int m_shownExp = 0;
    bool m_setDirectly = false;
    Subscription m_rechargeListening;
    Subscription m_rewardListening;
    TouchGesture m_gesture{10, 10};
};

} // namespace wuxia
