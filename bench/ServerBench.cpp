// Measures the demo server's upkeep and its answers. First idle over a state folder of a few thousand veteran accounts
// with nobody logged in; then, in a process of its own, with a crowd of veterans online: idle, and each acting about
// once a second; then over a thousand accounts, one of whom asks for the flower board as fast as it comes, and one who
// looks at another's heroes in the arena as fast as the answers come. All of its traffic stays on loopback.

#include "base/Files.h"
#include "base/Random.h"
#include "bench/ProcessMeasures.h"
#include "config/ConfigTables.h"
#include "config/GoodsTables.h"
#include "demo/server/DemoServer.h"
#include "protocol/PacketStream.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Items.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Shop.h"
#include "protocol/messages/User.h"
#include "tests/support/DemoPack.h"
#include "tests/support/TempDir.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

namespace wuxia::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 2900;
constexpr int kFirstId = 1001;
constexpr auto kIdleSpan = 20s;

constexpr int kOnline = 500;
constexpr int kCrowdThreads = 4;
constexpr auto kLoginPatience = 120s;
/// A minute, so that the rounds that write what time alone has changed fall inside it.
constexpr auto kOnlineIdleSpan = 65s;
constexpr auto kLoadSpan = 60s;
/// The server takes a player's lines ten seconds apart, by its own clock.
constexpr auto kLinePause = 12s;
constexpr int kBoardAccounts = 1000;
constexpr auto kBoardSpan = 20s;
constexpr auto kNeighbourPause = 100ms;
constexpr auto kLookSpan = 10s;

/// How long a client waits for an answer before it counts the request as answered that late, and goes on.
constexpr auto kAnswerPatience = 10s;

/// One veteran as the server makes it, and copies of it under other names.
void fillRealm(const std::filesystem::path& folder, int accounts)
{
    {
        demo::DemoServer server({.packFolder = test::demoPackFolder(), .stateFolder = folder, .seed = 1});
        server.createAccount("master");
    }
    const auto first = nlohmann::json::parse(readFile(folder / fmt::format("accounts/{}.json", kFirstId)).value());
    for (int id = kFirstId + 1; id < kFirstId + accounts; ++id) {
        nlohmann::json account = first;
        account["name"] = fmt::format("master{}", id);
        account["player"]["user"]["userId"] = id;
        account["player"]["user"]["name"] = fmt::format("侠客{}", id);
        saveFile(folder / fmt::format("accounts/{}.json", id), account.dump(1, '\t'));
    }
}

void measureUpkeep()
{
    const test::TempDir folder;
    fillRealm(folder.path("state"), kAccounts);

    const double memoryBefore = statusMegabytes("VmRSS:");
    const demo::DemoServer server({.packFolder = test::demoPackFolder(), .stateFolder = folder.path("state")});
    // Past the loading, and past the first rounds of upkeep.
    std::this_thread::sleep_for(3s);
    const double cpuBefore = processSeconds();
    const auto wallBefore = Clock::now();
    std::this_thread::sleep_for(kIdleSpan);
    const double cpu = processSeconds() - cpuBefore;
    const std::chrono::duration<double> wall = Clock::now() - wallBefore;

    fmt::print(stderr, "{} accounts, idle for {:.0f} s\n", kAccounts, wall.count());
    std::fflush(stderr);
    fmt::print("server_idle_cpu_percent {:.1f}\n", 100 * cpu / wall.count());
    fmt::print("server_idle_memory_mb {:.0f}\n", statusMegabytes("VmRSS:") - memoryBefore);
    std::fflush(stdout);
}

