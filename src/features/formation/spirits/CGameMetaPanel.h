#pragma once

#include "shell/window/Panel.h"

#include <array>

namespace wuxia {

class CMetaBottleEx;
class CMetaInfoPanel;
class CMetaStoreCell;
class CMetaTableCell;
class CTableViewLayer;
class Label;

inline constexpr Notification<> kSpiritPanelClosed{"CGameMetaPanel::HideMetaPanel"};

inline constexpr float kStoreBottleScale = 1.8f;

/// The store of spirits below the player's heroes. The server decides every change; the panel redraws on its replies.
class CGameMetaPanel : public Panel<CGameMetaPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Spirits, RecordId::Spirits};

    CGameMetaPanel();

    /// Does nothing while the spirit hall is closed.
    void ShowMetaPanel();
    void HideMetaPanel();
    void UpdateMetaPanel();
    void ShowLevelUpEffect(int kind);

    /// For the cells of its two lists. An id of 0 stands for none.
    int kindAt(int index) const { return m_visit.kinds[static_cast<std::size_t>(index)]; }
    int heroAt(int index) const { return m_visit.heroIds[static_cast<std::size_t>(index)]; }
    int selectedKind() const { return m_visit.selectedKind; }
    int selectedHero() const { return m_visit.selectedHero; }
    std::vector<CMetaStoreCell*> storeCells() const;
    /// No cell, a closed kind or the selected kind again clears the selection.
    void setSelectMeta(CMetaStoreCell* cell, bool animated);
    void setSelectHero(int heroId);

    /// False, and the touch is no drag, while the bottle of the last drag is still flying back.
    bool dragMetaBottle_began(CMetaStoreCell& cell);
    void dragMetaBottle_moved(Point to);
    void dropMetaBottle(Point at);
    void dragMetaBottle_ended(CMetaStoreCell& cell);
    /// Flies a copy of a hero's bottle home.
    void removeMetaToStore(const CMetaBottleEx& bottle);

    bool onTouchBegan(const Touch& touch) override;
    void update(float dt) override;

private:
    /// One of the buttons that jump out of the selected kind.
    struct KindButton {
        Node* node;
        Point place;
    };

    void buildBoard();
    void buildSelection();
    void buildLists();
    void removeLists();
    std::vector<CMetaTableCell*> heroCells() const;
    CMetaStoreCell* storeCellOf(int kind) const;

    void select(CMetaStoreCell& cell);
    void clearSelection(bool animated);
    void updateSelectMeta();
    void updateHeroButtons();
    void menu_CloseItem();

    /// What the lists show during one opening; building them starts it afresh as a whole.
    struct Visit {
        std::vector<int> kinds;
        std::vector<int> heroIds;
        int selectedKind = 0;
        int selectedHero = 0;
    };

    Visit m_visit;

    CTableViewLayer* m_heroView = nullptr;
    CTableViewLayer* m_storeView = nullptr;
    Node* m_frame = nullptr;
    CMetaInfoPanel* m_bubble = nullptr;
    Node* m_timePlate = nullptr;
    Label* m_timeLabel = nullptr;
    KindButton m_coolDown{};
    KindButton m_levelUp{};
    KindButton m_produce{};
    CMetaBottleEx* m_dragBottle = nullptr;
};

} // namespace wuxia
