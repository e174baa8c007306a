#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// The written pages of the opening story.
class PaperTextLayer : public ModalLayer {
public:
    PaperTextLayer();

    /// Lays the last pages, which follow the opening fight, over the running scene until they are tapped.
    static void showLast();

    void onTouchEnded(const Touch&) override { removeFromParent(); }
};

} // namespace wuxia
