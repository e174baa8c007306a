#pragma once

#include "features/battle/result/AfterBattle.h"
#include "protocol/messages/Campaign.h"

#include <optional>

namespace wuxia {

/// What the result panel shows of a won gate. An item id of 0 is no item.
struct tagFightResData {
    GateChoice gate;
    int stars = 1;
    int rewardItem = 0;
    int heroItem = 0;
    int boxItem = 0;
    int lordExp = 0;
    int exp = 0;
    int copper = 0;
    std::vector<msg::HeroGrowth> levelledHeroes;
};

tagFightResData resultOf(const msg::GateWin& win);

/// The gate that follows in the same copy.
std::optional<GateChoice> getNextGateID(GateChoice gate);
/// The very first gate, after which the guide leads back to the city.
bool IsNewGuide(GateChoice gate);

enum class AgainObstacle { None, NeedsStamina, NoPurchasesLeft, NeedsReset, NoResetsLeft };
/// What keeps the player from fighting the gate of user().campaign once more.
AgainObstacle obstacleToFightingAgain(int copyType, int staminaCost);

/// The player leaves the result panel of a won gate onward: moves the guides on or starts those that wait for it.
void continueGuidesAfterWin();

} // namespace wuxia
