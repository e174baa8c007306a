#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

/// A floating notice that the leader's level is too low. While one shows, another stays empty.
class LevelNotEnoughLayer : public Layer {
public:
    LevelNotEnoughLayer();

private:
    static inline WeakRef<Node> sm_isShowing;
};

} // namespace wuxia
