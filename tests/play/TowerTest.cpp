#include "protocol/messages/Tower.h"

#include "config/CampaignTables.h"
#include "config/LimitTables.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/MethodManager.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/Session.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/text/DigitLabel.h"
#include "features/battle/FightScene.h"
#include "features/city/map/BuildObject.h"
#include "features/tower/BaoxiangDetail.h"
#include "features/tower/GameShilianGateMessage.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/GameShilianPanel.h"
#include "features/tower/GameShilianScrollView.h"
#include "features/tower/ShilianResultLayer.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Guide.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollMenu.h"
#include "widgets/HeroModelNode.h"
#include "widgets/spirits/MethodItem.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace wuxia::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr float kLongFight = 900;
constexpr int kHighest = 10;
constexpr int kTop = demo::kTowerFloors;

int fightOf(int floor, int number)
{
    return demo::towerFightId(floor, number);
}

TowerState& tower()
{
    return user().tower;
}

class TowerPlay : public PlayTest {
protected:
    /// A veteran with VIP 3, ten floors climbed and the second fight of the first floor won once.
    static void veteran(demo::Session& session)
    {
        session.player.user.vipLevel = 3;
        session.player.user.ingots = 10'000;
        session.player.tower.highestFloor = kHighest;
        session.player.tower.fightsWon = {fightOf(1, 2)};
        session.player.tower.vigour = 60;
    }

    static GameShilianLayer& layer() { return *GameShilianLayer::getSingletonPtr(); }

    void look(std::string_view name) { driver->screenshot(Strprintf("tower/%s", name)); }

    /// By a tap on the tower's building.
    void enterTower()
    {
        ASSERT_TRUE(tapBuilding(building::kTower, sceneState::Tower));
        // The chests fall, and the shown floor's fights come.
        ASSERT_TRUE(driver->runUntil([] {
            return GameShilianLayer::getSingletonPtr() && GameShilianLayer::getSingletonPtr()->isShown() &&
                   tower().chests.contains(fightOf(GameShilianLayer::getSingletonPtr()->getMCurrent(), 1));
        }));
        driver->runFor(1);
    }

    /// The level-by-level screen over the veteran's tower, once the shown level's drops came.
    void openLevelByLevel(GameShilianPanel*& panel)
    {
        ASSERT_TRUE(logIn("master", veteran));
        ASSERT_NO_FATAL_FAILURE(enterTower());
        panel = GetCurScenePanel()->add(create<GameShilianPanel>(), {.z = 5});
        panel->ShowShilianPanel();
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
    }

    void tapSlot(int slot)
    {
        driver->tap(layer().gateButton(slot));
        driver->runFor(0.5f);
    }

    /// From the gate window, to the end of the battle.
    void attack()
    {
        ASSERT_TRUE(layer().gateMessage());
        ASSERT_TRUE(driver->tapPicture("slz_qiang_01.png"));
        ASSERT_TRUE(driver->runUntil([] { return FightScene::getSingletonPtr()->isVisible(); }));
        user().SetAutoSkill(true);
    }
};

