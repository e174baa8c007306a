/*
 * Checks the game's widgets with the demo pack: badges, goods icons and tips, the top bar, the
 * countdown, the chest and the heart cards. The tests first fill shared game state, such as the
 * user, the heart bag, the server time or the config tables, then put widgets on the stage and let
 * the driver run time and touches. Some tests pick rows from the pack by type, while others
 * replace the tables with a few rows whose sums can be done by hand. Checks that fail are logged,
 * and the base fixture fails the test if any are left, so tests that provoke them clear the log.
 * The last two tests lay out many widgets on one sheet for a screenshot.
 */
#include "base/Strings.h"
#include "config/ConfigTables.h"
#include "config/GoodsTables.h"
#include "config/Quality.h"
#include "config/XinfaTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/XinfaManager.h"
#include "shell/loading/SceneBase.h"
#include "shell/system/CGameSystem.h"
#include "tests/toolkit/ViewFixture.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/CItemNumNode.h"
#include "widgets/CTimeSlider.h"
#include "widgets/Magic.h"
#include "widgets/TreasureBox.h"
#include "widgets/goods/CGameReplyer.h"
#include "widgets/goods/GoodsColView.h"
#include "widgets/goods/GoodsIcons.h"
#include "widgets/goods/GoodsTips.h"
#include "widgets/goods/ItemTipEx.h"
#include "widgets/hearts/HeartBook.h"
#include "widgets/hearts/HeartCards.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartPositionSprite.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

class Widgets : public ViewFixture {
protected:
    // The base constructor has run by now, so the demo pack is in use before this atlas is loaded.
    Widgets() { loadAtlas("commonResource.plist"); }
    // Runs before the base destructor, so the log still exists. A text missing from the pack fails
    // any test of this class, unless the test has cleared the log.
    ~Widgets() override { EXPECT_THAT(log.missingTexts(), ElementsAre()); }

    static const GoodConfigData& goodsOf(GoodsType type)
    {
        // Returns the first match in the table's order. The throw below ends the test with a
        // message instead of letting it go on without a row.
        for (const auto& [id, row] : GoodConfig::instance()->rows())
            if (row.type == type)
                return row;
        throw std::out_of_range("the demo pack lacks goods of this type");
    }

    static int heartOf(int type, int quality)
    {
        // The quality is a lower bound: asking for 3 may return a heart of quality 4 if that row
        // comes first.
        for (const auto& [id, row] : XinFaConfig::instance()->rows())
            if (row.XinfaType == type && row.XinfaQua >= quality)
                return id;
        throw std::out_of_range("the demo pack lacks a heart of this type");
    }

    static void useTwoHearts()
    {
        ConfigTables& tables = *ConfigTables::instance();
        tables.useNoFiles();
        // Heart 1 gives 100 blood at level 1 and 30 more for each further level; heart 2 gives 150
        // crit and 50 more. The loop below sets the experience for levels 1, 2 and 3 to 0, 100 and
        // 200, each counted from the level before. Call this before creating widgets or loading
        // hearts that use these rows.
        tables.add<XinFaConfig>({1, "a", 1, 1, {.attributes = {.blood = 100}}, {.attributes = {.blood = 30}}});
        tables.add<XinFaConfig>({2, "b", 8, 1, {.attributes = {.crit = 150}}, {.attributes = {.crit = 50}}});
        for (const int level : {1, 2, 3})
            tables.add<XinFaExp>({1, level, (level - 1) * 100});
    }
};

