/*
 * Lists the pictures, animations and the atlas to be kept loaded for the city's map. The scenery
 * is a fixed list, while the buildings' pictures follow the player's records and are therefore
 * added only once the login has finished. The lists are only filled here, on top of what the given
 * data already holds.
 */
#include "features/city/CityResources.h"

#include "config/CityTables.h"
#include "data/GameData.h"
#include "shell/loading/PerLoadData.h"

#include <ranges>

namespace wuxia {
namespace {

void pushBuildings(PerLoadData& data)
{
    using namespace building;
    constexpr std::array kWithoutPicture{kForge, kFlowerBoard, kMailbox, kUnity, kInvestiture};

    // The merchant brings an animation and needs no table row, so it is tested first. Another
    // building adds the picture that its row names, unless it has no row or is one of the five
    // above.
    for (const int id : std::views::keys(gameData().GetBuildInfos())) {
        const auto* row = BuildConfig::instance()->GetBuildConfigData(id);
        if (id == kMerchant)
            data.animations.emplace_back("gameScene_building/shenmishangren/shenmishangren.ani");
        else if (row && std::ranges::count(kWithoutPicture, id) == 0)
            data.images.push_back("gameScene_building/" + row->BuildPic);
    }
}

} // namespace

void keepCityRes(PerLoadData& data)
{
    data.atlases.emplace_back("gameScene_buildingName.plist");
    if (gameData().GetLoginFinish())
        pushBuildings(data);
    data.append({.images = {"gradation03.jpg", "gradation03_2.png", "gradation03_1.png", "gradation02.png",
                            "gradation02_1.png", "gradation01.png", "t_shuzi_001.png"},
                 .animations = {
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
                 }});
}

} // namespace wuxia
