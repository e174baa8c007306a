#pragma once

#include "base/HeroAttributeData.h"

namespace wuxia {

class ConfigTables;

/// The spirits that a hero carries into a fight.
struct CarriedMeta {
    /// 0 for none.
    int id = 0;
    int level = 0;
    int tecLevel = 0;
    int count = 0;
    int maxCount = 0;
};

/// A fighter's spirits: each adds to its attributes, and they leave as its blood falls.
class FightMetaManager {
public:
    void Init(const ConfigTables& tables, const CarriedMeta& carried);
    /// For monsters, whose bottle only shows a share.
    void SetMeatPercent(float share) { m_share = share; }
    /// Lets the spirits fall to that share of their maximum. They never grow back.
    void SetBloodRemain(float bloodShare);

    const CarriedMeta& carried() const { return m_carried; }
    int getMetaId() const { return m_carried.id; }
    int GetMetaRemain() const { return m_remaining; }
    int GetMetaMax() const { return m_carried.maxCount; }
    float GetMetaPercent() const;

    int GetAddPhyAtk() const { return m_remaining * m_each.phyAttack; }
    int GetAddUniAtk() const { return m_remaining * m_each.uniAttack; }
    int GetAddPhyDF() const { return m_remaining * m_each.phyDF; }
    int GetAddUniDF() const { return m_remaining * m_each.uniDF; }
    int GetAddCrit() const { return m_remaining * m_each.crit; }
    int GetAddTenacity() const { return m_remaining * m_each.tenacity; }
    int GetAddHit() const { return m_remaining * m_each.hit; }
    int GetAddDodge() const { return m_remaining * m_each.dodge; }
    /// The blood stays when the spirits go.
    int GetAddBlood() const { return m_carried.count * m_each.blood; }

private:
    CarriedMeta m_carried;
    HeroAttributeData m_each;
    int m_remaining = 0;
    float m_share = 0;
};

} // namespace wuxia
