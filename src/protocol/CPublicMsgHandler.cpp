#include "protocol/CPublicMsgHandler.h"

#include "protocol/ClientCrypt.h"
#include "protocol/MessageIn.h"

#include <algorithm>
#include <array>

namespace wuxia {
namespace {

// An accept record holds one byte, a read record the message id and the body, a close record nothing.
constexpr std::uint16_t kAccept = 1, kRead = 2, kClose = 3;

using Record = std::array<std::uint8_t, sizeof(MessageId) + kMaxPacketBody>;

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
    if (body.size() > kMaxPacketBody)
        return;
    Record record;
    std::memcpy(record.data(), &id, sizeof id);
    std::ranges::copy(body, &record[sizeof id]);
    m_queue.PushObject(kRead, {record.data(), sizeof id + body.size()});
}

void CPublicMsgHandler::update()
{
    tagDataHead head;
    Record record;
    while (m_queue.PopObject(head, record)) {
        const BodyView data(record.data(), head.size);
        utilNet::MessageIn in(data);
        switch (head.type) {
        case kAccept: m_listener.OnConnected(in.readUint8() != 0); break;
        case kRead:
            m_listener.OnReceiveData({in.readUint16(), in.readUint16()}, data.subspan(sizeof(MessageId)));
            break;
        case kClose: m_listener.OnDeconnected(); break;
        }
    }
}

} // namespace wuxia
