#include "features/arena/ArenaFeature.h"

#include "base/Service.h"
#include "features/arena/ArenaMessages.h"
#include "features/arena/CHeroListPanel.h"
#include "features/arena/PvpHeroPanel.h"
#include "features/arena/PvpMainPanel.h"
#include "features/arena/PvpScene.h"
#include "features/battle/FightSceneResources.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {
namespace {

/// Another player's heroes open in every scene that lists players: the arena's, the melee's and its replay's.
struct OtherPlayersHeroesView : Service<OtherPlayersHeroesView> {
    Subscription shown = observe(kShowOtherPlayersHeroes, [](OtherPlayersHeroes heroes) {
        HeroViewing& viewing = *HeroViewing::instance();
        viewing.m_heroPanelType = HeroViewing::Type::OtherPlayer;
        viewing.m_pvpUserId = heroes.userId;
        GameHeroPanel::createAndShowPanel(static_cast<int>(OpenHeroPanelType::OHPT_OTHER_PLAYER));
    });
};

} // namespace

void registerArena()
{
    registerScene(sceneState::Arena, {.make = makeScene<ScenePvp>,
                                      .panelLayer = findSingleton<CPvpPanel>,
                                      .dialogLayer = findSingleton<CPvpDialog>,
                                      .preload = PushScenePvpRes,
                                      .priorities = {.formation = priority::kArenaFormation}});
    registerPanel<PvpMainPanel>([](PvpMainPanel&) { PvpMainPanel::ShowPvpMainPanel(); });
    registerPanel(&CHeroListPanel::ShowHeroListPanel);
    // Opened with the user id, for a player whose heroes have come already.
    registerPanel(&PvpHeroPanel::ShowPanel);
    registerArenaMessages();
    OtherPlayersHeroesView::instance();
}

} // namespace wuxia
