#include "features/tower/TowerFeature.h"

#include "features/tower/TowerMessages.h"

namespace wuxia {

void registerTower()
{
    registerTowerMessages();
}

} // namespace wuxia
