#pragma once

namespace wuxia {

/// Has every feature fill the shell's registries with its handlers, scenes and panels.
void registerFeatures();

} // namespace wuxia
