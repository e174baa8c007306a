#include "fight/sides/FightBufManager.h"

#include "base/Check.h"

#include <algorithm>

namespace wuxia {

namespace {

int roundsAfterTurn(const FightBuf& buf)
{
    return buf.justAdded ? buf.rounds : buf.rounds - 1;
}

} // namespace

bool FightBuf::IsValid() const
{
    return rounds > 0 && ((kind >= BufKind::PhyAttack && kind <= BufKind::Burn) || kind == BufKind::Stun);
}

int FightBuf::amount(int base) const
{
    return static_cast<int>(static_cast<float>(value) + static_cast<float>(base) * scale);
}

void FightBufManager::AddBuf(const FightBuf& buf)
{
    check(buf.IsValid(), "fightBuf invalide");
    m_bufs.push_back(buf);
    m_kinds |= bitOf(buf.kind);
}

void FightBufManager::DecresseEffRound()
{
    for (FightBuf& buf : m_bufs) {
        buf.rounds = roundsAfterTurn(buf);
        buf.justAdded = false;
    }
    std::erase_if(m_bufs, [](const FightBuf& buf) { return buf.rounds <= 0; });
    m_kinds = 0;
    for (const FightBuf& buf : m_bufs)
        m_kinds |= bitOf(buf.kind);
}

bool FightBufManager::runsOutThisRound() const
{
    return std::ranges::any_of(m_bufs, [](const FightBuf& buf) { return roundsAfterTurn(buf) <= 0; });
}

int FightBufManager::GetMaxAddBufValue(BufKind kind, int base) const
{
    int best = 0;
    if (!holds(bitOf(kind)))
        return best;
    for (const FightBuf& buf : m_bufs) {
        if (buf.kind == kind)
            best = std::max(best, buf.amount(base));
    }
    return best;
}

int FightBufManager::GetMaxSubBufValue(BufKind kind, int base) const
{
    const bool blood = kind == BufKind::Blood;
    int worst = 0;
    if (!holds(blood ? bitOf(BufKind::Poison) | bitOf(BufKind::Burn) : bitOf(kind)))
        return worst;
    for (const FightBuf& buf : m_bufs) {
        const bool drainsBlood = buf.kind == BufKind::Poison || buf.kind == BufKind::Burn;
        if (blood ? drainsBlood : buf.kind == kind)
            worst = std::min(worst, buf.amount(base));
    }
    return worst;
}

int FightBufManager::bufAttribute(BufKind kind, int base) const
{
    if (!check(kind >= BufKind::PhyAttack && kind <= BufKind::FullBlood, "buff kind %d is no attribute", kind))
        return 0;
    // The strongest gain and the strongest loss, in one pass.
    int best = 0;
    int worst = 0;
    for (const FightBuf& buf : m_bufs) {
        if (buf.kind == kind) {
            const int amount = buf.amount(base);
            best = std::max(best, amount);
            worst = std::min(worst, amount);
        }
    }
    return best + worst;
}

} // namespace wuxia
