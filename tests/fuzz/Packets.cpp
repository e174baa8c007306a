/*
 * Sends the same bytes through the packet stream and the command buffer, cut into pieces of a size
 * that the input chooses. Raw bytes must give the same packets whole or cut, and a sealed body
 * must come out unchanged at the other side. Each check makes its own streams, so nothing carries
 * over between inputs.
 */
#include "protocol/NetCmdBuf.h"
#include "protocol/PacketStream.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

using Side = PacketStream::Side;

/// The bodies of the packets that the bytes complete when they arrive in pieces of this size.
std::vector<Body> receive(PacketStream& stream, BodyView bytes, std::size_t pieceSize)
{
    std::vector<Body> bodies;
    while (!bytes.empty() && stream.error().empty()) {
        // A piece never exceeds the room left in the stream. The loop gets on only while there is
        // some room, so finished packets are taken out before more bytes are copied in.
        const std::size_t count = std::min({pieceSize, bytes.size(), stream.freeSpace().size()});
        std::ranges::copy(bytes.first(count), stream.freeSpace().begin());
        stream.received(count);
        bytes = bytes.subspan(count);
        while (const auto packet = stream.next())
            bodies.emplace_back(packet->body.begin(), packet->body.end());
    }
    return bodies;
}

void receiveRaw(Side side, BodyView bytes, std::size_t pieceSize)
{
    PacketStream whole(side);
    PacketStream cut(side);
    // Even the "whole" stream is fed in several steps if the bytes outgrow its free space. Empty
    // input gives a piece size of 0 here, which is harmless because the loop then never starts.
    EXPECT_EQ(receive(whole, bytes, bytes.size()), receive(cut, bytes, pieceSize));
}

/// Chance seldom gets past the checksum, so the bytes also travel as the body of sound packets.
void sendThereAndBack(BodyView bytes, std::size_t pieceSize)
{
    // Longer input is cut to the largest body a packet may have. An empty body is still expected
    // to arrive, as one packet with nothing in it.
    const BodyView body = bytes.first(std::min<std::size_t>(bytes.size(), kMaxPacketBody));
    const std::vector<Body> expected{Body(body.begin(), body.end())};
    PacketStream client(Side::Client);
    PacketStream server(Side::Server);
    EXPECT_EQ(receive(server, client.seal({1, 2}, body), pieceSize), expected);
    EXPECT_EQ(receive(client, server.seal({1, 3}, body), pieceSize), expected);
    // Raw bytes now reach a client that has already taken a sound packet, a state that
    // receiveRaw's new streams don't cover. The result is ignored.
    receive(client, bytes, pieceSize);
}

void assemble(BodyView bytes, std::size_t pieceSize)
{
    NetCmdBuf parts;
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        // Ten bytes in pieces of 4 arrive as 4, 4 and 2. Once a command is complete the buffer is
        // cleared, so the next piece begins another.
        if (parts.addCmdData(bytes.subspan(at, std::min(pieceSize, bytes.size() - at))) && parts.IsCmdCompleted()) {
            EXPECT_LT(parts.GetCmd().size(), bytes.size());
            parts.Clear();
        }
    }
}

/// The first byte says how the others are cut.
void run(BodyView input)
{
    if (input.empty())
        return;
    // Ranges from 1 to 256. It must not be 0, or the loop in assemble would never advance.
    const std::size_t pieceSize = input[0] + 1U;
    const BodyView bytes = input.subspan(1);
    receiveRaw(Side::Client, bytes, pieceSize);
    receiveRaw(Side::Server, bytes, pieceSize);
    sendThereAndBack(bytes, pieceSize);
    assemble(bytes, pieceSize);
}

std::vector<Body> samples()
{
    std::vector<Body> streams;
    for (const Side side : {Side::Client, Side::Server}) {
        PacketStream sender(side);
        // Starts the stream with a single byte of value 6, which run turns into pieces of 7 bytes.
        Body& stream = streams.emplace_back(1, 6);
        for (const Body& body : {hex("e803 0200 'ab'"), Body(), Body(kMaxPacketBody, 7)})
            std::ranges::copy(sender.seal({1, 2}, body), std::back_inserter(stream));
    }
    return streams;
}

} // namespace

const FuzzTarget kPackets{run, samples};

} // namespace wuxia::test
