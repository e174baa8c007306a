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
}

void FightBufManager::DecresseEffRound()
{
    for (FightBuf& buf : m_bufs) {
        buf.rounds = roundsAfterTurn(buf);
        buf.justAdded = false;
    }
    std::erase_if(m_bufs, [](const FightBuf& buf) { return buf.rounds <= 0; });
}

bool FightBufManager::runsOutThisRound() const
{
    return std::ranges::any_of(m_bufs, [](const FightBuf& buf) { return roundsAfterTurn(buf) <= 0; });
}

int FightBufManager::GetMaxAddBufValue(BufKind kind, int base) const
{
    int best = 0;
    for (const FightBuf& buf : m_bufs) {
        if (buf.kind == kind)
            best = std::max(best, buf.amount(base));
    }
    return best;
}

int FightBufManager::GetMaxSubBufValue(BufKind kind, int base) const
{
    int worst = 0;
    for (const FightBuf& buf : m_bufs) {
        const bool drainsBlood = buf.kind == BufKind::Poison || buf.kind == BufKind::Burn;
        if (kind == BufKind::Blood ? drainsBlood : buf.kind == kind)
            worst = std::min(worst, buf.amount(base));
    }
    return worst;
}

int FightBufManager::GetBufAttribute(BufKind kind, int base) const
{
    if (!check(kind >= BufKind::PhyAttack && kind <= BufKind::FullBlood, "buff kind %d is no attribute", kind))
        return 0;
    return GetMaxAddBufValue(kind, base) + GetMaxSubBufValue(kind, base);
}

bool FightBufManager::IsBufAttribute(BufKind kind) const
{
    return std::ranges::find(m_bufs, kind, &FightBuf::kind) != m_bufs.end();
}

} // namespace wuxia
