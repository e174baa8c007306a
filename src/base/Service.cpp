#include "base/Service.h"

#include <vector>

namespace wuxia {
namespace {

std::vector<void (*)()>& destroyers()
{
    static std::vector<void (*)()> list;
    return list;
}

} // namespace

void detail::atServiceShutdown(void (*destroy)())
{
    destroyers().push_back(destroy);
}

void shutDownServices()
{
    // A destructor may use, and so make, another service: that one is then the next to go.
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

} // namespace wuxia
