#include "features/battle/FightEnding.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "features/battle/FightScene.h"
#include "features/battle/FightStroyLayer.h"
#include "features/story/PaperTextLayer.h"
#include "features/story/StorySystem.h"
#include "fight/Fight.h"
#include "fight/FightLog.h"
#include "shell/net/Messages.h"

namespace wuxia {
namespace {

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
    if (!fight.won())
        tower.enemyBlood[tower.fightId] = fight.right().bloodBySlot();
}

void reportArena(const Fight& fight)
{
    const FightRecord& record = fight.record();
    send(msg::ArenaFightResult{
        .won = fight.won(),
        .fight = {record.GetPvpRes(user().opponentSide.userId), record.GetRecord(FightLog::instance())}});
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
    if (type == FightType::Gate && won && isGateStoryDue(StoryStage::After)) {
        screen.RunChangeAction(FightScene::AfterIris::VictoryStory);
        screen.storyStage().Reset(StoryStage::After);
    } else if (type == FightType::Tower && won) {
        notify(kShowTowerVictory);
    } else if (type == FightType::Story) {
        PaperTextLayer::showLast();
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
