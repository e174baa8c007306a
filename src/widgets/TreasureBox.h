#pragma once

#include "engine/ui/Menu.h"

namespace wuxia {

/// A chest that drops onto the node's position and opens at a tap.
class TreasureBox : public Node {
public:
    /// Calls back at the tap, as the lid starts to open.
    void runTreasureBox(std::function<void()> onOpened, int touchPriority = kMenuTouchPriority);

private:
    void openBox();

    MenuItem* m_chest = nullptr;
    std::function<void()> m_onOpened;
};

} // namespace wuxia
