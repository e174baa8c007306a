#include "base/Random.h"
#include "protocol/CPublicMsgHandler.h"
#include "protocol/messages/City.h"
#include "tests/server/SmallWorld.h"
#include "tests/support/Waiting.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace wuxia::demo {
void serveBars(Handlers& handlers);
}

namespace wuxia::test {
namespace {

using namespace testing;
using demo::Handlers;
using demo::Session;

using Knock = msg::Empty<901, 1>;
using KnockReply = msg::ResultOnly<901, 2>;

class Saving : public SmallWorld {
protected:
    Saving()
    {
        m_options.stateFolder = m_folder.path("state");
        // Each knock adds a copper coin.
        m_feature = [](Handlers& handlers) {
            handlers.on<Knock>(demo::Opens::fromStart("a test"), [](Session& session, const Knock&) {
                ++session.player.user.copper;
                session.send(KnockReply{});
            });
        };
    }

    std::int64_t copperOf(const std::string& account)
    {
        std::int64_t copper = -1;
        server().withPlayer(account, [&](Session& session) { copper = session.player.user.copper; });
        return copper;
    }
};

TEST_F(Saving, TimeThatTellsAPlayerNothingIsWrittenOnceAMinuteAndAtTheEnd)
{
    const auto feature = m_feature;
    m_feature = [feature](Handlers& handlers) {
        feature(handlers);
        demo::serveBars(handlers);
    };
    BareClient li(server());
    ASSERT_TRUE(li.logIn("li"));
    ASSERT_TRUE(li.ask<KnockReply>(Knock{}));
    const std::string afterKnock = m_folder.read("state/accounts/1001.json");
    const auto countedOnDisk = [&] {
        return nlohmann::json::parse(
            m_folder.read("state/accounts/1001.json"))["player"]["onlineReward"]["countedSeconds"];
    };

    // Each second counts online time up, and the stamina, full, starts its period anew.
    for (int second = 0; second < 59; ++second) {
        server().advanceTime(std::chrono::seconds(1));
        server().withRealm([](demo::Realm& realm) { EXPECT_TRUE(realm.save()); });
    }
    EXPECT_TRUE(m_folder.read("state/accounts/1001.json") == afterKnock) << "written by an idle second";
    server().advanceTime(std::chrono::seconds(2));
    server().withRealm([](demo::Realm& realm) { realm.save(); });
    EXPECT_EQ(countedOnDisk(), 61);

    server().advanceTime(std::chrono::seconds(5));
    stopServer();
    EXPECT_EQ(countedOnDisk(), 66);
}

TEST_F(Saving, TimeThatTellsAPlayerSomethingIsWrittenBeforeTheyLearnIt)
{
    withLi([](Session& session) { session.player.user.stamina = 10; });
    BareClient li(server());
    ASSERT_TRUE(li.logIn("li"));
    li.forget();
    // The stamina's period is a minute: its end brings two points and tells the client.
    server().advanceTime(std::chrono::seconds(60));
    ASSERT_TRUE(li.last<msg::VolatileAmounts>());
    EXPECT_EQ(nlohmann::json::parse(m_folder.read("state/accounts/1001.json"))["player"]["user"]["stamina"], 12);
}

TEST_F(Saving, AMarkedSessionWithoutAnAccountIsSkippedWithALine)
{
    BareClient li(server());
    ASSERT_TRUE(li.logIn("li"));
    server().withRealm([](demo::Realm& realm) {
        Session stray(realm);
        stray.player.user.userId = 4242;
        realm.changed(stray);
        EXPECT_TRUE(realm.save());
        EXPECT_TRUE(realm.save());
    });
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("no account 4242")));
    EXPECT_TRUE(li.ask<KnockReply>(Knock{}));
}

/// A client with nothing but a socket, for a server in another process.
class DistantClient : SocketListener {
public:
    explicit DistantClient(std::uint16_t port)
    {
        m_socket.Init(m_events);
        m_socket.Connect("127.0.0.1", port);
        EXPECT_TRUE(eventually([&] { return m_socket.isConnected(); }));
    }

    /// Sends, and returns once the reply has arrived.
    bool ask(const demo::Envelope& request, MessageId reply)
    {
        const auto before = std::ranges::count(m_received, reply);
        return m_socket.SendData(request.id, request.body) && eventually([&] {
                   m_events.update();
                   return std::ranges::count(m_received, reply) > before;
               });
    }

private:
    void OnConnected(bool) override {}
    void OnDeconnected() override {}
    void OnReceiveData(MessageId id, BodyView) override { m_received.push_back(id); }

    std::vector<MessageId> m_received;
    CPublicMsgHandler m_events{*this};
    CClientSocket m_socket;
};

