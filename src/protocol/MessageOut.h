#pragma once

#include "protocol/MessageIn.h"

#include <string_view>

namespace wuxia::utilNet {

/// Builds a message body.
class MessageOut {
public:
    template <class Number>
    void write(Number value)
    {
        append(&value, sizeof value);
    }

    void writeInt8(std::int8_t value) { write(value); }
    void writeUint8(std::uint8_t value) { write(value); }
    void writeInt16(std::int16_t value) { write(value); }
    void writeUint16(std::uint16_t value) { write(value); }
    void writeInt32(std::int32_t value) { write(value); }
    void writeUint32(std::uint32_t value) { write(value); }
    void writeInt64(std::int64_t value) { write(value); }
    void writeUint64(std::uint64_t value) { write(value); }
    void writeFloat32(float value) { write(value); }
    void writeDouble64(double value) { write(value); }

    /// A fixed width is cut or filled with zeros; a counted string is cut to what its count can say.
    void writeString(std::string_view text, int width = kCounted);

    /// Valid until the next write.
    BodyView getData() const { return m_body; }
    std::size_t getDataSize() const { return m_body.size(); }
    Body take() && { return std::move(m_body); }

private:
    void append(const void* bytes, std::size_t count);

    Body m_body;
};

} // namespace wuxia::utilNet
