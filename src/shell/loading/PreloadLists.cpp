#include "shell/loading/PreloadLists.h"

#include "base/Format.h"
#include "base/Service.h"
#include "data/GameData.h"
#include "data/UserInfo.h"

namespace wuxia {
namespace {

struct KeptResources : Service<KeptResources> {
    std::vector<void (*)(PerLoadData&)> parts;
};

} // namespace

void registerKeptResources(void (*push)(PerLoadData&))
{
    KeptResources::instance()->parts.push_back(push);
}

PerLoadData KeepCommonRes()
{
    PerLoadData data{.atlases = {"gameSystem.plist", "commonResource.plist", "scale9sprite.plist",
                                 "texiao/ui/metabottle_tx02/metabottle_tx02.plist", "buzhen_panel.plist"},
                     .animations = {"texiao/ui/chenggong_tx_01/chenggong_tx_01.ani"}};
    for (int quality = 1; quality <= 5; ++quality)
        data.images.push_back(Strprintf("head/zhandou_touxiangkuang_%03d.png", quality));
    data.images.emplace_back("font/word_zd_29.png");
    if (gameData().GetLoginFinish())
        data.images.push_back(user().GetUserIcon());
    for (const auto push : KeptResources::instance()->parts)
        push(data);
    return data;
}

PerLoadData sceneResources(sceneState state)
{
    PerLoadData data;
    if (const SceneEntry* entry = findScene(state); entry && entry->preload)
        entry->preload(data);
    return data;
}

PerLoadData GetCurScenePerLoadRes()
{
    PerLoadData data = KeepCommonRes();
    data.append(sceneResources(GetCurSceneState()));
    return data;
}

} // namespace wuxia
