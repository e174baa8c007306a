#pragma once

#include "base/Service.h"
#include "protocol/messages/Rewards.h"

#include <optional>
#include <vector>

namespace wuxia {

using msg::SActivity;

/// The operators' activities, which the server describes in text and sends one by one, each in parts.
class ActivityManager : public Service<ActivityManager> {
public:
    void Reset();
    /// Locks the input until the list has ended.
    void sendGetActivityMsg();

    void onGetActivityStart() { Reset(); }
    /// An activity of an impossible size is dropped, and so is a part that follows no beginning.
    void onOneActivityDataBegin(int size);
    void onOneActivityDataPart(BodyView part);
    void onOneActivityDataEnd(BodyView part);
    void onGetActivityFinish() { handleActivityMsg(); }
    void handleActivityMsg();

    const std::vector<SActivity>& activities() const { return m_activities; }
    bool isComplete() const { return m_complete; }

private:
    struct Incoming {
        std::size_t size = 0;
        Body bytes;
    };

    std::vector<SActivity> m_activities;
    bool m_complete = false;
    std::optional<Incoming> m_incoming;
};

inline ActivityManager& activityManager()
{
    return *ActivityManager::instance();
}

} // namespace wuxia