TEST_F(TowerPlay, AVeteranClimbsSweepsBuysVigourResetsAndFindsItAllAgainAfterARelogin)
{
    ASSERT_TRUE(logIn("master", veteran));
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(enterTower());
    look("floor-1");
    EXPECT_EQ(layer().getMCurrent(), 1);
    {
        // The vigour bar: its trough and its fill stand unscaled by their top left corners at (53, 37), and the count
        // stands inside the trough, clear of the word beside it.
        const auto word = driver->findText(text("yuanqi"));
        ASSERT_TRUE(word);
        Node* item = word->node->getParent();
        const auto part = [&](std::string_view picture) {
            for (Node* child : item->getChildren())
                if (child->shownPicture() == picture)
                    return child;
            return static_cast<Node*>(nullptr);
        };
        Node* trough = part("xiakacaoz_suip_01.png");
        Node* fill = part("xiake_jingyantiao_01.png");
        const auto numbers = driver->findText("60/100");
        ASSERT_TRUE(trough && fill && numbers);
        const auto corner = [](Node* node) {
            const Rect box = node->getBounds();
            return Strprintf("(%.0f, %.0f) x%.2f", box.x, box.maxY(), node->getScaleX());
        };
        const Rect ground = trough->getBounds();
        const std::tuple<const char*, std::string, std::string> laidOut[] = {
            {"trough", corner(trough), "(53, 37) x1.00"},
            {"fill", corner(fill), "(53, 37) x1.00"},
            {"count inside the trough", ground.contains(numbers->node->getBounds().center()) ? "yes" : "no", "yes"},
            {"word clear of the trough", ground.intersects(word->node->getBounds()) ? "no" : "yes", "yes"},
        };
        for (const auto& [what, shown, expected] : laidOut)
            EXPECT_EQ(shown, expected) << what;
    }
    EXPECT_TRUE(driver->showsText(text("cengyixiakezhijielingqu", kHighest - 4)));

    // The first fight: the gate window, the battle and the board of the win.
    tapSlot(0);
    ASSERT_TRUE(layer().gateMessage());
    look("gate");
    EXPECT_EQ(layer().gateMessage()->livingEnemies(), 5);
    ASSERT_NO_FATAL_FAILURE(attack());
    ShilianResultLayer& board = *ShilianResultLayer::getSingletonPtr();
    ASSERT_TRUE(driver->runUntil([&] { return board.isDrawn(); }, kLongFight));
    driver->runFor(2);
    look("won");
    // The board holds what it shows: the portrait over it, 180 left of the centre at its own size, the vigour bar
    // within its right half.
    const std::vector<Sighting> seen = driver->pictures();
    const auto lastOf = [&](std::string_view name) {
        const auto found = std::ranges::find(seen | std::views::reverse, name, &Sighting::name);
        return found == seen.rend() ? seen.end() : std::prev(found.base());
    };
    const auto half = lastOf("under_jiesuan.png"), portrait = lastOf(user().GetUserFace()),
               trough = lastOf("under_tili_02.png");
    ASSERT_TRUE(half != seen.end() && portrait != seen.end() && trough != seen.end());
    EXPECT_GT(portrait - seen.begin(), half - seen.begin()) << "the portrait is drawn under the board";
    EXPECT_GE(trough->bounds.x, half->bounds.x);
    EXPECT_LE(trough->bounds.maxX(), half->bounds.maxX());
    EXPECT_EQ(portrait->node->getWorldPosition(), fromCenter(-180, 0));
    EXPECT_EQ(portrait->node->getScale(), 1);
    // Each gain stands beside its caption, not on it.
    const TowerCopyConfigData& first = *TowerCopyConfig::instance()->GetTowerCopyConfigData(fightOf(1, 1));
    for (const auto& [caption, gain] :
         {std::pair{"word_CZexp.png", first.prestige}, std::pair{"word_exp.png", first.exp},
          std::pair{"word_tongbi.png", first.copper}}) {
        const auto picture = lastOf(caption);
        const auto number = driver->findText(std::to_string(gain));
        ASSERT_TRUE(picture != seen.end() && number) << caption;
        EXPECT_TRUE(picture->bounds.intersection(number->bounds).empty()) << caption;
    }
    EXPECT_THAT(tower().wonToday, Contains(fightOf(1, 1)));
    EXPECT_TRUE(driver->showsText(board.awardText()));
    ASSERT_TRUE(tapKey("fanhuifuben"));
    driver->runFor(1);
    EXPECT_TRUE(layer().isShown());
    EXPECT_FALSE(layer().gateButton(0)->isVisible()) << "a fight won today leaves the floor";

    // The second fight was won before, far below the highest floor: a tap sweeps it.
    const int vigour = tower().vigour;
    tapSlot(1);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_THAT(tower().wonToday, Contains(fightOf(1, 2)));
    EXPECT_EQ(tower().vigour, vigour - 2);
    EXPECT_FALSE(board.isVisible()) << "a sweep shows no board";
    EXPECT_FALSE(board.hasResult() && board.isVisible());

    // The chest list, and its arrow to the second floor.
    ASSERT_TRUE(driver->tapPicture("slz_xiangxi_01.png"));
    driver->runFor(1);
    ASSERT_TRUE(layer().chestList());
    ASSERT_TRUE(waitForUnlock());
    look("chests");
    auto* second = layer().chestList()->table()->cellAtIndex<BaoxiangDetailCell>(1);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->dropIcon(0));
    driver->tap(second->arrow());
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_FALSE(layer().chestList());
    EXPECT_EQ(layer().getMCurrent(), 2);

    // Vigour for ingots.
    const auto ingots = user().ingots;
    const auto bar = driver->findText(Strprintf("%d/%d", tower().vigour, 100));
    ASSERT_TRUE(bar) << tower().vigour;
    driver->tap(bar->bounds.center());
    driver->runFor(1);
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(tower().vigour, 100);
    EXPECT_LT(user().ingots, ingots);

    // The reset brings the day's fights back and the view to the first floor.
    ASSERT_TRUE(driver->tapPicture("slz_wenzi_shuaxin.png"));
    driver->runFor(1);
    look("reset");
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_THAT(tower().wonToday, IsEmpty());
    EXPECT_EQ(tower().resetsToday, 1);
    EXPECT_EQ(layer().getMCurrent(), 1);
    EXPECT_TRUE(layer().gateButton(0)->isVisible());

    // After a relogin the tower remembers. Weak heroes high up in the tower lose, and the enemies stay worn.
    launch();
    ASSERT_TRUE(logIn("master"));
    EXPECT_EQ(tower().highestFloor, kHighest);
    EXPECT_THAT(tower().won, Contains(fightOf(1, 1)));
    EXPECT_EQ(tower().resetsToday, 1);
    server.withPlayer("master", [](demo::Session& session) {
        for (auto& [id, hero] : session.player.heroes)
            hero.level = 1;
        session.player.tower.highestFloor = kTop - 1;
        session.player.tower.currentFloor = kTop;
        session.player.tower.fightsWonToday = {fightOf(kTop, 1)};
    });
    launch();
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(enterTower());
    EXPECT_EQ(layer().getMCurrent(), kTop);
    tapSlot(3);
    ASSERT_NO_FATAL_FAILURE(attack());
    ASSERT_TRUE(driver->waitForPicture("jingjichang_shibai_001.png", kLongFight));
    driver->runFor(3);
    look("lost");
    EXPECT_FALSE(server.received<msg::TowerFightResult>().back().won);
    ASSERT_TRUE(driver->tapPicture("xiakecaoz_fanhui_007.png"));
    driver->runFor(2);
    EXPECT_TRUE(layer().isShown());
    tapSlot(3);
    ASSERT_TRUE(layer().gateMessage());
    look("worn");
    const TowerCopyConfigData& fight = *TowerCopyConfig::instance()->GetTowerCopyConfigData(fightOf(kTop, 4));
    const auto& blood = tower().enemyBlood[fightOf(kTop, 4)];
    const int left = std::accumulate(blood.begin(), blood.end(), 0);
    EXPECT_LT(left, fight.GetTotalBlood());
    EXPECT_TRUE(driver->showsText(Strprintf("%d/%d", left, fight.GetTotalBlood())));

    ASSERT_TRUE(driver->tapPicture("xiakecaoz_fanhui_007.png"));
    driver->runFor(0.5f);
    EXPECT_FALSE(layer().gateMessage());
    look("worn-gate");
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    EXPECT_TRUE(waitForScene(sceneState::City));
}

