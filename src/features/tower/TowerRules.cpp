/*
 * Computes the tower's rules, display values and carousel positions from the arguments alone,
 * without keeping state. For the carousel, draggedAngle starts from restAngle and passes through
 * wrapAngle, and carouselPoint turns such an angle into a position.
 */
#include "features/tower/TowerRules.h"

#include <algorithm>
#include <numeric>

namespace wuxia::towerRules {

bool canSweep(const TowerState& tower, int fightId, int floor)
{
    return std::ranges::find(tower.won, fightId) != tower.won.end() && isTowerFloorSweepable(floor, tower.highestFloor);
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

// 7 gives "7", 10 gives ":", 13 gives ":3" and 20 gives "2:". Tens below 20 have no leading digit;
// 0 or less gives an empty string. Holds up to 99.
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

// A platform in the lower half needs no scrolling. In a view 1000 high, y 600 gives -430, which
// leaves the platform at 170. The height is tested first to avoid dividing by 0.
float offsetToShow(float platformY, float viewHeight)
{
    return viewHeight > 0 && platformY / viewHeight > 0.5f ? 170 - platformY : 0;
}

// The integer division comes first and drops the remainder: 104 with 3 living gives 20 * 3 = 60.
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

// A count of 0 also gives 1.
int shownCount(const Rewards& reward)
{
    return reward.count > 1 && reward.kind != GoodsKind::Xinfa ? reward.count : 1;
}

} // namespace wuxia::towerRules

#include <cmath>
#include <numbers>

namespace wuxia::towerRules {

float restAngle(int index)
{
    constexpr float kAngles[] = {145, 35, 215, 325};
    return index >= 0 && index < 4 ? kAngles[index] : 0;
}

// A full step lands on another entrance's rest angle: at fraction 1, entrance 0 goes from 145 to
// 35, and entrance 1 from 35 to -35, wrapped to 325.
float draggedAngle(int index, float fraction)
{
    const bool crossesGap = fraction > 0 ? index == 0 || index == 3 : index == 1 || index == 2;
    return wrapAngle(restAngle(index) - fraction * (crossesGap ? 110.f : 70.f));
}

float wrapAngle(float degrees)
{
    // fmod keeps the sign, so a negative remainder needs one more turn.
    const float wrapped = std::fmod(degrees, 360.f);
    return wrapped < 0 ? wrapped + 360.f : wrapped;
}

Point carouselPoint(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    return {493 + 210 * std::cos(radians), -250 + 210 * std::sin(radians)};
}

} // namespace wuxia::towerRules
