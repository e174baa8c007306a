/*
 * Assembles activities from byte parts and keeps the decoded list. A start empties the list, then
 * each activity passes through a begin, its parts and an end, which decodes the bytes and appends
 * the result. The finish marks the list complete and unlocks the input.
 */
#include "data/rewards/ActivityManager.h"

#include "base/Check.h"
#include "data/Outlets.h"

namespace wuxia {
namespace {

constexpr int kMaxActivitySize = 65535;

} // namespace

void ActivityManager::Reset()
{
    m_activities.clear();
    m_complete = false;
    m_incoming.reset();
}

void ActivityManager::sendGetActivityMsg()
{
    outlet::sendAndLock(msg::GetActivities{});
}

void ActivityManager::onOneActivityDataBegin(int size)
{
    m_incoming.reset();
    if (check(size >= 0 && size <= kMaxActivitySize, "activity of %d bytes", size))
        m_incoming = Incoming{.size = static_cast<std::size_t>(size)};
}

void ActivityManager::onOneActivityDataPart(BodyView part)
{
    if (!check(m_incoming, "activity part without a beginning"))
        return;
    Body& bytes = m_incoming->bytes;
    // Takes only what is still missing: with 90 of 100 bytes held, a part of 20 adds 10. The
    // stored bytes thus never exceed the size, and the subtraction cannot wrap.
    const BodyView expected = part.first(std::min(part.size(), m_incoming->size - bytes.size()));
    bytes.insert(bytes.end(), expected.begin(), expected.end());
}

void ActivityManager::onOneActivityDataEnd(BodyView part)
{
    onOneActivityDataPart(part);
    if (const auto whole = std::exchange(m_incoming, std::nullopt))
        m_activities.push_back(msg::decode<SActivity>(whole->bytes));
}

void ActivityManager::handleActivityMsg()
{
    m_complete = true;
    if (!m_activities.empty())
        outlet::report(&StateObserver::onActivitiesReady);
    outlet::unlockInput();
}

} // namespace wuxia
