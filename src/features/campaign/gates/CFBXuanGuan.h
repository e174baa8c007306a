#pragma once

#include "features/campaign/CampaignRules.h"
#include "shell/window/Panel.h"

namespace wuxia {

class CGateItem;
class CGateItemTip;
class Label;
class Menu;
class MenuItem;
class RaidLayer;
class Sprite;

/// Gate selection: the gates of one copy with their stars and drops. From here the player attacks a gate, sweeps it,
/// or resets an elite copy.
class CFBXuanGuan : public Panel<CFBXuanGuan> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::GateSelection, RecordId::GateSelection,
                                         priority::kGateSelection, false};

    CFBXuanGuan();

    /// Opens at once. `gateId` is the gate to select; 0 stands for the next one to play.
    static void showPanelPerUiLoading(int copyId, int gateId);
    /// Tells the copy's story instead when that is due, and does nothing for a closed copy.
    void ShowXuanGuanPanel(int copyId, int gateId = 0);
    void HideXuanGuanPanel() { close(); }

    /// 0 selects none.
    void SelectGateItem(int gateNumber);
    void SelectGateItemByReset();
    void UpdateResetInfo();
    void UpdateGateItemByCream();
    void UpdateGateItemTip();

    void update(float) override;

private:
    static constexpr int kMenuPriority = kTraits.touchPriority - 1;

    /// Where the items come to rest.
    static Point placeOfGate(int gateNumber);
    static Point placeOfDrop(int place);

    void buildBackdrop();
    void buildGateLayer();
    void buildButtons();
    void buildTaskTarget();

    void showCopy(const CopyConfigData& copy, int gateId);
    void showBackground(const GateConfigData& gate);
    void InitXuanGuanPanel();
    void callbackShowUiItem();
    void callbackRunFightItemEffect();
    void ShowTaskTarget(int gateId);
    const GateConfigData* selectedGate() const;
    void UpdateDropItem(const GateConfigData* gate);
    void UpdateXuanGuanPanel();
    /// Slides from the gates to the sweep view, or back.
    void ChangeLayer();

    void menu_FightItem();
    void SendFBAttackMsg();
    static void menu_MethodItem();
    void menu_AttackItem(int gateNumber);
    void menu_ResetItem();
    static void ResetCopy(int copyId);
    void menu_BackItem();
    void menu_CloseItem();

    /// The copy shown during one opening; opening starts it afresh as a whole.
    struct Visit {
        const CopyConfigData* copy = nullptr;
        std::vector<CGateItem*> gates;
        CGateItem* selected = nullptr;
    };

    Visit m_visit;

    Sprite* m_background = nullptr;
    std::string m_backgroundFile;
    Node* m_topBand = nullptr;
    Node* m_bottomBand = nullptr;
    Node* m_gateLayer = nullptr;
    RaidLayer* m_raidLayer = nullptr;

    Node* m_gateFrame = nullptr;
    Node* m_dropFrame = nullptr;
    Label* m_copyName = nullptr;
    Label* m_dropTitle = nullptr;
    Label* m_resetsLeft = nullptr;
    Menu* m_gateMenu = nullptr;
    Menu* m_dropMenu = nullptr;
    Node* m_greenCircle = nullptr;
    Node* m_redCircle = nullptr;
    CGateItemTip* m_tip = nullptr;
    Node* m_taskTarget = nullptr;

    MenuItem* m_fight = nullptr;
    Node* m_fightEffect = nullptr;
    MenuItem* m_formation = nullptr;
    Node* m_close = nullptr;
    Node* m_finger = nullptr;
};

} // namespace wuxia
