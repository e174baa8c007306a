#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// An endless strip of cloud that creeps to the left.
class BuildSceneCloud : public Node {
public:
    BuildSceneCloud() : BuildSceneCloud(2) {}

    void update(float dt) override;

protected:
    explicit BuildSceneCloud(float scale);

private:
    Node* m_first;
    Node* m_second;
    float m_offset = 0;
};

class BuildSceneSmallCloud : public BuildSceneCloud {
public:
    BuildSceneSmallCloud() : BuildSceneCloud(1.3f) {}
};

} // namespace wuxia
