/*
 * Carries the player from the current screen into a fight through a chain of callbacks: the
 * constructor closes the door, initToFight() gathers resources and starts the loader,
 * changToFight() resets the battle screen, and startFight() sets the fight going. Two lists feed
 * the loader, one of what to keep and one of what to load for this fight. The stages share no copy
 * of the fight type: they read it afresh from user(), so it must not change until the chain ends.
 */
#include "features/battle/PerFightLoading.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/ContestTables.h"
#include "data/UserInfo.h"
#include "data/heroes/MethodManager.h"
#include "engine/assets/FrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "features/battle/Battlefield.h"
#include "features/battle/FightEnding.h"
#include "features/battle/FightManager.h"
#include "features/battle/FightScene.h"
#include "features/battle/FightSceneLayer.h"
#include "features/battle/FightStroyLayer.h"
#include "shell/loading/InitLayer.h"
#include "shell/loading/LoadingUiLayer.h"
#include "shell/loading/PreloadLists.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

PerLoadData everyFightsResources()
{
    PerLoadData data = GetCurScenePerLoadRes();
    data.append(
        {.atlases = {"fbBalance_panel.plist", "jingjichang_balance.plist"},
         .images = {"font/word_shuzi_01.png", "font/word_zd_28.png", "font/word_zd_29.png", user().GetUserIcon()},
         .animations = {"texiao/dead_01/dead.ani", "texiao/ui/rc_dktx_02/rc_dktx_02.ani",
                        "texiao/ui/tx_star_02/tx_star_02.ani", "texiao/ui/tx_star_01/tx_star_01.ani",
                        "texiao/ui/sltx_tupianpolie_01/sltx_tupianpolie_01.ani", "texiao/shengmen04/shengmen04.ani",
                        "texiao/ui/zf_pozhen/zf_pozhen.ani", "texiao/shouji_01/shouji.ani",
                        "texiao/tx_douqi_01/tx_douqi_01.ani", "texiao/zd_jzfd/zd_jzfd.ani",
                        "texiao/zdtx_juezhaoguang/zdtx_juezhaoguang.ani"}});
    // A zero among the positions is an empty place and adds nothing. Without a current method no
    // hero is added here.
    if (const HoldMethodInfo* method = methods().GetCurMethod())
        for (const int heroId : method->positions)
            if (heroId != 0)
                data.AddHeroSkill(heroId);
    return data;
}

void addMonsters(PerLoadData& data, FightType type)
{
    const Encounter* encounter = GetFightManager(type)->encounter();
    if (!check(encounter, "gateConfigData invalide"))
        return;
    // The boss is found by comparing ids: in a wave {301, 0, 305} with boss 305, the zero is
    // skipped and only 305 is added as a boss.
    for (const MonsterWave& wave : encounter->waves)
        for (const int monster : wave.monsters)
            if (monster != 0)
                data.AddMonsterModelSkill(monster, monster == wave.boss);
}

void addBoss(PerLoadData& data)
{
    data.images.emplace_back("fightScene/1052_cj.jpg");
    const auto* boss = BossConfig::instance()->GetBossConfig(user().boss.level);
    if (!check(boss, "no boss of level %d", user().boss.level))
        return;
    data.AddModel(boss->Model, true);
    data.AddSkill(boss->Model, boss->Monster_Uni, boss->Monster_Uni_Level);
}

bool isLastGateOfCopy(const CampaignPosition& position)
{
    const auto* copy = CopyConfig::instance()->GetCopyConfigData(position.copyId);
    if (!copy)
        return false;
    // The gate list may end in zeros, so the search runs from the back to the last entry that is
    // not zero: {11, 12, 13, 0, 0} gives 13. An unknown copy, or a list of zeros, has no last gate
    // and answers false.
    const auto last = std::find_if(copy->gates.rbegin(), copy->gates.rend(), [](int gate) { return gate != 0; });
    return last != copy->gates.rend() && *last == position.gateId;
}

