/*
 * Keeps count of a fighter's spirits, which drop with its blood share and take their attribute
 * bonuses with them.
 */
#include "fight/sides/FightMetaManager.h"

#include "base/Check.h"
#include "config/HeroFormula.h"
#include "config/SpiritTables.h"

namespace wuxia {

void FightMetaManager::Init(const ConfigTables& tables, const CarriedMeta& carried)
{
    m_carried = carried;
    m_remaining = carried.count;
    m_share = static_cast<float>(carried.count);
    m_each = {};
    // Without a row m_each stays zero, so the spirits add nothing.
    if (const auto* row = tables.get<MetaProConfig>().GetMetaProData(carried.id, carried.level))
        m_each = row->attributes + HeroFormula(tables).metaTecBonuses(carried.id, carried.tecLevel);
}

float FightMetaManager::GetMetaPercent() const
{
    return GetMetaMax() == 0 ? m_share : static_cast<float>(m_remaining) / static_cast<float>(GetMetaMax());
}

void FightMetaManager::SetBloodRemain(float bloodShare)
{
    check(bloodShare >= 0, "SetBloodRemain");
    const float surplus = GetMetaPercent() - bloodShare;
    if (surplus <= 0)
        return;
    // The cast rounds down: at 10 of 10 spirits, a blood share of 0.75 gives 2.5, so 2 leave.
    if (GetMetaMax() == 0)
        m_share = bloodShare;
    else
        m_remaining -= static_cast<int>(surplus * static_cast<float>(GetMetaMax()));
}

} // namespace wuxia
