#include "base/BuildSettings.h"
#include "base/Files.h"
#include "base/HttpClient.h"
#include "base/PropertyList.h"
#include "config/HeroTables.h"
#include "demo/server/Rules.h"
#include "tests/server/BareClient.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;

/// The server as it ships: every feature, over the demo pack's tables.
class DemoWorld : public Test {
protected:
    ~DemoWorld() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    static std::ptrdiff_t placedHeroes(BareClient& client)
    {
        return std::ranges::count_if(client.last<msg::MethodList>().value().methods.at(0).positions, std::identity{});
    }

    LogCapture m_log;
    TempDir m_state;
    demo::ServerOptions m_options{.packFolder = demoPackFolder(),
                                  .stateFolder = m_state.path(),
                                  .clock = [] { return 1'700'020'800; },
                                  .seed = 1,
                                  .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }};
};

TEST_F(DemoWorld, TakesLogsWhereThePackAndTheBuildSendThem)
{
    const auto settings = utilFile::createDictionaryWithContentsOfFile(demoPackFolder() + "/configuration.plist");
    ASSERT_TRUE(settings);
    const std::string base = (*settings)["updateVersionWeb"].asString();
    const std::string upload = (*settings)["updateLogWeb"].asString();
    EXPECT_EQ(base, buildSettings::kServerListBase);
    EXPECT_EQ(upload, buildSettings::kLogUploadUrl);
    ASSERT_TRUE(upload.starts_with(base + "/"));

    // The same path on the port that this server happens to have.
    demo::DemoServer server(m_options);
    const std::string log = m_state.path("x.log");
    ASSERT_TRUE(saveFile(log, "packed"));
    EXPECT_EQ(HttpClient().postFile(server.serverListBase() + upload.substr(base.size()), "uploadFile", log,
                                    [](int) { return true; }),
              HttpClient::kSuccess);
    EXPECT_THAT(server.logUploads(), ElementsAre(Field(&demo::LogUpload::content, "packed")));
}

TEST_F(DemoWorld, ANewPlayerIsReadyForTheFirstGate)
{
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("li"));
    EXPECT_EQ(client.ids().back(), "1/10");
    EXPECT_THAT(client.last<msg::HeroList>()->heroes, ElementsAre(Field(&msg::HeroRecord::id, 140009)));
    EXPECT_EQ(client.last<msg::MethodList>()->currentId, 1);
    EXPECT_EQ(placedHeroes(client), 1);
    EXPECT_GT(client.last<msg::CharacterInfo>()->stamina, 0);
}

TEST_F(DemoWorld, AVeteranHasAFullTeamAndRoomToGrowAndKeepsAllOverARestart)
{
    const auto visit = [&] {
        demo::DemoServer server(m_options);
        BareClient client(server);
        EXPECT_TRUE(client.logIn("master"));
        EXPECT_EQ(placedHeroes(client), 5);
        EXPECT_THAT(client.last<msg::SpiritList>()->spirits, SizeIs(5));

        std::string state;
        server.withPlayer("master", [&](demo::Session& session) {
            EXPECT_THAT(session.player.heroes.at(140009).equipment, Each(Gt(0)));
            EXPECT_LT(std::ssize(session.player.heroes), session.table<HeroConfig>().size());
            EXPECT_TRUE(freeBagCell(session));
            state = demo::Archive::save([&](demo::Archive archive) { keep(archive, session.player); });
        });
        return state;
    };
    const std::string before = visit();
    EXPECT_EQ(visit(), before);
}

} // namespace
} // namespace wuxia::test
