#pragma once

#include "fight/FightSide.h"

namespace wuxia {

/// What a fight tells its screen at once, while it computes a step.
class FightListener {
public:
    /// The fighter has paid for a skill: see FightSkillManager::paid.
    virtual void SetShowReadyForSkill(FightSide side, int slot) = 0;
    /// FightSkillManager::specialReady of the fighter may have changed.
    virtual void SetShowReadyForSpeSkill(FightSide side, int slot) = 0;
    /// The left side has paid for an automatic skill. Its other changes of anger are in the step's timeline.
    virtual void ChangeAngerValue(int delta) = 0;

protected:
    ~FightListener() = default;
};

} // namespace wuxia
