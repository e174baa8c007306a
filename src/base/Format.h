#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace wuxia {

namespace detail {

std::string formatArguments(std::string_view pattern, fmt::printf_args arguments);

template <class T>
decltype(auto) printable(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return +static_cast<std::underlying_type_t<T>>(value);
    else
        return (value);
}

} // namespace detail

namespace utilString {

/// Type-safe printf: "%s" takes any string type, "%d" any integer or enum. A pattern whose placeholders do not fit
/// the arguments fails a check and comes back as it is; spare arguments are ignored.
template <class... Args>
std::string Strprintf(std::string_view pattern, const Args&... args)
{
    return detail::formatArguments(pattern, fmt::make_printf_args(detail::printable(args)...));
}

} // namespace utilString

using utilString::Strprintf;

/// Like Strprintf, but a text without arguments is no pattern, so it may hold any '%'.
template <class... Args>
std::string formatMessage(std::string_view pattern, const Args&... args)
{
    if constexpr (sizeof...(args) == 0)
        return std::string(pattern);
    else
        return Strprintf(pattern, args...);
}

} // namespace wuxia
