#pragma once

#include "config/CampaignTables.h"
#include "demo/server/Session.h"
#include "protocol/messages/Campaign.h"

/// What fights and sweeps share. Gates are numbered from 1 within their copy.
namespace wuxia::demo {

/// The gate, if the player has reached it and, in an elite copy, has an attempt left today.
const GateConfigData* attackableGate(const Session& session, int copyId, int gateNumber);

/// Records the win of a gate that attackableGate() allows, and gives its rewards. The caller takes the stamina first.
msg::GateWin winGate(Session& session, int copyId, int gateNumber, int stars);

} // namespace wuxia::demo
