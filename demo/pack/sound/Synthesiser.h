#pragma once

#include "demo/pack/script/Sources.h"

namespace wuxia::demo {

void addVoices(Cookbook& cookbook);

/// The sound as a WAV file. The tail of one that loops is folded onto its start, so that it has no seam.
std::string synthesise(const Sound& sound, Words& errors);

} // namespace wuxia::demo
