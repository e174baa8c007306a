#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

class ScrollCore;

/// The thumb on the scroll-bar track of a guild list. Every frame while it is shown it stands `top` points below the
/// design frame's top when the list shows its first row, `travel` points lower when it shows its last, and hides while
/// the list fits its view.
class GangScrollThumb : public Node {
public:
    GangScrollThumb(const ScrollCore* view, float x, float top, float travel);

    void update(float dt) override;

private:
    const ScrollCore* m_view;
    Node* m_thumb;
    float m_x;
    float m_top;
    float m_travel;
};

} // namespace wuxia
