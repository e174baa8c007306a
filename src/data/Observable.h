#pragma once

#include "base/Subscription.h"

#include <algorithm>

namespace wuxia {

/// A manager that screens can listen to. Listeners are told in the order of their registration, and only once even
/// when they are registered twice.
template <class Listener>
class Observable {
public:
    /// The listener is removed when the handle goes.
    Subscription addListener(Listener& listener) { return m_listeners.add(&listener); }

protected:
    /// Takes a method of the listener with its arguments, or any function of a listener.
    void tell(const auto& call, const auto&... args) const
    {
        std::vector<Listener*> told;
        m_listeners.forEach([&](Listener* listener) {
            if (std::ranges::find(told, listener) != told.end())
                return;
            told.push_back(listener);
            std::invoke(call, *listener, args...);
        });
    }

private:
    ListenerList<Listener*> m_listeners;
};

} // namespace wuxia
