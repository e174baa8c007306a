#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace wuxia {

/// Dodge and crit stand in the other order in AttributeType.
enum class BufKind {
    None,
    PhyAttack,
    UniAttack,
    PhyDF,
    UniDF,
    Hit,
    Dodge,
    Crit,
    Tenacity,
    FullBlood,
    /// These four act at the start of each of the bearer's turns.
    Blood,
    Anger,
    Poison,
    Burn,
    Stun = 20,
};

/// A set of kinds of buff. Only the kinds up to 31 can be in it: a buff of any other kind counts for nothing.
class BufKinds {
public:
    constexpr BufKinds() = default;
    constexpr BufKinds(std::initializer_list<BufKind> kinds)
    {
        for (BufKind kind : kinds)
            add(kind);
    }

    constexpr void add(BufKind kind) { m_bits |= bitOf(kind); }
    constexpr bool contains(BufKind kind) const { return (m_bits & bitOf(kind)) != 0; }
    constexpr bool overlaps(BufKinds other) const { return (m_bits & other.m_bits) != 0; }
    constexpr bool empty() const { return m_bits == 0; }

private:
    static constexpr std::uint32_t bitOf(BufKind kind)
    {
        const auto code = static_cast<int>(kind);
        return code >= 0 && code < 32 ? 1U << code : 0;
    }

    std::uint32_t m_bits = 0;
};

struct FightBuf {
    BufKind kind = BufKind::None;
    int value = 0;
    /// The share of the attribute's base that is added to the value.
    float scale = 0;
    int rounds = 0;
    /// The bearer gave it to itself in this very turn, which therefore does not count.
    bool justAdded = false;

    bool IsValid() const;
    int amount(int base) const;
};

/// The buffs on one fighter. Those of one kind do not stack: the strongest gain and the strongest loss count.
class FightBufManager {
public:
    void AddBuf(const FightBuf& buf);
    /// One round passes.
    void DecresseEffRound();
    /// The kinds of which DecresseEffRound() would remove a buff. Until one goes, the attribute of its kind stays.
    BufKinds runningOut() const;

    /// At least 0.
    int GetMaxAddBufValue(BufKind kind, int base) const;
    /// At most 0. For Blood it looks at Poison and Burn, and only at those.
    int GetMaxSubBufValue(BufKind kind, int base) const;
    /// For the nine attributes.
    int GetBufAttribute(BufKind kind, int base) const { return m_kinds.contains(kind) ? bufAttribute(kind, base) : 0; }
    bool IsBufAttribute(BufKind kind) const { return m_kinds.contains(kind); }

    bool empty() const { return m_bufs.empty(); }

private:
    int bufAttribute(BufKind kind, int base) const;

    std::vector<FightBuf> m_bufs;
    /// Those in m_bufs: the attributes are asked for all the time, and mostly of kinds that are absent.
    BufKinds m_kinds;
};

} // namespace wuxia