/// The processor time that another process has spent so far, in seconds.
double processSecondsOf(pid_t pid)
{
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string field;
    // The name, in parentheses, has no spaces here; user and system time are the 14th and 15th fields.
    for (int index = 1; index < 14 && stat >> field; ++index) {
    }
    double user = 0, system = 0;
    stat >> user >> system;
    return (user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

/// A server in a child process, so that what the clients cost is not counted as its own.
struct ServerProcess {
    explicit ServerProcess(const std::filesystem::path& state)
    {
        int channel[2];
        if (::pipe(channel) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            // Should the bench die, the server does not stay behind.
            ::alarm(600);
            ::close(channel[0]);
            const demo::DemoServer server({.packFolder = test::demoPackFolder(), .stateFolder = state});
            const std::uint16_t opened = server.gamePort();
            if (::write(channel[1], &opened, sizeof opened) != sizeof opened)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(channel[1]);
        if (pid > 0 && ::read(channel[0], &port, sizeof port) != static_cast<ssize_t>(sizeof port))
            port = 0;
        ::close(channel[0]);
    }

    ~ServerProcess()
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    pid_t pid = -1;
    std::uint16_t port = 0;
};

/// What the crowd is doing; the main thread moves it on.
enum class Phase { LoggingIn, Idle, Acting, Done };

/// A veteran's client without the game: it logs in, echoes the keep-alives, and when the crowd acts sells, buys or
/// chats about once a second, timing each answer.
class ScriptedClient {
public:
    ScriptedClient(int index, std::uint16_t port, int goodsId, std::uint64_t seed)
        : m_index(index), m_goodsId(goodsId), m_dice(static_cast<std::int64_t>(seed))
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const int on = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(std::exchange(m_socket, -1));
            return;
        }
        send(msg::LoginRequest{.account = fmt::format("master{}", kFirstId + index)});
    }
    ScriptedClient(const ScriptedClient&) = delete;
    ScriptedClient& operator=(const ScriptedClient&) = delete;
    ~ScriptedClient()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    int socket() const { return m_socket; }
    bool ready() const { return m_ready; }
    bool broken() const { return m_socket < 0; }
    const std::vector<double>& answerMilliseconds() const { return m_answers; }

    /// Takes what has arrived.
    void receive(Phase phase)
    {
        const std::span space = m_stream.freeSpace();
        const ssize_t count = ::recv(m_socket, space.data(), space.size(), MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
            return hangUp();
        if (count < 0)
            return;
        m_stream.received(static_cast<std::size_t>(count));
        while (const auto packet = m_stream.next())
            take(packet->id, packet->body, phase);
        if (!m_stream.error().empty())
            hangUp();
    }

    /// Acts when its time has come.
    void act(Phase phase, Clock::time_point now)
    {
        if (m_socket < 0 || !m_ready || phase != Phase::Acting)
            return;
        if (m_asked && now - m_askedAt > kAnswerPatience)
            answered(now);
        if (m_asked || now < m_nextAct)
            return;
        m_asked = true;
        m_askedAt = now;
        int choice = m_dice.randInt(0, 2);
        // A player's chat takes a line every ten seconds.
        if (choice == 1 && now - m_lastLine < kLinePause)
            choice = 2;
        if (choice == 0 && m_goodsUid) {
            m_expected = msg::SellItemReply::kId;
            send(msg::SellItem{.uid = *m_goodsUid, .count = 1});
        } else if (choice == 1) {
            m_chatText = fmt::format("{} 说第 {} 句", m_index, ++m_lines);
            m_lastLine = now;
            m_expected = msg::ChatLine::kId;
            send(msg::SendChatLine{.channel = msg::ChatLine::kWorld, .text = m_chatText});
        } else {
            m_expected = msg::BuyStoreGoodsReply::kId;
            send(msg::BuyStoreGoods{.itemId = m_goodsId});
        }
    }

private:
    template <msg::Message M>
    void send(const M& message)
    {
        sendPacket(M::kId, msg::encode(message));
    }

    void sendPacket(MessageId id, BodyView body)
    {
        if (m_socket < 0)
            return;
        const BodyView bytes = m_stream.seal(id, body);
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t count = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return hangUp();
            sent += static_cast<std::size_t>(count);
        }
    }

    void take(MessageId id, BodyView body, Phase phase)
    {
        if (id == msg::KeepAlive::kId)
            return sendPacket(id, body);
        if (id == msg::LoginAccepted::kId)
            return send(msg::GetCharacterInfo{});
        if (id == msg::CharacterInfoFinish::kId) {
            m_ready = true;
            m_nextAct = Clock::now() + std::chrono::milliseconds(m_dice.randInt(0, 999));
            return;
        }
        if (id == msg::BuyStoreGoodsReply::kId) {
            const auto reply = msg::decode<msg::BuyStoreGoodsReply>(body);
            if (!reply.items.empty())
                m_goodsUid = reply.items.front().uid;
        } else if (id == msg::SellItemReply::kId) {
            if (msg::decode<msg::SellItemReply>(body).remaining == 0)
                m_goodsUid.reset();
        } else if (id == msg::ChatLine::kId) {
            // Everybody's lines come; the answer is the client's own, or the refusal of a line that came too soon after
            // the last one, which only the client gets.
            const auto line = msg::decode<msg::ChatLine>(body);
            if (line.result == msg::kSuccess && line.content != m_chatText)
                return;
        } else {
            return;
        }
        if (m_asked && id == m_expected && phase == Phase::Acting)
            answered(Clock::now());
    }

    void answered(Clock::time_point now)
    {
        m_answers.push_back(std::chrono::duration<double, std::milli>(now - m_askedAt).count());
        m_asked = false;
        // About once a second from the last request, whatever the answer took.
        m_nextAct = std::max(now, m_askedAt + std::chrono::milliseconds(m_dice.randInt(800, 1200)));
    }

    void hangUp()
    {
        if (m_socket >= 0)
            ::close(std::exchange(m_socket, -1));
        m_asked = false;
    }

    int m_index;
    int m_goodsId;
    Random m_dice;
    int m_socket = -1;
    PacketStream m_stream{PacketStream::Side::Client};
    bool m_ready = false;
    bool m_asked = false;
    MessageId m_expected{};
    Clock::time_point m_askedAt;
    Clock::time_point m_nextAct;
    std::optional<int> m_goodsUid;
    std::string m_chatText;
    int m_lines = 0;
    Clock::time_point m_lastLine;
    std::vector<double> m_answers;
};

/// The clients, served by a few threads.
class Crowd {
public:
    Crowd(std::uint16_t port, int goodsId)
    {
        for (int index = 0; index < kOnline; ++index)
            m_clients.push_back(std::make_unique<ScriptedClient>(index, port, goodsId, 1000 + index));
        for (int thread = 0; thread < kCrowdThreads; ++thread)
            m_threads.emplace_back([this, thread] { serve(thread); });
    }

    ~Crowd()
    {
        m_phase = Phase::Done;
        for (std::thread& thread : m_threads)
            thread.join();
    }

    void enter(Phase phase) { m_phase = phase; }

    /// Waits until every client is in, or has failed, for a bounded time; gives those that are in.
    int waitForLogins()
    {
        const auto deadline = Clock::now() + kLoginPatience;
        while (Clock::now() < deadline && m_loggedIn < kOnline && m_broken == 0)
            std::this_thread::sleep_for(50ms);
        return m_loggedIn;
    }

    /// Once the crowd is done.
    std::vector<double> answerMilliseconds() const
    {
        std::vector<double> all;
        for (const auto& client : m_clients)
            all.insert(all.end(), client->answerMilliseconds().begin(), client->answerMilliseconds().end());
        return all;
    }

private:
    void serve(int thread)
    {
        std::vector<ScriptedClient*> mine;
        for (std::size_t index = thread; index < m_clients.size(); index += kCrowdThreads)
            mine.push_back(m_clients[index].get());
        std::vector<bool> counted(mine.size(), false);
        std::vector<pollfd> polled;
        while (m_phase != Phase::Done) {
            polled.clear();
            for (ScriptedClient* client : mine)
                polled.push_back({.fd = client->socket(), .events = POLLIN});
            ::poll(polled.data(), polled.size(), 5);
            const Phase phase = m_phase;
            for (std::size_t index = 0; index < mine.size(); ++index) {
                ScriptedClient& client = *mine[index];
                if (polled[index].revents != 0 && !client.broken())
                    client.receive(phase);
                client.act(phase, Clock::now());
                if (!counted[index] && (client.ready() || client.broken())) {
                    counted[index] = true;
                    ++(client.ready() ? m_loggedIn : m_broken);
                }
            }
        }
    }

    std::vector<std::unique_ptr<ScriptedClient>> m_clients;
    std::atomic<Phase> m_phase = Phase::LoggingIn;
    std::atomic<int> m_loggedIn = 0;
    std::atomic<int> m_broken = 0;
    std::vector<std::thread> m_threads;
};

/// A veteran's client that asks one thing at a time and waits for its answer, echoing the keep-alives meanwhile.
class AskingClient {
public:
    AskingClient(std::uint16_t port, int index)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const int on = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return;
        send(msg::LoginRequest{.account = fmt::format("master{}", kFirstId + index)});
        m_ready =
            waitFor(msg::LoginAccepted::kId, Clock::now() + kAnswerPatience) &&
            (send(msg::GetCharacterInfo{}), waitFor(msg::CharacterInfoFinish::kId, Clock::now() + kAnswerPatience));
    }
    AskingClient(const AskingClient&) = delete;
    AskingClient& operator=(const AskingClient&) = delete;
    ~AskingClient() { ::close(m_socket); }

    bool ready() const { return m_ready; }

    /// The milliseconds that the answer took, or nothing when none came in time.
    template <msg::Message M>
    std::optional<double> ask(const M& request, MessageId answer)
    {
        const auto asked = Clock::now();
        send(request);
        if (!waitFor(answer, asked + kAnswerPatience))
            return std::nullopt;
        return std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
    }

private:
    template <msg::Message M>
    void send(const M& message)
    {
        sendPacket(M::kId, msg::encode(message));
    }

    void sendPacket(MessageId id, BodyView body)
    {
        const BodyView bytes = m_stream.seal(id, body);
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t count = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return;
            sent += static_cast<std::size_t>(count);
        }
    }

    bool waitFor(MessageId id, Clock::time_point deadline)
    {
        for (;;) {
            while (const auto packet = m_stream.next()) {
                if (packet->id == id)
                    return true;
                if (packet->id == msg::KeepAlive::kId)
                    sendPacket(packet->id, packet->body);
            }
            pollfd polled{.fd = m_socket, .events = POLLIN, .revents = 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || ::poll(&polled, 1, static_cast<int>(left.count())) <= 0)
                return false;
            const std::span space = m_stream.freeSpace();
            const ssize_t count = ::recv(m_socket, space.data(), space.size(), 0);
            if (count <= 0 || !m_stream.error().empty())
                return false;
            m_stream.received(static_cast<std::size_t>(count));
        }
    }

    int m_socket = -1;
    bool m_ready = false;
    PacketStream m_stream{PacketStream::Side::Client};
};

