#pragma once

#include "features/inn/InnMessages.h"
#include "shell/scene/Scenes.h"
#include "widgets/CGameTopInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace wuxia {

/// Which parts of a place of the inn show, from its record and the seconds left until its next free draw.
struct InnPlaceLook {
    bool freeDraw = false;
    /// The countdown to the next free draw.
    bool countdown = false;
    /// How many free draws there are.
    bool freeCount = false;
    /// The normal place's note that today's free draws are used up.
    bool noneLeft = false;
    /// The price of one draw.
    bool price = false;
    /// The special place's promise of a hero at its first paid draw.
    bool firstPaidDraw = false;
};

InnPlaceLook normalPlaceLook(int freeDraws, std::int64_t rest);
InnPlaceLook specialPlaceLook(std::int64_t rest, bool firstPaidDrawDone);

/// Why a draw is not sent; nullopt when it may go. A free draw costs nothing, and ten draws are never free.
enum class DrawRefusal { Coins, BagFull };
std::optional<DrawRefusal> drawRefusal(bool freeDraw, std::int64_t coins, std::int64_t price, bool bagFull);

/// The inn's touch priorities and top bar in the scenes it opens over; none in any other scene.
struct InnSceneLook {
    int panel = 0;
    int menus = 0;
    GameTopInfoType topBar = GameTopInfoType::InnMode3;
};
std::optional<InnSceneLook> innSceneLook(sceneState state);

/// The grid's order: shuffled by `pick(remaining)`, which gives an index below its argument, then every hero shown
/// as new comes before its showing as already owned.
std::vector<GetNewHeroParams> tenDrawOrder(std::vector<GetNewHeroParams> results, const std::function<int(int)>& pick);

/// Where result `index` of the grid stands, from the centre of the screen: five columns, rows 150 apart.
Point tenDrawPlace(int index);

/// The number under a result's icon, when it has one: the fragments a hero already owned turns into, or a count of
/// hero fragments received. `fragmentsOf` is the hero's InviteNum, `goodsType` the goods' T.
std::optional<int> resultCount(const GetNewHeroParams& result, int fragmentsOf, int goodsType);

} // namespace wuxia