/// Each open floor's number stands in its frame, the floor's sign two thirds of the number's width after it.
TEST_F(TowerPlay, AFloorsSignFollowsItsNumber)
{
    ASSERT_TRUE(logIn("master", veteran));
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(enterTower());
    Node* platforms = findIn<ScrollMenu>(layer().getScrollview());
    ASSERT_TRUE(platforms);

    struct Case {
        int floor;
        std::string numeral;
        float numberX, signX;
    };
    // The digits' glyphs are 29 wide, before the number's scale.
    const Case cases[] = {
        {1, "1", 30, 30 + 29 * 2 / 3.f}, {10, ":", 30, 30 + 29 * 2 / 3.f}, {11, ":1", 18, 18 + 58 * 2 / 3.f}};
    for (const auto& [floor, numeral, numberX, signX] : cases) {
        SCOPED_TRACE(floor);
        const Node* frame = platforms->findChild(floor)->findChild(1003);
        ASSERT_TRUE(frame && frame->isVisible());
        const auto* number = frame->findChild<DigitLabel>(999);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->getText(), numeral);
        EXPECT_FLOAT_EQ(number->getPosition().x, numberX);
        EXPECT_NEAR(frame->findChild(998)->getPosition().x, signX, 0.01f);
    }
    look("floor-numbers");
}

