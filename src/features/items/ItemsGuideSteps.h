#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the item screens host, named after what they point at.

/// The first piece of equipment in the item overview's pages, and the put-on button of its tip.
inline constexpr GuideStep kEquipFirstPiece{GuideId::Equip, 2};
inline constexpr GuideStep kEquipPutOnButton{GuideId::Equip, 3};
/// The goods id of the piece that guide points at.
inline constexpr int kEquipGuideItemId = 50006;

/// The finger over the overview window's hearts tab.
inline constexpr GuideStep kHeartsTabFinger{GuideId::Hearts, 4};

} // namespace wuxia
