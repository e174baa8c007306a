/*
 * Gives sprites a Box2D body for hit tests: setOutline builds it, placeBody moves it to the
 * sprite, and outlineContains asks its fixtures about a point.
 */
#include "engine/physics/PhysicsSprite.h"

#include "engine/physics/PhysicsShapeCache.h"

#include <box2d/box2d.h>

namespace wuxia {

PhysicsWorld::PhysicsWorld() : m_world(std::make_unique<b2World>(b2Vec2(0, -10))) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsSprite::~PhysicsSprite()
{
    destroyBody();
}

void PhysicsSprite::setOutline(PhysicsWorld* world, std::string_view name)
{
    // The old body must go while m_world is still the world that created it.
    destroyBody();
    m_world = world;
    const b2BodyDef staticBody;
    m_body = m_world->box2d().CreateBody(&staticBody);
    PhysicsShapeCache::instance()->addFixtures(*m_body, name);
    placeBody();
}

bool PhysicsSprite::outlineContains(Point point) const
{
    if (!m_body)
        return false;
    // A change of rotation does not move the body by itself, so it is caught up here.
    placeBody();
    for (const b2Fixture* fixture = m_body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        if (fixture->TestPoint({point.x, point.y}))
            return true;
    return false;
}

void PhysicsSprite::setPosition(Point position)
{
    Sprite::setPosition(position);
    placeBody();
}

void PhysicsSprite::placeBody() const
{
    // Box2D turns counter-clockwise, hence the minus.
    if (m_body)
        m_body->SetTransform({getPosition().x, getPosition().y}, -radians(getRotation()));
}

void PhysicsSprite::destroyBody()
{
    if (m_body)
        m_world->box2d().DestroyBody(std::exchange(m_body, nullptr));
}

} // namespace wuxia
