#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"

#include <string>

namespace wuxia {

class Menu;
class MenuItem;
struct EventArgs;

enum class BalanceType { None, Arena, Gate, Tower, Boss, Melee, ArenaReport };
enum class BalanceResult { None, Won, Lost };

/// The board that ends every battle but a won gate or tower fight: a stamp, a line of text, after a defeat shortcuts
/// to where the player grows stronger, and the way back. Each battle gets a new one.
///
/// The arena's reply sets the values and fires kEventPvpFightBalance, which plays the board whether or not it shows
/// yet.
class FightBalancePanel2 : public Layer, public Singleton<FightBalancePanel2> {
public:
    FightBalancePanel2();

    void SetPanelType(BalanceType type, BalanceResult result);
    void SetGetCoin(int coins) { m_coins = coins; }
    void SetFightHurt(int damage) { m_damage = damage; }
    void SetFightRound(int rounds) { m_rounds = rounds; }

    BalanceType type() const { return m_type; }

    void SetPanelVisible(bool visible);
    /// Builds the board from what has been set, and plays it in.
    void PlayShowAni();

private:
    bool onEventBalance(const EventArgs&);
    bool isLost() const { return m_result == BalanceResult::Lost; }
    bool leavesByItself() const;

    void addBanner(Point middle);
    void EnableBtns(Menu& buttons);
    Node* addStamp(int z);
    void runBalanceAnimation();
    void BalanceAnimation();
    void setBalnaceCharAni();
    /// Empty where there is nothing to say.
    std::string resultLine() const;
    /// Returns whether there is a line to reveal.
    bool CharAnimation();
    void CharAnimationFinish();
    void FailedButton(bool lineShown);
    void runButtonAppear(MenuItem* item, float delay);
    void callbackAppearButton(const MenuItem* item);
    void menu_backItem();

    BalanceType m_type = BalanceType::None;
    BalanceResult m_result = BalanceResult::None;
    int m_coins = 0;
    int m_damage = 0;
    int m_rounds = 0;

    MenuItem* m_back = nullptr;
    /// In the order in which they appear.
    std::vector<MenuItem*> m_shortcuts;
};

} // namespace wuxia
