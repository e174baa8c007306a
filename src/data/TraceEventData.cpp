#include "data/TraceEventData.h"

#include "base/Check.h"
#include "data/Lookup.h"

namespace wuxia {

TraceEvent* TraceEventData::registerEvent(eTraceEventType type)
{
    if (!check(type >= eTraceEventType::Gate && type <= eTraceEventType::OpenForge, "registerEvent failed"))
        return nullptr;
    // A caller that fills in only the copy must not inherit the gate of an earlier jump.
    return &(m_events[type] = TraceEvent{});
}

TraceEvent* TraceEventData::getEvent(eTraceEventType type)
{
    return findValue(m_events, type);
}

} // namespace wuxia
