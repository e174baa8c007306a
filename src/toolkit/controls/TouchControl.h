#pragma once

#include "engine/scene/Layer.h"

#include <optional>

namespace wuxia {

/// An unseen rectangle that swallows touches while it is shown, and calls back on a release inside it.
/// Without a callback it is a touch lock.
class TouchControl : public Layer {
public:
    /// The rectangle is measured from the control's position, in world points.
    explicit TouchControl(const Rect& rect, std::function<void()> callback = {});

    /// Takes effect when the control next registers: as it enters the stage, or as its touch is switched on again.
    void setPriority(int priority);
    void setTouchEnabled(bool enabled) override;
    void setTouchRect(const Rect& rect);
    void setTouchCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    /// Outlines the rectangle, as an aid to layout.
    void setIsDrawRect(bool draws);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    void takeNewPriority();

    bool covers(Point world) const { return m_rect.contains(world - getWorldPosition()); }

    Rect m_rect;
    std::optional<int> m_newPriority;
    std::function<void()> m_callback;
    WeakRef<Node> m_outline;
};

/// The system layer's place for touch feedback. Once enabled it sees every touch first, and lets it pass.
class TouchEffectLayer : public Layer {
public:
    TouchEffectLayer();

    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
};

} // namespace wuxia
