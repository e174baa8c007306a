#pragma once

#include "features/heroes/screen/HeroLeftBasePanel.h"
#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

class CItemNumNode;
class Label;
class ScrollBar;

/// The pieces that the hero can wear in the screen's chosen slot.
class CHeroEquipView : public CTableViewLayer {
public:
    CHeroEquipView();

    void updateEquipList();
    const std::vector<int>& equipList() const { return m_equips; }
    ScrollBar* bar() const { return m_bar; }

private:
    std::vector<int> m_equips;
    ScrollBar* m_bar = nullptr;
};

/// One piece of the list: what it is, its level, who wears it and its attributes. A refill redraws only what changed.
class CHeroEquipCell : public CTableViewCell {
public:
    CHeroEquipCell();

    void setViewPtr(CHeroEquipView* view) { m_view = view; }
    void onUpdateViewCell(int index) override;
    void onSelectViewCell() override;
    void EquipControl(int uniqueId);
    void EquipControl_Certain();

    int uniqueId() const { return m_uniqueId; }

private:
    CHeroEquipView* m_view = nullptr;
    Node* m_icon;
    Node* m_goods = nullptr;
    CItemNumNode* m_badge;
    Node* m_worn;
    Label* m_name;
    Label* m_wearer;
    Node* m_rows;
    int m_uniqueId = 0;
    int m_goodsId = 0;
    int m_level = 0;
    int m_wearerId = -1;
};

/// The left panel of the equipment list, for the player's own heroes.
class HeroLeftPanelEquip : public HeroLeftBasePanel {
public:
    HeroLeftPanelEquip();

    void updateData() override;
    CHeroEquipView* view() const { return m_view; }

private:
    CHeroEquipView* m_view = nullptr;
    Label* m_empty;
};

} // namespace wuxia
