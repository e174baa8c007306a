#pragma once

namespace wuxia {

/// The formation screen with its skill settings, the spirit panel, and the messages of methods and spirits.
void registerFormation();

} // namespace wuxia
