/*
 * Takes the player out of a battle: its music stops before the notification, and the map's starts
 * after.
 */
#include "features/battle/result/AfterBattle.h"

#include "features/battle/FightScene.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {

void leaveBattle(Notification<> back)
{
    FightScene::getSingletonPtr()->setVisible(false);
    musicPlayer().stopMusic();
    notify(back);
    musicPlayer().playMusic(sound::kMapMusic);
}

} // namespace wuxia
