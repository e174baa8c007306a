#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

/// The root of everything on stage; see Director::replaceScene.
class Scene : public Layer {};

} // namespace wuxia