/// One veteran of 1,000 asks for the week's flower board again and again, while another asks for a name ten times a
/// second: what the boards cost the server, and what they cost the other player's answers.
bool measureFlowerBoards()
{
    const test::TempDir folder;
    fillRealm(folder.path("state"), kBoardAccounts);
    const ServerProcess server(folder.path("state"));
    AskingClient asking(server.port, 0), neighbour(server.port, 1);
    if (server.port == 0 || !asking.ready() || !neighbour.ready()) {
        fmt::print(stderr, "server bench failed: the flower boards' two clients could not log in\n");
        return false;
    }
    // So that the board has a row.
    asking.ask(msg::GiveFlowers{.playerId = kFirstId + 2, .flowerId = 1}, msg::GiveFlowersReply::kId);
    std::this_thread::sleep_for(2s);

    std::atomic<bool> done = false;
    std::atomic<int> boards = 0;
    const double cpuBefore = processSecondsOf(server.pid);
    const auto wallBefore = Clock::now();
    std::thread asker([&] {
        while (!done)
            if (asking.ask(msg::AskWeekFlowerBoard{}, msg::WeekFlowerBoard::kId))
                ++boards;
    });
    std::vector<double> answers;
    while (Clock::now() - wallBefore < kBoardSpan) {
        if (const auto answer = neighbour.ask(msg::RandomName{}, msg::RandomNameReply::kId))
            answers.push_back(*answer);
        std::this_thread::sleep_for(kNeighbourPause);
    }
    done = true;
    asker.join();
    const double cpu = processSecondsOf(server.pid) - cpuBefore;
    const std::chrono::duration<double> wall = Clock::now() - wallBefore;
    if (answers.empty() || boards == 0) {
        fmt::print(stderr, "server bench failed: no answer came to the flower boards' clients in {:.0f} s\n",
                   wall.count());
        return false;
    }
    std::ranges::sort(answers);
    fmt::print(stderr,
               "{} accounts, {} week boards in {:.0f} s; the other player's {} answers: median {:.1f} ms, worst {:.0f} "
               "ms\n",
               kBoardAccounts, boards.load(), wall.count(), answers.size(), answers[answers.size() / 2],
               answers.back());
    std::fflush(stderr);
    // The asking client asks again as soon as its answer comes, so the server's share of a core says little.
    fmt::print(stderr, "the server at {:.0f} % of a core\n", 100 * cpu / wall.count());
    fmt::print("server_flower_board_cpu_ms {:.3f}\n", 1000 * cpu / boards);
    fmt::print("server_flower_boards_other_p95_ms {:.1f}\n", answers[answers.size() * 95 / 100]);
    std::fflush(stdout);
    return true;
}

