#include "features/arena/ArenaFeature.h"

#include "features/arena/ArenaMessages.h"

namespace wuxia {

void registerArena()
{
    registerArenaMessages();
}

} // namespace wuxia
