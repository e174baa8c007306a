/*
 * Gives buildings and the merchant their shared base: an identity, a physics outline, a name plate
 * with its marks, and the hit test that uses both shapes.
 */
#include "features/city/map/BuildSceneObject.h"

#include "toolkit/Layout.h"

namespace wuxia {

BuildSceneObject::BuildSceneObject(int buildingId, PhysicsWorld* world) : m_physicsSprite(add(create<PhysicsSprite>()))
{
    // The tag is the identity that buildingId() reads back, so it must not be reused for anything
    // else.
    setTag(buildingId);
    setAnchor(kCenter);
    setB2Body(world, std::to_string(buildingId));
}

void BuildSceneObject::addNamePlate(const Picture& name, Point at, PlateTags tags)
{
    add(sprite("jianzhuming_diwen.png"), {.at = at, .z = tags.z});
    m_name = add(sprite(name), {.at = at, .z = tags.z, .tag = tags.name});
    m_padlock = add(sprite("jianzhuming_suoding.png"),
                    {.at = at + Point{-62, 19}, .z = 2, .tag = tags.padlock, .visible = false});
    m_redDot = add(sprite("zhujiemian_hongdian_001.png"),
                   {.at = at + Point{63, 17}, .z = tags.z, .tag = tags.redDot, .visible = false});
}

// Needs addNamePlate() to have run, since the padlock and name are null before it.
void BuildSceneObject::SetActivate(bool active)
{
    m_activate = active;
    m_padlock->setVisible(!active);
    m_name->setGray(!active);
}

void BuildSceneObject::SetTip(bool on)
{
    m_redDot->setVisible(on);
}

bool BuildSceneObject::TestPoint(Point world) const
{
    // The box test comes first and spares most outline tests. The name plate is tested apart
    // because it may reach beyond the box.
    return (containsWorldPoint(world) && m_physicsSprite->outlineContains(getParent()->toLocal(world))) ||
           m_name->containsWorldPoint(world);
}

void BuildSceneObject::setPosition(Point position)
{
    Node::setPosition(position);
    // The body lives in the layer's space.
    m_physicsSprite->setPosition(position);
}

} // namespace wuxia
