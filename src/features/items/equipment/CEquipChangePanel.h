#pragma once

#include "data/heroes/PackManager.h"
#include "shell/window/Panel.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/views/CTableViewCell.h"
#include "toolkit/views/CTableViewLayer.h"

#include <array>
#include <vector>

namespace wuxia {

class CEquipChangePanel;
class Label;
class MenuItem;
class ParticleRun;
class Sprite;

/// A row of three weapons.
class CEquipChangeCell : public CTableViewCell {
public:
    explicit CEquipChangeCell(CEquipChangePanel& panel) : m_panel(panel) {}
    void onUpdateViewCell(int row) override;

private:
    CEquipChangePanel& m_panel;
};

/// The weapons, three to a row.
class CEquipChangeView : public CTableViewLayer {
public:
    CEquipChangeView(CEquipChangePanel& panel, int rows);
};

/// Turns a weapon into another of the same level for a conversion item: the player picks the weapon from a list of
/// three columns, then one of four targets, and confirms. It stands outside the window stack.
class CEquipChangePanel : public Panel<CEquipChangePanel> {
public:
    static constexpr PanelTraits kTraits{.window = EWindowShowId::None,
                                         .record = RecordId::EquipChange,
                                         .touchPriority = priority::kEquipChange,
                                         .takesScreenshot = false,
                                         .z = 2};
    static constexpr int kColumns = 3;

    CEquipChangePanel();

    void ShowEquipChangePanel(int goodsUid);
    void HideEquipChangePanel();
    void SetSelectEquipIdOne(int uid);
    void menu_EquipItem(int slot);
    void menu_ChangeItem();
    void SendUserItem(int goodsUid, int weaponUid, int targetId) const;
    void ShowChangeEffect(int goodsId);
    void callbackChangeEquip();

    const std::vector<PackItemInfo>& weapons() const { return m_weapons; }
    int selectedWeapon() const { return m_selectedWeapon; }
    int selectedTarget() const { return m_selectedTarget; }
    const std::array<int, 4>& targets() const { return m_targetIds; }
    const Node* marker() const;

    /// What the rows of the list show, and a tap on one.
    void fillRow(Node& cell, int row);
    void tapRow(int row);

private:
    /// Takes the weapons from the pack again, keeping the list's offset.
    void refreshWeapons();

    std::vector<PackItemInfo> m_weapons;
    CEquipChangeView* m_list = nullptr;
    int m_goodsUid = 0;
    int m_selectedWeapon = 0;
    int m_selectedTarget = 0;
    Node* m_frame;
    std::array<MenuItem*, 4> m_slots{};
    std::array<Sprite*, 4> m_icons{};
    std::array<Label*, 4> m_names{};
    std::array<Label*, 4> m_levels{};
    std::array<int, 4> m_targetIds{};
    ParticleRun* m_marker;
    Node* m_blocker;
    Node* m_scrollBar = nullptr;
    Point m_touchAt;
};

} // namespace wuxia
