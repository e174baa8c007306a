#pragma once

#include "protocol/messages/Formation.h"

namespace wuxia {

struct HoldMethodInfo;

msg::Lineup lineupOf(const HoldMethodInfo& method);

/// The attack of the current formation on the gate that user().campaign names.
msg::AttackGate gateAttack(int fightNum, bool pendingCopy = false);

} // namespace wuxia
