/*
 * Counts with a frame timer that moves the current value towards the target and reports it, while
 * the step gains a digit after each phase.
 */
#include "toolkit/text/CRollNumber.h"

#include <string>

namespace wuxia {
namespace {

constexpr std::string_view kRollTimer = "roll";

std::uint64_t gapBetween(std::int64_t a, std::int64_t b)
{
    // Subtracts as unsigned, since the gap between two signed values can exceed the signed range.
    return static_cast<std::uint64_t>(std::max(a, b)) - static_cast<std::uint64_t>(std::min(a, b));
}

} // namespace

void CRollNumber::RollScore(std::int64_t from, std::int64_t to, float seconds, ValueCallback onValue,
                            std::function<void()> onFinished)
{
    m_current = from;
    m_target = to;
    m_step = 1;
    // One phase for each digit of the gap: 0 to 250 in 3 seconds gives phases of 1 second, with
    // steps of 1, 11 and 111.
    m_phaseSeconds = seconds / static_cast<float>(std::to_string(gapBetween(from, to)).size());
    m_phaseAge = 0;
    m_onValue = onValue;
    m_onFinished = std::move(onFinished);
    schedule(kRollTimer, 0, [this](float dt) { callbackRollScore(dt); });
    onValue(from);
}

void CRollNumber::stop()
{
    unschedule(kRollTimer);
    m_onValue = {};
    m_onFinished = {};
}

void CRollNumber::callbackRollScore(float dt)
{
    m_phaseAge += dt;
    if (m_phaseAge > m_phaseSeconds) {
        m_phaseAge = 0;
        m_step = m_step * 10 + 1;
    }
    // The cap lands the last step exactly on the target. Equal ends give a step of 0 and finish on
    // the first tick.
    const std::uint64_t step = std::min(m_step, gapBetween(m_current, m_target));
    m_current = static_cast<std::int64_t>(m_current < m_target ? m_current + step : m_current - step);

    std::function<void()> onFinished;
    if (m_current == m_target) {
        unschedule(kRollTimer);
        onFinished = std::exchange(m_onFinished, {});
    }
    // Both callbacks run from local copies and no member is used after this, so they may remove
    // the node or start a new roll.
    const ValueCallback onValue = m_onValue;
    onValue(m_current);
    if (onFinished)
        onFinished();
}

} // namespace wuxia
