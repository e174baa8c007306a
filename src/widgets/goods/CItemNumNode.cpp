/*
 * Puts a count or level over a small backing picture, with the text formed by badgeText().
 */
#include "widgets/goods/CItemNumNode.h"

#include "base/Strings.h"
#include "toolkit/Layout.h"

namespace wuxia {

std::string badgeText(bool isLevel, int number)
{
    // Levels pass through the same shortening as counts and differ only in the prefix.
    const std::string digits = utilString::resourcenumTostring(number);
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
