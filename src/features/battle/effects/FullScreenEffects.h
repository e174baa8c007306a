#pragma once

#include "engine/scene/Layer.h"
#include "features/battle/Battlefield.h"

namespace wuxia {

/// A finger strike that crosses the whole screen. It removes itself.
class EffectYiyangzhi : public SharesClock<Layer> {
public:
    void showEffect(bool fromRight);
};

/// Streaks that race across the screen for as long as it lives. No screen shows it.
class FullScreenEffectRail : public Node {
public:
    FullScreenEffectRail();
};

/// A band of light that flickers across the screen for as long as it lives. No screen shows it.
class FullScreenEffectLightBar : public Node {
public:
    FullScreenEffectLightBar();
};

} // namespace wuxia
