/*
 * Fills, sizes and places a tooltip for one item at a time. The rectangle overload works out a
 * point and an anchor and hands them to the other overload, which rebuilds the content and
 * stretches the background to fit. Hiding also drops the content.
 */
#include "widgets/goods/GoodsTips.h"

#include "config/ConfigTables.h"
#include "config/GoodsTables.h"
#include "config/GuideTables.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

constexpr float kTipWidth = 340;

} // namespace

GoodsTips::GoodsTips()
    : m_background(add(nineSlice("t_jieshaokuang_001.png", {kTipWidth, 110}))), m_content(m_background->add(group()))
{
    setVisible(false);
}

void GoodsTips::showTips(const SGoods& goods, Point point, Point anchor)
{
    const auto* row = goods.kind == GoodsKind::Item ? GoodConfig::instance()->GetGoodConfigData(goods.id) : nullptr;
    if (!row || row->description.empty())
        return;

    m_content->removeAllChildren();
    Label* name = m_content->add(GoodsInfo::createGoodsNameColorLabel(goods), {.at = {150, 0}, .anchor = kTop});
    name->setFontSize(20);
    const float headHeight = name->getHeight() + 10;
    const Node* description = m_content->add(richLabel(NewStepTextConfig::getVecSegByString(row->description), 20, 300),
                                             {.at = {0, -headHeight}});

    // A name 24 high gives a head of 34; with a description of 60 the height is 94. The content's
    // top then sits at 114 in a background of 134, which leaves 20 above and 20 below.
    const float height = headHeight + description->getHeight();
    m_content->setPosition(23, 20 + height);
    m_background->setContentSize({kTipWidth, 40 + height});
    m_background->setAnchor(anchor);
    m_background->setPosition(point);
    setVisible(true);
    setTouchEnabled(true);
}

void GoodsTips::showTips(const SGoods& goods, const Rect& beside)
{
    constexpr float kGap = 5;
    // On a screen 960 wide, a right edge at 600 gives 600 + 5 + 340 = 945, so the tip fits on the
    // right.
    if (beside.maxX() + kGap + kTipWidth < visibleSize().width)
        showTips(goods, {beside.maxX() + kGap, beside.center().y}, kLeft);
    else
        showTips(goods, {beside.x - kGap, beside.center().y}, kRight);
}

void GoodsTips::hideTips()
{
    setVisible(false);
    m_content->removeAllChildren();
}

bool GoodsTips::onTouchBegan(const Touch& touch)
{
    if (!isShown())
        return false;
    hideTips();
    return m_background->containsWorldPoint(touch.location);
}

} // namespace wuxia
