#pragma once

#include "features/heroes/screen/HeroLeftBasePanel.h"
#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

class CColorLabel;
class CItemNumNode;
class Label;
class Sprite;

/// One experience pill: fed to the hero when the bag holds it, else offered for sale and fed at once.
class CHeroExpCell : public CTableViewCell {
public:
    CHeroExpCell();

    void onUpdateViewCell(int index) override;
    void onSelectViewCell() override;
    int goodsId() const { return m_goodsId; }

    void UseExp();
    void menu_UseExpCertain();
    void BuyExp();
    void menu_BuyExpConfirm();
    void menu_BuyExpCertain();

private:
    int m_goodsId = 0;
    Node* m_icon = nullptr;
    CItemNumNode* m_badge = nullptr;
    Label* m_name;
    CColorLabel* m_exp;
    CColorLabel* m_price;
    Sprite* m_currency;
};

/// Every experience pill of the game, a row each, with its scroll bar.
class CHeroExpView : public CTableViewLayer {
public:
    CHeroExpView();
};

/// The left panel of every experience pill of the game, for the player's own heroes.
class HeroLeftPanelExp : public HeroLeftBasePanel {
public:
    HeroLeftPanelExp();

    void updateData() override;
    CHeroExpView* view() const { return m_view; }

private:
    CHeroExpView* m_view;
};

} // namespace wuxia
