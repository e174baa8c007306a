#pragma once

#include "base/Service.h"
#include "base/Subscription.h"

#include <map>
#include <string>
#include <string_view>

namespace wuxia {

struct EventArgs {
    virtual ~EventArgs() = default;

    /// A handler raises it to tell the sender that the event has been dealt with.
    mutable int handled = 0;
};

/// Its result counts only in FireMutualEvent().
using SubscriberSlot = std::function<bool(const EventArgs&)>;

template <class T>
SubscriberSlot MemberFunctionSlot(T* object, bool (T::*method)(const EventArgs&))
{
    return std::bind_front(method, object);
}

/// Events by name. Their slots are called newest first. Main thread only.
class EventSet {
public:
    Subscription SubscribeEvent(std::string_view name, SubscriberSlot slot);
    /// Ends a subscription before its handle does; false when nobody ever subscribed to the name.
    bool UnSubscribeEvent(std::string_view name, Subscription& subscription);

    /// Whether a slot changed the handled count.
    bool FireEvent(std::string_view name, const EventArgs& args = {});
    /// Stops at the first slot that returns false; true when none did.
    bool FireMutualEvent(std::string_view name, const EventArgs& args = {});

    void ClearEvent() { m_events.clear(); }

private:
    using Event = ListenerList<SubscriberSlot>;

    std::map<std::string, Event, std::less<>> m_events;
};

class GameEventSet : public EventSet, public Service<GameEventSet> {
public:
    static GameEventSet* shareEventManager() { return instance(); }
};

/// The game's only named events: the two battle results, which the result panels wait for, and a stamina purchase
/// that nobody announces. Replies tell screens through notifications (engine/Notification.h).
inline constexpr std::string_view kEventFightWinBalance = "EventFightWinBalance";
inline constexpr std::string_view kEventPvpFightBalance = "EventPvpFightBalance";
inline constexpr std::string_view kEventBuyThewSuccess = "BuyThewSuccess";

} // namespace wuxia
