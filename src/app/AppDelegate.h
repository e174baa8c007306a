#pragma once

#include "base/Subscription.h"
#include "shell/host/Host.h"

#include <memory>
#include <vector>

namespace wuxia {

class StateLink;

/// The running game: starts it on the current director, whose paths must be set, and shuts all of it down at its end.
class AppDelegate {
public:
    explicit AppDelegate(Host& host);
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate();

    /// A process that is killed in the background has not crashed.
    void enterBackground();
    void enterForeground();

private:
    void fitScreen();
    void addHostResources();

    std::vector<Subscription> m_subscriptions;
    std::unique_ptr<StateLink> m_stateLink;
};

} // namespace wuxia
