#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace wuxia {

/// A side has three rows of three slots. Row 0 faces the enemy; line 0 is on top of the screen.
inline constexpr int kRowCount = 3;
inline constexpr int kLineCount = 3;
inline constexpr int kSlotCount = kRowCount * kLineCount;
inline constexpr int kNoSlot = -1;

/// Up to nine slots of one side, in the order added; never allocates.
class SlotList {
public:
    using value_type = std::int8_t;
    using const_iterator = const value_type*;

    constexpr SlotList() = default;
    constexpr SlotList(std::initializer_list<int> slots)
    {
        for (int slot : slots)
            add(slot);
    }

    /// Ignores kNoSlot, and a slot that is already listed.
    constexpr void add(int slot)
    {
        if (slot >= 0 && slot < kSlotCount && !contains(slot)) {
            m_slots[m_size++] = static_cast<value_type>(slot);
            m_members |= 1U << slot;
        }
    }

    constexpr bool contains(int slot) const { return slot >= 0 && slot < kSlotCount && (m_members >> slot & 1U); }
    constexpr bool empty() const { return m_size == 0; }
    constexpr int size() const { return m_size; }
    /// kNoSlot past the end.
    constexpr int operator[](int index) const { return index < m_size ? m_slots[index] : kNoSlot; }
    constexpr const_iterator begin() const { return m_slots.data(); }
    constexpr const_iterator end() const { return m_slots.data() + m_size; }
    constexpr bool operator==(const SlotList&) const = default;

    /// Those of both, in slot order.
    constexpr SlotList sortedWith(const SlotList& other) const
    {
        SlotList both;
        for (unsigned members = m_members | other.m_members; members != 0; members &= members - 1)
            both.add(std::countr_zero(members));
        return both;
    }

private:
    std::array<value_type, kSlotCount> m_slots{};
    std::uint8_t m_size = 0;
    std::uint16_t m_members = 0;
};

} // namespace wuxia
