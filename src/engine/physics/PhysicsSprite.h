#pragma once

#include "engine/nodes/Sprite.h"

class b2Body;
class b2World;

namespace wuxia {

/// A Box2D world, one point to the metre, that holds outlines for hit tests. It is never stepped.
class PhysicsWorld : public RefCounted {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    b2World& box2d() { return *m_world; }

private:
    std::unique_ptr<b2World> m_world;
};

/// A sprite with a static body that follows its position and its rotation (clockwise, as for every node).
class PhysicsSprite : public Sprite {
public:
    using Sprite::Sprite;
    ~PhysicsSprite() override;

    /// Replaces the body by one with that outline of the PhysicsShapeCache.
    void setOutline(PhysicsWorld* world, std::string_view name);
    /// Whether the outline holds a point of the space in which the sprite's position is given.
    bool outlineContains(Point point) const;

    using Sprite::setPosition;
    void setPosition(Point position) override;

private:
    void placeBody() const;
    void destroyBody();

    Ref<PhysicsWorld> m_world;
    b2Body* m_body = nullptr;
};

} // namespace wuxia
