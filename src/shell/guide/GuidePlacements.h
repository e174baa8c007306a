#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

class NewbieGuidePanel;

/// Aims the overlay at what its step is about and starts its content; this may scroll the city map.
/// A step that the table does not list stays empty.
void placeGuideStep(NewbieGuidePanel& overlay, GuideStep at);

} // namespace wuxia
