/*
 * Keeps the playback speed the same in four places: m_speed, the button's picture, the battle
 * field and the user's data. SetSpeed writes them all, and a tap on the speed button goes through
 * it as well.
 */
#include "features/battle/hud/FightSpeedController.h"

#include "base/Format.h"
#include "engine/director/Director.h"
#include "features/battle/FightSceneLayer.h"
#include "features/battle/hud/BattleButtons.h"
#include "shell/loading/SceneBase.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"

namespace wuxia {

FightSpeedController::FightSpeedController(FightSceneLayer& field) : m_field(field)
{
    loadAtlas("xuanguan_panel.plist");
    auto* buttons = add(menu(kBattleMenuPriority), {.z = 1});
    m_speedButton = buttons->add(button("ico_jiasu_01.png", [this] { _speedCallback(); }), {.visible = false});
    buttons->add(button("t_anniu_052.png", [this] { _exitCallback(); }),
                 {.at = {visibleSize().width - 100, 0}, .visible = field.fightType() == FightType::MeleeReplay});
    setVisible(field.fightType() != FightType::Story);
    // Needs m_speedButton, whose picture it changes.
    SetSpeed(1);
}

void FightSpeedController::SetSpeed(int speed)
{
    m_speed = speed;
    setButtonPicture(*m_speedButton, Strprintf("ico_jiasu_%02d.png", speed));
    m_field.SetPlaySpeed(speed);
    user().SetFightSpeed(speed);
}

void FightSpeedController::_speedCallback()
{
    if (!user().IsFightSpeedOpen())
        return showMessage("fightSpeedNotOpen");
    // With a maximum of 3, taps go 1, 2, 3 and back to 1. A speed above the maximum also returns
    // to 1.
    SetSpeed(m_speed >= user().GetMaxFightSpeed() ? 1 : m_speed + 1);
}

void FightSpeedController::_exitCallback()
{
    ExitQunYingFightPlayback();
}

} // namespace wuxia
