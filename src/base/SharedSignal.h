#pragma once

#include "base/Subscription.h"

#include <mutex>

namespace wuxia {

/// A signal that any thread may raise or subscribe to. Listeners run one at a time on the raising thread, and none
/// is running any more once its subscription has ended. It must outlive its subscriptions.
template <class... Args>
class SharedSignal {
public:
    Subscription add(std::function<void(Args...)> listener)
    {
        const std::scoped_lock lock(m_mutex);
        return Subscription([this, inner = std::make_shared<Subscription>(m_signal.add(std::move(listener)))] {
            const std::scoped_lock lock(m_mutex);
            inner->reset();
        });
    }

    /// False when nobody listens.
    bool operator()(Args... args)
    {
        const std::scoped_lock lock(m_mutex);
        const bool heard = !m_signal.empty();
        m_signal(args...);
        return heard;
    }

private:
    std::recursive_mutex m_mutex;
    Signal<Args...> m_signal;
};

} // namespace wuxia
