#pragma once

#include "config/XinfaTables.h"
#include "data/heroes/XinfaManager.h"

#include <vector>

/// What every heart screen decides before it asks the server: levels that feeding reaches, who may wear what, which
/// hearts a merge takes, and when the hunting buttons answer.
namespace wuxia {

/// The experience that each level of one quality costs: element n is the LevelUpExp of level n (element 0 unused,
/// level 1 costs nothing). The top level is the last element.
struct HeartLevels {
    std::vector<int> levelUpExp;

    int maxLevel() const { return static_cast<int>(levelUpExp.size()) - 1; }
    /// What the level after `level` costs; at the top level, that level's own cost.
    int need(int level) const;
    static HeartLevels ofQuality(int quality);
};

/// Where feeding leaves a heart: its level, and the old and new fill of its bar within that level.
struct HeartPrediction {
    int level = 0;
    int oldBar = 0;
    int newBar = 0;
};
HeartPrediction predictLevel(const HeartLevels& levels, int level, int inLevelExp, int gain);

/// A heart as the rules see it.
struct HeartStanding {
    int uid = 0;
    int quality = 0;
    int level = 0;
    int bagPos = 0;
    bool locked = false;
    /// What it gives when eaten: ValueExp of its quality and level plus its in-level experience.
    int value = 0;
};
HeartStanding standingOf(const XinfaBagItem& heart);
int inLevelExp(const XinfaBagItem& heart);

/// Merging all: every unlocked bag heart below the top quality takes part; the eater is the best of them by quality,
/// then level, then the lowest bag position, and gains what all the others are worth.
struct CombineAllPlan {
    std::vector<int> candidates;
    int eater = 0;
    int gain = 0;
};
CombineAllPlan planCombineAll(std::vector<HeartStanding> hearts);
/// One heart dropped on another: the higher quality eats, then the higher level; all equal, the dragged one.
bool draggedEats(const HeartStanding& dragged, const HeartStanding& target);

/// The heart id that stops this hero from wearing a heart of `heartId`, 0 for none: a heart of the same type that
/// he wears, unless it is the heart being replaced.
int conflictFor(int heroId, int heartId, int replacedUid);

/// The order of the change list: free hearts, then worn ones, then worn ones with a conflict, then idle ones with a
/// conflict; within a group the bag order (quality, level, heart id, uid, each descending).
int changeGroup(bool worn, bool conflict);
std::vector<int> changeListOrder(std::vector<int> uids, int heroId, int replacedUid);
/// The order of the upgrade list: hearts that no hero wears first, then the bag order.
std::vector<int> upgradeListOrder(std::vector<int> uids);

/// Hunting.
inline constexpr int kXiangruiIngots = 200;
/// Places 4 and 5, or a paid chain under way, hold back the one-key hunt and the auspicious call.
bool higherPlacesBusy(const XinfaFindInfo& info);
enum class SummonWay { Free, Token, Ingots };
SummonWay summonWay(int freeLeft, int tokens);
/// The rows of the found-heart scroll that the view shows when it holds that many hearts: the first cell index to
/// show, or -1 when it stays at the top.
int scrollCellFor(int hearts);
/// After filling slot n (from 0): the cell the scroll moves to, animated, or -1 when it stays.
int scrollCellAfterAdding(int filledBefore);

} // namespace wuxia
