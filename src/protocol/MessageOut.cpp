/*
 * Appends raw bytes and strings to a growing body, where a string gets either a count in front or
 * zeros behind.
 */
#include "protocol/MessageOut.h"

#include <limits>

namespace wuxia::utilNet {

void MessageOut::writeString(std::string_view text, int width)
{
    text = text.substr(0, width < 0 ? std::numeric_limits<std::int16_t>::max() : width);
    if (width < 0)
        writeInt16(static_cast<std::int16_t>(text.size()));
    append(text.data(), text.size());
    // New bytes are zero: "abc" in a width of 8 gets five.
    if (width >= 0)
        m_body.resize(m_body.size() + width - text.size());
}

void MessageOut::append(const void* bytes, std::size_t count)
{
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    m_body.insert(m_body.end(), first, first + count);
}

} // namespace wuxia::utilNet
