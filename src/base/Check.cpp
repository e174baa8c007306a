/*
 * Turns a failed check into a FailedCheck and passes it to the observers, or prints it when the
 * signal reports that it reached none.
 */
#include "base/Check.h"

#include "base/SharedSignal.h"
#include "base/Strings.h"

#include <cstdio>

namespace wuxia {

namespace {

// Constant-initialised, so a check that fails during another file's static initialisation finds it
// ready.
constinit SharedSignal<const FailedCheck&> failedChecks;

} // namespace

std::string FailedCheck::describe() const
{
    return Strprintf("Assert failed: %s (%s:%d, %s)", message, file, line, function);
}

void reportFailedCheck(std::string message, std::source_location where)
{
    const FailedCheck failure{std::move(message), utilString::GetFileName(where.file_name()), where.function_name(),
                              static_cast<int>(where.line())};
    // Formatted only on this path; observers get the separate fields.
    if (!failedChecks(failure))
        std::fprintf(stderr, "%s\n", failure.describe().c_str());
}

Subscription observeFailedChecks(std::function<void(const FailedCheck&)> observer)
{
    return failedChecks.add(std::move(observer));
}

} // namespace wuxia
