#pragma once

#include "features/city/build/BuildRules.h"
#include "shell/Singleton.h"
#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

class CGamePromptPanel;
class Label;
class Sprite;

/// One build queue: free, busy with a button that ends its upgrade, or for sale.
class CGamePromptPanelCell : public CTableViewCell {
public:
    explicit CGamePromptPanelCell(CGamePromptPanel& drawer) : m_drawer(drawer) {}

    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;

private:
    void menu_PrompItem();
    /// Whether the player can pay for the next queue; says so if not.
    static bool CheckBuyPrompNum();
    static void menu_BuyPrompCertain();

    CGamePromptPanel& m_drawer;
    Label* m_state = nullptr;
    Label* m_timeLeft = nullptr;
    Node* m_button = nullptr;
    Sprite* m_icon = nullptr;
};

class CGamePromptPanelView : public CTableViewLayer {
public:
    explicit CGamePromptPanelView(CGamePromptPanel& drawer);
};

/// A drawer at the left edge that lists the build queues. It starts closed, and its toggle bobs while any queue is
/// busy. Its owner adds it at the origin of a layer of the city.
class CGamePromptPanel : public Layer, public Singleton<CGamePromptPanel> {
public:
    CGamePromptPanel();

    void ShowPromptPanel(bool animated);
    /// Does nothing while the player is being asked about buying a queue.
    void HidePromptPanel(bool animated);
    void UpdatePromptPanel();

    void update(float) override { UpdatePromptPanel(); }

private:
    friend class CGamePromptPanelCell;

    Point togglePlace() const { return {35, getHeight() / 2}; }
    void slide(const Action& action);
    void menu_PanelButton();

    BuildQueues m_queues;
    Node* m_back;
    CTableViewLayer* m_list;
    Node* m_toggle;
    WeakRef<Node> m_purchaseDialog;
};

} // namespace wuxia
