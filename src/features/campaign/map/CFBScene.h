#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {

class CFBScene : public Layer, public Singleton<CFBScene> {
private:
    WindowBinding m_window{EWindowShowId::CampaignMap, this};
};

} // namespace wuxia
