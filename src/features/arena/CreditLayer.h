#pragma once

#include "base/Goods.h"
#include "shell/Singleton.h"
#include "toolkit/controls/ModalLayer.h"

#include <array>

namespace wuxia {

class CItemNumNode;
class Label;
class MenuItemScale;
class MenuItem;

/// One milestone of the score rewards: its rewards, its state, and the claim. The first row holds the rules.
class CreditCell : public Node {
public:
    explicit CreditCell(int row);

    int milestone() const { return m_milestone; }
    /// Shows the milestone's state as the player's record has it.
    void updateBtnState();

private:
    void fill();
    void btn_getReward();
    void btn_item(int slot);

    const int m_row;
    const int m_milestone;
    std::array<MenuItem*, 5> m_slots{};
    std::array<CItemNumNode*, 5> m_counts{};
    std::array<Node*, 5> m_icons{};
    /// What slots 2 to 4 show, for their tips.
    std::array<int, 3> m_goods{};
    MenuItemScale* m_claim = nullptr;
    Node* m_marker = nullptr;
    Node* m_rules = nullptr;
};

/// The arena's score rewards: a reward at every even score from 2 to 20, each claimed once.
class CreditLayer : public Dialog, public Singleton<CreditLayer> {
public:
    /// On the game system layer; a window already open is replaced.
    static void show();

    CreditLayer();

    void btn_back();
    void update(float dt) override;

    const std::vector<CreditCell*>& cells() const { return m_cells; }

private:
    std::vector<CreditCell*> m_cells;
};

} // namespace wuxia
