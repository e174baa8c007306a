#pragma once

#include "base/Subscription.h"

#include <mutex>

namespace wuxia {

/// A signal that any thread may raise or subscribe to. Listeners run one at a time on the raising thread, and none
/// is running any more once its subscription has ended. It must outlive its subscriptions.
///
/// A listener neither joins nor leaves the signal that calls it. Should it raise that signal again, the inner raise
/// reaches no listener and returns false, as when nobody listens.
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
        if (raisedHere() == this)
            return false;
        const std::scoped_lock lock(m_mutex);
        const bool heard = !m_signal.empty();
        struct Mark {
            const SharedSignal* self;
            const SharedSignal* outer = std::exchange(raisedHere(), self);
            ~Mark() { raisedHere() = outer; }
        };
        const Mark mark{.self = this};
        m_signal(args...);
        return heard;
    }

private:
    /// The signal whose listeners this thread is running, innermost first.
    static const SharedSignal*& raisedHere()
    {
        thread_local const SharedSignal* signal = nullptr;
        return signal;
    }

    std::mutex m_mutex;
    Signal<Args...> m_signal;
};

} // namespace wuxia
