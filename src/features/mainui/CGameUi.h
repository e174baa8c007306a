#pragma once

#include "data/OpenUiButtonManager.h"
#include "engine/scene/Layer.h"
#include "shell/Singleton.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {

class CGameTopInfo;

/// Everything over the city map that is no panel: the menu bar and the top bar.
class CGameUi : public Layer, public Singleton<CGameUi> {
public:
    CGameUi();

    CGameTopInfo* getGameTopInfo() const { return m_topInfo; }
    /// Announces a newly opened feature. One at a time: when it ends, it asks the guide for the next.
    void showFlyIn(OpenNewButtonType feature);

private:
    WindowBinding m_window{EWindowShowId::MainUi, this};
    CGameTopInfo* m_topInfo;
};

} // namespace wuxia
