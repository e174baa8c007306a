#include "tests/play/Exhibits.h"

namespace wuxia::test {

/// The gallery's veteran holds these: the weapon that his first hero wears, and a piece with a recipe.
constexpr int kWornWeaponUid = 17;
constexpr int kPieceWithRecipeUid = 20;

const ExhibitList kEquipmentExhibits{
    {EWindowShowId::EquipStrengthen, sceneState::City, kWornWeaponUid},
    {EWindowShowId::EquipCombine, sceneState::City, kPieceWithRecipeUid},
};

} // namespace wuxia::test
