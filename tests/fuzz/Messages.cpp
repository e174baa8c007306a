#include "data/GameData.h"
#include "shell/net/Network.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/play/PlayTest.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

/// A veteran in the city. Logging in takes too long to do for each input, so a fault may need the inputs before it.
class LoggedInGame final : public PlayTest {
public:
    LoggedInGame() { EXPECT_TRUE(logIn()); }

    ~LoggedInGame() override
    {
        quit();
        log.clear();
    }

    /// An id without a handler stands for the next that has one.
    void receive(MessageId id, BodyView body)
    {
        const std::vector<MessageId> handled = network().handledMessages();
        const auto found = std::ranges::lower_bound(handled, id);
        // Many a result code ends the session.
        gameData().SetLoginFinish(true);
        network().OnReceiveData(found == handled.end() ? handled.front() : *found, body);
        if (++m_received % kMessagesPerFrame == 0)
            driver->step();
        log.clear();
    }

    bool isWorn() const { return m_received >= kMessagesPerGame; }

private:
    static constexpr int kMessagesPerFrame = 8;
    static constexpr int kMessagesPerGame = 2000;

    void TestBody() override {}

    int m_received = 0;
};

std::optional<LoggedInGame> game;

/// A byte for the family, two for the message, then the body.
void run(BodyView input)
{
    if (!game || game->isWorn())
        game.emplace();
    utilNet::MessageIn in(input);
    const MessageId id{in.readUint8(), in.readUint16()};
    game->receive(id, input.last(in.remaining()));
}

constexpr std::string_view kOnceHarmful[] = {
    "f8 1d04 | e803 0000000000000000 ffffff7f 00000000 01000000", // A payment that brings two billion VIP levels.
};

/// For each message: no body, and the ways in which a success begins, whole or as a last part.
std::vector<Body> samples()
{
    const LoggedInGame listed;
    std::vector<Body> inputs;
    for (const MessageId id : network().handledMessages()) {
        const std::string name = fmt::format("{:02x} {:02x}{:02x}", id.main, id.sub & 0xff, id.sub >> 8);
        inputs.push_back(hex(name));
        for (const std::string& start : {fmt::format("{:02x}", static_cast<int>(PartFlag::Last)), std::string()}) {
            for (const char* result : {"e803 01", "00 01"})
                inputs.emplace_back(hex(name + start + result)).resize(64);
        }
    }
    std::ranges::transform(kOnceHarmful, std::back_inserter(inputs), hex);
    return inputs;
}

} // namespace

const FuzzTarget kMessages{run, samples, [] { game.reset(); }};

} // namespace wuxia::test
