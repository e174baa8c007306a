#include "base/Strings.h"
#include "data/GameData.h"
#include "data/goods/PackManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "demo/server/Session.h"
#include "features/city/map/BuildSceneObject.h"
#include "features/city/map/BulidScene.h"
#include "features/growth/aptitude/UpAptitudeExpPanel.h"
#include "features/growth/methods/CGameMethodPanel.h"
#include "features/growth/methods/CMethodTableView.h"
#include "features/growth/skills/GameSkillPanel.h"
#include "features/mainui/bar/BarRules.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/Formation.h"
#include "protocol/messages/Heroes.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

using Window = EWindowShowId;

class Growth : public PlayTest {
protected:
    void tapBuilding(int id, Window window)
    {
        BulidScene* map = BulidScene::getSingletonPtr();
        driver->runFor(map->StartMoveToBuilding(id) + 0.2f);
        driver->tap(map->findBuilding(id)->getWorldPosition());
        ASSERT_TRUE(driver->runUntil([window] { return windows().isVisible(window); }));
        driver->runFor(1);
    }

    void openHeroScreen()
    {
        CGameUiButton::getSingletonPtr()->SetUIRButtonShrink(false);
        driver->tapPicture("zhujiemian_sanjiaodikuang_001.png");
        driver->runFor(0.7f);
        ASSERT_TRUE(driver->tapPicture(GetButtonFile(BarButton::Heroes)));
        ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Hero); }));
        driver->runFor(1);
    }

    void relogIn()
    {
        launch();
        ASSERT_TRUE(logIn());
        driver->runFor(1);
    }

    static const HeroInfo& firstHero() { return *heroes().GetActiveHeros(true).front(); }
};

TEST_F(Growth, AMethodIsLevelledByDraggingItsIconAndHurried)
{
    ASSERT_TRUE(logIn());
    tapBuilding(building::kMethodHall, Window::Methods);
    driver->screenshot("growth/methods");
    CGameMethodPanel& panel = *CGameMethodPanel::getSingletonPtr();
    // The first method has a single level.
    const int id = 2;
    const Point icon = panel.GetMethodTableCell(id)->icon()->getWorldPosition();
    driver->tap(icon);
    driver->runFor(0.5f);
    ASSERT_EQ(panel.selectedMethodId(), id);
    const int level = methods().GetMethod(id)->level;

    driver->drag(icon, icon + Point{60, 0});
    driver->runFor(1);
    EXPECT_TRUE(server.received<msg::LevelUpMethod>().empty());
    driver->drag(icon, icon + Point{130, 0});
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    ASSERT_EQ(server.received<msg::LevelUpMethod>().size(), 1u);
    EXPECT_GT(methods().GetMethod(id)->levelUpEndTime, 0);
    driver->screenshot("growth/methods-levelling");

    driver->drag(icon, icon + Point{130, 0});
    driver->runFor(1);
    driver->screenshot("growth/methods-hurry");
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(driver->runUntil([&] { return methods().GetMethod(id)->level == level + 1; }));
    driver->runFor(1);
    EXPECT_EQ(server.received<msg::ClearMethodCoolDown>().size(), 1u);
    EXPECT_TRUE(driver->showsText(Strprintf("lv%d", level + 1)));

    relogIn();
    EXPECT_EQ(methods().GetMethod(id)->level, level + 1);
    tapBuilding(building::kMethodHall, Window::Methods);
    EXPECT_TRUE(driver->showsText(Strprintf("lv%d", level + 1)));
}

} // namespace
} // namespace wuxia::test
