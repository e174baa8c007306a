#pragma once

#include "base/Service.h"

#include <map>

namespace wuxia {

enum class eTraceEventType {
    /// The campaign opens at a gate.
    Gate,
    /// The city scrolls to a building.
    MoveToBuilding,
    /// The city opens a building's panel.
    OpenBuilding,
    /// Back from a melee replay to the activity entrances.
    Entrances,
    /// A building opens in a special mode: the campaign on its hard maps.
    OpenMode,
    /// The equipment window opens on its combine tab.
    EquipCombine,
    /// The city opens the forge.
    OpenForge,
};

struct TraceEvent {
    /// The building; for a gate, the campaign copy.
    int id = 0;
    int gateId = 0;
    /// A task started the jump to the gate.
    bool keep = false;
};

/// Jumps that cross screens and scenes: the screen that starts one leaves an event, and the screen that arrives
/// takes it away. At most one of each type runs.
class TraceEventData : public Service<TraceEventData> {
public:
    /// A new event of that type, in place of one that runs, for the caller to fill; null for an unknown type.
    TraceEvent* registerEvent(eTraceEventType type);
    bool isEventRunning(eTraceEventType type) const { return m_events.contains(type); }
    TraceEvent* getEvent(eTraceEventType type);
    void unregisterEvent(eTraceEventType type) { m_events.erase(type); }

private:
    std::map<eTraceEventType, TraceEvent> m_events;
};

inline TraceEventData& traceEvents()
{
    return *TraceEventData::instance();
}

} // namespace wuxia
