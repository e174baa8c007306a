#include "features/contests/ContestsFeature.h"

#include "features/contests/ContestMessages.h"

namespace wuxia {

void registerContests()
{
    registerContestMessages();
}

} // namespace wuxia
