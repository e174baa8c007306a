#include "config/HeroTables.h"
#include "data/goods/PackManager.h"
#include "data/heroes/HeroManager.h"
#include "engine/Director.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroBaseInfoNode.h"
#include "features/heroes/screen/HeroLeftPanelHero.h"
#include "features/mainui/bar/BarRules.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "tests/play/PlayTest.h"
#include "toolkit/views/CTableViewLayer.h"

namespace wuxia::test {
namespace {

constexpr std::string_view kRightToggle = "zhujiemian_sanjiaodikuang_001.png";

class HeroScreen : public PlayTest {
protected:
    static GameHeroPanel& screen() { return *GameHeroPanel::getSingletonPtr(); }

    /// By taps, from the city's right row.
    void openFromTheRightRow()
    {
        CGameUiButton::getSingletonPtr()->SetUIRButtonShrink(false);
        driver->tapPicture(kRightToggle);
        driver->runFor(0.7f);
        ASSERT_TRUE(driver->tapPicture(GetButtonFile(BarButton::Heroes)));
        ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Hero); }));
        driver->runFor(0.5f);
    }

    void shoot(std::string_view name)
    {
        driver->runFor(1);
        driver->screenshot(Strprintf("heroes/%s", name));
    }

    void tapNextHero()
    {
        const Size visible = director().getVisibleSize();
        driver->tap({visible.width - 25, visible.height / 2});
        driver->step();
    }
};

TEST_F(HeroScreen, AVeteranOpensItFromTheRightRowAndPagesThroughTheHeroes)
{
    ASSERT_TRUE(logIn("master1"));
    openFromTheRightRow();
    const std::vector<int> order = screen().heroIds();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(screen().getHeroId(), order.front());
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::Hero);
    EXPECT_TRUE(driver->showsText(HeroConfig::instance()->GetHeroConfig(order.front())->Hero_Name));
    shoot("list");

    for (std::size_t next = 1; next <= order.size(); ++next) {
        tapNextHero();
        EXPECT_EQ(screen().getHeroId(), order[next % order.size()]);
    }
    // A swipe to the right goes back.
    driver->drag({480, 300}, {560, 300}, 5);
    driver->step();
    EXPECT_EQ(screen().getHeroId(), order.back());

    // Tapping a row of the list selects its hero.
    auto* list = dynamic_cast<HeroLeftPanelHero*>(screen().leftPanel(HeroLeftPanelType::Hero));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(driver->tapText(HeroConfig::instance()->GetHeroConfig(order[1])->Hero_Name));
    driver->step();
    EXPECT_EQ(screen().getHeroId(), order[1]);
}

TEST_F(HeroScreen, TheAttributeSheetAndTheProfessionChartOpenAndClose)
{
    ASSERT_TRUE(logIn("master1"));
    openFromTheRightRow();
    ASSERT_TRUE(tapKey("shuxing"));
    driver->runFor(0.5f);
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::Attribute);
    EXPECT_TRUE(driver->showsText(text("xiakeshuxing")));
    shoot("attributes");
    ASSERT_TRUE(tapKey("shuxing"));
    driver->runFor(0.5f);
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::Hero);

    const auto& career = HeroConfig::instance()->GetHeroConfig(screen().getHeroId())->Hero_Type;
    (void)career;
    screen().showProfessionPanel();
    driver->runFor(0.6f);
    EXPECT_TRUE(driver->showsText(text("zhiyexiangke_text_1")));
    shoot("professions");
}

TEST_F(HeroScreen, AQualityRiseShowsTheRiseDialogAndATapEndsItsStaging)
{
    ASSERT_TRUE(logIn("master1"));
    openFromTheRightRow();
    notify(kHeroQualityRose);
    driver->runFor(1.5f);
    EXPECT_TRUE(driver->showsPicture("xkcz_pinzhitisheng_01.png"));
    shoot("rise");
    driver->tap({100, 100});
    driver->step();
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.6f);
    EXPECT_FALSE(driver->showsPicture("xkcz_pinzhitisheng_01.png"));
}

TEST_F(HeroScreen, TheFragmentsTabListsWhoCanBeRecruited)
{
    ASSERT_TRUE(logIn("master1"));
    openFromTheRightRow();
    ASSERT_FALSE(screen().notInviteHeroIds().empty());
    ASSERT_TRUE(driver->tapPicture("xiakacaoz_suipian.png"));
    driver->runFor(0.5f);
    auto* list = dynamic_cast<HeroLeftPanelHero*>(screen().leftPanel(HeroLeftPanelType::Hero));
    EXPECT_FALSE(list->showsOwnHeroes());
    const int first = screen().notInviteHeroIds().front();
    EXPECT_TRUE(driver->showsText(HeroConfig::instance()->GetHeroConfig(first)->Hero_Name));
    shoot("fragments");
}

} // namespace
} // namespace wuxia::test
