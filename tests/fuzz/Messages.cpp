#include "shell/net/Network.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/Game.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

/// A byte for the window that is open, one for the family of the message, two for the message, then the body.
void run(BodyView input)
{
    FuzzedGame& game = fuzzedGame();
    utilNet::MessageIn in(input);
    game.showWindow(in.readUint8());
    const MessageId id{in.readUint8(), in.readUint16()};
    game.receive(id, input.last(in.remaining()));
    game.settle();
}

/// A window, a message and room for its first fields.
constexpr std::size_t kSampleSize = 68;

constexpr std::string_view kOnceHarmful[] = {
    "00 f8 1d04 | e803 0000000000000000 ffffff7f 00000000 01000000", // A payment that brings two billion VIP levels.
};

std::string nameOf(std::size_t window, MessageId id)
{
    return fmt::format("{:02x} {:02x} {:02x}{:02x}", window, id.main, id.sub & 0xff, id.sub >> 8);
}

/// In the city, each message with no body and with the ways in which a success begins, whole or as a last part. Then
/// in each window, each message that begins as a success, so that every handler meets every screen that it may
/// touch; those of one window follow each other.
std::vector<Body> samples()
{
    fuzzedGame();
    const std::vector<MessageId> handled = network().handledMessages();
    std::vector<Body> inputs;
    for (const MessageId id : handled) {
        inputs.push_back(hex(nameOf(0, id)));
        for (const std::string& start : {fmt::format("{:02x}", static_cast<int>(PartFlag::Last)), std::string()}) {
            for (const char* result : {"e803 01", "00 01"})
                inputs.emplace_back(hex(nameOf(0, id) + start + result)).resize(kSampleSize);
        }
    }
    for (std::size_t window = 1; window < FuzzedGame::windowCount(); ++window)
        for (const MessageId id : handled)
            inputs.emplace_back(hex(nameOf(window, id) + "e803 01")).resize(kSampleSize);
    std::ranges::transform(kOnceHarmful, std::back_inserter(inputs), hex);
    return inputs;
}

} // namespace

const FuzzTarget kMessages{run, samples, endFuzzedGame};

} // namespace wuxia::test
