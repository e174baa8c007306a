#pragma once

#include "engine/nodes/DrawNode.h"
#include "engine/physics/PhysicsSprite.h"

namespace wuxia {

/// Shows the outlines of a world while drawShape is on.
class Box2dDebugDrawNode : public DrawNode {
public:
    static inline bool drawShape = false;

    explicit Box2dDebugDrawNode(PhysicsWorld* world) : m_world(world) {}

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<PhysicsWorld> m_world;
};

} // namespace wuxia