/// One veteran of 1,000 looks at another's heroes in the arena again and again: what a request that only reads
/// another player costs the server.
bool measureLooks()
{
    const test::TempDir folder;
    fillRealm(folder.path("state"), kBoardAccounts);
    const ServerProcess server(folder.path("state"));
    AskingClient asking(server.port, 0);
    if (server.port == 0 || !asking.ready() || !asking.ask(msg::GetArenaInfo{}, msg::ArenaInfo::kId)) {
        fmt::print(stderr, "server bench failed: the arena's client could not log in\n");
        return false;
    }
    std::this_thread::sleep_for(2s);

    int looks = 0;
    const double cpuBefore = processSecondsOf(server.pid);
    const auto wallBefore = Clock::now();
    while (Clock::now() - wallBefore < kLookSpan)
        if (asking.ask(msg::GetArenaPlayerHeroes{.userId = kFirstId + 2}, msg::ArenaPlayerHeroes::kId))
            ++looks;
    const double cpu = processSecondsOf(server.pid) - cpuBefore;
    const std::chrono::duration<double> wall = Clock::now() - wallBefore;
    if (looks == 0) {
        fmt::print(stderr, "server bench failed: no answer came to the arena's client in {:.0f} s\n", wall.count());
        return false;
    }
    fmt::print(stderr, "{} accounts, {} looks at another's heroes in {:.0f} s, the server at {:.0f} % of a core\n",
               kBoardAccounts, looks, wall.count(), 100 * cpu / wall.count());
    std::fflush(stderr);
    fmt::print("server_arena_look_cpu_ms {:.3f}\n", 1000 * cpu / looks);
    std::fflush(stdout);
    return true;
}

