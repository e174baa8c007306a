/*
 * Each function adds its files to the list it is given, and those of the arena and the boss begin
 * with the common fight list.
 */
#include "features/battle/FightSceneResources.h"

#include "data/UserInfo.h"
#include "shell/loading/PerLoadData.h"

namespace wuxia {

void PushSceneFightRes(PerLoadData& data)
{
    data.append({.atlases = {"fightscene_scene.plist", "world_atr.plist"}});
}

void PushScenePvpRes(PerLoadData& data)
{
    PushSceneFightRes(data);
    data.atlases.emplace_back("pvpScene_scene.plist");
}

void PushSceneBossRes(PerLoadData& data)
{
    PushSceneFightRes(data);
    data.append({.atlases = {"commonResource.plist"},
                 .animations = {"characterModel/51001/51001_attack.ani", "characterModel/51001/51001_beat.ani",
                                "characterModel/51001/51001_stand.ani"}});
}

// Does not include the common fight list. Both sides of the user's data must be filled in
// beforehand, because their fighters are taken from there at the time of the call.
void PushSceneQunYingRes(PerLoadData& data)
{
    data.addSide(user().ownSide);
    data.addSide(user().opponentSide);
    data.append({.images = {"font/word_zd_28.png", "fightScene/1012_cj.jpg"},
                 .animations = {"texiao/shouji_01/shouji.ani", "texiao/dead_01/dead.ani",
                                "texiao/ui/zf_pozhen/zf_pozhen.ani", "texiao/shengmen04/shengmen04.ani"}});
}

} // namespace wuxia
