#pragma once

#include "fight/timeline/FightUiDescribed.h"

#include <functional>
#include <string_view>

namespace wuxia {

class Fight;
class GroupFightManager;

/// What a timeline must know of the effects' animation files, in seconds.
struct AnimationTimes {
    std::function<float(std::string_view file)> total;
    /// When the last frame begins.
    std::function<float(std::string_view file)> lastFrame;

    /// Those of the game's resources. Main thread only.
    static AnimationTimes ofFiles();
};

/// The fight's last step, for the screen. Call it before the next step; it changes nothing.
FightUiDescribed describeStep(const Fight& fight, const AnimationTimes& animations = AnimationTimes::ofFiles());

/// Lays the actions of the group's last step out in time.
FightUiFight describeActions(const GroupFightManager& group, const AnimationTimes& animations);

/// How a side enters.
AppearSide SetAppearCharacterData(const GroupFightManager& group, FightSide side);

float GetItemFlyTime(FlightKind kind, std::string_view file, const AnimationTimes& animations);
int GetPhyAtkSoundEffectId(int career);
/// These two give 0 without a model.
int GetSkillAtkSoundEffectId(const ConfigTables& tables, int modelId);
int GetDeadSoundEffectId(const ConfigTables& tables, int modelId);

} // namespace wuxia
