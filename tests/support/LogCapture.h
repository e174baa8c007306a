#pragma once

#include "base/Check.h"

#include <mutex>
#include <string>
#include <vector>

namespace wuxia::test {

/// Gathers, from all threads, the failed checks, debug lines and missing text keys of its scope.
class LogCapture {
public:
    LogCapture();

    /// Their messages.
    std::vector<std::string> failedChecks() const;
    /// With the file, function and line of each.
    std::vector<FailedCheck> failures() const;
    std::vector<std::string> debugLines() const;
    std::vector<std::string> missingTexts() const;

    /// Whether a debug line or the message of a failed check holds this text.
    bool contains(std::string_view text) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<FailedCheck> m_failures;
    std::vector<std::string> m_debugLines;
    std::vector<std::string> m_missingTexts;
    std::vector<Subscription> m_subscriptions;
};

} // namespace wuxia::test
