#pragma once

#include "base/HeroAttributeData.h"
#include "protocol/messages/Opponents.h"

#include <map>
#include <vector>

namespace wuxia {

/// Another player's hero: the record as it came, and what can be worked out from it.
struct pvpHeroInfo : msg::PvpHero {
    /// Base and level growth.
    HeroAttributeData getHeroAtrDataBase() const;
    /// The troop attributes outside any formation.
    HeroAttributeData getHeroAtrData() const;
    int getHeroFightNum() const;
};

/// The heroes of the players that were looked at, by player id.
class PvpHeroManager {
public:
    /// The player's list, now empty.
    std::vector<pvpHeroInfo>& CreateHeroInfo(int playerId);
    const std::vector<pvpHeroInfo>* GetHeroInfo(int playerId) const;
    const pvpHeroInfo* GetHeroInfo(int playerId, int heroId) const;
    void ClearHeroInfo() { m_heroes.clear(); }
    void Reset() { ClearHeroInfo(); }

private:
    std::map<int, std::vector<pvpHeroInfo>> m_heroes;
};

PvpHeroManager& pvpHeroes();

} // namespace wuxia
