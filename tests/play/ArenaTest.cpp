#include "protocol/messages/Arena.h"

#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "features/arena/CHeroListPanel.h"
#include "features/arena/CreditLayer.h"
#include "features/arena/PvpMainPanel.h"
#include "features/arena/PvpReportLayer.h"
#include "features/battle/FightScene.h"
#include "features/city/map/BuildSceneObject.h"
#include "features/city/map/BulidScene.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

class ArenaPlay : public PlayTest {
protected:
    void enterArena()
    {
        ASSERT_TRUE(logIn("master"));
        driver->runFor(1);
        BulidScene* map = BulidScene::getSingletonPtr();
        driver->runFor(map->StartMoveToBuilding(building::kArena) + 0.2f);
        driver->tap(map->findBuilding(building::kArena)->getWorldPosition());
        ASSERT_TRUE(waitForScene(sceneState::Arena));
        ASSERT_TRUE(driver->runUntil([] {
            PvpMainPanel* board = PvpMainPanel::ifVisible();
            return board && !board->enemies().empty();
        }));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(0.5f);
    }

    static PvpMainPanel& board() { return *PvpMainPanel::getSingletonPtr(); }
};

TEST_F(ArenaPlay, AVeteranOpensTheArenaFromItsBuildingAndSeesOpponents)
{
    enterArena();
    EXPECT_EQ(board().enemies().size(), 5u);
    driver->screenshot("arena_board");
}

} // namespace
} // namespace wuxia::test
