#pragma once

#include "engine/nodes/Sprite.h"

namespace wuxia {

struct FairySpriteParams {
    static constexpr float kForever = 2147483648.f;

    Point from;
    Point to;
    float duration = 0;
    /// Seconds from her arrival until she removes herself.
    float stay = kForever;
    bool facesRightMoving = true;
    bool facesRightStopped = true;
    /// She starts small.
    bool grow = false;
    std::function<void()> onArrival;
    bool secondStopAnimation = false;
};

/// A fairy that flies to a point and hovers there.
class GuideFairySprite : public Sprite {
public:
    explicit GuideFairySprite(FairySpriteParams params) { moveTo(std::move(params)); }

    void moveTo(FairySpriteParams params);

private:
    void arrive();

    FairySpriteParams m_params;
};

} // namespace wuxia
