/*
 * Decides what the inn shows and allows, purely from the arguments, without reading player data or
 * touching nodes. The place looks turn a record and the seconds left into visibility flags, and
 * drawRefusal judges a draw before it is sent. The remaining functions choose priorities by scene
 * and order, place and label the results of a draw.
 */
#include "features/inn/InnRules.h"

#include "toolkit/TouchPriorities.h"

#include <utility>

namespace wuxia {
namespace {

/// Goods of this type are the fragments of a hero.
constexpr int kHeroFragments = 16;

} // namespace

InnPlaceLook normalPlaceLook(int freeDraws, std::int64_t rest)
{
    InnPlaceLook look;
    // With 3 free draws and 0 seconds left the draw is free. With 3 and 40 seconds left the
    // countdown and the price show. With 0 draws the note and the price show, and no countdown,
    // whatever the time.
    look.freeDraw = rest <= 0 && freeDraws > 0;
    look.countdown = rest > 0 && freeDraws > 0;
    look.freeCount = look.freeDraw;
    look.noneLeft = freeDraws <= 0;
    look.price = !look.freeDraw;
    return look;
}

InnPlaceLook specialPlaceLook(std::int64_t rest, bool firstPaidDrawDone)
{
    InnPlaceLook look;
    look.freeDraw = rest <= 0;
    look.countdown = !look.freeDraw;
    look.freeCount = look.freeDraw;
    look.price = !look.freeDraw;
    // Independent of the waiting time, so the promise can show beside a free draw as well.
    look.firstPaidDraw = !firstPaidDrawDone;
    return look;
}

std::optional<DrawRefusal> drawRefusal(bool freeDraw, std::int64_t coins, std::int64_t price, bool bagFull)
{
    // Coins come first, so a player short of coins with a full bag is told about the coins. Having
    // exactly the price is enough.
    if (!freeDraw && coins < price)
        return DrawRefusal::Coins;
    if (bagFull)
        return DrawRefusal::BagFull;
    return std::nullopt;
}

std::optional<InnSceneLook> innSceneLook(sceneState state)
{
    using enum sceneState;
    switch (state) {
    case City: return InnSceneLook{priority::kInnOverCity, priority::kInnOverCity - 1, GameTopInfoType::InnMode3};
    case Campaign:
        return InnSceneLook{priority::kInnOverCampaign, priority::kInnOverCampaign - 1, GameTopInfoType::InnMode4};
    case Tower:
        return InnSceneLook{priority::kInnOverCampaign, priority::kInnOverCampaign - 1, GameTopInfoType::InnMode6};
    case Arena: return InnSceneLook{priority::kInnOverArena, priority::kInnOverArena - 1, GameTopInfoType::InnMode5};
    case Boss: return InnSceneLook{priority::kInnOverBoss, priority::kInnOverBoss - 1, GameTopInfoType::InnMode8};
    default: return std::nullopt;
    }
}

std::vector<GetNewHeroParams> tenDrawOrder(std::vector<GetNewHeroParams> results, const std::function<int(int)>& pick)
{
    std::vector<GetNewHeroParams> order;
    while (!results.empty()) {
        const int at = pick(static_cast<int>(results.size()));
        // An index out of range falls back to 0, so each round removes one result and the loop
        // ends.
        const auto index = static_cast<std::size_t>(at >= 0 && at < static_cast<int>(results.size()) ? at : 0);
        order.push_back(results[index]);
        results.erase(results.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Swaps an owned showing with a later new one of the same hero; other entries keep their
    // places. Owned 7, goods, new 7 becomes new 7, goods, owned 7.
    for (std::size_t p = 0; p < order.size(); ++p)
        for (std::size_t q = p; q < order.size(); ++q)
            if (order[p].heroId == order[q].heroId && order[p].kind == GetNewHeroKind::OwnedHero &&
                order[q].kind == GetNewHeroKind::NewHero)
                std::swap(order[p], order[q]);
    return order;
}

Point tenDrawPlace(int index)
{
    // Columns run from -2 to 2. Index 0 stands at (-280, 125), index 7 in the middle of the second
    // row at (0, -25).
    const auto column = static_cast<float>(index % 5 - 2);
    const auto row = static_cast<float>(index / 5);
    return {column * 140, 50 + (0.5f - row) * 150};
}

// A count of 1 or less gets no number.
std::optional<int> resultCount(const GetNewHeroParams& result, int fragmentsOf, int goodsType)
{
    if (result.kind == GetNewHeroKind::OwnedHero && fragmentsOf > 1)
        return fragmentsOf;
    if (result.kind == GetNewHeroKind::Goods && goodsType == kHeroFragments && result.count > 1)
        return result.count;
    return std::nullopt;
}

} // namespace wuxia
