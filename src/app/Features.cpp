/*
 * Runs the registration functions of the shell and the features in a fixed order. AppDelegate's
 * constructor calls it after starting the network and before going to the login scene, so the
 * handlers, scenes and panels are registered by then.
 */
#include "app/Features.h"

#include "features/arena/ArenaFeature.h"
#include "features/battle/BattleFeature.h"
#include "features/boss/BossFeature.h"
#include "features/campaign/CampaignFeature.h"
#include "features/city/CityFeature.h"
#include "features/contests/ContestsFeature.h"
#include "features/formation/FormationFeature.h"
#include "features/growth/GrowthFeature.h"
#include "features/hearts/HeartsFeature.h"
#include "features/heroes/HeroesFeature.h"
#include "features/inn/InnFeature.h"
#include "features/items/ItemsFeature.h"
#include "features/login/LoginFeature.h"
#include "features/mainui/MainUiFeature.h"
#include "features/rewards/RewardsFeature.h"
#include "features/social/SocialFeature.h"
#include "features/story/StoryFeature.h"
#include "features/tower/TowerFeature.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneInit.h"
#include "shell/net/SessionMessages.h"

namespace wuxia {

// Nothing here discovers features by itself: a new one needs both its include and its call in this
// list.
void registerFeatures()
{
    // The shell's own loading scenes, guide and session messages are registered ahead of the
    // features.
    registerLoadingScenes();
    registerGuide();
    registerSessionMessages();
    registerLogin();
    registerStory();
    registerMainUi();
    registerCity();
    registerBattle();
    registerFormation();
    registerCampaign();
    registerItems();
    registerHeroes();
    registerHearts();
    registerGrowth();
    registerInn();
    registerTower();
    registerBoss();
    registerArena();
    registerContests();
    registerSocial();
    registerRewards();
}

} // namespace wuxia
