#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

/// One tab of the guild window: my guild, guild play, the guild list, guild management. The window makes all four
/// once, keeps them while hidden and tells the chosen one to show; a tab that asks the server on show does so here.
class GangBasePanel : public Layer {
public:
    virtual void showPanel() { setVisible(true); }
    virtual void hidePanel() { setVisible(false); }
};

} // namespace wuxia
