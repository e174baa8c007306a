#pragma once

#include "protocol/messages/Campaign.h"

namespace wuxia {

/// Takes over the totals, the copy's progress, the heroes' growth and the goods. Progress and stars only ever rise.
void applyGateWin(const msg::GateWin& win);

// Each gate of an elite copy allows a few attempts a day. Gates are numbered from 1 within their copy.

int attemptsToday(int copyId, int gateNumber);
bool isGateExhausted(int copyId, int gateNumber);
int resetsLeft(int copyId);
/// A reset costs so much for each exhausted gate.
int GetResetCopyCostIngot(int copyId);

enum class ResetNeed { None, Possible, NoneLeft };
ResetNeed IsBeResetCopy(int copyId, int gateNumber);

} // namespace wuxia
