#pragma once

#include "fight/sides/FightSkillManager.h"

namespace wuxia {

/// What a hero's skill icon needs to know.
struct SkillStateData {
    bool alive = false;
    /// What a tap would buy now: Unique, Combination, or Plain for nothing.
    AttackKind affordable = AttackKind::Plain;

    bool isReady() const { return alive && affordable != AttackKind::Plain; }
};

} // namespace wuxia