/// Goods of the store that are paid in copper and may be sold again.
int storeGoods()
{
    const ConfigTables tables(test::demoPackFolder());
    for (const auto& [id, row] : tables.get<GoodConfig>().rows())
        if (row.storeCurrency == 1 && row.storeCount > 0 && row.salePrice > 0)
            return id;
    return 0;
}

/// False, with a line that says why, when the crowd could not be measured.
bool measureCrowd()
{
    const test::TempDir folder;
    fillRealm(folder.path("state"), kOnline);
    const ServerProcess server(folder.path("state"));
    if (server.port == 0) {
        fmt::print(stderr, "server bench failed: the server did not start\n");
        return false;
    }

    Crowd crowd(server.port, storeGoods());
    if (const int loggedIn = crowd.waitForLogins(); loggedIn < kOnline) {
        fmt::print(stderr, "server bench failed: only {} of {} clients logged in\n", loggedIn, kOnline);
        return false;
    }
    crowd.enter(Phase::Idle);
    std::this_thread::sleep_for(2s);
    double cpuBefore = processSecondsOf(server.pid);
    auto wallBefore = Clock::now();
    std::this_thread::sleep_for(kOnlineIdleSpan);
    const double idleCpu = processSecondsOf(server.pid) - cpuBefore;
    const std::chrono::duration<double> idleWall = Clock::now() - wallBefore;

    crowd.enter(Phase::Acting);
    cpuBefore = processSecondsOf(server.pid);
    wallBefore = Clock::now();
    std::this_thread::sleep_for(kLoadSpan);
    crowd.enter(Phase::Idle);
    const double loadCpu = processSecondsOf(server.pid) - cpuBefore;
    const std::chrono::duration<double> loadWall = Clock::now() - wallBefore;

    std::vector<double> answers = crowd.answerMilliseconds();
    if (answers.empty()) {
        fmt::print(stderr, "server bench failed: no answer came to {} clients in {:.0f} s\n", kOnline,
                   loadWall.count());
        return false;
    }
    std::ranges::sort(answers);
    const double p95 = answers[answers.size() * 95 / 100];
    fmt::print(stderr,
               "{} veterans online: idle for {:.0f} s; then {} answers in {:.0f} s, median {:.1f} ms, worst {:.0f} ms, "
               "server at {:.0f} % of a core\n",
               kOnline, idleWall.count(), answers.size(), loadWall.count(), answers[answers.size() / 2], answers.back(),
               100 * loadCpu / loadWall.count());
    std::fflush(stderr);
    fmt::print("server_p95_ms {:.1f}\n", p95);
    fmt::print("server_online_idle_cpu_percent {:.1f}\n", 100 * idleCpu / idleWall.count());
    std::fflush(stdout);
    return true;
}

} // namespace
} // namespace wuxia::bench

/// With a folder's name, only fills that folder, for a look at the server on its own.
int main(int argc, char** argv)
{
    using namespace wuxia;
    if (argc == 2) {
        bench::fillRealm(argv[1], bench::kAccounts);
        return 0;
    }
    // Forked first, before this process has threads of its own.
    const bool crowd = bench::measureCrowd();
    const bool boards = bench::measureFlowerBoards();
    const bool looks = bench::measureLooks();
    bench::measureUpkeep();
    return crowd && boards && looks ? 0 : 1;
}