TEST_F(Widgets, BadgesShortenLargeNumbers)
{
    EXPECT_EQ(badgeText(false, 99'999), "99999");
    // The number is divided by 10,000 and cut, not rounded: 12.9999 becomes 12. There is no larger
    // unit, so the next case keeps six digits before the sign.
    EXPECT_EQ(badgeText(false, 129'999), "12万");
    EXPECT_EQ(badgeText(false, 1'500'000'000), "150000万");
    EXPECT_EQ(badgeText(true, 7), "lv7");
}

TEST_F(Widgets, EveryGoodsOfThePackHasAnIconAndATip)
{
    auto* tip = create<CItemTipEx>();
    for (const auto& [id, row] : GoodConfig::instance()->rows()) {
        EXPECT_FALSE(GoodsInfo::createItemGoodsIcon(id)->getContentSize().empty()) << id;
        EXPECT_TRUE(tip->setItemTip(id, 1, PureNumType::None)) << id;
    }
    // No goods have the ID -5. The tip reports this by returning false and logs a failed check.
    EXPECT_FALSE(tip->setItemTip(-5, 1, PureNumType::None));
    // An assertion that stops the test, because the next line reads the first element of the list.
    ASSERT_FALSE(log.failures().empty());
    EXPECT_EQ(log.failures()[0].file, "ItemTipEx.cpp");
    // An unknown ID still yields a node, only without children, so a caller can add it as usual.
    // This is the second of the two failed checks expected below.
    EXPECT_TRUE(ResourceData::GetGoodItemSprite(-5)->getChildren().empty());
    EXPECT_THAT(log.failedChecks(), ElementsAre("GetGoodConfigData failed", "GetGoodConfigData failed"));
    // Without this the fixture's destructor would fail the test for the two checks provoked above.
    log.clear();
}

TEST_F(Widgets, AGoodsNameLabelNamesMoneyInBlackAndGoodsInTheirQualitysColour)
{
    const GoodConfigData& goods = goodsOf(GoodsType::Material);
    const int heart = heartOf(1, 1);
    const struct {
        SGoods goods;
        Color color;
    } cases[] = {
        {SGoods::value(PureNumType::Copper, 50), kBlack},
        {SGoods::item(goods.ID, 2), colorOfQuality(goods.quality)},
        {SGoods::item(-5, 2), colorOfQuality(1)},
        {SGoods::xinfa(heart, 1), colorOfQuality(XinFaConfig::instance()->GetXinFaConfigData(heart)->XinfaQua)},
    };
    // Money is black whatever the amount, and an item without a row gets the colour of quality 1
    // instead of no label. Only empty goods, tried after the loop, give a null pointer.
    for (const auto& [shown, color] : cases) {
        SCOPED_TRACE(static_cast<int>(shown.kind));
        const Label* name = GoodsInfo::createGoodsNameColorLabel(shown);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->getColor(), color);
    }
    EXPECT_EQ(GoodsInfo::createGoodsNameColorLabel({}), nullptr);
    // Item -5 has no row, and failed checks left in the log by its lookup would fail the test in
    // the fixture's destructor.
    log.clear();
}

TEST_F(Widgets, AScenesItemTipStaysOnScreenAndLetsTheClosingTouchThrough)
{
    const Subscription tips = installItemTips();
    registerScene(sceneState::City, {[] { return create<SceneBase>(sceneState::City); }});
    Scene* scene = driver.show(createScene(sceneState::City));
    driver.runFor(2);
    int presses = 0;
    int cityTaps = 0;
    // The button lies at the point where each tip is tapped away, so its count shows whether the
    // closing touch also reaches what is below.
    scene->add(menu())->add(tapArea({100, 100}, [&] { ++presses; }), {.at = screenCenter()});
    scene->observe(kHideDailyTaskArrow, [&] { ++cityTaps; });

    // The points lie near the top left corner, the bottom right corner and the middle of the right
    // edge, where a tip of 270 by 288 would not fit on every side of the point.
    for (const Point point : {Point{5, 570}, Point{950, 5}, Point{950, 285}}) {
        GetGameSystemPtr()->ShowItemTip(0, point, 1, PureNumType::Copper);
        driver.runFor(0.3f);
        const auto frame = driver.findPicture("t_tubiaoxiangxixinxi_002.png");
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->bounds.size(), Size(270, 288));
        driver.tap(screenCenter());
        EXPECT_FALSE(driver.showsPicture("t_tubiaoxiangxixinxi_002.png"));
    }
    // A drag counts neither as a press nor as a tap, so both counts stay at the 3 from the closing
    // touches above.
    driver.drag({100, 100}, {200, 100});
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(cityTaps, 3);
    // A tap is a touch that moved less than ten points.
    for (const auto& [moved, tap] : {std::pair{9.5f, true}, {10.f, false}}) {
        const int before = cityTaps;
        driver.touchDown({100, 100});
        driver.touchMove({100 + moved, 100});
        driver.touchUp({100 + moved, 100});
        EXPECT_EQ(cityTaps, before + (tap ? 1 : 0)) << moved;
    }
}

TEST_F(Widgets, ATapOnTheGridOpensATipOnTheSideThatHasRoom)
{
    const GoodConfigData& item = goodsOf(GoodsType::Material);
    const std::vector goods{SGoods::value(PureNumType::Copper, 5), SGoods::item(item.ID, 1)};
    auto* grid = stage->add(create<GoodsColView>(goods, 2, Size{240, 200}), {.at = {700, 200}});
    auto* tips = stage->add(create<GoodsTips>());
    // The callback holds references to goods, grid and tips, so these locals must still be there
    // whenever the grid is tapped.
    grid->setSelectedCallback(
        [&](int index) { tips->showTips(goods[index], grid->getGoodsIconShow(index)->icon->getWorldBounds()); });

    // The first entry is money, for which showTips opens nothing.
    driver.tap(grid->getGoodsIconShow(0)->icon);
    EXPECT_FALSE(tips->isVisible());
    const Node* icon = grid->getGoodsIconShow(1)->icon;
    driver.tap(icon);
    ASSERT_TRUE(tips->isVisible());
    // The grid spans x = 700 to 940 and this icon is in its right column, so the tip goes to the
    // left, with its right edge 5 points from the icon.
    EXPECT_EQ(driver.findPicture("t_jieshaokuang_001.png")->bounds.maxX(), icon->getWorldBounds().x - 5);
    driver.tap({10, 10});
    EXPECT_FALSE(tips->isVisible());
}

TEST_F(Widgets, TheTopBarPulsesOnlyOnAChangeAndTheTowerScreensShowNoStamina)
{
    // More stamina than the maximum: the bar must show the true number before the slash and not
    // cut it to the limit.
    user().stamina = gameLimits().MaxThew + 10;
    auto* bar = stage->add(create<CGameTopInfo>(GameTopInfoType::City));
    const std::string stamina = Strprintf("%d/%d", user().stamina, gameLimits().MaxThew);
    driver.step();
    const Node* label = driver.findText(stamina).value().node;
    bar->SetTopInfo(EM_GAMETOPINFO::Stamina, user().stamina, true);
    EXPECT_EQ(label->runningActionCount(), 0) << "the value it shows already";
    bar->SetTopInfo(EM_GAMETOPINFO::Stamina, 5, true);
    EXPECT_EQ(label->runningActionCount(), 1);
    driver.runFor(0.1f);
    // The second change comes 0.1 seconds into the pulse. At 0.45 seconds after the first change
    // the label must be at rest, so the pulse has neither started over nor been queued a second
    // time.
    bar->SetTopInfo(EM_GAMETOPINFO::Stamina, 6, true);
    driver.runFor(0.35f);
    EXPECT_EQ(label->runningActionCount(), 0) << "a change during the pulse does not start it again";

    // Do not use bar and label after this, since the stage no longer holds them.
    stage->removeAllChildren();
    stage->add(create<CGameTopInfo>(GameTopInfoType::Tower));
    driver.step();
    EXPECT_FALSE(driver.showsPicture("zhujiemian_jitui_001.png"));
    // Shows that the bar is drawn at all; without it, the missing stamina picture would prove
    // little.
    EXPECT_TRUE(driver.showsPicture("zhujiemian_yuanbao_001.png"));
}

TEST_F(Widgets, ACountdownFillsItsBarAndGovernsItsButton)
{
    // The button is never added to the stage, so this reference keeps it alive for the slider.
    const Ref<MenuItem> hurry = tapArea({}, {});
    auto* bar = stage->add(create<CTimeSlider>("under_cd_02.png", "under_cd_01.png", hurry), {.at = screenCenter()});
    // Relies on the time label being the last child of the slider. Adding another child after it
    // makes the cast or the font checks fail.
    const auto* timeLeft = dynamic_cast<const Label*>(bar->getChildren().back().get());
    ASSERT_TRUE(timeLeft);
    EXPECT_EQ(timeLeft->getFontSize(), 20);
    // The job runs from 100 to 160, so at 130 half of it is done and 30 seconds are left. The time
    // has to be set before UpdateTimeSlider works out the fraction.
    gameData().SetSeverTime(130);
    bar->InitTimeSlider({true, 100, 160});
    bar->UpdateTimeSlider();
    EXPECT_EQ(bar->getFraction(), 0.5f);
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("00:00:30"));
    // The time left is drawn smaller once the job runs.
    EXPECT_EQ(timeLeft->getFontSize(), 15);
    EXPECT_EQ(timeLeft->getColor(), kWhite);
    // The fill is centred in the wider background, and the thumb is placed from the left edge all the same.
    ASSERT_GT(bar->getWidth(), bar->getFullWidth());
    EXPECT_FLOAT_EQ(bar->getThumb()->getPosition().x, 0.5f * bar->getFullWidth());
    EXPECT_TRUE(hurry->isEnabled());

    // With no job running the bar is full, the text is gone, and the button has nothing to hurry,
    // so it is disabled.
    bar->InitTimeSlider({});
    bar->UpdateTimeSlider();
    EXPECT_EQ(bar->getFraction(), 1);
    EXPECT_THAT(driver.visibleTexts(), ElementsAre());
    EXPECT_FALSE(hurry->isEnabled());
}

TEST_F(Widgets, AChestOpensOnce)
{
    int opened = 0;
    stage->add(create<TreasureBox>(), {.at = screenCenter()})->runTreasureBox([&] { ++opened; });
    driver.runFor(1);
    // Both taps come before time moves on, so the second one hits a chest that is already opening
    // and must not call back again.
    driver.tap(screenCenter());
    driver.tap(screenCenter());
    // Long enough for the opening to play to its end, after which the chest leaves no picture
    // behind.
    driver.runFor(3);
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(driver.visiblePictures(), ElementsAre());
}

TEST_F(Widgets, HeartTextsShowWholeNumbersOrPercentages)
{
    useTwoHearts();
    // Level 3 is two steps above level 1: 100 + 2 * 30 = 160.
    EXPECT_EQ(HeartBook::getAddxxxString(1, 3), "气血+160");
    // With both flags set, the text gives the growth per level, 30, without a plus sign.
    EXPECT_EQ(HeartBook::getAddxxxString(1, 1, true, true), "气血30");
    // Crit is kept in hundredths of a percent, so 150 reads 1.5%, and 150 + 50 at level 2 reads
    // 2%.
    EXPECT_EQ(HeartBook::getAddxxxString(2, 1), "暴击+1.5%");
    EXPECT_EQ(HeartBook::getAddxxxString(2, 2), "暴击+2%");
    // Only the gain between the two levels counts, here 2 * 30. Equal levels, as in the next line,
    // give zero and keep the percent sign.
    EXPECT_EQ(HeartBook::getLevelUpAddxxxString(1, 1, 3), "(+60)");
    EXPECT_EQ(HeartBook::getLevelUpAddxxxString(2, 4, 4), "(+0%)");

    auto* board = stage->add(create<HeartInfoBoard>());
    // The experience is a running total. Level 2 used up 100 of the 130, which leaves 30 of the
    // 200 needed for level 3.
    board->setHeartID(1, 2, 130);
    EXPECT_TRUE(driver.showsText("30/200"));
    // No level follows 3 in the table, so the board shows the last step as full: 300 - 100 = 200
    // of 200.
    board->setHeartID(1, 3, 300);
    EXPECT_TRUE(driver.showsText("200/200"));
}

TEST_F(Widgets, AHeartIsADuplicateUnlessItReplacesOneOfItsType)
{
    useTwoHearts();
    // Hero 7 wears heart 1, and heart 2 in the bag is of the same kind, so giving it to the hero
    // would double it.
    heroes().LoadUsrHeroInfo({.heroId = 7, .heartUids = {1}});
    hearts().loadXinfaBagInfo({.uid = 1, .xinfaId = 1, .level = 1, .heroId = 7, .slot = 1});
    hearts().loadXinfaBagInfo({.uid = 2, .xinfaId = 1, .level = 1, .bagPos = 1});
    const auto marks = [&](int uid, int heroId, int replacedUid) {
        // Clears the icon of the call before, so that the pictures found belong to the new one.
        stage->removeAllChildren();
        stage->add(create<HeartChooseIcon>(uid, heroId, replacedUid), {.at = screenCenter()});
        return std::pair{bool(driver.showsPicture("xkcz_chongfu_01.png")),
                         bool(driver.showsPicture("xinfa_xuanze_01.png"))};
    };
    EXPECT_EQ(marks(2, 7, 0), std::pair(true, false));
    // The heart to be replaced is the very one that clashes, so nothing is doubled after the
    // exchange.
    EXPECT_EQ(marks(2, 7, 1), std::pair(false, false));
    // With hero 0 there is nobody to double a heart for. The second picture appears because heart
    // 1 is worn, unlike heart 2.
    EXPECT_EQ(marks(1, 0, 0), std::pair(false, true));
}

// A minimal shelf for a HeartBook to report to. Its two areas meet at x = 400, the table on the
// left and the scroll view on the right. It records the uid of each drag and remembers the current
// book without owning it.
struct Shelf : Node, HeartShelf {
    Rect getTableViewRect() const override { return {0, 0, 400, 576}; }
    Rect getScrollViewRect() const override { return {400, 0, 560, 576}; }
    HeartBook* getCurrentHeartBook() const override { return current; }
    void setCurrentHeartBook(HeartBook* book) override { current = book; }
    void dragHeartBook(int uid, Point) override { dragged.push_back(uid); }
    void setDragingEquipPos(int) override {}

    HeartBook* current = nullptr;
    std::vector<int> dragged;
};

TEST_F(Widgets, ABookStartsADragOnlyWithinItsOwnArea)
{
    useTwoHearts();
    auto* shelf = stage->add(create<Shelf>());
    auto* book = shelf->add(create<HeartBook>(), {.at = {400, 300}});
    book->setXinfaBagItem({.uid = 5, .xinfaId = 1, .level = 1, .bagPos = 1}, false);
    // The book's middle lies on the border of the two areas, and as a bag item it belongs to the
    // right one. 380 is as near to the middle as 420 but lies outside the scroll view, and 450 is
    // too far from the book, so the three taps start one drag.
    for (const Point point : {Point{380, 300}, Point{450, 300}, Point{420, 300}})
        driver.tap(point);
    EXPECT_THAT(shelf->dragged, ElementsAre(5));
    EXPECT_EQ(shelf->current, book);
    EXPECT_FALSE(driver.showsPicture("icon_heart/ico_xinfa_qixue.png"));
}

TEST_F(Widgets, GoodsStandOnOneSheet)
{
    stage->add(swatch(kDesignSize, {52, 44, 40}), {.at = screenCenter()});
    std::vector goods{SGoods::value(PureNumType::Ingots, 50), SGoods::xinfa(heartOf(1, 3), 1)};
    // The order matters, since the tips below pick goods by index: 2 is the equipment, 3 the
    // scroll and 5 the gift bag.
    for (const GoodsType type : {GoodsType::Equipment, GoodsType::Scroll, GoodsType::HeroFragment, GoodsType::GiftBag})
        goods.push_back(SGoods::item(goodsOf(type).ID, 3));
    auto* grid = stage->add(create<GoodsColView>(goods, 3, Size{360, 240}), {.at = {10, 320}});
    grid->setHightLight(2);
    grid->getGoodsIconShow(2)->icon->add(create<CItemNumNode>(), {.at = {78, 3}})->setNum(true, 12);

    stage->add(create<CItemTipEx>())->showItemTip(goods[2].id, 5, {390, 566}, PureNumType::None);
    stage->add(create<CItemTipEx>())->showItemTip(goods[5].id, 1, {675, 566}, PureNumType::None);
    stage->add(create<GoodsTips>())->showTips(goods[3], {950, 20}, kBottomRight);
    stage->add(create<Magic>())->runMagic({180, 150}, 3);
    stage->add(create<TreasureBox>(), {.at = {480, 90}})->runTreasureBox({});
    // The chest and the magic move, so the screenshot is taken after a fixed time to show the same
    // moment in each run.
    driver.runFor(1);
    driver.screenshot("widgets_goods");
    EXPECT_TRUE(driver.showsText(text("libao")));
}

TEST_F(Widgets, HeartsStandOnOneSheet)
{
    stage->add(swatch(kDesignSize, {52, 44, 40}), {.at = screenCenter()});
    // The qualities asked for run through 2, 3, 4, 5 and 1 as the type rises, and the icons stand
    // 85 points apart, from x = 55 to x = 905.
    for (int type = 1; type <= 11; ++type)
        stage->add(create<HeartIcon>(heartOf(type, type % 5 + 1)), {.at = {type * 85 - 30, 520}});
    // Heart 1 is worn by a hero and heart 2 lies locked in the bag, so the loop below shows each
    // widget in both states.
    hearts().loadXinfaBagInfo({.uid = 1, .xinfaId = heartOf(2, 4), .level = 3, .heroId = 140009, .slot = 1});
    hearts().loadXinfaBagInfo({.uid = 2, .xinfaId = heartOf(8, 5), .level = 1, .exp = 90, .bagPos = 1, .locked = true});

    for (const int uid : {1, 2}) {
        const float x = uid * 130 - 50;
        stage->add(create<HeartPositionSprite>(uid == 1), {.at = {x, 400}});
        stage->add(create<HeartBook>(), {.at = {x, 400}})->setXinfaBagItem(*hearts().getXinfaBagItem(uid), uid == 1);
        stage->add(create<HeartChooseIcon>(uid), {.at = {x + 420, 390}})->setChoose(uid == 2);
        auto* card = stage->add(create<HeartInfoNode>(), {.at = {80, 270 - uid * 110}});
        card->setHeartUniId(uid);
        card->showCircleEffect();
    }
    stage->add(create<HeartPositionSprite>(true), {.at = {340, 400}})->setLocked(true, 4);
    stage->add(create<HeartIcon>(kWorthlessHeartId), {.at = {780, 400}});
    stage->add(create<HeartIcon>(kHeartFragmentId), {.at = {880, 400}});
    stage->add(create<HeartInfoBoard>(), {.at = {480, 100}})->setXinfaBagUniID(2);
    driver.runFor(3.5f);
    driver.screenshot("widgets_hearts");
    EXPECT_TRUE(driver.showsText("90/")) << "level 1 costs no experience";
    // Position 4 is locked, so it names the level at which it opens. The expected text is built
    // from the same table, and so follows a change of the pack.
    EXPECT_TRUE(driver.showsText(Strprintf("lv%d%s", XinFaOpenCount::instance()->getMinOpenLevel(4), text("kaifang"))));
}

} // namespace
} // namespace wuxia::test
