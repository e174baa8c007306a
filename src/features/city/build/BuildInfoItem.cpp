/*
 * Draws a strip with one text or two on it, the strip's picture giving the row its size.
 */
#include "features/city/build/BuildInfoItem.h"

#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {

BuildInfoItem::BuildInfoItem(Segments text, bool centred)
{
    setContentSize(add(sprite("qianghua_shuxingdikuang_001.png"), {.anchor = kBottomLeft})->getContentSize());
    Node* line = richLabel(std::move(text), centred ? 20 : 18);
    // Centred, a text 200 wide on a row 300 wide would start at 50.
    add(line, {.at = {centred ? (getWidth() - line->getWidth()) / 2 : 12, 31}, .z = 1});
}

BuildInfoItem::BuildInfoItem(Segments first, Segments second) : BuildInfoItem(std::move(first), false)
{
    add(richLabel(std::move(second), 18), {.at = {145, 31}, .z = 1});
}

} // namespace wuxia
