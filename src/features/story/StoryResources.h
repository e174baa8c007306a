#pragma once

namespace wuxia {

struct PerLoadData;

/// What the dialogues of a story show: after the login, the player's portrait.
void pushStoryDialogueRes(PerLoadData& data);

} // namespace wuxia
