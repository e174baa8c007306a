/*
 * Builds the lists of files that the loading scenes fetch or keep. The lasting list has a fixed
 * part and, once the login has finished, a part drawn from the player's state; the other list
 * comes from the preload function in a scene's entry. Each call builds its list anew from the
 * present state, so the moment of the call decides what it holds, and the tables must have been
 * read by then.
 */
#include "shell/loading/PreloadLists.h"

#include "base/Format.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/MethodManager.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace wuxia {
namespace {

/// After the login: the heroes of the formation in use, the player's icon and the player's buildings.
PerLoadData playersRes()
{
    using namespace building;
    constexpr std::array kWithoutPicture{kForge, kFlowerBoard, kMailbox, kUnity, kInvestiture};

    PerLoadData data;
    BuildDetailConfig::instance();
    // Without a current method no hero is added. A 0 marks an empty position: {12, 0, 7} adds
    // heroes 12 and 7.
    if (const HoldMethodInfo* method = methods().GetCurMethod())
        for (const int heroId : method->positions)
            if (heroId != 0)
                data.AddHeroModel(heroId);
    data.images.push_back(user().GetUserIcon());
    for (const int id : std::views::keys(gameData().GetBuildInfos())) {
        const auto* row = BuildConfig::instance()->GetBuildConfigData(id);
        // The merchant is tested before the row, so it gets its animation even if it has no row.
        // Any other building without a row, or listed above, adds nothing.
        if (id == kMerchant)
            data.animations.emplace_back("gameScene_building/shenmishangren/shenmishangren.ani");
        else if (row && std::ranges::count(kWithoutPicture, id) == 0)
            data.images.push_back("gameScene_building/" + row->BuildPic);
    }
    return data;
}

} // namespace

PerLoadData KeepCommonRes()
{
    PerLoadData data{.atlases = {"gameSystem.plist", "commonResource.plist", "scale9sprite.plist",
                                 "texiao/ui/metabottle_tx02/metabottle_tx02.plist", "buzhen_panel.plist"}};
    // The number is padded to three digits, so this adds the frames 001 to 005.
    for (int quality = 1; quality <= 5; ++quality)
        data.images.push_back(Strprintf("head/zhandou_touxiangkuang_%03d.png", quality));
    // The formation, icon and buildings are read from the player's state, which ConnectSever()
    // empties. The flag falls again when the link ends, and lists built after that lack this part.
    if (gameData().GetLoginFinish())
        data.append(playersRes());
    data.append({.atlases = {"gameScene_buildingName.plist", "gamescene_ui.plist", "vip_world.plist",
                             "fbScene_ui.plist", "fightscene_scene.plist"},
                 .images = {"gradation03.jpg", "gradation03_2.png", "gradation03_1.png", "gradation02.png",
                            "gradation02_1.png", "gradation01.png", "zhujiemian_shuzi_001.png", "font/word_zd_29.png",
                            "t_shuzi_001.png", "tx_lianyu.png"},
                 .animations = {
                     "texiao/ui/chenggong_tx_01/chenggong_tx_01.ani",
                     "cjtexio/tx_chuangjianghu_01/tx_chuangjianghu_01.ani",
                     "cjtexio/tx_lunjian_01/tx_lunjian_01.ani",
                     "cjtexio/tx_lunjian_02/tx_lunjian_02.ani",
                     "cjtexio/tx_shilianta_01/tx_shilianta_01.ani",
                     "cjtexio/tx_xiuzhentai_01/tx_xiuzhentai.ani",
                     "gameScene_building/kezhan/kezhan.ani",
                     "cjtexio/pubu_01/pubu_01.ani",
                     "cjtexio/pubu_02/pubu_02.ani",
                     "characterModel/zcrw_dushuren_01/zcrw_dushuren_stand.ani",
                     "characterModel/zcrw_dushuren_01/zcrw_dushuren_walk.ani",
                     "characterModel/zcrw_jiugui_01/jiugui_stand_02.ani",
                     "texiao/ui/zctx_yuan_01/zctx_yuan_01.ani",
                 }});
    return data;
}

PerLoadData sceneResources(sceneState state)
{
    PerLoadData data;
    // A state without an entry, or an entry without a preload function, gives an empty list and no
    // error.
    if (const SceneEntry* entry = findScene(state); entry && entry->preload)
        entry->preload(data);
    return data;
}

PerLoadData GetCurScenePerLoadRes()
{
    PerLoadData data = KeepCommonRes();
    // A file named by both parts stands in the list twice, which PerLoadData allows.
    data.append(sceneResources(GetCurSceneState()));
    return data;
}

} // namespace wuxia
