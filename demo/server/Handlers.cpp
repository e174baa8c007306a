#include "demo/server/Handlers.h"

#include "base/Check.h"

namespace wuxia::demo {

void Handlers::onBody(MessageId id, Route route)
{
    check(m_routes.emplace(id, std::move(route)).second, "two handlers for request %d/%d", id.main, id.sub);
}

const Handlers::Route* Handlers::route(MessageId id) const
{
    const auto found = m_routes.find(id);
    return found == m_routes.end() ? nullptr : &found->second;
}

void Handlers::opensWhen(MessageId id, Opening opening)
{
    check(m_openings.emplace(id, std::move(opening)).second, "two openings for request %d/%d", id.main, id.sub);
}

const Handlers::Opening* Handlers::opening(MessageId id) const
{
    const auto found = m_openings.find(id);
    return found == m_openings.end() ? nullptr : &found->second;
}

const Hook<BodyView>* Handlers::observers(MessageId id) const
{
    const auto found = m_observers.find(id);
    return found == m_observers.end() ? nullptr : &found->second;
}

} // namespace wuxia::demo
