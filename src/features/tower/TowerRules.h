#pragma once

#include "base/Geometry.h"
#include "base/Goods.h"
#include "config/CampaignTables.h"
#include "data/UserInfo.h"

#include <string>
#include <string_view>

namespace wuxia {

struct TowerCopyConfigData;

/// The music that the tower's screens play.
inline constexpr int kTowerMusic = 1002;

/// The tower's own arithmetic: what a floor shows, what may be swept, what vigour costs.
namespace towerRules {

inline constexpr int kFloors = 36;
inline constexpr int kSweepDistance = kTowerSweepDistance;

/// A cleared fight on a floor well below the highest one is swept in place of fought.
bool canSweep(const TowerState& tower, int fightId, int floor);
/// Floors up to one above the highest are open.
bool isFloorOpen(int floor, int highestFloor);

/// What a fight's enemies have left of their blood; 0 without stored blood.
int bloodLeft(const TowerState& tower, int fightId);
/// In percent; 0 for a total of 0.
float percentOf(std::int64_t part, std::int64_t whole);

/// The floor as the digit strip writes it: a Chinese numeral in which ':' stands for ten ("3:6" for 36).
std::string floorNumeral(int floor);

/// What the next purchase of vigour costs in ingots.
int vigourPrice(int basePrice, int addedPrice, int purchasesToday);

/// The rows of the chest list for a number asked for: at least 4, at most the tower's floors.
int chestListRows(int asked);

/// The content offset that brings a platform at height y into a view of that height.
float offsetToShow(float platformY, float viewHeight);

/// The enemy's fight value on the gate window.
int enemyFightValue(int fightValueColumn, int living);

/// The rating's picture on the result board.
std::string_view ratingPicture(int rating);

/// How many of a reward a message names: its count, or 1 for a heart or a single item.
int shownCount(const Rewards& reward);

} // namespace towerRules
} // namespace wuxia

namespace wuxia::towerRules {

/// Where entrance `index` of the carousel rests, in degrees; other indexes stand at 0.
float restAngle(int index);
/// The angle of an entrance while the carousel is dragged by `fraction` of a step: entrances turn by 70 degrees a
/// step, the two that cross the wide gap (0 and 3 dragged one way, 1 and 2 the other) by 110.
float draggedAngle(int index, float fraction);
/// Kept within 0 to 360.
float wrapAngle(float degrees);
/// Where an entrance at that angle stands, from the top-left corner of the design frame (y up).
Point carouselPoint(float degrees);

} // namespace wuxia::towerRules
