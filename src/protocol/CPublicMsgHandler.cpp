/*
 * Turns a socket's events into typed records in a queue, and update() turns them back into
 * listener calls on its own thread. The Post methods copy all they are given, so the caller's body
 * may go away at once. The queue locks only while a record is pushed or popped, so a listener may
 * cause new posts, which the same loop then delivers.
 */
#include "protocol/CPublicMsgHandler.h"

#include "protocol/ClientCrypt.h"
#include "protocol/MessageIn.h"

#include <algorithm>
#include <array>

namespace wuxia {
namespace {

// An accept record holds one byte, a read record the body's length, the message id and the body, a close record
// nothing.
constexpr std::uint16_t kAccept = 1, kRead = 2, kClose = 3;

constexpr std::size_t kReadHead = sizeof(std::uint16_t) + sizeof(MessageId);
/// Room for any record, with some to spare.
constexpr std::size_t kDrainBufferSize = 10240;
static_assert(kReadHead + kMaxPacketBody <= kDrainBufferSize);

} // namespace

void CPublicMsgHandler::PostSocketAcceptEvent(bool connected)
{
    m_queue.PushObject(kAccept, std::array{std::uint8_t{connected}});
}

void CPublicMsgHandler::PostSocketCloseEvent()
{
    m_queue.PushObject(kClose, {});
}

void CPublicMsgHandler::PostSocketReadEvent(MessageId id, BodyView body)
{
    // A longer body would overrun the record below; it is dropped whole and the listener hears
    // nothing of it.
    if (body.size() > kMaxPacketBody)
        return;
    std::array<std::uint8_t, kReadHead + kMaxPacketBody> record;
    const auto length = static_cast<std::uint16_t>(body.size());
    std::memcpy(record.data(), &length, sizeof length);
    std::memcpy(&record[sizeof length], &id, sizeof id);
    std::ranges::copy(body, &record[kReadHead]);
    m_queue.PushObject(kRead, {record.data(), kReadHead + body.size()});
}

void CPublicMsgHandler::update()
{
    tagDataHead head;
    std::array<std::uint8_t, kDrainBufferSize> record;
    while (m_queue.PopObject(head, record)) {
        const BodyView data(record.data(), head.size);
        utilNet::MessageIn in(data);
        switch (head.type) {
        case kAccept: m_listener.OnConnected(in.readUint8() != 0); break;
        case kRead: {
            const std::uint16_t length = in.readUint16();
            const MessageId id{in.readUint16(), in.readUint16()};
            // A record popped with its size set to 0 ends here: its length reads as 65535 and the
            // reader has overrun.
            if (!in.overrun() && length == in.remaining())
                m_listener.OnReceiveData(id, data.subspan(kReadHead));
            break;
        }
        case kClose: m_listener.OnDeconnected(); break;
        }
    }
}

} // namespace wuxia
