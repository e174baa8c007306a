/*
 * Cuts a long body into flagged parts for sending and joins received parts again, relying on their
 * arriving in order.
 */
#include "protocol/NetCmdBuf.h"

#include "base/Check.h"

namespace wuxia {

bool sendInParts(BodyView body, const std::function<bool(BodyView part)>& send)
{
    if (!check(body.size() <= kMaxAssembledSize, "message too long to send in parts"))
        return false;

    Body part;
    for (std::size_t sent = 0; sent < body.size(); sent += kMaxPieceSize) {
        const BodyView piece = body.subspan(sent, std::min(kMaxPieceSize, body.size() - sent));
        // Last is tested before First, so a body of 2000 bytes or fewer is a single Last part;
        // 4500 bytes go as First with 2000, Middle with 2000 and Last with 500.
        const bool last = sent + piece.size() == body.size();
        part.assign(1, static_cast<std::uint8_t>(last        ? PartFlag::Last
                                                 : sent == 0 ? PartFlag::First
                                                             : PartFlag::Middle));
        part.insert(part.end(), piece.begin(), piece.end());
        if (!send(part))
            return false;
    }
    return true;
}

bool NetCmdBuf::addCmdData(BodyView part)
{
    if (part.empty())
        return true;
    const BodyView piece = part.subspan(1);
    if (m_pieces.size() + piece.size() > kMaxAssembledSize) {
        Clear();
        return false;
    }
    m_pieces.insert(m_pieces.end(), piece.begin(), piece.end());
    // A First part does not empty the buffer, so Clear() must come between two messages or their
    // pieces run together.
    m_completed = PartFlag{part[0]} == PartFlag::Last;
    return true;
}

Body NetCmdBuf::GetCmd() const
{
    check(m_completed, "GetCmd before the last part");
    return m_pieces;
}

void NetCmdBuf::Clear()
{
    m_pieces.clear();
    m_completed = false;
}

} // namespace wuxia
