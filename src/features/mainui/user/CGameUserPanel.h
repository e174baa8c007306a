/*
 * Declares a window panel whose state is made up of pointers to the widgets it displays. They
 * start null, so code that writes values into them may run only after they have been assigned. The
 * traits tie the panel to its window id, record id and priority, and the menu's close handler goes
 * through hideUserPanel(), which ends in close().
 */
#pragma once

#include "shell/window/Panel.h"

namespace wuxia {

class DigitLabel;
class Label;
class ProgressTimer;
class Sprite;
struct BanneretConfigData;
struct VipConfigData;
class MenuItem;

/// The player's own record, with what the next levels bring and the button that collects the salary.
class CGameUserPanel : public Panel<CGameUserPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::User, RecordId::User, priority::kUserPanel};

    CGameUserPanel();

    void showUserPanel();
    void hideUserPanel() { close(); }
    void updateUserPanel();

    /// Coins fly from the salary to the top bar.
    void showAwardEffect();

    void update(float dt) override;

private:
    // Keeps a bar and its text together as one value. A default Gauge holds two nulls until a
    // built one is assigned over it.
    struct Gauge {
        ProgressTimer* fill = nullptr;
        Label* numbers = nullptr;

        // Const covers only the two pointers; the widgets behind them can still be changed.
        void show(int value, int maximum) const;
    };

    void buildPortrait();
    void buildRecord(Node* frame);
    void buildSalary(Node* frame);
    void buildButtons();
    // Being static, it cannot store the result in the panel, so the caller has to keep the
    // returned pair.
    static Gauge addGauge(Node* frame, std::string_view trough, std::string_view fill, Point at);

    void showStanding();
    void showLevel(const BanneretConfigData& row);
    void showVipBonus(const VipConfigData& row);

    void menu_AwardItem();
    void menu_CloseItem() { hideUserPanel(); }

    Sprite* m_portrait = nullptr;
    Label* m_rank = nullptr;

    DigitLabel* m_vipLevel = nullptr;
    Gauge m_vipGauge;
    Label* m_name = nullptr;
    Gauge m_levelGauge;
    Label* m_fightPower = nullptr;
    Label* m_initiative = nullptr;
    Label* m_heroesPlaced = nullptr;
    Label* m_nextPlace = nullptr;
    Node* m_newsCaption = nullptr;
    Label* m_news = nullptr;

    Label* m_nextLevelCaption = nullptr;
    Label* m_nextLevel = nullptr;
    Label* m_nextSalary = nullptr;
    Label* m_nextVipCaption = nullptr;
    Node* m_nextVipBadge = nullptr;
    DigitLabel* m_nextVipLevel = nullptr;
    Label* m_nextBonus = nullptr;

    Node* m_salaryIcon = nullptr;
    Label* m_salary = nullptr;
    MenuItem* m_claim = nullptr;
};

} // namespace wuxia
