#pragma once

#include "shell/net/Network.h"
#include "shell/system/CGameLocker.h"
#include "shell/system/CGameSystem.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace wuxia::test {

/// The social handlers in a bare city, with the server's messages on the real dispatch and a count of what they
/// tell the screens.
class SocialFixture : public ShellFixture {
protected:
    ~SocialFixture() override { EXPECT_THAT(log.failedChecks(), testing::IsEmpty()); }

    template <class Message>
    void receive(const Message& message)
    {
        network().OnReceiveData(Message::kId, msg::encode(message));
    }

    /// Takes a hold as a request would on a live connection, which this fixture has not.
    static void lockInput()
    {
        for (const auto& child : GetGameSystemPtr()->getChildren())
            if (auto* locker = dynamic_cast<CGameLocker*>(child.get()))
                locker->ShowGameLocker();
        ASSERT_TRUE(locked());
    }
    static bool locked() { return GetGameSystemPtr()->isLocked(); }

    /// Runs another scene in place of the city.
    void enter(sceneState state) { driver.show(create<SceneBase>(state)); }

    template <class Value>
    void heard(Notification<Value> notification)
    {
        m_heard.push_back(observe(notification, [this, name = notification.name] { ++m_counts[name]; }));
    }
    template <class Value>
    int count(Notification<Value> notification)
    {
        return m_counts[notification.name];
    }

private:
    std::vector<Subscription> m_heard;
    std::map<std::string_view, int> m_counts;
};

} // namespace wuxia::test
