#include "features/growth/passing/PassExpFeature.h"

#include "features/growth/passing/GamePassExpPanel.h"
#include "features/growth/passing/PassExpChoosePanel.h"
#include "features/heroes/screen/HeroScreenHooks.h"

namespace wuxia {

void registerPassExp()
{
    heroScreenHooks().openPassExp = [](int cauldronUid, int heroId) {
        if (PassExpChoosePanel* choice = PassExpChoosePanel::create(cauldronUid))
            choice->chooseSender(heroId);
    };
    registerPanel(&GamePassExpPanel::ShowPassExpPanel);
}

} // namespace wuxia