/// Another method keeps a lineup of its own: chosen with nobody on it, the tower's attack goes out all the same, since
/// only the vigour and the gates won today stop it.
TEST_F(TowerPlay, AMethodWithNobodyOnItStillAttacks)
{
    ASSERT_TRUE(logIn("master", veteran));
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(enterTower());
    tapSlot(0);
    ASSERT_TRUE(layer().gateMessage());
    driver->tap(findIn<MethodItem>(layer().gateMessage()));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Formation); }));
    driver->runFor(1);
    driver->tapPicture("buzhen_zhenfaditu_01.png");
    driver->runFor(1.2f);
    driver->tapPicture("zfname_zhenfa_2.png");
    driver->runFor(0.5f);
    look("empty-method");
    driver->tapPicture("t_anniu_055.png");
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    ASSERT_EQ(methods().GetCurMethodID(), 2);

    ASSERT_TRUE(driver->tapPicture("slz_qiang_01.png"));
    driver->step(2);
    EXPECT_FALSE(driver->showsText(text("zhishaoyaoyiren")));
    EXPECT_THAT(server.received<msg::AttackTower>(), testing::SizeIs(1));
}

/// A player for whom the tower has just opened follows its guide from the city to the first attack, by its rings.
TEST_F(TowerPlay, TheTowersGuideLeadsFromTheBuildingToTheFirstAttack)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        session.player.passedGuides.erase(static_cast<int>(GuideId::Tower));
        session.player.tower = {.vigour = 100, .currentFloor = 1};
    }));
    driver->runFor(4);
    const auto ring = [] {
        Node* button = guide().getButtonWithIdStep({guide().getCurrentId(), guide().getCurrentStep()});
        return button ? button->findChild(NewbieGuideHelper::kMarkTag) : nullptr;
    };
    for (int step = 1; step <= 4; ++step) {
        ASSERT_TRUE(driver->runUntil([&] { return guide().isAt({GuideId::Tower, step}) && ring(); })) << step;
        driver->runFor(3);
        look(Strprintf("guide-%d", step));
        // The fairy speaks as the building and the first storey are pointed at; the chest and the attack have
        // their rings alone.
        EXPECT_EQ(driver->showsPicture("zhiyin_xianv_002.png"), step <= 2) << "step " << step;
        driver->tap(ring()->getWorldPosition());
        if (step == 1) {
            ASSERT_TRUE(waitForScene(sceneState::Tower));
        }
        driver->runFor(1);
    }
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Tower));
    ASSERT_TRUE(driver->runUntil([] { return FightScene::getSingletonPtr()->isVisible(); }));
    EXPECT_EQ(tower().fightId, fightOf(1, 1));
    driver->step(2);
    bool reported = false;
    for (const msg::FinishGuide& request : server.received<msg::FinishGuide>())
        reported = reported || request.guideId == static_cast<int>(GuideId::Tower);
    EXPECT_TRUE(reported);
}

