#pragma once

#include "demo/server/DemoServer.h"
#include "tests/server/BareClient.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace wuxia::test {

/// The server as it ships, over the demo pack, with a clock that stands still and one client. Its requests are crafted
/// (empty bodies, what no screen sends, refusals that close the link), so the server's complaints are expected.
class ShippedWorld : public testing::Test {
protected:
    LogCapture m_log;
    TempDir m_state;
    demo::DemoServer m_server{{.packFolder = demoPackFolder(),
                               .stateFolder = m_state.path(),
                               .clock = [] { return 1'700'020'800; },
                               .seed = 1,
                               .log = [](std::string_view) {}}};
    BareClient m_client{m_server};
};

} // namespace wuxia::test