void playFightMusic(FightType type)
{
    // A copy's last gate fails this test and gets the big-fight music, as arena, tower and boss
    // fights do. A melee replay or a story fight starts no music here.
    if (type == FightType::Gate && !isLastGateOfCopy(user().campaign))
        musicPlayer().playMusic(sound::kGateFightMusic);
    else if (type != FightType::MeleeReplay && type != FightType::Story)
        musicPlayer().playMusic(sound::kBigFightMusic);
}

bool opensWithStory()
{
    // changToFight() and startFight() both ask this and must get the same answer: the first resets
    // either the story stage or the fight screen, the second starts the one that was reset.
    return user().fightType == FightType::Gate && isGateStoryDue(StoryStage::Before);
}

} // namespace

void PerFightLoading::start()
{
    // The later stages use the FightScene singleton without testing it, so its presence is settled
    // here.
    if (check(runningScene() && FightScene::getSingletonPtr(), "this scene has no battle screen"))
        runningScene()->add(create<PerFightLoading>());
}

PerFightLoading::PerFightLoading()
{
    ChangeSceneEffect::showCloseDoorEffect([this] { initToFight(); });
}

void PerFightLoading::initToFight()
{
    musicPlayer().stopMusic();
    auto* loading = create<LoadingUiLayer>(LoadingUiLayer::Look::FullScreen);
    PerLoadData keep = everyFightsResources();
    // The scene and its windows outlive the fight, and build more of what they show from the atlases that they use.
    std::ranges::copy(FrameCache::instance()->atlasesInUse(), std::back_inserter(keep.atlases));
    PerLoadData load;

    switch (const FightType type = user().fightType) {
    case FightType::Gate:
        notify(kHideCampaignForFight);
        windows().cleanAll();
        addMonsters(load, type);
        break;
    case FightType::Tower:
        notify(kHideTowerForFight);
        addMonsters(load, type);
        load.images.emplace_back(kDuelGround);
        break;
    // A replay needs the user's own recorded side too, then shares the steps of a live arena
    // fight.
    case FightType::ArenaReplay: load.addSide(user().ownSide); [[fallthrough]];
    case FightType::Arena:
        notify(kHideArenaForFight);
        windows().cleanAll();
        load.addSide(user().opponentSide);
        load.images.emplace_back(kDuelGround);
        break;
    // A melee's replay runs in a scene of its own, with nothing to hide; it needs both sides as a report does.
    case FightType::MeleeReplay:
        load.addSide(user().ownSide);
        load.addSide(user().opponentSide);
        load.images.emplace_back(kDuelGround);
        break;
    case FightType::Boss:
        notify(kHideBossPanelForFight);
        // The boss goes into the keep list, while the other fights add to the load list.
        addBoss(keep);
        loading->DontUnload();
        break;
    default: failCheck("initToFight: nothing to load for a fight of type %d", type);
    }

    loading->SetKeepData(std::move(keep));
    loading->SetPerLoadData(std::move(load));
    // m_loading is set only after this call and changToFight() removes that layer, so the callback
    // must not run inside StartLoading().
    loading->StartLoading([this] { changToFight(); });
    m_loading = getParent()->add(loading);
}

void PerFightLoading::changToFight()
{
    playFightMusic(user().fightType);
    FightScene* screen = FightScene::getSingletonPtr();
    screen->setVisible(true);
    if (opensWithStory())
        screen->storyStage().Reset(StoryStage::Before);
    else
        screen->Reset();
    ChangeSceneEffect::showOpenDoorEffect([this] { startFight(); });
    m_loading->removeFromParent();
}

void PerFightLoading::startFight()
{
    if (opensWithStory())
        startGateStory(StoryStage::Before);
    else
        FightScene::getSingletonPtr()->field().FightLogic();
    // Comes last, since the node may be destroyed once it is removed.
    removeFromParent();
}

} // namespace wuxia
