/*
 * Looks the bonus up by spirit kind and the player's technique level; this record's own level
 * plays no part.
 */
#include "data/heroes/MetaInfo.h"

#include "config/HeroFormula.h"
#include "data/GameData.h"

namespace wuxia {

int MetaInfo::GetMetaTecAddAttribute(int index) const
{
    return HeroFormula().GetMetaTecAddAttribute(metaId, index, gameData().GetMetaTecLevel());
}

} // namespace wuxia
