/*
 * Connects the passing to the hero screen and the bag through their hooks, and registers the
 * window with modes.
 */
#include "features/growth/passing/PassExpFeature.h"

#include "features/growth/passing/GamePassExpPanel.h"
#include "features/growth/passing/PassExpChoosePanel.h"
#include "features/heroes/screen/HeroScreenHooks.h"
#include "features/items/bag/BagHooks.h"

namespace wuxia {

void registerPassExp()
{
    heroScreenHooks().openPassExp = [](int cauldronUid, int heroId) {
        // The hero screen already knows who passes, so the choice opens at its second stage.
        if (PassExpChoosePanel* choice = PassExpChoosePanel::create(cauldronUid))
            choice->chooseSender(heroId);
    };
    // The bag puts the chooser on the system layer itself.
    bagHooks().makePassExpChooser = [](int cauldronUid) -> Node* { return create<PassExpChoosePanel>(cauldronUid); };
    registerPanel(&GamePassExpPanel::ShowPassExpPanel);
}

} // namespace wuxia
