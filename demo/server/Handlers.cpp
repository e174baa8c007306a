/*
 * Decides whether a request is open to a player and how it is turned down, and keeps the handler
 * and observers of each message id. An Opens holds one condition, chosen by m_by; one that goes by
 * kind reads the kind from the body and leaves both the decision and the refusal to the nested
 * rule it finds.
 */
#include "demo/server/Handlers.h"

#include "base/Check.h"

namespace wuxia::demo {

Opens Opens::atLevel(int NewOpenLevelConfigData::*column, Refusal refuse)
{
    Opens opens(By::Level, {}, std::move(refuse));
    opens.m_level = column;
    return opens;
}

Opens Opens::atLimit(int AttributeLimitConfigData::*column, Refusal refuse)
{
    Opens opens(By::Limit, {}, std::move(refuse));
    opens.m_limit = column;
    return opens;
}

Opens Opens::withBuilding(int building, Refusal refuse)
{
    Opens opens(By::Building, {}, std::move(refuse));
    opens.m_building = building;
    return opens;
}

const std::vector<std::pair<int, Opens>>& Opens::kinds() const
{
    // Rules that do not go by kind share this empty list, so the returned reference is valid for
    // them too.
    static const std::vector<std::pair<int, Opens>> kNone;
    return m_kinds ? *m_kinds : kNone;
}

int Opens::level(const Session& session) const
{
    switch (m_by) {
    case By::Start: return 1;
    case By::Level: return session.table<NewOpenLevelConfig>().GetNewOpenLevelConfigData().*m_level;
    case By::Limit: return session.limits().*m_limit;
    default: return 0;
    }
}

const Opens* Opens::kindOf(const Session& session, BodyView body) const
{
    // Only for By::Kind: m_kindOf and m_kinds are empty in the other rules.
    const std::optional<int> kind = m_kindOf(session, body);
    // An unreadable body and an unlisted kind both end in null; opened() tells them apart by
    // asking m_kindOf first.
    const auto found = kind ? std::ranges::find(*m_kinds, *kind, &std::pair<int, Opens>::first) : m_kinds->end();
    return found == m_kinds->end() ? nullptr : &found->second;
}

bool Opens::opened(const Session& session, BodyView body) const
{
    switch (m_by) {
    case By::Building: return session.player.buildings.contains(m_building);
    case By::Never: return false;
    case By::Kind: {
        if (!m_kindOf(session, body))
            return true;
        const Opens* kind = kindOf(session, body);
        return kind && kind->opened(session, body);
    }
    // Covers Start, Level and Limit. Start asks for level 1.
    default: return session.player.user.level >= level(session);
    }
}

bool Opens::refuse(Session& session, BodyView body) const
{
    // An unlisted kind has no nested rule and falls through to this rule's own refusal.
    if (m_by == By::Kind)
        if (const Opens* kind = kindOf(session, body))
            return kind->refuse(session, body);
    if (!m_refuse)
        return false;
    m_refuse(session);
    return true;
}

void Handlers::onBody(MessageId id, Route route)
{
    // emplace() leaves an existing route in place and reports false, which the check turns into a
    // failure.
    check(m_routes.emplace(id, std::move(route)).second, "two handlers for request %d/%d", id.main, id.sub);
}

const Handlers::Route* Handlers::route(MessageId id) const
{
    const auto found = m_routes.find(id);
    return found == m_routes.end() ? nullptr : &found->second;
}

std::vector<MessageId> Handlers::requests() const
{
    std::vector<MessageId> ids;
    for (const auto& [id, route] : m_routes)
        ids.push_back(id);
    return ids;
}

const Hook<BodyView>* Handlers::observers(MessageId id) const
{
    const auto found = m_observers.find(id);
    return found == m_observers.end() ? nullptr : &found->second;
}

} // namespace wuxia::demo
