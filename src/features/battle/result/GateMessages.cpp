/*
 * Handles the server's two replies around a gate fight: the start, which either loads the battle
 * or restarts it in the scene still showing, and the verdict, which books a win and passes it to
 * the result panel. User data is updated before any screen is touched, so it stays right even if
 * the player has moved elsewhere.
 */
#include "features/battle/result/GateMessages.h"

#include "base/Check.h"
#include "base/EventSet.h"
#include "base/LogUpload.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/contests/CampaignProgress.h"
#include "data/heroes/HeroManager.h"
#include "features/battle/FightScene.h"
#include "features/battle/FightSceneLayer.h"
#include "features/battle/PerFightLoading.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

// The counts replace the old ones rather than adding to them. An entry with an unknown hero or
// spirit fails its check and is skipped, while the others still apply.
void takeSpirits(const msg::AttackGateReply& reply)
{
    for (const msg::HeroSpirits& carried : reply.heroes) {
        if (HeroInfo* hero = heroes().GetHeroByID(carried.heroId); check(hero, "heroInfo invalide")) {
            hero->metaId = carried.spiritId;
            hero->metaCount = carried.count;
        }
    }
    for (const msg::SpiritStock& store : reply.stocks)
        if (MetaInfo* spirit = gameData().GetMetaInfo(store.spiritId); check(spirit, "metaInfo invalide"))
            spirit->stock = store.stock;
}

} // namespace

void OnSUB_S_REQ_COPY_START(const msg::AttackGateReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Never}))
        return;
    user().setThew(reply.stamina, "REQ_COPY_START");
    takeSpirits(reply);
    if (GetCurSceneState() != sceneState::Campaign)
        return;

    // settle() was told never to unlock, so the input is released here, once the fight is sure to
    // go on.
    unlockInput();
    user().fightType = FightType::Gate;
    FightScene& screen = *FightScene::getSingletonPtr();
    if (!screen.isVisible())
        return PerFightLoading::start();
    // A visible fight scene means that the player attacks again from the result panel: the old
    // result goes first, then the scene is reset and fights without a new loading screen.
    screen.winPanel().removeWinLayer();
    screen.Reset();
    screen.field().FightLogic();
}

void OnSUB_S_REP_COPY_GATE_FINISH(const msg::GateVerdict& verdict)
{
    if (!settleResult(verdict.result, verdict.hasBody(), __func__, {.unlock = Unlock::Never}))
        return;
    if (verdict.result == msg::kFightDisputed)
        LogMgr::instance()->UploadLog("_fight_1001_");
    if (!verdict.won)
        return;

    applyGateWin(verdict.win);
    // The result must be set before the event is fired, since the event is what tells the panel
    // that it has come.
    if (auto* panel = CFightBalancePanel::getSingletonPtr())
        panel->setResult(resultOf(verdict.win));
    GameEventSet::instance()->FireEvent(kEventFightWinBalance);
}

} // namespace wuxia
