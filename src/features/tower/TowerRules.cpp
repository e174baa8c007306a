#include "features/tower/TowerRules.h"

#include <algorithm>
#include <numeric>

namespace wuxia::towerRules {

bool canSweep(const TowerState& tower, int fightId, int floor)
{
    return std::ranges::find(tower.won, fightId) != tower.won.end() && floor < tower.highestFloor - kSweepDistance;
}

bool isFloorOpen(int floor, int highestFloor)
{
    return floor <= highestFloor + 1;
}

int bloodLeft(const TowerState& tower, int fightId)
{
    const auto found = tower.enemyBlood.find(fightId);
    if (found == tower.enemyBlood.end())
        return 0;
    return std::accumulate(found->second.begin(), found->second.end(), 0);
}

float percentOf(std::int64_t part, std::int64_t whole)
{
    return whole > 0 ? static_cast<float>(part) * 100.f / static_cast<float>(whole) : 0.f;
}

std::string floorNumeral(int floor)
{
    const auto digit = [](int value) { return static_cast<char>('0' + value); };
    if (floor <= 0)
        return {};
    if (floor < 10)
        return {digit(floor)};
    std::string numeral;
    if (floor >= 20)
        numeral += digit(floor / 10);
    numeral += ':';
    if (floor % 10 != 0)
        numeral += digit(floor % 10);
    return numeral;
}

int vigourPrice(int basePrice, int addedPrice, int purchasesToday)
{
    return basePrice + addedPrice * purchasesToday;
}

int chestListRows(int asked)
{
    return std::max(4, std::min(asked, kFloors));
}

float offsetToShow(float platformY, float viewHeight)
{
    return viewHeight > 0 && platformY / viewHeight > 0.5f ? 170 - platformY : 0;
}

int enemyFightValue(int fightValueColumn, int living)
{
    return fightValueColumn / 5 * living;
}

std::string_view ratingPicture(int rating)
{
    switch (rating) {
    case 1: return "word_pingjia_01.png";
    case 2: return "word_pingjia_02.png";
    default: return "word_pingjia_03.png";
    }
}

int shownCount(const Rewards& reward)
{
    return reward.count > 1 && reward.kind != GoodsKind::Xinfa ? reward.count : 1;
}

} // namespace wuxia::towerRules
