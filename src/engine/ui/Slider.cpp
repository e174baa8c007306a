/*
 * Maps a value to the width of a cropped fill and a touch position back to a value. Touches and
 * range changes all end in setValue(), which clamps, lays out and then notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/nodes/Sprite.h"

namespace wuxia {

// The full width is read before needsLayout() starts shortening the texture rect.
Slider::Slider(Node* track, Sprite* fill, Node* thumb)
    : Node(track->getContentSize()), m_track(track), m_fill(fill), m_thumb(thumb),
      m_fullWidth(fill->getTextureRect().width)
{
    setAnchor(kCenter);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    const Size size = getContentSize();
    add(track, {.at = size.center(), .anchor = kCenter});
    add(fill, {.at = size.at(kLeft), .anchor = kLeft});
    add(thumb, {.at = size.at(kLeft)});
    Slider::needsLayout();
    setTouchEnabled(true);
}

void Slider::setValue(double value)
{
    // The callback hears only of a change that is left after clamping.
    const double old = std::exchange(m_value, std::clamp(value, m_minimum, m_maximum));
    needsLayout();
    if (m_value != old && m_onValueChanged)
        m_onValueChanged(m_value);
}

void Slider::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    // std::clamp needs ordered limits, so a range of 5 to 3 becomes 5 to 5.
    m_maximum = std::max(minimum, maximum);
    setValue(m_value);
}

float Slider::getFraction() const
{
    return m_maximum > m_minimum ? static_cast<float>((m_value - m_minimum) / (m_maximum - m_minimum)) : 0;
}

void Slider::needsLayout()
{
    Rect shown = m_fill->getTextureRect();
    // Value 4 in a range of 0 to 10 shows 80 of a fill 200 wide.
    shown.width = getFraction() * m_fullWidth;
    if (shown != m_fill->getTextureRect())
        m_fill->setTextureRect(shown);
    m_thumb->setX(m_fill->getPosition().x + shown.width);
}

bool Slider::onTouchBegan(const Touch& touch)
{
    if (!isShown() || !(containsWorldPoint(touch.location) || m_thumb->containsWorldPoint(touch.location)))
        return false;
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch)
{
    // Avoids dividing by zero. Positions beyond the fill give values past the limits, which
    // setValue() clamps.
    if (m_fullWidth > 0)
        setValue(std::lerp(m_minimum, m_maximum, (toLocal(touch.location).x - m_fill->getPosition().x) / m_fullWidth));
}

} // namespace wuxia
