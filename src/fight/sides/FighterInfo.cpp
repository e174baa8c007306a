/*
 * Clears a fighter's per-round marks before its next fight and finds the model row for its model
 * id.
 */
#include "fight/sides/FighterInfo.h"

#include "config/CharacterManager.h"

namespace wuxia {

void FighterInfo::ResetForNextFight()
{
    acted = false;
    assisted = false;
    skills.ResetSpeInter(0);
}

const CharacterData* FighterInfo::GetCharacterData(const ConfigTables& tables) const
{
    return tables.get<CharacterManager>().GetCharacterDataByModelId(modelId);
}

} // namespace wuxia
