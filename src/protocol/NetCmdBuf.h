#pragma once

#include "protocol/MessageId.h"

#include <functional>

namespace wuxia {

/// A long message travels as parts: packets of its id whose body is a flag and the next piece.
enum class PartFlag : std::uint8_t { First, Middle, Last };

inline constexpr std::size_t kMaxPieceSize = 2000;
inline constexpr std::size_t kMaxAssembledSize = 65535;

/// Hands the parts of a body to `send` until it returns false, which is then the result. A short body is one last
/// part and an empty body none. A body that no receiver could assemble is refused whole.
bool sendInParts(BodyView body, const std::function<bool(BodyView part)>& send);

/// Collects the parts of one message id.
class NetCmdBuf {
public:
    /// Ignores an empty part. False when the message would grow too long: it is dropped, and so should the link be.
    [[nodiscard]] bool addCmdData(BodyView part);

    bool IsCmdCompleted() const { return m_completed; }

    /// A copy of the assembled body; asking before it is complete is a failed check.
    Body GetCmd() const;

    void Clear();

private:
    Body m_pieces;
    bool m_completed = false;
};

} // namespace wuxia
