/*
 * Builds one side's header from a single set of offsets, mirrored by m_inward, and fills it from
 * the side's record. setSideInfo shows the leader, the formation and the first-strike plate,
 * stores the full blood and passes the current blood to setCurrentHp, which can also be called
 * alone as the blood changes. breakMethod hides the formation, and showMethod brings it back with
 * the next record.
 */
#include "features/battle/hud/FightSideInfoLayer.h"

#include "base/Check.h"
#include "base/Text.h"
#include "config/MethodTables.h"
#include "engine/action/Actions.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/battle/Battlefield.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/text/StrokeLabel.h"

namespace wuxia {

FightSideInfoLayer::FightSideInfoLayer(FightSide side) : m_inward(facing(side))
{
    const bool mine = side == FightSide::Left;
    const Point corner = mine ? kTopLeft : kTopRight;
    const Point edge = mine ? kLeft : kRight;
    // The offsets are written for an m_inward of 1. With -1, 203 becomes -203, and the piece lies
    // as far from the other corner.
    const auto inward = [this](float x, float y) { return Point(m_inward * x, y); };

    add(sprite("zhandou_bosskuang_001.png"), {.anchor = corner})->setFlipX(mine);
    m_bar = add(create<ProgressTimer>("zhandou_bossxuetiao_001.png"), {.anchor = corner, .z = 1, .tag = 1});
    m_bar->setFlipX(mine);
    m_bar->setMidpoint(edge);
    m_bar->setPercentage(100);
    m_numbers = add(strokeLabel("", 20), {.at = inward(203, -33), .z = 2, .tag = 2});

    m_head = add(sprite(), {.at = inward(60, -60), .z = 2, .tag = 3, .scale = 0.7f});
    m_head->setFlipX(!mine);
    m_name = add(strokeLabel("", 20, kGoldText), {.at = inward(120, -60), .anchor = edge, .z = 2, .tag = 4});
    m_level = add(strokeLabel("", 18), {.at = inward(126, -81), .anchor = edge, .z = 2, .tag = 5});
    m_methodIcon = add(sprite(), {.at = inward(366, -33), .z = 2, .tag = 7, .scale = 0.5f});
    m_methodName = add(strokeLabel("", 18, kGoldText), {.at = inward(366, -65), .z = 2, .tag = 8});

    m_firstStrike = add(group(), {.z = 0, .tag = 6, .visible = false});
    auto* plate = m_firstStrike->add(sprite("t_shuzhiditu_001.png"), {.at = inward(8, -132), .anchor = edge});
    plate->add(sprite("zhandou_wenzi_xiangong.png"), {.at = {50, plate->getHeight() / 2}});
}

void FightSideInfoLayer::setSideInfo(const FightSideInfoStruct& info, bool strikesFirst)
{
    setVisible(true);
    m_head->setPicture(info.headPicture);
    m_name->setText(info.name);
    m_level->setText(Strprintf("%d%s", info.level, text("ji")));
    showMethod(info.methodId);
    showFirstStrike(strikesFirst);
    // Has to be stored before setCurrentHp, which divides by it.
    m_fullBlood = info.fullBlood;
    setCurrentHp(info.blood);
}

void FightSideInfoLayer::showMethod(int methodId)
{
    const auto* method = MethodConfig::instance()->GetMethodConfigData(methodId);
    // An unknown formation leaves the icon and the name as they were.
    if (!check(method, "no formation %d", methodId))
        return;
    m_methodIcon->setPicture(Strprintf("icon_method/%s", method->Icon));
    m_methodIcon->setVisible(true);
    m_methodName->setText(method->Name);
    m_methodName->setVisible(true);
}

void FightSideInfoLayer::showFirstStrike(bool strikesFirst)
{
    // A run still under way would go on moving the plate, and its last step would hide it.
    m_firstStrike->stopAllActions();
    m_firstStrike->setVisible(strikesFirst);
    if (!strikesFirst)
        return;
    const Point slide(100 * m_inward, 0);
    // Starts 100 points outward, so that the first move ends at the group's own place and the last
    // one takes it out again.
    m_firstStrike->setPosition(-slide);
    m_firstStrike->run(act::sequence(act::moveBy(0.3f, slide), act::delay(5), act::moveBy(0.3f, -slide), act::hide()));
}

void FightSideInfoLayer::setCurrentHp(int blood)
{
    // Without a full blood there is no share of it: the bar stands empty.
    const double percent = m_fullBlood > 0 ? 100.0 * blood / m_fullBlood : 0;
    m_bar->setPercentage(static_cast<float>(percent));
    m_numbers->setText(Strprintf("%d / %d", blood, m_fullBlood));
    // Cut to a whole number: 299 of 300 reports 99, while the bar gets 99.67.
    if (m_onBlood)
        m_onBlood(static_cast<int>(percent));
}

void FightSideInfoLayer::breakMethod()
{
    m_methodIcon->setVisible(false);
    m_methodName->setVisible(false);
    // Added to the header and not to the icon, which has just been hidden and would hide its
    // children too.
    add(playOnce("texiao/ui/tx_touxiangsuilie/tx_touxiangsuilie.ani"), {.at = m_methodIcon->getPosition(), .z = 3});
}

} // namespace wuxia
