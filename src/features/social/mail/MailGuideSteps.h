#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The mail guide inside the mail window: the bottom mail's button, its dialog's OK, and the window's close.
inline constexpr GuideStep kMailRowButton{GuideId::Mail, 3};
inline constexpr GuideStep kMailDialogOk{GuideId::Mail, 4};
inline constexpr GuideStep kMailPanelClose{GuideId::Mail, 5};
/// Where the guide goes on after the close: the sign-in, or its end when there is nothing to take.
inline constexpr GuideStep kMailAfterSignIn{GuideId::Mail, 6};
inline constexpr GuideStep kMailToTheGate{GuideId::Mail, 9};

} // namespace wuxia
