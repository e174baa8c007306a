#pragma once

namespace wuxia {

/// What the kind of a fight changes about its rules.
struct FightRules {
    /// Which column of the level penalty counts.
    bool pve = true;
    /// The right side is the world boss: it takes no debuffs, and its damage taken is multiplied by the hurt factor.
    bool worldBoss = false;
    float hurtFactor = 1;

    /// Gates and the trial tower.
    static constexpr FightRules campaign() { return {}; }
    /// The arena, the melee and their replays.
    static constexpr FightRules duel() { return {.pve = false}; }
    static constexpr FightRules bossAttack(float hurtFactor) { return {false, true, hurtFactor}; }
};

} // namespace wuxia
