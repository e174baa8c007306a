#pragma once

#include "base/Log.h"
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {

/// How the carousel scrolls, on top of either core: always at touch priority 0, and a drag that ends outside the view
/// stops dead unless it has reached an inset.
template <std::derived_from<ScrollCore> Core>
class ArcScrolling : public Core {
public:
    using Core::Core;

    void setTouchPriority(int /*priority*/) override {}
    float getZoomScale() const { return this->getContainer()->getScale(); }
    bool isNodeVisible(const Node* node) const { return this->getViewRect().intersects(node->getWorldBounds()); }

    /// Hold and release the actions and timers of the container and its children.
    void pause() { setContentPaused(true); }
    void resume() { setContentPaused(false); }

protected:
    void onDragReleased(const Touch& touch) override
    {
        const float x = this->getContentOffset().x;
        if (this->getViewRect().contains(touch.location) || x <= this->minInset().x || x >= this->maxInset().x)
            this->startGlide();
    }

    void stoppedAnimatedScroll() override
    {
        debugLog("stoppedAnimatedScroll");
        Core::stoppedAnimatedScroll();
    }

private:
    void setContentPaused(bool paused)
    {
        this->getContainer()->setPaused(paused);
        for (Node* child : this->getContainer()->getChildren())
            child->setPaused(paused);
    }
};

using ArcScrollView = ArcScrolling<ScrollViewEx>;

} // namespace wuxia
