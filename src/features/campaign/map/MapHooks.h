#pragma once

#include <functional>

namespace wuxia {

/// What the map opens of the campaign's screens above it, which the campaign's registration fills in.
struct MapHooks {
    /// The gate selection at a copy and gate (0: the copy's first).
    std::function<void(int copyId, int gateId)> showGates;
};

MapHooks& mapHooks();

/// Opens the gate selection through the hook; a map without it fails a check and opens nothing.
void showGates(int copyId, int gateId);

} // namespace wuxia
