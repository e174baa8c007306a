#pragma once

#include "engine/physics/PhysicsSprite.h"

namespace wuxia {

/// Whatever can be tapped on the map: it has an outline, and a name plate that wears the padlock and the red dot.
class BuildSceneObject : public Node {
public:
    int buildingId() const { return getTag(); }

    /// A closed object has a padlock and a grey name.
    bool GetActivate() const { return m_activate; }
    void SetActivate(bool active);
    void SetTip(bool on);

    /// Whether a world point lies within the outline or on the name plate.
    bool TestPoint(Point world) const;

    using Node::setPosition;
    void setPosition(Point position) override;

protected:
    /// The outline is the one named by the id, in decimal.
    BuildSceneObject(int buildingId, PhysicsWorld* world);

    /// The tags of the plate's parts, by which the buildings and the merchant each know them, and the layer of the
    /// plate and its dot; the padlock lies above both.
    struct PlateTags {
        int name;
        int padlock;
        int redDot;
        int z = 1;
    };
    /// The subclass's constructor calls this once.
    void addNamePlate(const Picture& name, Point at, PlateTags tags);

private:
    void setB2Body(PhysicsWorld* world, std::string_view name) { m_physicsSprite->setOutline(world, name); }

    PhysicsSprite* m_physicsSprite;
    Sprite* m_name = nullptr;
    Sprite* m_padlock = nullptr;
    Sprite* m_redDot = nullptr;
    bool m_activate = false;
};

} // namespace wuxia
