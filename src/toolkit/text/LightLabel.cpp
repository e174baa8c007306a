/*
 * Moves a narrow band across a label and clips its drawing to that band, so only the letters under
 * it show. update sets the offset that drawTree reads, and RollingLightLabel lays such a label
 * over a dark copy of the text.
 */
#include "toolkit/text/LightLabel.h"

#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr float kBandWidth = 50;
constexpr float kPointsPerSecond = 80;
constexpr float kRestSeconds = 1;
constexpr Color kUnlitText{66, 66, 66};

} // namespace

LightLabel::LightLabel(std::string_view text, float fontSize) : Label(text, fontSize)
{
    scheduleUpdate();
}

void LightLabel::update(float dt)
{
    if (m_resting)
        return;
    m_offset += dt * kPointsPerSecond;
    if (m_offset > getWidth()) {
        // The band rests just left of the text, where it shows nothing. A text 240 wide then takes
        // (240 + 50) / 80, about 3.6 seconds, to cross.
        m_offset = -kBandWidth;
        m_resting = true;
        scheduleOnce("rest", kRestSeconds, [this] { m_resting = false; });
    }
}

void LightLabel::drawTree(Renderer& renderer, const Affine& toWorld)
{
    renderer.pushScissor(toWorld.bounds({m_offset, 0, kBandWidth, getHeight()}));
    Label::drawTree(renderer, toWorld);
    renderer.popScissor();
}

RollingLightLabel::RollingLightLabel(std::string_view text, float fontSize)
{
    setCascadeOpacityEnabled(true);
    setContentSize(add(label(text, fontSize, kUnlitText), {.anchor = kBottomLeft, .z = 0, .tag = 1})->getContentSize());
    add(create<LightLabel>(text, fontSize), {.anchor = kBottomLeft, .z = 1, .tag = 2})->setColor(kPlainText);
}

} // namespace wuxia
