#pragma once

#include "engine/ui/MenuItem.h"
#include "features/heroes/screen/GameHeroPanel.h"

#include <array>

namespace wuxia {

/// One heart slot: its lock with the level that opens it, the heart worn, or an empty place.
class HeroRightPanelHeartIcon : public Node {
public:
    explicit HeroRightPanelHeartIcon(int index);

    /// `uniqueId` 0 for a heart that cannot be chosen, as another player's.
    void setHeartId(bool locked, int uniqueId, int heartId, int level);
    void setIsChoose(bool chosen);
    int getHeartUniId() const { return m_uniqueId; }
    int getIndex() const { return m_index; }
    bool isLocked() const { return m_locked; }
    bool holdsHeart() const { return m_heartId > 0; }
    MenuItem* button() const { return m_button; }

private:
    void _menu_click();

    int m_index;
    bool m_locked = false;
    int m_uniqueId = 0;
    int m_heartId = 0;
    Node* m_ring;
    MenuItem* m_button;
};

/// A worn heart's popup: level, experience and attributes, with upgrade, change and take off. The heart hunt's scroll
/// opens it too, with the upgrade alone.
class HeroRightPanelHeartDialog : public Node {
public:
    static constexpr int kBackgroundTag = 1;

    /// Its corner goes by `at`, kept within the design area.
    HeroRightPanelHeartDialog(int uniqueId, Point at, bool fromHeartHunt);

    bool onTouchBegan(const Touch& touch) override;

private:
    void _menu_combine();
    void _menu_change();
    void _menu_pickDown();

    int m_uniqueId;
    bool m_fromHeartHunt;
};

/// The hearts side of the hero screen: eight slots, two columns of four.
class HeroRightPanelHeart : public HeroRightPanel {
public:
    static constexpr int kDialogTag = 7;

    HeroRightPanelHeart();

    void setHeroId(int heroId) override;
    void updateData() override;
    void setIsDirty(bool dirty) override { m_dirty = dirty; }
    bool getIsDirty() const { return m_dirty; }
    void selectIndex(int index);
    int getIndex() const { return m_index; }
    void update(float dt) override;

    HeroRightPanelHeartIcon* icon(int index) const { return m_icons[static_cast<std::size_t>(index)]; }

private:
    bool m_dirty = true;
    int m_heroId = 0;
    int m_index = -1;
    std::array<HeroRightPanelHeartIcon*, 8> m_icons{};
};

} // namespace wuxia
