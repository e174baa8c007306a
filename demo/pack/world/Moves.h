#pragma once

#include "demo/pack/world/World.h"
#include "fight/sides/FightBufManager.h"
#include "fight/sides/FightSkillManager.h"

namespace wuxia::demo {

/// A buff: on allies when it has a reach of its own, otherwise on the enemies that the move strikes.
struct Rider {
    BufKind effect = BufKind::None;
    int percent = 0; ///< For anger, points.
    TargetRange allies = TargetRange::None;
};

/// A skill, from which its rows, its price in anger and its description follow.
struct Move {
    std::string_view name;
    std::string_view look; ///< The effect "fx_<look>".
    TargetRange reach = TargetRange::None;
    Rider rider;
    int stunPercent = 0;
};

/// Who uses a move, and how well.
struct MoveUse {
    int id = 0;
    int career = 0;
    int quality = 1;
    int tier = 1;         ///< The second is learnt once the first is mastered.
    bool passive = false; ///< Fires by itself, at no cost.
};

void writeMove(World& world, const Move& move, const MoveUse& use);

} // namespace wuxia::demo
