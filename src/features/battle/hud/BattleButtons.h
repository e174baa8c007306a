#pragma once

#include "toolkit/Layout.h"

namespace wuxia {

inline constexpr int kBattleMenuPriority = priority::kBattleButtons;

/// Gives a button another face, darker when pressed.
inline void setButtonPicture(ImageMenuItem& item, const Picture& picture)
{
    item.setNormalImage(sprite(picture));
    item.setSelectedImage(sprite(picture));
    item.getSelectedImage()->setColor(kPressedTint);
}

} // namespace wuxia
