/*
 * Handlers for the server's replies to starting and finishing a gate.
 */
#pragma once

#include "protocol/messages/Gates.h"

namespace wuxia {

void OnSUB_S_REQ_COPY_START(const msg::AttackGateReply& reply);
void OnSUB_S_REP_COPY_GATE_FINISH(const msg::GateVerdict& verdict);

} // namespace wuxia
