#pragma once

namespace wuxia {

/// The battle screen's hooks and messages. It has no scene of its own: the scenes that fight hold a FightScene.
void registerBattle();

} // namespace wuxia
