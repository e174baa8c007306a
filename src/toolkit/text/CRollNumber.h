#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// An unseen node that counts from one number to another, a step a frame. One more digit rolls as time goes on.
class CRollNumber : public Node {
public:
    using ValueCallback = std::function<void(std::int64_t)>;

    /// Reports `from` at once and `to` last. Either callback may remove the node or start another roll.
    void RollScore(std::int64_t from, std::int64_t to, float seconds, ValueCallback onValue,
                   std::function<void()> onFinished = {});
    /// Ends a roll where it stands, without another report.
    void stop();

private:
    void callbackRollScore(float dt);

    std::int64_t m_current = 0;
    std::int64_t m_target = 0;
    /// 1, 11, 111 and so on, in either direction.
    std::uint64_t m_step = 1;
    float m_phaseSeconds = 0;
    float m_phaseAge = 0;
    ValueCallback m_onValue;
    std::function<void()> m_onFinished;
};

} // namespace wuxia
