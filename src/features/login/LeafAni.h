#pragma once

#include "base/Random.h"
#include "engine/scene/Layer.h"

namespace wuxia {

/// The course of one petal. Times are seconds and angles degrees.
struct LeafInfo {
    float delay = 0;
    /// The petal swings about a point far from itself.
    Point anchor{0.5f, 3};
    float rotation = 0;
    float scale = 1;
    float opacity = 255;
    float moveTime = 0;
    /// Of each half swing.
    float swingTime = 0;
    float swingLeft = 0;
    float swingRight = 0;
    Point start;
    Point end;
};

/// From above the screen to below its middle.
struct LeafInfoBuilder {
    static LeafInfo build(Random& random, Size visible);
};

/// A short drift near the layer's origin, after a long wait.
struct LeafInfoBuilder2 {
    static LeafInfo build(Random& random, Size visible);
};

/// Sixty petals that fall across the screen for ever: each one that lands is replaced by a new one.
class LeafAni : public Layer {
public:
    LeafAni() : LeafAni(60, LeafInfoBuilder::build, true) {}

protected:
    using Builder = LeafInfo (*)(Random& random, Size visible);

    LeafAni(int count, Builder builder, bool shownWhileWaiting);

private:
    /// Each petal from a fresh seed.
    LeafInfo drawLeaf();
    void addLeafByInfo(const LeafInfo& info);
    void playLeafAnim(Node* leaf, const LeafInfo& info);
    void resetLeaf(Node* leaf);

    Builder m_build;
    bool m_shownWhileWaiting;
    /// Of its own, so that a decoration never disturbs the game's dice.
    Random m_random;
};

/// Three petals that now and then drift from a tree.
class LeafAni2 : public LeafAni {
public:
    LeafAni2() : LeafAni(3, LeafInfoBuilder2::build, false) {}
};

} // namespace wuxia
