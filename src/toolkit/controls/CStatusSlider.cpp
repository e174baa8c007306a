/*
 * Display-only bars on top of Slider: the base places the fill within its background and turns
 * touch off, and the value bar takes range, value and caption text from one record.
 */
#include "toolkit/controls/CStatusSlider.h"

#include "base/Format.h"
#include "toolkit/Layout.h"

namespace wuxia {

ProgressBar::ProgressBar(const Picture& background, const Picture& progress, EM_STATUSSLIDER_FLAG alignment,
                         const Picture& thumb)
    : Slider(sprite(background), sprite(progress), sprite(thumb))
{
    // The background's width beyond the full fill. With 200 against 180 the spare is 20: a centred
    // fill starts at 10, a right-aligned one at 20.
    const float spare = getWidth() - getFullWidth();
    if (alignment != EM_STATUSSLIDER_FLAG::Left)
        getFill()->setX(alignment == EM_STATUSSLIDER_FLAG::Center ? spare / 2 : spare);
    Slider::needsLayout();
    setTouchEnabled(false);
}

Label* ProgressBar::addCaption(std::string_view text, float fontSize)
{
    return add(label(text, fontSize), {.at = centerOf(this)});
}

CStatusSlider::CStatusSlider(const Picture& background, const Picture& progress, std::optional<std::string> name,
                             EM_STATUSSLIDER_FLAG alignment, const Picture& thumb)
    : ProgressBar(background, progress, alignment, thumb), m_name(name.value_or(""))
{
    // Tests the optional and not the text: an empty name still gets a label, and only a missing
    // one leaves m_caption null.
    if (name)
        m_caption = addCaption(m_name, 15);
}

void CStatusSlider::UpdateStatusSlider(const sStatusSliderInfo& info)
{
    setRange(0, static_cast<double>(info.maximum));
    setValue(static_cast<double>(info.current));
    if (!m_caption)
        return;
    m_caption->setText(m_name.empty() ? Strprintf("%d / %d", info.current, info.maximum)
                                      : Strprintf("%s: %d / %d", m_name, info.current, info.maximum));
}

} // namespace wuxia
