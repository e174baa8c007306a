#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class CTimeSlider;
class Label;
class Menu;
class ScrollLabel;

/// A building in one window: its description, name and level, and with actions its upgrade. It starts hidden and
/// stays off the window stack; its owner puts it into a PanelContainer.
class GameBuildingPanel : public ModalLayer {
public:
    GameBuildingPanel(int buildingId, bool withActions);

    /// Also switches its touches and its container's mark.
    void setShown(bool shown);

    void update(float dt) override;

private:
    void buildBoard();
    void buildDescription();
    void buildActions(Menu& buttons);

    void _exit() { setShown(false); }
    static void _upgrade();
    void _deleteCooling();

    int m_buildId;
    Label* m_name = nullptr;
    ScrollLabel* m_description = nullptr;
    /// Null when the description fits.
    Node* m_knob = nullptr;
    /// Null without actions.
    Node* m_upgradeButton = nullptr;
    Node* m_coolingButton = nullptr;
    CTimeSlider* m_countdown = nullptr;
};

/// Offers to end a building's upgrade at a price that is fixed when it opens.
class BuyCoolingLayer : public Dialog {
public:
    explicit BuyCoolingLayer(int buildingId);

private:
    void _confirm();
    void _cancel() { removeFromParent(); }

    int m_buildId;
    std::int64_t m_price;
};

} // namespace wuxia
