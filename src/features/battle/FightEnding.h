#pragma once

#include "data/UserInfo.h"
#include "engine/Notification.h"
#include "shell/guide/GuideHooks.h"

/// What follows the last blow.
namespace wuxia {

class Fight;
class FightScene;

/// Keeps what the fight has changed for good, and sends its result. Replays change and send nothing.
void reportFight(FightType type, const Fight& fight);

/// Opens the result screen of that type, or the story that comes before it.
void showFightResult(FightScene& screen, FightType type, bool won);

/// For the gate of user().campaign.
bool isGateStoryDue(StoryStage stage);
void startGateStory(StoryStage stage);

/// A tower fight has been won.
inline constexpr Notification<> kShowTowerVictory{"ShilianResultLayer::showShilianResultPanel"};

} // namespace wuxia
