/*
 * Reads a string field of given or counted width and checks it against the bytes left.
 */
#include "protocol/MessageIn.h"

#include <algorithm>

namespace wuxia::utilNet {

std::string MessageIn::readString(int width)
{
    const int count = width < 0 ? readInt16() : width;
    if (count < 0 || overrun() || static_cast<std::size_t>(count) > remaining()) {
        // One past the end is what overrun() tests for.
        m_position = m_body.size() + 1;
        return {};
    }
    const BodyView field = m_body.subspan(m_position, count);
    skip(count);
    return {field.begin(), std::ranges::find(field, 0)};
}

} // namespace wuxia::utilNet