TEST_F(Saving, AnAccountThatNothingHasChangedKeepsItsFileAsItWas)
{
    server().createAccount("li");
    stopServer();
    // As an older server wrote it: all on one line, and without a member that has come since.
    auto older = nlohmann::json::parse(m_folder.read("state/accounts/1001.json"));
    older["player"].erase("passedGuides");
    const std::string asWritten = older.dump();
    m_folder.write("state/accounts/1001.json", asWritten);

    BareClient wang(server());
    ASSERT_TRUE(wang.logIn("wang"));
    ASSERT_TRUE(wang.ask<KnockReply>(Knock{}));
    stopServer();
    EXPECT_TRUE(m_folder.read("state/accounts/1001.json") == asWritten) << "rewritten";
    EXPECT_EQ(copperOf("wang"), copperOf("li") + 1);
}

TEST_F(Saving, AnotherPlayerReachedByIdKeepsTheChangeAndTheOthersTheirFiles)
{
    server().createAccount("li");
    server().createAccount("zhang");
    int zhang = 0;
    server().withPlayer("zhang", [&](Session& session) {
        session.player.user.name = "Zhang";
        zhang = session.player.id();
    });
    stopServer();
    const std::string li = m_folder.read("state/accounts/1001.json");
    m_feature = [zhang](Handlers& handlers) {
        handlers.on<Knock>(demo::Opens::fromStart("a test"), [zhang](Session& session, const Knock&) {
            if (Session* other = session.realm().findPlayer(zhang))
                ++other->player.user.copper;
            session.send(KnockReply{});
        });
    };

    const std::int64_t before = copperOf("zhang");
    BareClient wang(server());
    ASSERT_TRUE(wang.logIn("wang"));
    ASSERT_TRUE(wang.ask<KnockReply>(Knock{}));
    stopServer();
    EXPECT_TRUE(m_folder.read("state/accounts/1001.json") == li) << "rewritten";
    EXPECT_EQ(copperOf("zhang"), before + 1);
}

TEST_F(Saving, AFailedSaveIsReportedOnceAndTriedAgain)
{
    m_folder.write("state/accounts", "in the way");
    BareClient li(server());
    ASSERT_TRUE(li.logIn("li"));
    ASSERT_TRUE(li.ask<KnockReply>(Knock{}));
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("cannot save")));

    std::filesystem::remove(m_folder.path("state/accounts"));
    ASSERT_TRUE(li.ask<KnockReply>(Knock{}));
    const auto saved = nlohmann::json::parse(m_folder.read("state/accounts/1001.json"));
    EXPECT_EQ(saved["player"]["user"]["copper"], copperOf("li"));
    EXPECT_THAT(complaints(), SizeIs(1));
}

TEST_F(Saving, WhatAReplyConfirmsOutlivesASuddenDeathRightAfterIt)
{
    constexpr int kDeaths = 5;
    Random dice(3);
    server().createAccount("li");
    std::int64_t knocked = copperOf("li");
    stopServer();
    for (int death = 0; death < kDeaths; ++death) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Should the test itself die, the server does not stay behind.
            ::alarm(60);
            const demo::DemoServer server(m_options);
            const std::uint16_t port = server.gamePort();
            if (::write(channel[1], &port, sizeof port) != sizeof port)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(channel[1]);
        std::uint16_t port = 0;
        ASSERT_EQ(::read(channel[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
        ::close(channel[0]);

        {
            DistantClient client(port);
            EXPECT_TRUE(client.ask(msg::LoginRequest{"li"}, msg::LoginAccepted::kId));
            for (int knock = dice.randInt(1, 4); knock > 0; --knock, ++knocked)
                EXPECT_TRUE(client.ask(Knock{}, KnockReply::kId));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        }
        EXPECT_EQ(copperOf("li"), knocked) << "after death " << death;
        stopServer();
    }
}

TEST_F(Saving, AServerKilledAtAnyMomentLeavesEveryFileOfItsStoreReadable)
{
    constexpr int kDeaths = 30;
    Random dice(4);
    server().createAccount("li");
    std::int64_t saved = copperOf("li");
    stopServer();
    for (int death = 0; death < kDeaths; ++death) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(60);
            // Each knock is saved before its reply goes out, so the server writes all the time.
            const demo::DemoServer server(m_options);
            DistantClient client(server.gamePort());
            client.ask(msg::LoginRequest{"li"}, msg::LoginAccepted::kId);
            for (;;)
                client.ask(Knock{}, KnockReply::kId);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice.randInt(2'000, 60'000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        for (const std::string& file : m_folder.files()) {
            if (file.ends_with(".json")) {
                EXPECT_TRUE(nlohmann::json::accept(m_folder.read(file))) << file << " after death " << death;
            }
        }
        const std::int64_t copper = copperOf("li");
        EXPECT_GE(copper, saved) << "after death " << death;
        saved = copper;
        stopServer();
    }
    EXPECT_GT(saved, kDeaths) << "too few saves to be caught in the middle of one";
}

} // namespace
} // namespace wuxia::test
