/*
 * Adds a percentage, a number and a bobbing movement to the plain spirit bottle. Changes of kind
 * or percentage end in update(), at once or after a pour, and it redraws from m_percent.
 */
#include "widgets/spirits/CMetaBottleEx.h"

#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/utilUi.h"

namespace wuxia {

CMetaBottleEx::CMetaBottleEx(int kind)
    : SpiritBottle(kind),
      m_number(add(digitLabel("0", "t_shuzi_002.png", {10, 19}), {.at = {-3, -5}, .anchor = kCenter, .z = 5}))
{}

void CMetaBottleEx::setMetaId(int kind)
{
    // Returning here also leaves a running pour undisturbed.
    if (kind == getMetaId())
        return;
    setKind(kind);
    update();
}

void CMetaBottleEx::setPercent(int percent, bool animated, bool force)
{
    // The cap comes before the comparison, so 130 after 100 counts as unchanged. A forced pour
    // between equal values runs without a splash.
    const int before = std::exchange(m_percent, std::min(percent, 100));
    if (m_percent == before && !force)
        return;
    if (animated)
        pour(static_cast<float>(before), static_cast<float>(m_percent));
    else
        update();
}

void CMetaBottleEx::setMethodNum(bool show, int number)
{
    m_number->setVisible(show);
    m_number->setText(std::to_string(number));
}

void CMetaBottleEx::setGray(bool gray)
{
    if (gray == IsGray())
        return;
    Node::setGray(gray);
    for (Node* child : getChildren())
        utilUi::setNodeGrayScale(child, gray);
}

void CMetaBottleEx::bobFrom(Point home, float height)
{
    // Callers may repeat the call freely: a second bob on top of the first would start from a
    // displaced position.
    if (runningActionCount() > 0)
        return;
    setPosition(home);
    run(act::bob(1, {0, height}));
}

void CMetaBottleEx::update(float)
{
    showLevel(static_cast<float>(m_percent));
}

} // namespace wuxia
