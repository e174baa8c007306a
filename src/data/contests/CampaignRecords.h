#pragma once

#include <array>

namespace wuxia {

/// One number for each gate of a copy; gate n is element n - 1.
using PerGate = std::array<int, 6>;

/// The player's progress in one campaign copy.
struct CopyInfo {
    static constexpr int kCleared = 1;

    int copyId = 0;
    int state = 0;
    int gatesCleared = 0;
    PerGate stars{};

    bool isCleared() const { return state == kCleared; }
};

/// What the player has used up today in one elite copy.
struct CreamCopyInfo {
    int copyId = 0;
    int resets = 0;
    PerGate attempts{};
};

/// One finished fight of the trial tower.
struct TowerInfo {
    int floor = 0;
    int fightId = 0;
    bool won = false;
};

} // namespace wuxia
