/*
 * Holds one reusable arrow that is shown, moved and hidden on request, and sends out a fairy for
 * each accepted flight. m_leading is set when a flight starts and cleared by the fairy's arrival
 * callback, so flights do not overlap.
 */
#include "shell/guide/CGameGuide.h"

#include "engine/director/Director.h"
#include "shell/guide/GuideFairySprite.h"
#include "toolkit/effects/GuideArrows.h"

namespace wuxia {

CGameGuide::CGameGuide()
    : m_traceArrow(add(create<BigArrowControl>(), {.visible = false})), m_leadPosition(visibleSize().width - 100, 100)
{}

void CGameGuide::showTraceArrow(Point target)
{
    m_traceArrow->setVisible(true);
    m_traceArrow->setPosition(target);
}

void CGameGuide::hideTraceArrow()
{
    m_traceArrow->setVisible(false);
}

bool CGameGuide::isTraceArrowShown() const
{
    return m_traceArrow->isVisible();
}

void CGameGuide::showLeadSprite(Point from, Point to, float duration, float stay, bool turnAtEnd, bool grow)
{
    // The flag is set before the fairy is created, because a flight of no duration arrives within
    // her constructor and clears it at once. It is cleared on arrival, not when she leaves, so
    // another may set out while she stays.
    if (std::exchange(m_leading, true))
        return;
    // A flight straight up or down counts as facing right.
    const bool facesRight = from.x <= to.x;
    add(create<GuideFairySprite>(FairySpriteParams{.from = from,
                                                   .to = to,
                                                   .duration = duration,
                                                   .stay = stay,
                                                   .facesRightMoving = facesRight,
                                                   .facesRightStopped = !turnAtEnd,
                                                   .grow = grow,
                                                   .onArrival = [this] { m_leading = false; }}));
}

} // namespace wuxia
