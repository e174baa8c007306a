#pragma once

#include "data/social/ChatManager.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/rewards/RewardMessages.h"
#include "shell/window/Panel.h"

#include <array>
#include <vector>

namespace wuxia {

class CTableViewLayer;
class DailyLotteryPanel;
class Label;
class MenuItem;
class ScrollView;

/// The sign-in notices of the server, one at a time in random order, through a strip of the sign-in window.
class DailyRollingNotice : public Node {
public:
    DailyRollingNotice();

    void update(float dt) override;
    void createNotice(const SystemMsg& notice);
    bool running() const { return m_running; }

private:
    void _finishShowANotice() { m_running = false; }

    ScrollView* m_view;
    bool m_running = false;
};

/// The sign-in calendar of 30 days: opening it signs today through the server, missed days can be signed later for
/// ingots, and every so many sign-ins open the lottery.
class DailySignPanel : public Panel<DailySignPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::SignIn, RecordId::SignIn, priority::kSignIn};
    static constexpr int kMakeUpCost = 10;

    DailySignPanel();
    ~DailySignPanel() override;

    void ShowPanel();
    void HidePanel() { close(); }
    void menu_CloseItem();

    void UpdatePanel();
    void UpdateSignTip();
    void UpdateIphoneTip();
    void ShowSignFlag(int day, bool animated);
    float moveDailyViewCenter(int day, bool animated);
    int GetNoSignNum() const;
    void CheckShowLotterPanel();
    void ShowLotteryPanel();
    void FilpLotteryPanel(const LotteryFaces& faces);

    void menu_RewardItem();
    void menu_SignItem();
    void menu_SignItem_Certain();

    void AddDailyNotice(const SystemMsg& notice) { m_notices.push_back(notice); }
    void ClearDailyNotice() { m_notices.clear(); }
    int GetDailyNoticeNum() const { return static_cast<int>(m_notices.size()); }
    const DailyRollingNotice* banner() const { return m_banner; }
    const SystemMsg* GetDailyNoticeRand() const;

    void update(float dt) override;

private:
    void fillDay(Node& cell, int day);
    void stampDay(int day);

    CTableViewLayer* m_calendar;
    Node* m_missedBox;
    Label* m_missedLabel;
    Label* m_lotteryLabel;
    MenuItem* m_makeUp;
    MenuItem* m_closeButton;
    Node* m_leftArrow;
    Node* m_rightArrow;
    DailyRollingNotice* m_banner;
    std::vector<SystemMsg> m_notices;
    int m_stampDay = -1;
};

/// A card of the lottery: face down until it turns to show a prize.
class DailyLotteryItem : public MenuItem {
public:
    explicit DailyLotteryItem(Callback callback = {});

    /// Returns the seconds of one half of the turn.
    float FlipItem(const SGoods& prize, bool won);
    void HideFigher();
    bool turned() const { return m_turned; }

private:
    Node* m_front;
    Node* m_back;
    Node* m_picture;
    Node* m_finger;
    bool m_turned = false;
};

/// The draw of the sign-in: four cards, one turned by the player, the server's prize on it and the rest on the
/// others.
class DailyLotteryPanel : public Layer, public Singleton<DailyLotteryPanel> {
public:
    DailyLotteryPanel();

    void ShowPanel();
    void HidePanel();
    void menu_CloseItem() { HidePanel(); }
    void menu_LotteryItem(DailyLotteryItem* card);
    void FilpLottery(const std::vector<SGoods>& prizes);
    void filpLotteryItem(int index);
    const std::array<DailyLotteryItem*, 4>& cards() const { return m_cards; }

    bool onTouchBegan(const Touch&) override { return isShown(); }

private:
    Menu* m_closeMenu;
    Menu* m_cardMenu;
    std::array<DailyLotteryItem*, 4> m_cards{};
    DailyLotteryItem* m_touched = nullptr;
    std::vector<SGoods> m_prizes;
};

} // namespace wuxia
