#pragma once

#include "data/rewards/RewardManager.h"
#include "features/rewards/window/GameRewardPanel.h"

namespace wuxia {

class CTableViewLayer;
class EditTextField;
class GoodsTips;
class Label;
class MenuItem;

/// The promotion gift: a field for a code, checked by the server, and a take button.
class GiftRewardPage : public RewardPageBase, public Singleton<GiftRewardPage>, public IRewardListener {
public:
    /// Null when the page cannot be built.
    static GiftRewardPage* create();

    GiftRewardPage();
    bool init();

    void menu_receiveBtn();
    EditTextField* field() const { return m_field; }

    void onTakePopularizeRewardSuccess() override;

private:
    EditTextField* m_field = nullptr;
};

/// The VIP levels one to a page: the privileges on the left, the level's gift and its take button on the right.
class VipRewardPage : public RewardPageBase, public IRewardListener, public Singleton<VipRewardPage> {
public:
    VipRewardPage();

    void showPage(int) override;
    void hidePage(int page) { hidPage(page); }

    void menu_leftArrow();
    void menu_rightArrow();
    void menu_btnClicked(int pageIndex);
    void onSelectGoodsItem(int pageIndex, int goodsIndex, Point iconLeft);
    void updateArrow();
    int pageIndex() const;

    static int _vipLevelToPageIdx(int level);
    static int _pageIdxToVipLevel(int index);

    void onVipRewardStateChanged() override;
    void onTakeVipRewardSuccess(int vipLevel) override;

    void update(float) override { updateArrow(); }

private:
    void fillCell(Node& cell, int index);

    CTableViewLayer* m_table;
    MenuItem* m_left;
    MenuItem* m_right;
    GoodsTips* m_tips;
    Subscription m_listening;
};

/// The growth fund: ingots paid now that pay out again at the levels 10, 30, 50 and 70.
class GrowRewardPage : public RewardPageBase, public Singleton<GrowRewardPage> {
public:
    GrowRewardPage();

    void showPage(int) override;
    void hidPage(int) override;
    virtual void updateShow();

    static void menu_BuyItem(int fundId);
    static void menu_GetItem(int fundId);

private:
    void fillRow(Node& cell, int index);

    CTableViewLayer* m_table;
    Label* m_ended;
};

} // namespace wuxia
