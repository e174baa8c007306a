#pragma once

#include <cstdint>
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
    /// DecresseEffRound() would remove a buff. Until one goes, no attribute changes.
    bool runsOutThisRound() const;

    /// At least 0.
    int GetMaxAddBufValue(BufKind kind, int base) const;
    /// At most 0. For Blood it looks at Poison and Burn, and only at those.
    int GetMaxSubBufValue(BufKind kind, int base) const;
    /// For the nine attributes.
    int GetBufAttribute(BufKind kind, int base) const { return holds(bitOf(kind)) ? bufAttribute(kind, base) : 0; }
    bool IsBufAttribute(BufKind kind) const { return holds(bitOf(kind)); }

    bool empty() const { return m_bufs.empty(); }

private:
    /// Only the kinds up to 31 can be asked about; a buff of any other kind counts for nothing.
    static constexpr std::uint32_t bitOf(BufKind kind)
    {
        const auto code = static_cast<int>(kind);
        return code >= 0 && code < 32 ? 1U << code : 0;
    }
    bool holds(std::uint32_t kinds) const { return (m_kinds & kinds) != 0; }
    int bufAttribute(BufKind kind, int base) const;

    std::vector<FightBuf> m_bufs;
    /// The bits of the kinds in m_bufs: the attributes are asked for all the time, mostly of kinds that are absent.
    std::uint32_t m_kinds = 0;
};

} // namespace wuxia
