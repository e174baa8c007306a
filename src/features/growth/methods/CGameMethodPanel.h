#pragma once

#include "shell/window/Panel.h"
#include "toolkit/TouchPriorities.h"

#include <array>

namespace wuxia {

class CColorLabel;
class CMethodAtrPanel;
class CMethodTableCell;
class CMethodTableView;
class Label;
class Menu;
class MenuItem;
class Sprite;

/// The formation methods: the list of open methods and the next one, the selected method's nine positions and its
/// attributes, and its level-up, by the button or by dragging its icon to the right.
class CGameMethodPanel : public Panel<CGameMethodPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Methods, RecordId::Methods, priority::kMethods};

    CGameMethodPanel();

    /// Does nothing while the method hall is not built.
    void ShowMethodPanel();
    void HideMethodPanel();

    void SetMethodId(int methodId);
    int selectedMethodId() const { return m_visit.selectedId; }
    void SetTouchMethodId(int methodId) { m_visit.touchedId = methodId; }
    int touchedMethodId() const { return m_visit.touchedId; }
    bool isDragging() const { return m_visit.draggedId != 0; }

    /// The speed-up dialog for a levelling method, else the checks and the request.
    void SendLevelUpMsg(int methodId);
    bool CheckMethodLevelUp(int methodId, bool tellPlayer) const;
    void ShowLevelUpEffect(int methodId);
    void UpdateMethodPanel();
    void HideMethodInfo();
    static Point GetMethodCirclePos(int position);

    void DragMethodIconBegan(const Touch& touch);
    void DragMethodIconMove(const Touch& touch);
    void DragMethodIconEnd(const Touch& touch);
    CMethodTableCell* GetMethodTableCell(int methodId) const;
    CMethodTableView* methodList() const { return m_list; }

    bool onTouchBegan(const Touch& touch) override;
    void update(float dt) override;

private:
    void buildBoard();
    void buildCircles(Menu* menu);
    void rebuildList();
    void MoveToMethodLast();
    void UpdateResouceInfo();
    void calllbackDragMethodIcon();
    void showLockedMessage(int methodId) const;

    void menu_MethodItem(int position);
    void menu_CloseItem();
    void menu_DetailItem();
    void menu_LevelUpItem();
    void menu_buzhen();

    /// What one opening selects and drags.
    struct Visit {
        int selectedId = 0;
        int touchedId = 0;
        int draggedId = 0;
        Point dragStart;
        WeakRef<CMethodTableCell> dragSource;
    };

    Visit m_visit;

    CMethodTableView* m_list = nullptr;
    std::array<Sprite*, 9> m_circles{};
    CMethodAtrPanel* m_attributes;
    Sprite* m_tip;
    CColorLabel* m_tipText;
    Sprite* m_copperIcon;
    Label* m_copperPrice;
    Sprite* m_dragIcon = nullptr;
};

} // namespace wuxia
