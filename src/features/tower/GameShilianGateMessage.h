#pragma once

#include "toolkit/controls/ModalLayer.h"

#include <array>
#include <memory>

namespace wuxia {

class CColorLabel;
class Label;
class ProgressTimer;
class TowerVigourBar;

/// The window over the tower for one fight: the player's fight value, the chest the fight guards, the enemies still
/// standing with their blood, the enemy's fight value and total blood, the dragon coins, the vigour bar, the
/// formation and the attack.
class GameShilianGateMessage : public ModalLayer {
public:
    GameShilianGateMessage();
    ~GameShilianGateMessage() override;

    void showGateMessage(int fightId);
    void updateYuanqi();
    void yuanqiBuyCallback() { updateYuanqi(); }
    void updateFightNum();

    int fightId() const { return m_fightId; }
    int livingEnemies() const { return m_living; }

    bool onTouchBegan(const Touch& touch) override;

private:
    void _exit();
    void _menu_buzhen();
    void _qiang();
    void _startAttack();
    void reconver();

    int m_fightId = 0;
    bool m_done = false;
    int m_living = 0;
    Node* m_frame;
    Node* m_right;
    Label* m_fightNumber;
    Label* m_dropName;
    Label* m_enemyFightNumber;
    Label* m_dragonCaption;
    Label* m_dragonCoins;
    CColorLabel* m_description;
    Node* m_dropIcon = nullptr;
    std::array<Node*, 9> m_platforms{};
    ProgressTimer* m_totalBar;
    Label* m_totalText;
    std::unique_ptr<TowerVigourBar> m_vigour;
};

} // namespace wuxia
