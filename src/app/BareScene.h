#pragma once

#include "engine/scene/Scene.h"

namespace wuxia {

/// A text field that goes where the window is tapped; the back key ends the run. It shows that a host works.
class BareScene : public Scene {
public:
    BareScene();
};

} // namespace wuxia
