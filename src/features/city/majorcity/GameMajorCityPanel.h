#pragma once

#include "features/city/build/BuildingWindowParts.h"
#include "shell/window/Panel.h"

namespace wuxia {

class CNumberTools;
class ScrollLabelEx;

/// The seat of the sect: its wealth, the server's clock, and a list of five other buildings.
class GameMajorCityPanel : public Panel<GameMajorCityPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::MajorCity, RecordId::MajorCity, priority::kBuildingWindow};

    GameMajorCityPanel();

    void ShowMajorCityPanel();
    void HideMajorCityPanel() { close(); }

    void update(float dt) override;

private:
    void buildTitleRow();
    void buildDescription();
    void buildList();
    void buildButtons();

    CNumberTools* m_level = nullptr;
    ResourceStrip m_resources;
    ScrollLabelEx* m_description = nullptr;
    /// Null when the description fits its box.
    Node* m_track = nullptr;
    Node* m_knob = nullptr;
};

} // namespace wuxia
