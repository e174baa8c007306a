#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

class Sprite;

/// A value between two limits, shown as a fill that is cut off at a thumb. As large as its track, anchored at its
/// centre; touching it sets the value.
class Slider : public Node {
public:
    /// The fill starts at the track's left edge. The thumb may be an empty sprite.
    Slider(Node* track, Sprite* fill, Node* thumb);

    double getValue() const { return m_value; }
    /// Clamped to the limits, which are 0 and 1 at first.
    void setValue(double value);
    double getMinimum() const { return m_minimum; }
    double getMaximum() const { return m_maximum; }
    void setRange(double minimum, double maximum);
    /// From 0 to 1; 0 while the range is empty.
    float getFraction() const;
    void setOnValueChanged(std::function<void(double)> callback) { m_onValueChanged = std::move(callback); }

    Node* getTrack() const { return m_track; }
    Sprite* getFill() const { return m_fill; }
    Node* getThumb() const { return m_thumb; }
    /// The width of the uncut fill.
    float getFullWidth() const { return m_fullWidth; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    /// Cuts the fill and puts the thumb at its end; runs whenever the value or the range is set.
    virtual void needsLayout();

private:
    Node* m_track;
    Sprite* m_fill;
    Node* m_thumb;
    float m_fullWidth;
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 1;
    std::function<void(double)> m_onValueChanged;
};

} // namespace wuxia
