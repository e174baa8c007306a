#pragma once

#include "engine/ui/MenuItem.h"
#include "features/heroes/screen/GameHeroPanel.h"

#include <array>

namespace wuxia {

class Label;
class Menu;
class MenuItem;
class ParticleRun;
class ProgressTimer;
class Sprite;

/// One equipment slot of the right panel: what it holds in the view, or its lock or its empty ground.
class HeroEquipItem : public MenuItem {
public:
    HeroEquipItem(int heroId, int slot);

    /// A bag uid in the player's own view, a goods id in another player's, 0 when empty.
    int getEquipment() const { return m_equipment; }
    int getSlot() const { return m_slot; }
    bool isLocked() const { return m_locked; }

private:
    int m_equipment = 0;
    int m_slot = 0;
    bool m_locked = false;
};

/// The popup of a worn piece: its name and level, its attributes, and strengthen, combine, change and take off.
class HeroInfoPanel : public Node {
public:
    /// Its top-right corner goes on `at`.
    HeroInfoPanel(int equipment, int slot, Point at);

    bool onTouchBegan(const Touch& touch) override;

private:
    void menu_StrongItem();
    void menu_CombineItem();
    void menu_ChangeItem();
    void menu_UnAssign();
    static void endStrengthenGuide();

    int m_equipment;
    int m_slot;
};

/// The equipment side of the hero screen: four slots, the fragment bar and the two skill buttons.
class HeroRightPanelEquip : public HeroRightPanel {
public:
    static constexpr int kSlotMenuTag = 1;
    static constexpr int kMarkerTag = 2;
    static constexpr int kPopupTag = 3;

    HeroRightPanelEquip();

    void setHeroId(int heroId) override;
    void updateData() override;
    void update(float dt) override;

    HeroEquipItem* slotItem(int slot) const;

private:
    struct SkillButton {
        MenuItem* button = nullptr;
        Label* name = nullptr;
        Label* level = nullptr;
        Sprite* arrow = nullptr;
        Node* badge = nullptr;
        std::array<Node*, 5> stars{};
    };

    SkillButton buildSkillButton(std::string_view title, Point at, MenuItem::Callback callback);
    void updateSlots();
    void updateFragment();
    void updateSkill(SkillButton& button, int skillId, int level, int nextId);
    void playSkillEffect(bool active, bool learnt);

    void _menu_equipItem(HeroEquipItem* item);
    void _menu_activeSkill();
    void _menu_passiveSkill();
    void _menu_heroFragment();

    int m_heroId = 0;
    Menu* m_slots = nullptr;
    ParticleRun* m_marker = nullptr;
    MenuItem* m_fragmentButton = nullptr;
    Node* m_fragmentContent = nullptr;
    Label* m_fragmentName = nullptr;
    Label* m_fragmentCount = nullptr;
    ProgressTimer* m_fragmentBar = nullptr;
    Node* m_fragmentBadge = nullptr;
    Node* m_fragmentArrow = nullptr;
    Label* m_cannotRise = nullptr;
    Label* m_cannotSee = nullptr;
    SkillButton m_active;
    SkillButton m_passive;
    Node* m_passiveLock = nullptr;
};

} // namespace wuxia
