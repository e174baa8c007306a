#pragma once

#include "data/UserInfo.h"
#include "shell/guide/GuideHooks.h"

namespace wuxia {

/// Whether a part of a story has still to be told. Places compare by copy, then gate, then stage.
bool isUntold(const StoryProgress& told, int copyId, int gateNumber, StoryStage stage);

/// Tells one story at a time over the running scene, reports it to the server, and goes on to what it leads up to:
/// the guide, the gate selection, the battle or its result. A gate's number is its place in its copy, from 1.
namespace StorySystem {

bool IsNeedToStartBeginningStory();
bool IsNeedToStartFBStory(int copyId, StoryStage stage);
bool IsNeedToStartGateStory(int copyId, int gateNumber, StoryStage stage);
bool IsNeedToStartNewGuidStory(GuideId id, StoryStage stage);
bool IsStorySystemRunning();

/// A story without steps is a failed check, and ends at once.
void StartBeginningStory();
void StartFBStory(int copyId, StoryStage stage);
void StartGateStory(int copyId, int gateNumber, StoryStage stage);
void StartNewGuidStory(GuideId id, StoryStage stage);

/// The present step is over.
void NextStep();
/// Takes the story up again after kPlaySisterStory.
void StorySystemDataNextStep();
/// Takes the story off the screen, without a report and without going on to anything.
void StopStory();

} // namespace StorySystem

/// For the battle's story stage. The story waits, hidden, while the stage plays its scripted event.
inline constexpr Notification<> kPlaySisterStory{"FightStroyLayer::PlaySisterStroy"};
inline constexpr Notification<> kEndStoryToFight{"FightStroyLayer::endStroyToFight"};
inline constexpr Notification<> kEndStoryToBalance{"FightStroyLayer::endStroyToBalance"};

} // namespace wuxia
