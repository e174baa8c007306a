#pragma once

#include "base/Geometry.h"
#include "engine/graph/Action.h"

namespace wuxia {

/// Sets a node's scale at once.
class InstantScale : public ActionBehavior {
public:
    explicit InstantScale(Point scale) : ActionBehavior(0), m_scale(scale) {}

    void update(Node& target, float progress) override;

private:
    Point m_scale;
};

/// The ways in which a window comes and goes.
namespace LayerTransiTion {

inline constexpr float kPopSeconds = 0.4f;

/// From half size to full, and back; every dialog uses this pair.
Action LayerScaleBackIn(float seconds = kPopSeconds);
Action LayerScaleBackOut(float seconds = kPopSeconds);

Action LayerFadeIn(float seconds);
Action LayerFadeOut(float seconds);

/// To (0, 0), from wherever the caller has put the layer; a bounce overshoots in the named direction.
Action LayerUpMoveIn(float seconds, bool bounce);
Action LayerDownMoveIn(float seconds, bool bounce);
Action LayerLeftMoveIn(float seconds, bool bounce);
Action LayerRightMoveIn(float seconds, bool bounce);

/// Off the screen.
Action LayerUpMoveOut(float seconds);
Action LayerDownMoveOut(float seconds);
Action LayerLeftMoveOut(float seconds);
Action LayerRightMoveyOut(float seconds);

Action LayerScaleIn(float seconds);
Action LayerScaleOut(float seconds);
/// Three full turns.
Action LayerRotateIn(float seconds);
Action LayerRotateOut(float seconds);
/// For progress timers.
Action LayerProgressIn(float seconds);
Action LayerProgressOut(float seconds);

} // namespace LayerTransiTion
} // namespace wuxia
