#pragma once

#include "engine/nodes/Sprite.h"

namespace wuxia {

/// A light that runs round a target, centred on the node.
class ParticleRun : public Node {
public:
    ParticleRun();

    void runEffect(Size targetSize);
    bool isRunEffect() const { return m_effect->runningActionCount() > 0; }

private:
    Sprite* m_effect;
};

} // namespace wuxia
