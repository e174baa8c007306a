/*
 * Moves the scroll-bar thumb of a guild list by polling: on each shown frame it passes the view's
 * offset and heights to guildRules::thumbFraction and places or hides the sprite by the answer.
 */
#include "features/social/guild/GangScrollThumb.h"

#include "engine/ui/ScrollCore.h"
#include "features/social/guild/GuildRules.h"
#include "toolkit/Layout.h"

namespace wuxia {

// The view is only borrowed and must outlive this node's updates.
GangScrollThumb::GangScrollThumb(const ScrollCore* view, float x, float top, float travel)
    : m_view(view), m_thumb(add(sprite("t_huakuai_002.png"))), m_x(x), m_top(top), m_travel(travel)
{
    update(0);
    scheduleUpdate();
}

void GangScrollThumb::update(float)
{
    if (!isShown())
        return;
    const std::optional<float> fraction = guildRules::thumbFraction(
        m_view->getContentOffset().y, m_view->getContentSize().height, m_view->getViewSize().height);
    m_thumb->setVisible(fraction.has_value());
    if (fraction)
        m_thumb->setPosition(fromTopLeft(m_x, m_top + *fraction * m_travel));
}

} // namespace wuxia
