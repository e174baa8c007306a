/*
 * Keeps a fighter's buffs in m_bufs and a set of their kinds in m_kinds, which lets queries for
 * absent kinds return without a search. AddBuf() and DecresseEffRound() change both together, and
 * every query relies on the two agreeing.
 */
#include "fight/sides/FightBufManager.h"

#include "base/Check.h"

#include <algorithm>

namespace wuxia {

namespace {

// Shared by the countdown and the forecast, so both agree. A buff of 2 rounds given to oneself
// stays at 2 after this turn, then drops to 1, then goes.
int roundsAfterTurn(const FightBuf& buf)
{
    return buf.justAdded ? buf.rounds : buf.rounds - 1;
}

} // namespace

bool FightBuf::IsValid() const
{
    // Stun has code 20, apart from the run that ends with Burn at 13, so the codes between them
    // are refused.
    return rounds > 0 && ((kind >= BufKind::PhyAttack && kind <= BufKind::Burn) || kind == BufKind::Stun);
}

int FightBuf::amount(int base) const
{
    // The cast cuts toward zero: 20 + 333 * 0.15 = 69.95 gives 69.
    return static_cast<int>(static_cast<float>(value) + static_cast<float>(base) * scale);
}

void FightBufManager::AddBuf(const FightBuf& buf)
{
    check(buf.IsValid(), "fightBuf invalide");
    // A fighter seldom carries more, and so grows its list once.
    constexpr std::size_t kUsualBuffs = 4;
    if (m_bufs.capacity() == 0)
        m_bufs.reserve(kUsualBuffs);
    m_bufs.push_back(buf);
    m_kinds.add(buf.kind);
}

void FightBufManager::DecresseEffRound()
{
    for (FightBuf& buf : m_bufs) {
        buf.rounds = roundsAfterTurn(buf);
        // The exemption holds for one turn only.
        buf.justAdded = false;
    }
    std::erase_if(m_bufs, [](const FightBuf& buf) { return buf.rounds <= 0; });
    // Built anew, since another buff of a removed kind may still be there.
    m_kinds = {};
    for (const FightBuf& buf : m_bufs)
        m_kinds.add(buf.kind);
}

BufKinds FightBufManager::runningOut() const
{
    BufKinds kinds;
    for (const FightBuf& buf : m_bufs) {
        // A kind is reported even if a second buff of it remains.
        if (roundsAfterTurn(buf) <= 0)
            kinds.add(buf.kind);
    }
    return kinds;
}

int FightBufManager::GetMaxAddBufValue(BufKind kind, int base) const
{
    int best = 0;
    if (!m_kinds.contains(kind))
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
    if (!m_kinds.overlaps(blood ? BufKinds{BufKind::Poison, BufKind::Burn} : BufKinds{kind}))
        return worst;
    for (const FightBuf& buf : m_bufs) {
        const bool drainsBlood = buf.kind == BufKind::Poison || buf.kind == BufKind::Burn;
        // Poison and Burn do not add up: -50 and -80 drain 80. Positive amounts are ignored.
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
    // Gains of 100 and 250 with a loss of 80 give 170.
    return best + worst;
}

} // namespace wuxia
