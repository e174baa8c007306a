#pragma once

#include "protocol/MessageId.h"

#include <bit>
#include <cstring>
#include <string>

namespace wuxia::utilNet {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

/// The width of a string that is preceded by its byte count, an int16.
inline constexpr int kCounted = -1;

/// Reads a message body, which must outlive the reader. Nothing fails: past the end every number is -1
/// (all bits set, if unsigned) and every string is empty.
class MessageIn {
public:
    explicit MessageIn(BodyView body) : m_body(body) {}

    /// Advances by the number's width, whether it was there or not.
    template <class Number>
    Number read()
    {
        auto value = static_cast<Number>(-1);
        if (sizeof value <= remaining())
            std::memcpy(&value, m_body.data() + m_position, sizeof value);
        skip(sizeof value);
        return value;
    }

    std::int8_t readInt8() { return read<std::int8_t>(); }
    std::uint8_t readUint8() { return read<std::uint8_t>(); }
    std::int16_t readInt16() { return read<std::int16_t>(); }
    std::uint16_t readUint16() { return read<std::uint16_t>(); }
    std::int32_t readInt32() { return read<std::int32_t>(); }
    std::uint32_t readUint32() { return read<std::uint32_t>(); }
    std::int64_t readInt64() { return read<std::int64_t>(); }
    std::uint64_t readUint64() { return read<std::uint64_t>(); }
    float readFloat32() { return read<float>(); }

    /// The field's text up to its first zero byte. A field that does not fit makes every later read fail too.
    std::string readString(int width = kCounted);

    void skip(unsigned count) { m_position += count; }

    std::size_t remaining() const { return overrun() ? 0 : m_body.size() - static_cast<std::size_t>(m_position); }
    /// True once a read has gone past the end.
    bool overrun() const { return m_position > m_body.size(); }

private:
    BodyView m_body;
    std::uint64_t m_position = 0;
};

} // namespace wuxia::utilNet
