#pragma once

#include "protocol/messages/Formation.h"

namespace wuxia {

struct GateConfigData;
struct HoldMethodInfo;

msg::Lineup lineupOf(const HoldMethodInfo& method);

/// The attack of the current formation on the gate that user().campaign names.
msg::AttackGate gateAttack(int fightNum, bool pendingCopy = false);

/// The gate that user().campaign names, when the tables hold what its fight against this formation takes: the
/// gate's monsters, the heroes, and the level penalties of every lead between them. Otherwise null, and the
/// player is told which table is damaged: an attack costs stamina, and that fight would be lost without a word.
const GateConfigData* gateToAttack(const HoldMethodInfo& method);

} // namespace wuxia
