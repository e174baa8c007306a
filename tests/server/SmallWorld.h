#pragma once

#include "demo/server/Realm.h"
#include "tests/server/BareClient.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::test {

/// A server over a handful of table rows, with a clock that stands still. It serves the login and `m_feature` only.
class SmallWorld : public testing::Test {
protected:
    /// Noon on the server's clock.
    static constexpr std::int64_t kStartTime = 1'700'020'800;
    static constexpr int kFirstHero = 7, kHerb = 100, kSword = 200, kHeart = 300;

    SmallWorld();
    ~SmallWorld() override;

    /// Started with `m_options` at the first use.
    demo::DemoServer& server();
    void stopServer() { m_server.reset(); }
    /// Runs on the server's thread, with the player of the account "li".
    void withLi(const std::function<void(demo::Session&)>& use);
    std::vector<std::string> complaints();

    TempDir m_folder;
    LogCapture m_log;
    demo::ServerOptions m_options;
    std::function<void(demo::Handlers&)> m_feature = [](demo::Handlers&) {};

private:
    std::vector<std::string> m_complaints;
    std::optional<demo::DemoServer> m_server;
};

} // namespace wuxia::test
