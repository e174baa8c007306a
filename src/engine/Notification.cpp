/*
 * Keeps one listener list for each notification name, which add() fills and post() calls through.
 */
#include "engine/Notification.h"

#include "base/Check.h"

#include <map>
#include <string>

namespace wuxia::notifications {

namespace {

auto& observersByName()
{
    // The transparent comparison lets post() search by string_view without building a string.
    static std::map<std::string, ListenerList<Observer>, std::less<>> observers;
    return observers;
}

} // namespace

Subscription add(std::string_view name, Observer observer)
{
    return observersByName()[std::string(name)].add(std::move(observer));
}

void post(std::string_view name, const Payload& payload)
{
    // A find, not operator[], so posting an unobserved name adds no entry.
    if (const auto found = observersByName().find(name); found != observersByName().end())
        found->second.forEach([&](const Observer& observer) { observer(payload); });
}

bool carries(const Payload& payload, const std::type_info& type)
{
    // Guards the static_cast in typed().
    return check(payload.type == type, "a notification carries a %s, not a %s", payload.type.name(), type.name());
}

} // namespace wuxia::notifications
