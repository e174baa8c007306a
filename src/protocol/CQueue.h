#pragma once

#include "base/Thread.h"
#include "protocol/MessageId.h"

namespace wuxia {

/// The head of a queued record; `size` bytes of data follow it.
struct tagDataHead {
    std::uint16_t size = 0;
    std::uint16_t type = 0;
};

/// A ring of records, each stored in one piece. It grows when it must and never shrinks, so that a busy connection
/// stops allocating after a few frames; the buffer goes with the ring.
class CDataStorage {
public:
    /// False when the data is longer than a head can say, or when the ring must grow and no memory is left: the record
    /// is then lost.
    bool AddData(std::uint16_t type, BodyView data);

    /// Takes the oldest record; false when there is none. Data that does not fit `out` is lost, and its size set to 0.
    bool GetData(tagDataHead& head, std::span<std::uint8_t> out);

    bool empty() const { return m_count == 0; }
    std::size_t capacity() const { return m_buffer.size(); }

private:
    bool wrapped() const { return m_write != m_dataEnd; }
    /// Moves the write offset to where the record goes, growing the ring if nowhere has room; false when it cannot
    /// grow.
    bool makeRoom(std::size_t size);
    bool grow(std::size_t size);
    void wrapReader();

    Body m_buffer;
    /// Bytes of the unread records, heads included.
    std::size_t m_used = 0;
    std::size_t m_count = 0;
    std::size_t m_read = 0;
    std::size_t m_write = 0;
    /// Where the records in the upper part of the buffer end and the reader wraps.
    std::size_t m_dataEnd = 0;
    /// The record being written wrapped to the front of a ring that held nothing.
    bool m_drainedAtWrap = false;
};

/// A CDataStorage that several threads may use.
class CQueue {
public:
    bool PushObject(std::uint16_t type, BodyView data);
    bool PopObject(tagDataHead& head, std::span<std::uint8_t> out);
    bool Empty() const;

private:
    mutable Mutex m_mutex;
    CDataStorage m_storage;
};

} // namespace wuxia
