/*
 * Settles a finished fight in two stages. The battle layer calls reportFight() as soon as the last
 * step says that the fight has ended, and showFightResult() a moment later, so data is stored and
 * sent before a result screen opens. Both choose by fight type. A won gate may take a detour: the
 * iris opens, the closing story plays, and the victory panel is not opened from here.
 */
#include "features/battle/FightEnding.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/contests/MeleeFightInfo.h"
#include "data/heroes/HeroManager.h"
#include "features/battle/FightManager.h"
#include "features/battle/FightScene.h"
#include "features/battle/FightStroyLayer.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "features/battle/result/FightBalancePanel2.h"
#include "features/story/PaperTextLayer.h"
#include "features/story/StorySystem.h"
#include "fight/Fight.h"
#include "fight/FightLog.h"
#include "shell/net/Messages.h"

namespace wuxia {
namespace {

// Writes the spirits that each fighter has left back to the hero it was built from. A fallen hero
// is left with none, whatever the fight still counts for it. Slots without a valid fighter are
// passed over, and a hero that can't be found fails the check without stopping the rest.
void keepSpirits(const FightSideInfo& side)
{
    for (const FighterInfo& fighter : side.fighters) {
        if (!fighter.valid)
            continue;
        if (HeroInfo* hero = heroes().GetHeroByID(fighter.skills.characterId); check(hero, "heroInfo invalide"))
            hero->metaCount = fighter.alive() ? fighter.meta.GetMetaRemain() : 0;
    }
}

void reportGate(const Fight& fight)
{
    keepSpirits(fight.left());
    send(msg::GateFightResult{.copyId = user().campaign.copyId,
                              .gateIndex = user().campaign.gateNumber,
                              .won = fight.won(),
                              .fightNum = gameData().getFightNum(),
                              .victory = fight.record().GetGateRes(fight.left())});
    // Emptied once the result is sent, and ahead of the delay after which showFightResult() may
    // open it.
    CFightBalancePanel::getSingletonPtr()->resetData();
}

void reportTower(const Fight& fight)
{
    keepSpirits(fight.left());
    TowerState& tower = user().tower;
    send(msg::TowerFightResult{.floor = tower.fightFloor,
                               .towerCopyId = tower.fightId,
                               .fightNum = gameData().getFightNum(),
                               .won = fight.won(),
                               .victory = fight.record().GetTowerRes(fight.left()),
                               .enemyBlood = fight.right().bloodBySlot()});
    // Only a defeat stores the blood that the enemies have left, under the fight's id; a victory
    // leaves the entry as it was.
    if (!fight.won())
        tower.enemyBlood[tower.fightId] = fight.right().bloodBySlot();
}

void reportArena(const Fight& fight)
{
    // The log is the one that FightManager::Reset() gave to this fight as an observer, so it has
    // to be read before another fight writes to it.
    const FightRecord& record = fight.record();
    send(msg::ArenaFightResult{
        .won = fight.won(),
        .fight = {record.GetPvpRes(user().opponentSide.userId), record.GetRecord(FightLog::instance())}});
}

// With a story due, the victory panel stays closed here and the iris leads to the story instead.
void showGateVictory(FightScene& screen)
{
    if (!isGateStoryDue(StoryStage::After))
        return screen.winPanel().showWinerPanel();
    screen.RunChangeAction(FightScene::AfterIris::VictoryStory);
    // The stage must be ready before the iris has opened, because the iris then calls
    // startGateStory().
    screen.storyStage().Reset(StoryStage::After);
}

} // namespace

void reportFight(FightType type, const Fight& fight)
{
    if (type == FightType::Gate)
        reportGate(fight);
    else if (type == FightType::Tower)
        reportTower(fight);
    else if (type == FightType::Arena)
        reportArena(fight);
}

void showFightResult(FightScene& screen, FightType type, bool won)
{
    // The board exists only after the screen's first Reset(), which also replaces it for each
    // battle; don't keep this reference beyond the call.
    FightBalancePanel2& board = screen.resultBoard();
    const auto play = [&](BalanceType kind) {
        // The type and the outcome are set before the board is shown and its animation starts.
        board.SetPanelType(kind, won ? BalanceResult::Won : BalanceResult::Lost);
        board.SetPanelVisible(true);
        board.PlayShowAni();
    };

    switch (type) {
    case FightType::Gate: return won ? showGateVictory(screen) : play(BalanceType::Gate);
    case FightType::Tower: return won ? notify(kShowTowerVictory) : play(BalanceType::Tower);
    // The server's reply fills and plays the arena's board.
    case FightType::Arena: return board.SetPanelVisible(true);
    case FightType::Boss:
        // The figures come from the manager, not from the fight played on the screen, and go in
        // before play() shows the board.
        board.SetFightHurt(BossFightManager::instance()->damage);
        board.SetGetCoin(BossFightManager::instance()->coins);
        return play(BalanceType::Boss);
    case FightType::MeleeReplay:
        board.SetFightRound(meleeFight().getWinCountByDetailId(user().fightDetailId));
        board.SetGetCoin(meleeFight().getRewardByDetailId(user().fightDetailId));
        return play(BalanceType::Melee);
    case FightType::Story: return PaperTextLayer::showLast();
    case FightType::ArenaReplay: return play(BalanceType::ArenaReport);
    case FightType::None: break;
    }
}

bool isGateStoryDue(StoryStage stage)
{
    return StorySystem::IsNeedToStartGateStory(user().campaign.copyId, user().campaign.gateNumber, stage);
}

void startGateStory(StoryStage stage)
{
    StorySystem::StartGateStory(user().campaign.copyId, user().campaign.gateNumber, stage);
}

} // namespace wuxia
