/*
 * Shows a level as fire by switching between two branches, one for exactly 100 and one for
 * anything less. In the partial branch a clip rectangle and the flame at its top edge rise
 * together. The constructor builds both branches before it calls setPercent, which touches every
 * part.
 */
#include "toolkit/effects/AngerFireNode.h"

#include "engine/nodes/ClippingNode.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

namespace wuxia {

AngerFireNode::AngerFireNode(Node* fullFire, Node* normalFire)
    : m_full(add(fullFire ? fullFire : group())), m_partial(add(group())), m_level(create<ColorLayer>())
{
    m_partial->add(create<ClippingNode>(m_level))->add(normalFire ? normalFire : group());

    Sprite* vessel = sprite("tx_nuqi2_100_01.png");
    vessel->setAnchor(kBottomLeft);
    vessel->setPosition(20, 0);
    auto* inVessel = m_partial->add(create<ClippingNode>(vessel));
    inVessel->setAlphaThreshold(0.05f);
    m_headFire = inVessel->add(playLooped("texiao/ui/tx_nuqi_0/tx_nuqi_0.ani"), {.anchor = {0, 0.1}});
    setPercent(0);
}

void AngerFireNode::setPercent(float percent)
{
    m_percent = std::clamp(percent, 0.f, 100.f);
    m_full->setVisible(m_percent == 100);
    m_partial->setVisible(m_percent < 100);
    // At 50 percent the clip is 60 high and the flame sits at y 60.
    const float height = m_percent * 1.2f;
    m_level->setContentSize({125, height});
    m_headFire->setPosition(20, height);
}

} // namespace wuxia
