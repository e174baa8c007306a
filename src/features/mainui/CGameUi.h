#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {

/// Everything over the city map that is no panel: the menu bar and the top bar.
class CGameUi : public Layer, public Singleton<CGameUi> {
private:
    WindowBinding m_window{EWindowShowId::MainUi, this};
};

} // namespace wuxia
