#pragma once

#include "base/Format.h"
#include "base/Subscription.h"

#include <concepts>
#include <source_location>

namespace wuxia {

struct FailedCheck {
    std::string message;
    std::string file; ///< Without its folders.
    std::string function;
    int line = 0;

    std::string describe() const;
};

/// A printf pattern that remembers where it was written.
struct CheckMessage {
    template <std::convertible_to<std::string_view> Text>
    CheckMessage(const Text& pattern, std::source_location where = std::source_location::current())
        : pattern(pattern), where(where)
    {}

    std::string_view pattern;
    std::source_location where;
};

void reportFailedCheck(std::string message, std::source_location where);

/// Logs that something which should hold does not. Play goes on. Any thread.
template <class... Args>
void failCheck(CheckMessage message, const Args&... args)
{
    reportFailedCheck(formatMessage(message.pattern, args...), message.where);
}

/// Returns the condition, which may be a pointer or an optional: `if (!check(row, "no hero %d", id)) return;`
template <class Condition, class... Args>
bool check(const Condition& condition, CheckMessage message, const Args&... args)
{
    if (condition)
        return true;
    failCheck(message, args...);
    return false;
}

/// While anybody observes them, failed checks go there in place of the standard error stream.
/// The observer runs on the thread that failed, one call at a time.
Subscription observeFailedChecks(std::function<void(const FailedCheck&)> observer);

} // namespace wuxia
