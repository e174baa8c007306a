#include "shell/loading/PreloadLists.h"

#include "base/Format.h"
#include "base/Settings.h"
#include "config/CityTables.h"
#include "data/GameData.h"

namespace wuxia {
namespace {

void PushPlayerRes(PerLoadData& data)
{
    using namespace building;
    constexpr std::array kWithoutPicture{kForge, kFlowerBoard, kMailbox, kUnity, kInvestiture};

    if (const HoldMethodInfo* method = methods().GetCurMethod())
        for (const int heroId : method->positions)
            if (heroId != 0)
                data.AddHeroModel(heroId);
    data.images.push_back(user().GetUserIcon());

    for (const int id : std::views::keys(gameData().GetBuildInfos())) {
        const auto* row = BuildConfig::instance()->GetBuildConfigData(id);
        if (id == kMerchant)
            data.animations.emplace_back("gameScene_building/shenmishangren/shenmishangren.ani");
        else if (row && std::ranges::count(kWithoutPicture, id) == 0)
            data.images.push_back("gameScene_building/" + row->BuildPic);
    }
}

void PushStoryDialogueRes(PerLoadData& data)
{
    if (gameData().GetLoginFinish())
        data.images.push_back(user().GetUserIcon());
}

void PushSceneFightRes(PerLoadData& data)
{
    data.append({.atlases = {"fightscene_scene.plist", "world_atr.plist"}});
}

void PushSceneCityRes(PerLoadData& data)
{
    if (utilUserDefault::instance()->getBoolForKey(kCityStorySetting))
        PushStoryDialogueRes(data);
    data.append({.atlases = {"gameScene_buildingName.plist", "gamescene_ui.plist", "vip_world.plist"},
                 .animations = {"texiao/ui/zctx_yuan_01/zctx_yuan_01.ani"}});
}

void PushSceneFbRes(PerLoadData& data)
{
    PushSceneFightRes(data);
    PushStoryDialogueRes(data);
    data.append({.atlases = {"fbScene_ui.plist", "fbScene_scene.plist"}});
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

void PushSceneSelectRes(PerLoadData& data)
{
    data.append({.atlases = {"select_role.plist"}, .images = {"hero_xuanze_01.jpg"}});
    for (int role = 1; role <= 6; ++role)
        data.images.push_back(Strprintf("icon_userface/wanjia_L_%02d.png", role));
}

void PushSceneQunYingRes(PerLoadData& data)
{
    data.addSide(user().ownSide);
    data.addSide(user().opponentSide);
    data.append({.images = {"font/word_zd_28.png", "fightScene/1012_cj.jpg"},
                 .animations = {"texiao/shouji_01/shouji.ani", "texiao/dead_01/dead.ani",
                                "texiao/ui/zf_pozhen/zf_pozhen.ani", "texiao/shengmen04/shengmen04.ani"}});
}

constexpr std::pair<sceneState, void (*)(PerLoadData&)> kSceneLists[] = {
    {sceneState::City, PushSceneCityRes},           {sceneState::Campaign, PushSceneFbRes},
    {sceneState::Arena, PushScenePvpRes},           {sceneState::Tower, PushSceneFightRes},
    {sceneState::RoleCreation, PushSceneSelectRes}, {sceneState::Boss, PushSceneBossRes},
    {sceneState::Melee, PushSceneQunYingRes},
};

} // namespace

PerLoadData KeepCommonRes()
{
    PerLoadData data{.atlases = {"gameSystem.plist", "commonResource.plist", "scale9sprite.plist",
                                 "texiao/ui/metabottle_tx02/metabottle_tx02.plist", "buzhen_panel.plist",
                                 "gameScene_buildingName.plist", "gamescene_ui.plist", "vip_world.plist",
                                 "fbScene_ui.plist", "fightscene_scene.plist"}};
    for (int quality = 1; quality <= 5; ++quality)
        data.images.push_back(Strprintf("head/zhandou_touxiangkuang_%03d.png", quality));
    if (gameData().GetLoginFinish())
        PushPlayerRes(data);
    data.append({.images = {"gradation03.jpg", "gradation03_2.png", "gradation03_1.png", "gradation02.png",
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
    for (const auto& [scene, push] : kSceneLists)
        if (scene == state)
            push(data);
    return data;
}

PerLoadData GetCurScenePerLoadRes()
{
    PerLoadData data = KeepCommonRes();
    data.append(sceneResources(GetCurSceneState()));
    return data;
}

} // namespace wuxia
