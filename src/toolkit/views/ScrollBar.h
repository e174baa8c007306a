#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class ScrollCore;

/// A thin track whose thumb shows where a view stands, and fades once the view has stopped:
///
///     add(create<ScrollBar>(Point{630, 430}, 400))->follow(m_list->getTableView());
class ScrollBar : public Node {
public:
    /// `start` is the top or left end in the parent's space; the bar itself stays at the origin.
    ScrollBar(Point start, float length, bool horizontal = false);

    /// Takes the view's setOnScroll callback. An owner that needs that itself calls scrollViewDidScroll from it.
    void follow(ScrollCore* view);
    void scrollViewDidScroll(const ScrollCore& view);
    Node* getThumb() const { return m_thumb; }

private:
    Point m_start;
    float m_length;
    bool m_horizontal;
    Node* m_thumb;
};

/// Two arrows with a track and a thumb between them, hanging down from its position. It only shows; it takes no touch.
class ScrollViewSlider : public Layer {
public:
    explicit ScrollViewSlider(float height);
    ScrollViewSlider(Node* up, Node* down, Node* track, Node* thumb);

    void updateSlider(const ScrollCore* view);
    /// From 0 at the top to 1.
    void movPercent(float fraction);

private:
    Node* m_thumb;
    Point m_thumbStart;
    float m_travel;
};

} // namespace wuxia
