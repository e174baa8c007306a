#include "app/Features.h"

namespace wuxia {

void registerFeatures() {}

} // namespace wuxia
