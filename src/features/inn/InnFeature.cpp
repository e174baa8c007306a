#include "features/inn/InnFeature.h"

#include "features/inn/InnMessages.h"

namespace wuxia {

void registerInn()
{
    registerInnMessages();
}

} // namespace wuxia
