#include "features/items/ItemsFeature.h"

#include "features/items/ItemMessages.h"

namespace wuxia {

void registerItems()
{
    registerItemMessages();
}

} // namespace wuxia
