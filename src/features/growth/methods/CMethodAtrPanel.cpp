/*
 * Fills the box that describes one method at its current level and, where there is a next level,
 * what that one raises. The constructor builds the fixed parts once, and ShowPanel rewrites their
 * texts. The level and the attribute columns live under m_lines and are made anew on each call.
 * The last method id is kept, so that showing the same method again can be told from a change of
 * selection.
 */
#include "features/growth/methods/CMethodAtrPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/MethodTables.h"
#include "data/heroes/MethodManager.h"
#include "toolkit/Layout.h"
#include "toolkit/text/StrokeLabel.h"

namespace wuxia {
namespace {

/// Hit, crit, dodge and tenacity are hundredths of a percent point.
bool isRate(int type)
{
    return type >= 5 && type <= 8;
}

std::string attributeValue(int type, int value)
{
    // For the types 5 to 8 a value of 1250 reads " 12.5%"; for the others it reads " 1250". The
    // leading space keeps the number off the name before it.
    return isRate(type) ? Strprintf(" %g%s", value / 100.0, "%") : Strprintf(" %d", value);
}

Sprite* sidewaysArrow()
{
    Sprite* arrow = sprite("xkcz_jiantou_2.png");
    arrow->setRotation(90);
    return arrow;
}

} // namespace

CMethodAtrPanel::CMethodAtrPanel()
{
    m_box = add(nineSlice("t_zhutikuang_012.png", {610, 227}),
                {.at = methodPanelPoint(224, 280), .anchor = kBottomLeft, .z = 2});
    m_name = m_box->add(sprite(), {.at = {235, 208}});
    const auto header = [&](std::string_view picture, Point at) {
        m_box->add(sprite(picture), {.at = at, .anchor = kLeft, .scale = 0.8f});
    };
    header("zhenfa_houpai.png", {45, 181});
    header("zhenfa_zhongpai.png", {235, 181});
    header("zhenfa_qianpai.png", {422, 181});
    m_box->add(sprite("zhandou_wenzi_xiangong.png"), {.at = {66, 74}});
    m_firstStrike = m_box->add(label("", 20, kValueText), {.at = {98, 74}, .anchor = kLeft});
    m_box->add(sprite("zhenfa_nuqi_01.png"), {.at = {256, 74}});
    m_anger = m_box->add(label("", 20, kValueText), {.at = {290, 74}, .anchor = kLeft});
    m_lines = m_box->add(group());
    m_description = m_box->add(boxLabel("", 18, kWhite, {525, 0}), {.at = {37, 52}, .anchor = kTopLeft});
}

void CMethodAtrPanel::ShowPanel(int methodId, bool)
{
    // The exchange stores the new id and compares the old one in a single step. The id starts at
    // 0, so the first method shown does not pulse.
    const bool sameMethod = std::exchange(m_methodId, methodId) == methodId;
    const HoldMethodInfo* held = methods().GetMethod(methodId);
    setVisible(held != nullptr);
    // A method that is not held has no level to look up, so the box is left hidden with its old
    // contents.
    if (!held)
        return;
    const MethodConfigData* row = MethodConfig::instance()->GetMethodConfigData(methodId);
    const MethodProConfigData* cur = MethodProConfig::instance()->GetMethodProConfigData(methodId, held->level);
    if (!check(row && cur, "GetMethodProConfigData failed"))
        return;
    // Null at the last configured level; the box then shows current values without arrows or
    // gains.
    const MethodProConfigData* next = MethodProConfig::instance()->GetMethodProConfigData(methodId, held->level + 1);

    // The number of lines differs between methods, so the old ones are removed, or they would show
    // through the new.
    m_lines->removeAllChildren();
    Node* level = m_lines->add(strokeLabel(Strprintf("lv%d", held->level), 18), {.at = {300, 208}});
    if (next) {
        m_lines->add(sidewaysArrow(), {.at = level->getPosition() + Point{33, 0}});
        m_lines->add(strokeLabel(Strprintf("lv%d", held->level + 1), 18), {.at = level->getPosition() + Point{63, 0}});
    }
    // The columns stand in the order of the headers built in the constructor: back, middle, front.
    showColumn(0, row->Back_Type, *cur, next, sameMethod);
    showColumn(1, row->Middle_Type, *cur, next, sameMethod);
    showColumn(2, row->Front_Type, *cur, next, sameMethod);
    m_firstStrike->setText(Strprintf("%d", cur->FirstAtkVal));
    m_anger->setText(Strprintf("%d", cur->Add_BaseAnger));
    m_name->setPicture(Strprintf("zfname_zhenfa_%d.png", methodId));
    m_description->setText(Strprintf("%s:%s", text("miaoshu"), row->Desc));
}

void CMethodAtrPanel::showColumn(int column, const std::vector<int>& types, const MethodProConfigData& cur,
                                 const MethodProConfigData* next, bool sameMethod)
{
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int type = types[i];
        const Point at{70 + 190.f * static_cast<float>(column), 106 + 25.f * static_cast<float>(i)};
        m_lines->add(label(MethodTecConfig::getTffAttribute(type) + ":", 18, kGoldText), {.at = at, .anchor = kRight});
        Label* value =
            m_lines->add(label(attributeValue(type, cur.GetAttribute(type)), 18), {.at = at, .anchor = kLeft});
        // Just a real rise is shown: 300 against 300 adds nothing, while 300 against 350 in a rate
        // type reads " 3%", the arrow and " 3.5%".
        if (!next || next->GetAttribute(type) <= cur.GetAttribute(type))
            continue;
        // The arrow is placed by the measured width of the value, so longer numbers push the gain
        // to the right.
        const float end = at.x + value->getWidth();
        m_lines->add(sidewaysArrow(), {.at = {end + 12, at.y}});
        m_lines->add(label(attributeValue(type, next->GetAttribute(type)), 18, kGainText),
                     {.at = {end + 15, at.y}, .anchor = kLeft});
        if (sameMethod)
            value->run(act::sequence(act::scaleTo(0.2f, 1.3f), act::scaleTo(0.2f, 1)));
    }
}

} // namespace wuxia
