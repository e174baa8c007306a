#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// The bag changed: the bag window rebuilds its lists, its grid and its use layer.
inline constexpr Notification<> kPackChanged{"CGamePackPanel::UpdatePackPanel"};
/// More cells are open.
inline constexpr Notification<> kBagCellsOpened{"OpenBagGrad::UpdatePackPanel"};
/// Items moved between cells: the item overview files them anew (updatePackItemInfo) and redraws its pages
/// (updatePackItemView).
inline constexpr Notification<> kPackPlacesChanged{"CItemOverview::updatePackItemInfo"};
/// A hero's equipment changed: the hero screen redraws its slots.
inline constexpr Notification<> kEquipChanged{"GameHeroPanel::setEquipInfoDirty"};
/// After a strengthening: 0 for a failure, 1 to 3 for the size of the success.
inline constexpr Notification<int> kStrengthened{"CEquipIntensifyLayer::ShowIntensifyEffect"};

struct CombinedEquip {
    /// The new piece was too much for the old one's wearer and lies in the bag.
    bool takenOff = false;
    int newUid = 0;
};
inline constexpr Notification<CombinedEquip> kCombined{"CEquipCombineLayer::ShowCombineSuccess"};
/// With the goods id of the weapon that a conversion made; the conversion panel observes it while visible.
inline constexpr Notification<int> kWeaponConverted{"CEquipChangePanel::ShowChangeEffect"};

/// The strengthen effect that a reply asks for, from 0 (failed) to 3.
int strengthenEffect(int mode, int gained);

void registerItemMessages();

} // namespace wuxia
