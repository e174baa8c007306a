#include "features/hearts/HeartsFeature.h"

#include "features/hearts/HeartMessages.h"

namespace wuxia {

void registerHearts()
{
    registerHeartMessages();
}

} // namespace wuxia