TEST_F(TowerPlay, TheLevelByLevelScreenShowsItsVigourOnItsOwnBarAndItsEntrancesAtRest)
{
    GameShilianPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openLevelByLevel(panel));
    look("levels");

    Node* trough = nullptr;
    panel->forEachInTree([&](Node& node) {
        if (!trough && node.shownPicture() == "under_tili_02.png")
            trough = &node;
    });
    const auto bar = [&]() -> const ProgressTimer* { return trough ? findIn<ProgressTimer>(trough) : nullptr; };
    const auto angles = [panel] {
        std::string said;
        for (const ShilianEntranceLayer* entrance : panel->entrances())
            said += Strprintf("%s%.0f", said.empty() ? "" : " ", entrance->angle());
        return said;
    };
    const auto fights = [panel] {
        std::string said;
        for (const ShilianEntranceLayer* entrance : panel->entrances())
            said += Strprintf("%s%d", said.empty() ? "" : " ", entrance->fightId());
        return said;
    };
    std::string gates;
    for (const int id : TowerConfig::instance()->GetTowerConfigData(panel->currentLevel())->gates | std::views::take(4))
        gates += Strprintf("%s%d", gates.empty() ? "" : " ", id);
    const int ceiling = AttributeLimitConfig::instance()->GetAttributeLimitConfigData().YuanQiBase;
    struct Value {
        std::string_view what;
        std::function<std::string()> reads;
        std::string expected;
    };
    const std::vector<Value> values{
        {"the vigour bar's trough", [&] { return trough && trough->isShown() ? "shown" : "missing"; }, "shown"},
        {"the vigour bar", [&] { return bar() ? std::string(bar()->shownPicture()) : "none"; }, "under_tili_01.png"},
        {"the vigour bar's fill", [&] { return bar() ? Strprintf("%.0f", bar()->getPercentage()) : "none"; },
         Strprintf("%.0f", 100.f * 60 / static_cast<float>(ceiling))},
        {"the vigour in figures", [&] { return driver->showsText(Strprintf("60/%d", ceiling)) ? "shown" : "hidden"; },
         "shown"},
        {"the replenish button",
         [&] { return driver->showsPicture("shilianzhen_buchong_001.png") ? "shown" : "hidden"; }, "shown"},
        {"the touch priority", [panel] { return std::to_string(panel->getTouchPriority()); }, "19"},
        {"the entrances at rest", angles, "145 35 215 325"},
        {"the entrances' fights, once the level's drops came", fights, gates},
    };
    for (const Value& value : values)
        EXPECT_EQ(value.reads(), value.expected) << value.what;
}

TEST_F(TowerPlay, TheLevelByLevelScreensRulesBoardTakesTheTouchesOfWhatItCovers)
{
    GameShilianPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openLevelByLevel(panel));
    // The entrance at the upper right, which the board covers.
    const Point entrance = panel->entrances()[1]->getWorldPosition();

    ASSERT_TRUE(driver->tapPicture("shilianzhen_wenzi_shilianjieshao.png"));
    driver->runFor(1);
    look("levels-rules");
    driver->tap(entrance);
    driver->runFor(0.5f);
    EXPECT_THAT(server.received<msg::AttackTower>(), IsEmpty()) << "a tap on the board";

    ASSERT_TRUE(driver->tapPicture("shilianzhen_wenzi_guanbijieshao.png"));
    driver->runFor(0.5f);
    driver->tap(entrance);
    driver->runFor(0.5f);
    EXPECT_EQ(server.received<msg::AttackTower>().size(), 1u) << "the same tap without the board";
}

/// A guard's name hangs in its figure's aura, and the guards stand on the platforms in the order of their positions:
/// the figure on a later platform, the one in front, is drawn over the name of the guard behind it.
TEST_F(TowerPlay, TheGuardsStandInTheOrderOfTheirPositionsWithTheirNamesInTheirAuras)
{
    ASSERT_TRUE(logIn("master", veteran));
    ASSERT_NO_FATAL_FAILURE(enterTower());
    tapSlot(0);
    ASSERT_TRUE(layer().gateMessage());
    std::vector<int> positions;
    for (const Sighting& seen : driver->texts())
        if (const auto* guard = seen.node->findAncestor<HeroModelNode>()) {
            EXPECT_EQ(seen.node->getParent(), guard->findChild(2)) << seen.name;
            EXPECT_EQ(seen.node->getPosition(), (Point{0, -120})) << seen.name;
            positions.push_back(guard->getParent()->getTag());
        }
    EXPECT_EQ(positions.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(positions) && std::ranges::adjacent_find(positions) == positions.end())
        << testing::PrintToString(positions);
}

} // namespace
} // namespace wuxia::test
