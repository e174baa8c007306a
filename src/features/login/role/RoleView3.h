#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace wuxia {

class PhysicsSprite;

/// A point of role creation's page, which is 960 by 640 and centred on the visible area.
Point onRolePage(float right, float down);

/// The shade over one figure, whose outline is what the finger hits.
class RoleObject : public Node {
public:
    explicit RoleObject(PhysicsSprite* shade);

    bool TestPoint(Point world) const;
    /// The shade lifts from the selected figure.
    void setSelected(bool selected);

private:
    PhysicsSprite* m_shade;
};

/// Six figures spread like the leaves of a fan. The one under the finger is selected.
class RoleView3 : public Layer {
public:
    static constexpr int kFigures = 6;

    /// The callback is told each change of the selection. At first nothing is selected.
    explicit RoleView3(std::function<void(int index)> onChange);

    void onSelectedRole(int index);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { selectAt(touch.location); }
    void onTouchEnded(const Touch& touch) override { selectAt(touch.location); }

private:
    void selectAt(Point world);

    std::array<RoleObject*, kFigures> m_figures{};
    int m_selected = -1;
    std::function<void(int index)> m_onChange;
};

} // namespace wuxia
