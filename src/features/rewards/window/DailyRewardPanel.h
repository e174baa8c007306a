#pragma once

#include "data/rewards/RewardManager.h"
#include "features/rewards/window/GameRewardPanel.h"
#include "toolkit/controls/TouchGesture.h"

#include <array>

namespace wuxia {

class CTableViewLayer;
class GoodsColView;
class GoodsLineView;
class GoodsTips;
class MenuItemScale;
class Sprite;

/// The seven days of login presents as a window: the days in a list, the chosen day's goods and its take button.
/// Nothing in the game opens it; it stands beside the sign-in calendar, whose window place it would take.
class DailyRewardPanel : public Layer, public Singleton<DailyRewardPanel>, public IRewardListener {
public:
    DailyRewardPanel();

    void ShowPanel();
    void HidePanel();
    void menu_exit() { HidePanel(); }
    void menu_itemClicked(int day) { _selctItem(day); }
    void _selctItem(int day);
    void updateShow(int day);
    void menu_takeBtn();
    void menu_showGoodsTips(int goodsIndex, Point iconRight);
    int selectedDay() const { return m_day; }

    void onTakeDailyRewardSuccess(int day) override;
    bool onTouchBegan(const Touch&) override { return isShown(); }

private:
    void fillDay(Node& cell, int day);

    CTableViewLayer* m_days;
    GoodsColView* m_goods;
    Node* m_takeHolder;
    GoodsTips* m_tips;
    int m_day = 0;
    Subscription m_listening;
};

/// The same presents as a page of seven boxes.
class DailyRewardPage : public RewardPageBase, public Singleton<DailyRewardPage>, public IRewardListener {
public:
    DailyRewardPage();

    void showPage(int) override;
    void onReceiveBtnClicked();
    void select(int day);
    int selectedDay() const { return m_day; }

    void onTakeDailyRewardSuccess(int day) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void refresh();

    std::array<Node*, RewardManager::kDays> m_boxes{};
    GoodsLineView* m_goods;
    MenuItemScale* m_take;
    Node* m_allTaken;
    int m_day = 0;
    TouchGesture m_gesture{10, 10};
    Subscription m_listening;
};

} // namespace wuxia
