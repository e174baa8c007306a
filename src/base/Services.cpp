/*
 * Releases three singletons in turn, then empties the shared generator, which the next draw or
 * seed() refills.
 */
#include "base/Services.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "base/Text.h"

namespace wuxia {

void releaseBaseServices()
{
    utilUserDefault::ReleaseInstance();
    ConstChineseTextManager::ReleaseInstance();
    Log::ReleaseInstance();
    utilRandom::reset();
}

} // namespace wuxia
