/*
 * Collects what three observers report into three lists, which one mutex guards because reports
 * may come from different threads. Readers get copies made under the lock, so they can walk them
 * while more reports arrive.
 */
#include "tests/support/LogCapture.h"

#include "base/Log.h"
#include "base/Text.h"

#include <algorithm>

namespace wuxia::test {

LogCapture::LogCapture()
{
    // Binds one of the lists by reference and returns the observer that appends to it.
    const auto appendTo = [this](auto& list) {
        return [this, &list](const auto& item) {
            const std::scoped_lock lock(m_mutex);
            list.emplace_back(item);
        };
    };
    // The subscriptions are declared after the mutex and the lists, so they are destroyed while
    // those still exist.
    m_subscriptions.push_back(observeFailedChecks(appendTo(m_failures)));
    m_subscriptions.push_back(observeDebugLog(appendTo(m_debugLines)));
    m_subscriptions.push_back(observeMissingTexts(appendTo(m_missingTexts)));
}

std::vector<std::string> LogCapture::failedChecks() const
{
    std::vector<std::string> messages;
    // No lock is taken here: failures() locks, and a std::mutex must not be locked twice by the
    // same thread.
    for (const auto& failure : failures())
        messages.push_back(failure.message);
    return messages;
}

std::vector<FailedCheck> LogCapture::failures() const
{
    const std::scoped_lock lock(m_mutex);
    return m_failures;
}

std::vector<std::string> LogCapture::debugLines() const
{
    const std::scoped_lock lock(m_mutex);
    return m_debugLines;
}

std::vector<std::string> LogCapture::missingTexts() const
{
    const std::scoped_lock lock(m_mutex);
    return m_missingTexts;
}

bool LogCapture::contains(std::string_view text) const
{
    const auto holdsText = [text](const std::string& line) { return line.find(text) != line.npos; };
    return std::ranges::any_of(debugLines(), holdsText) || std::ranges::any_of(failedChecks(), holdsText);
}

void LogCapture::clear()
{
    const std::scoped_lock lock(m_mutex);
    m_failures.clear();
    m_debugLines.clear();
    m_missingTexts.clear();
}

} // namespace wuxia::test
