#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace wuxia {

/// The chart of which profession counters which, with the hero's own pulsing.
class ProfessionPanel : public Layer {
public:
    ProfessionPanel();

    /// A profession outside 1 to 5 pulses no icon.
    void ShowPanel(int profession);
    void HidePanel();
    void menu_CloseItem() { HidePanel(); }

    bool onTouchBegan(const Touch& touch) override;

private:
    void _hide_self();

    Node* m_frame;
    std::array<Node*, 5> m_icons{};
};

} // namespace wuxia
