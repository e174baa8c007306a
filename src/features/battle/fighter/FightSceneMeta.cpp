/*
 * Shows a fighter's spirits as a bottle: SetType picks the glow for a kind, and SetValue the
 * liquid for that kind, so SetType goes first.
 */
#include "features/battle/fighter/FightSceneMeta.h"

#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "widgets/spirits/CMetaBottle.h"

namespace wuxia {

FightSceneMeta::FightSceneMeta()
{
    m_glow = add(sprite(), {.tag = 3, .visible = false});
    m_liquid = add(sprite(), {.tag = 1, .visible = false});
    add(sprite("icon_zd_yuanshen_null.png"), {.tag = 2});
}

void FightSceneMeta::SetType(int kind)
{
    m_kind = kind;
    setVisible(kind != 0);
    if (kind != 0)
        m_glow->setPicture(CMetaBottle::GetMetaBottleBgFile(kind));
}

void FightSceneMeta::SetValue(int percent)
{
    // Only whole fifths count: 59 gives 2, which asks for the liquid of 40, and 100 gives 5, the
    // full bottle.
    const int fifths = std::clamp(percent / 20, 0, 5);
    if (m_kind == 0 || fifths == std::exchange(m_fifths, fifths))
        return;
    m_glow->setVisible(fifths == 5);
    loopAnimation(m_liquid, fifths > 0 ? CMetaBottle::GetMetaLiquidActionFile(m_kind, fifths * 20) : "");
}

} // namespace wuxia
