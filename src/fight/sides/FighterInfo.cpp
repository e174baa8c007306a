#include "fight/sides/FighterInfo.h"

#include "base/Check.h"
#include "config/CharacterManager.h"

namespace wuxia {

bool FighterInfo::Check(FighterCheck what) const
{
    switch (what) {
    case FighterCheck::Present: return valid;
    case FighterCheck::Alive: return alive();
    case FighterCheck::CanAct: return !assisted && Check(FighterCheck::Awake);
    case FighterCheck::Awake: return alive() && !Check(FighterCheck::Stunned);
    case FighterCheck::Finished: return !alive() || acted;
    case FighterCheck::Stunned: return bufs.IsBufAttribute(BufKind::Stun);
    }
    failCheck("type invalide");
    return false;
}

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
