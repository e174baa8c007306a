#include "shell/net/Network.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/Game.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

/// A byte for the window that is open, then messages: a byte for the family, two for the message, two for the length
/// of the body and the body, which the end of the input may cut short.
void run(BodyView input)
{
    FuzzedGame& game = fuzzedGame();
    utilNet::MessageIn in(input);
    game.showWindow(in.readUint8());
    do {
        const MessageId id{in.readUint8(), in.readUint16()};
        const std::uint16_t stated = in.readUint16();
        const std::size_t length = std::min<std::size_t>(stated, in.remaining());
        const BodyView body = input.last(in.remaining()).first(length);
        in.skip(static_cast<unsigned>(length));
        game.receive(id, body);
    } while (in.remaining() > 0);
}

std::string message(MessageId id, std::string_view body)
{
    const Body bytes = hex(body);
    return fmt::format("{:02x} {:02x}{:02x} {:02x}{:02x} {}", id.main, id.sub & 0xff, id.sub >> 8, bytes.size() & 0xff,
                       bytes.size() >> 8, body);
}

/// In the city, each message alone with no body and with the ways in which a success begins, whole or as a last
/// part. Then in each window every message after another, each beginning as a success, so that every handler meets
/// every screen that it may touch.
std::vector<Body> samples()
{
    fuzzedGame();
    const std::vector<MessageId> handled = network().handledMessages();
    const std::string last = fmt::format("{:02x}", static_cast<int>(PartFlag::Last));
    std::vector<Body> inputs;
    for (const MessageId id : handled)
        for (const std::string& body : {std::string(), last + "e803 01 00000000 00000000 00000000",
                                        std::string("e803 01 00000000 00000000 00000000"), last + "00 01 00000000",
                                        std::string("00 01 00000000")})
            inputs.push_back(hex("00 " + message(id, body)));
    for (std::size_t window = 1; window < FuzzedGame::windowCount(); ++window) {
        std::string all = fmt::format("{:02x}", window);
        for (const MessageId id : handled)
            all += message(id, "e803 01 00000000 00000000");
        inputs.push_back(hex(all));
    }
    // Once harmful: a payment that brought two billion VIP levels.
    inputs.push_back(hex("00 " + message({0xf8, 0x041d}, "e803 0000000000000000 ffffff7f 00000000 01000000")));
    return inputs;
}

} // namespace

const FuzzTarget kMessages{run, samples, endFuzzedGame};

} // namespace wuxia::test
