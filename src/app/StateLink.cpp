/*
 * Connects the player's data to the running game: prompts go to the shell's dialogs and input
 * lock, volumes to the music player, and scheduler steps to the game data.
 */
#include "app/StateLink.h"

#include "base/LogUpload.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "engine/graph/Scheduler.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/system/Prompts.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {

StateLink::StateLink() : m_userId(provideUserId([] { return user().userId; }))
{
    mainScheduler().schedule(this, "update", 0, [](float dt) { gameData().update(dt); });
}

StateLink::~StateLink()
{
    // The callback is registered under this object's address, so it has to go before the object
    // does.
    mainScheduler().unscheduleAll(this);
}

void StateLink::showText(const std::string& text, float seconds)
{
    // Without the qualifier the name would find this method, which would then call itself without
    // end.
    wuxia::showText(text, seconds);
}

void StateLink::confirm(const std::string& text, Color color, std::function<void()> onConfirm)
{
    askToConfirm({.text = {{text, color}}, .onConfirm = std::move(onConfirm)});
}

void StateLink::lockInput()
{
    wuxia::lockInput();
}

void StateLink::unlockInput()
{
    wuxia::unlockInput();
}

void StateLink::onVolumesChanged(float music, float effects)
{
    musicPlayer().setMusicVolume(music);
    musicPlayer().setEffectsVolume(effects);
}

} // namespace wuxia
