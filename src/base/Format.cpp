#include "base/Format.h"

#include "base/Check.h"

namespace wuxia {

std::string detail::formatArguments(std::string_view pattern, fmt::printf_args arguments)
{
    try {
        return fmt::vsprintf(fmt::string_view(pattern), arguments);
    } catch (const std::exception& error) {
        failCheck("the text \"%s\" does not fit its arguments: %s", pattern, error.what());
        return std::string(pattern);
    }
}

} // namespace wuxia
