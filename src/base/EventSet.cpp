/*
 * Keeps a listener list for each event name and calls its slots with the sender's arguments.
 */
#include "base/EventSet.h"

namespace wuxia {

Subscription EventSet::SubscribeEvent(std::string_view name, SubscriberSlot slot)
{
    // Creates the list on first use; it stays after its subscriptions end, until ClearEvent().
    return m_events[std::string(name)].add(std::move(slot));
}

bool EventSet::UnSubscribeEvent(std::string_view name, Subscription& subscription)
{
    if (!m_events.contains(name))
        return false;
    // Ends whatever the handle holds; the name is only looked up.
    subscription.reset();
    return true;
}

bool EventSet::FireEvent(std::string_view name, const EventArgs& args)
{
    const int handledBefore = args.handled;
    // The count is compared, not tested for zero, since the arguments may arrive already handled.
    if (const auto event = m_events.find(name); event != m_events.end())
        event->second.forEachNewestFirst([&](const SubscriberSlot& slot) { slot(args); });
    return args.handled != handledBefore;
}

bool EventSet::FireMutualEvent(std::string_view name, const EventArgs& args)
{
    bool allAgree = true;
    // After one false the remaining slots are still visited but not called.
    if (const auto event = m_events.find(name); event != m_events.end())
        event->second.forEachNewestFirst([&](const SubscriberSlot& slot) { allAgree = allAgree && slot(args); });
    return allAgree;
}

} // namespace wuxia
