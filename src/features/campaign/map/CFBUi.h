#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {

class CFBUi : public Layer, public Singleton<CFBUi> {
private:
    WindowBinding m_window{EWindowShowId::CampaignUi, this};
};

} // namespace wuxia
