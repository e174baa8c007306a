#pragma once

#include "protocol/messages/Campaign.h"

namespace wuxia {

/// Takes over the totals, the copy's progress, the heroes' growth and the goods. Progress and stars only ever rise.
void applyGateWin(const msg::GateWin& win);

} // namespace wuxia
