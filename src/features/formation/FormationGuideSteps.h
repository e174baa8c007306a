#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the formation screens host, named after what they point at. The spirit store's bottle is the
/// city's `kSpiritsStoreBottle`, since the spirit hall's operate button answers it too.

// Fingers that drag a hero from the list onto the board, by the slot they end at.
inline constexpr GuideStep kFormationFirstDrag{GuideId::Formation, 3};
inline constexpr GuideStep kFormationSecondDrag{GuideId::Formation, 4};
inline constexpr GuideStep kMethodsFirstDrag{GuideId::Methods, 7};
inline constexpr GuideStep kMethodsSecondDrag{GuideId::Methods, 8};

/// The formation screen's close button.
inline constexpr GuideStep kFormationCloseButton{GuideId::Formation, 5};

// The method picker's button, and the guided method in its list.
inline constexpr GuideStep kMethodsPickerButton{GuideId::Methods, 5};
inline constexpr GuideStep kMethodsGuidedMethod{GuideId::Methods, 6};

/// The put-on button of the first hero in the spirit table.
inline constexpr GuideStep kSpiritsPutOnButton{GuideId::Spirits, 3};

} // namespace wuxia
