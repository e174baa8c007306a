/*
 * Draws a number over a small backing picture. Both are pinned by their bottom-right corner, so a
 * longer number grows to the left.
 */
#include "widgets/CItemNumNode.h"

#include "base/Format.h"
#include "base/Text.h"
#include "toolkit/Layout.h"

namespace wuxia {

// Up to 99,999 the number is written in full. Above that, integer division drops the remainder, so
// 129,999 gives 12 and the unit.
std::string badgeText(bool isLevel, int number)
{
    // Counts only shorten to units of ten thousand, however large.
    const std::string digits =
        number <= 99'999 ? std::to_string(number) : Strprintf("%d%s", number / 10'000, text("wan"));
    return isLevel ? "lv" + digits : digits;
}

CItemNumNode::CItemNumNode()
    : m_number(add(label("", 18), {.at = {-2, 1}, .anchor = kBottomRight, .z = 1, .visible = false}))
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    add(sprite("under_suzhidi_02.png"), {.at = {-2, 1}, .anchor = kBottomRight});
}

void CItemNumNode::setNum(bool isLevel, int number)
{
    m_number->setVisible(true);
    m_number->setText(badgeText(isLevel, number));
}

float CItemNumNode::getWidth() const
{
    return m_number->getWidth();
}

} // namespace wuxia
