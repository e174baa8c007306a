#pragma once

#include "features/formation/spirits/SpiritStore.h"
#include "toolkit/views/CTableViewCell.h"
#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

class CGameMetaPanel;
class CMetaBottleEx;
class CRollNumber;
class HeroModelNode;
class Label;

/// One hero of the spirit panel, with its bottle and the button for what can be done with it.
class CMetaTableCell : public CTableViewCell {
public:
    static constexpr Size kSize{210, 340};

    CMetaTableCell(CGameMetaPanel& panel, int menuPriority);

    int heroId() const { return m_heroId; }
    /// Whether a bottle dropped on that point of the screen goes to this hero.
    bool takesDropAt(Point world) const;

    void updateFightValue(bool animated);
    void updateHeroMeta(bool animated);
    void updateControlItem(bool animated);

    void onUpdateViewCell(int index) override;
    void onSelectViewCell() override;

private:
    const HeroInfo* hero() const;
    void buildButtons(int priority);
    void menu_ControlItem(HeroAction action);

    CGameMetaPanel& m_panel;
    int m_heroId = 0;
    int m_fightValue = 0;
    Label* m_name;
    Label* m_level;
    Label* m_fightLabel;
    CRollNumber* m_roll;
    HeroModelNode* m_model;
    CMetaBottleEx* m_bottle;
    /// By HeroAction.
    std::array<Node*, 4> m_buttons{};
};

/// The row of the player's active heroes, each with its spirit.
class CMetaTableView : public CTableViewLayer {
public:
    /// The heroes' buttons take the touches before the row.
    CMetaTableView(CGameMetaPanel& panel, int count, int touchPriority);
};

} // namespace wuxia
