#pragma once

#include "data/social/ChatManager.h"

namespace wuxia {

struct RollingNoticeInfo : SystemMsg {
    /// How often it runs across the screen.
    int runs = 0;
};

/// The queue of notices that run across the top of the city.
class RollingNoticeManager {
public:
    void receiveRollingNoticeInfo(const RollingNoticeInfo& notice) { m_queue.push_back(notice); }
    bool getIsRollingNoticeExist() const { return !m_queue.empty(); }
    RollingNoticeInfo getCurrentRollingNotice() const { return m_queue.empty() ? RollingNoticeInfo{} : m_queue[0]; }

    void finishShowANotice()
    {
        if (!m_queue.empty())
            m_queue.pop_front();
    }

    /// How often the current notice has run.
    int getRollCount() const { return m_rollCount; }
    void addRollCount() { ++m_rollCount; }
    void resetRollCount() { m_rollCount = 0; }
    /// The roll count stays.
    void reset() { m_queue.clear(); }

private:
    std::deque<RollingNoticeInfo> m_queue;
    int m_rollCount = 0;
};

RollingNoticeManager& rollingNotices();

} // namespace wuxia
