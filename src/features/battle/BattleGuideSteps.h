#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the battle hosts, and the gate guide's steps that a won fight moves on, named after what they
/// point at. The skill icons that the second and third gates' lessons point at are the shell's.

/// The first ready anger skill icon.
inline constexpr GuideStep kAngerSkillIcon{GuideId::AngerSkill, 1};

// The result panel's button onward.
inline constexpr GuideStep kFirstTaskResultButton{GuideId::FirstTask, 1};
inline constexpr GuideStep kSecondGateResultButton{GuideId::SecondGate, 5};
inline constexpr GuideStep kNextGateFirstResult{GuideId::NextGate, 1};
inline constexpr GuideStep kNextGateSecondResult{GuideId::NextGate, 3};

// The gate panel's fight button, in the guide that leads from gate to gate.
inline constexpr GuideStep kNextGateFirstFight{GuideId::NextGate, 2};
inline constexpr GuideStep kNextGateSecondFight{GuideId::NextGate, 4};
inline constexpr GuideStep kNextGateLastFight{GuideId::NextGate, 5};

} // namespace wuxia
