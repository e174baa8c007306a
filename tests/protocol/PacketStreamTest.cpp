/*
 * Checks the packet layer in both directions: sealing, ciphering, cutting the stream into packets
 * and refusing damaged ones. The client's first packet carries the seed, so the two ends share a
 * state that moves on with each packet, and packets have to be read in the order in which they
 * were sealed. Wherever a server seals here, it has read a packet from the client before.
 */
#include "protocol/PacketStream.h"

#include "base/BuildSettings.h"
#include "tests/support/Wire.h"

#include <numeric>

namespace wuxia {
namespace {

using test::hex;
using Side = PacketStream::Side;
using Messages = std::vector<std::pair<MessageId, Body>>;

Body copyOf(BodyView bytes)
{
    return {bytes.begin(), bytes.end()};
}

Messages feed(PacketStream& stream, BodyView bytes)
{
    // The copy has no bound of its own: bytes must fit into the free space of the stream.
    std::ranges::copy(bytes, stream.freeSpace().begin());
    stream.received(bytes.size());
    Messages messages;
    // One delivery can complete several packets or none, so the stream is asked until it has no
    // more. Bodies are copied, so that the messages returned own their bytes.
    while (const auto packet = stream.next())
        messages.emplace_back(packet->id, copyOf(packet->body));
    return messages;
}

TEST(ClientCrypt, MakesTheBytesWorkedOutForTheDefaultConstants)
{
    // The bytes below depend on the scrambler's constants, so a build with others skips the test.
    if (buildSettings::kScramblerMask != 0x6B1D93C7)
        GTEST_SKIP() << "built with scrambler constants of its own";
    const std::uint32_t seed = ClientCrypt::makeSeed(1'700'000'000);
    EXPECT_EQ(seed, 0x253ab646u);

    ClientCrypt client;
    // The four zeros at the end are room to grow: 13 bytes go in and 17 come out, since the first
    // packet gains its seed.
    Body first = hex("00000000 0100 0100 'hello' | 00000000");
    EXPECT_EQ(client.EncryptBuffer(first, 13, seed), 17u);
    // The packet starts with its size, 1100 for 17, then a check byte and the version 01. The seed
    // stands uncoded after the ciphered id, as 46b63a25.
    EXPECT_EQ(first, hex("1100ea01 a872b6bf 46b63a25 3f900108 75"));
    Body second = hex("00000000 0100 7900");
    EXPECT_EQ(client.EncryptBuffer(second, 8), 8u);
    // No seed this time, so the size stays at 8. Only a receiver that has read the first packet
    // can read this one.
    EXPECT_EQ(second, hex("08008601 3625abeb"));

    PacketStream server(Side::Server);
    EXPECT_EQ(feed(server, first), (Messages{{{1, 1}, hex("'hello'")}}));
    EXPECT_EQ(feed(server, second), (Messages{{{1, 121}, {}}}));
    Body reply = copyOf(server.seal({1, 120}, hex("0100")));
    EXPECT_EQ(reply, hex("0a008601 a87217bf eeb7"));
    // Decoding works in place and leaves the four header bytes, hence the subspan.
    EXPECT_TRUE(client.CrevasseBuffer(reply));
    EXPECT_EQ(copyOf(BodyView(reply).subspan(4)), hex("0100 7800 0100"));
}

TEST(PacketStream, PacketsOfEveryPaddingSurviveACutAtAnyByte)
{
    PacketStream client(Side::Client);
    Messages sent;
    Body wire;
    for (std::uint16_t size = 0; size < 9; ++size) {
        Body body(size);
        // Starting at 250 lets the longer bodies pass over 255 to 0.
        std::iota(body.begin(), body.end(), 250);
        sent.emplace_back(MessageId{300, size}, body);
        std::ranges::copy(client.seal({300, size}, body), std::back_inserter(wire));
    }
    // Both ends are included, so one of the two deliveries is empty at the first and the last cut.
    // Each cut needs a new server, because the wire begins with the seed.
    for (std::size_t cut = 0; cut <= wire.size(); ++cut) {
        PacketStream server(Side::Server);
        Messages received = feed(server, BodyView(wire).first(cut));
        std::ranges::copy(feed(server, BodyView(wire).subspan(cut)), std::back_inserter(received));
        ASSERT_EQ(received, sent) << "cut at " << cut;
    }
}

TEST(PacketStream, TheLongestBodyPassesEvenWithTheSeed)
{
    PacketStream client(Side::Client), server(Side::Server);
    const Messages longest{{{1, 1}, Body(kMaxPacketBody, 7)}};
    // The refusal comes before the client's first real packet, which shows as well that a refused
    // body does not use up the seed.
    EXPECT_TRUE(client.seal({1, 1}, Body(kMaxPacketBody + 1)).empty());
    EXPECT_EQ(feed(server, client.seal({1, 1}, longest[0].second)), longest);
    EXPECT_EQ(feed(client, server.seal({1, 1}, longest[0].second)), longest);
}

TEST(PacketStream, DamageEndsTheStreamUntilItIsReset)
{
    // The packet is 13 bytes long, so offset 12 is its last. Flipping 0x08 in the low size byte
    // turns 13 into 5, less than a header and an id, and this gets the same error text as a size
    // that is too long.
    const struct {
        std::size_t offset;
        std::uint8_t flip;
        std::string_view error;
    } cases[] = {
        {3, 0x02, "RecvData Err(Packet version err)"},   {1, 0x10, "RecvData Err(Packet size too long)"},
        {0, 0x08, "RecvData Err(Packet size too long)"}, {2, 0x01, "RecvData Err(Packet check err)"},
        {12, 0x80, "RecvData Err(Packet check err)"},
    };
    PacketStream client(Side::Client), server(Side::Server);
    for (const auto& damage : cases) {
        // Both ends start afresh, because the previous case has left the client in its error and
        // the server further along its cipher.
        client.reset();
        server.reset();
        ASSERT_EQ(feed(server, client.seal({1, 1}, {})).size(), 1u);
        Body packet = copyOf(server.seal({1, 2}, hex("'hello'")));
        packet[damage.offset] ^= damage.flip;
        EXPECT_TRUE(feed(client, packet).empty());
        // This packet is intact, but the stream stays closed and keeps its first error.
        EXPECT_TRUE(feed(client, server.seal({1, 3}, {})).empty());
        EXPECT_EQ(client.error(), damage.error);
    }
}

TEST(PacketStream, AFirstPacketWithoutRoomForItsSeedIsDamage)
{
    PacketStream server(Side::Server);
    // The size of 9 covers the header, the id and one byte more, where a first packet needs at
    // least 12 to hold its seed.
    EXPECT_TRUE(feed(server, hex("0900 00 01 00000000 00")).empty());
    EXPECT_FALSE(server.error().empty());
}

} // namespace
} // namespace wuxia
