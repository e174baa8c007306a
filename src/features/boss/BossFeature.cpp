#include "features/boss/BossFeature.h"

#include "features/boss/BossMessages.h"

namespace wuxia {

void registerBoss()
{
    registerBossMessages();
}

} // namespace wuxia
