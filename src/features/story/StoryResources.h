#pragma once

namespace wuxia {

struct PerLoadData;

/// What the dialogues of a story show: after the login, the player's portrait.
void PushStoryDialogueRes(PerLoadData& data);
/// What a story's animations need ahead: nothing, since each is read as its step plays it.
void PushStoryAniRes(PerLoadData& data);

} // namespace wuxia
