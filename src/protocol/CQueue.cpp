/*
 * Stores records of varying size in a byte ring, with a locked queue around it. Writing goes on
 * behind m_write until the upper end has no room, then at the front if the reader has left enough
 * space there, else in a larger buffer. m_dataEnd marks where the upper records stop; while it
 * differs from m_write, the ring is wrapped and the reader still has to jump to the front.
 */
#include "protocol/CQueue.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace wuxia {

bool CDataStorage::AddData(std::uint16_t type, BodyView data)
{
    if (!std::in_range<std::uint16_t>(data.size()))
        return false;
    const tagDataHead head{static_cast<std::uint16_t>(data.size()), type};
    const std::size_t size = sizeof head + data.size();

    if (!makeRoom(size))
        return false;
    std::memcpy(&m_buffer[m_write], &head, sizeof head);
    std::ranges::copy(data, m_buffer.data() + m_write + sizeof head);
    ++m_count;
    m_used += size;
    m_write += size;
    m_dataEnd = std::max(m_dataEnd, m_write);
    // The reader has nothing left in the upper part, so it moves to the front too. With both
    // offsets at 30 of 40 bytes, a record of 20 with its head goes to 0, and m_read becomes 0 and
    // m_dataEnd 20.
    if (m_drainedAtWrap) {
        m_drainedAtWrap = false;
        m_read = 0;
        m_dataEnd = m_write;
    }
    return true;
}

bool CDataStorage::GetData(tagDataHead& head, std::span<std::uint8_t> out)
{
    if (m_used == 0 || m_count == 0)
        return false;
    if (m_read == m_dataEnd)
        wrapReader();
    std::memcpy(&head, &m_buffer[m_read], sizeof head);
    // Taken before head.size may be cleared, so that the reader still steps over the whole record.
    const std::size_t size = sizeof head + head.size;
    if (head.size > out.size())
        head.size = 0;
    std::copy_n(m_buffer.data() + m_read + sizeof head, head.size, out.begin());

    --m_count;
    m_used -= size;
    m_read += size;
    if (wrapped() && m_read >= m_dataEnd)
        wrapReader();
    return true;
}

void CDataStorage::wrapReader()
{
    m_read = 0;
    m_dataEnd = m_write;
}

bool CDataStorage::makeRoom(std::size_t size)
{
    if (m_used + size <= capacity()) {
        if (!wrapped()) {
            if (m_write + size <= capacity())
                return true;
            if (m_read >= size) {
                // A drained ring starts again at the front.
                m_drainedAtWrap = m_write == m_read;
                m_write = 0;
                return true;
            }
        } else if (m_write + size <= m_read)
            return true;
    }
    return grow(size);
}

bool CDataStorage::grow(std::size_t size)
{
    Body larger;
    try {
        // Always enough for the new record: an empty ring given 100 bytes grows to 1000. The old
        // buffer stays untouched if this throws.
        larger.resize(capacity() + std::max(10 * size, capacity() / 2));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The upper records are the older ones, so they go first and the order is kept.
    const auto lowerPart = std::copy(m_buffer.begin() + m_read, m_buffer.begin() + m_dataEnd, larger.begin());
    if (wrapped())
        std::copy_n(m_buffer.begin(), m_write, lowerPart);
    m_buffer = std::move(larger);
    m_read = 0;
    m_write = m_dataEnd = m_used;
    return true;
}

bool CQueue::PushObject(std::uint16_t type, BodyView data)
{
    const MutexHandle lock(m_mutex);
    return m_storage.AddData(type, data);
}

bool CQueue::PopObject(tagDataHead& head, std::span<std::uint8_t> out)
{
    const MutexHandle lock(m_mutex);
    return m_storage.GetData(head, out);
}

bool CQueue::Empty() const
{
    const MutexHandle lock(m_mutex);
    return m_storage.empty();
}

} // namespace wuxia
