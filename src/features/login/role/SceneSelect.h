#pragma once

#include "shell/loading/SceneBase.h"

namespace wuxia {

/// Role creation, which the host's title video opens.
class SceneSelect : public SceneBase, public Singleton<SceneSelect> {
public:
    SceneSelect();
};

} // namespace wuxia
