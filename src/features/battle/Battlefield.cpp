/*
 * Places fighters and backgrounds on the screen by turning design coordinates into screen
 * positions, and supplies small helpers for flying and one-shot effects.
 */
#include "features/battle/Battlefield.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/assets/Animation.h"
#include "engine/director/Director.h"
#include "fight/timeline/FightUiDescribed.h"
#include "toolkit/Layout.h"

#include <cmath>
#include <numbers>

namespace wuxia {

float battleInset()
{
    return std::max(0.f, (visibleSize().height - kBattleSize.height) / 2);
}

Point onBattlefield(Point design)
{
    return {gameData().posOffsetX(design.x), gameData().posOffsetY(design.y)};
}

Point standingPlace(FightSide side, int slot)
{
    return onBattlefield(slotPosition(side, slot));
}

void showBattlefield(Sprite& background, FightType type)
{
    std::string file(kDuelGround);
    float offset = 1013;
    if (type == FightType::Gate) {
        const auto* gate = GateConfig::instance()->GetGateConfigData(user().campaign.gateId);
        // Without the gate's row the background stays untouched.
        if (!check(gate, "gateConfigData invalide"))
            return;
        file = "fightScene/" + gate->background;
        offset = static_cast<float>(gate->backgroundOffset);
    }
    background.setPicture(file);
    background.setAnchor(kLeft);
    background.setScale(1.25f);

    // On a wide screen the offset gives way, so that neither end of the picture shows.
    const float leftmost = visibleSize().width - background.getBounds().width;
    // If the picture is narrower than the screen, leftmost is positive and the outer min pins the
    // left edge at 0.
    background.setPosition(std::min(0.f, std::max(leftmost, gameData().posOffsetX(-offset))), screenCenter().y);
}

void loadBattleAtlases()
{
    loadAtlases({"fightscene_scene.plist", "world_atr.plist", "buzhen_panel.plist"});
}

// In degrees, clockwise positive. A way of (100, 100) gives -45; (-100, 0) gives -360, so a
// picture flying straight left is not turned upside down.
float flightTurn(Point from, Point to)
{
    const Point way = to - from;
    return -std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float> - (to.x <= from.x ? 180 : 0);
}

// The caller must add the sprite to the scene for its actions to run; it removes itself after
// playing, so do not keep the pointer.
Sprite* playOnceAfter(float delay, std::string_view animationFile)
{
    Sprite* effect = sprite();
    effect->run(act::sequence(act::delay(delay), act::animate(animationFile), act::removeSelf()));
    return effect;
}

} // namespace wuxia
