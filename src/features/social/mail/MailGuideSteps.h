#pragma once

#include "shell/guide/GuideIds.h"
#include "shell/guide/GuideSteps.h"

namespace wuxia {

/// The mail guide inside the mail window: the bottom mail's button, its dialog's OK, and the window's close.
inline constexpr GuideStep kMailRowButton{GuideId::Mail, 3};
inline constexpr GuideStep kMailDialogOk{GuideId::Mail, 4};
inline constexpr GuideStep kMailPanelClose{GuideId::Mail, 5};

} // namespace wuxia
