/*
 * Plays the hero screen by taps and drags against the demo server, and checks the screen, the
 * client's data and the messages the server received. The fixture holds the shared routes: opening
 * a side of the screen, opening the pills, logging in again. Many tests first shape the player's
 * session in the login callback, then open the screen, tap, and wait for the unlock before they
 * read what a request changed. Several log in once more to see that the server kept the change.
 * Others send a notification or call the panel directly, to reach a state without its usual way
 * there.
 */
#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "config/XinfaTables.h"
#include "data/Lookup.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "demo/server/Rules.h"
#include "engine/director/Director.h"
#include "engine/text/Label.h"
#include "features/campaign/CampaignRules.h"
#include "features/growth/skills/GameSkillPanel.h"
#include "features/growth/skills/SkillRules.h"
#include "features/hearts/HeartChangePanel.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/overview/HeroInfoLayer.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroBaseInfoNode.h"
#include "features/heroes/screen/HeroFragmentTracePanel.h"
#include "features/heroes/screen/HeroLeftPanelEquip.h"
#include "features/heroes/screen/HeroLeftPanelExp.h"
#include "features/heroes/screen/HeroLeftPanelHero.h"
#include "features/heroes/screen/HeroLeftPanelSkill.h"
#include "features/heroes/screen/HeroRightPanelEquip.h"
#include "features/heroes/screen/HeroRightPanelHeart.h"
#include "features/mainui/bar/BarRules.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Inn.h"
#include "protocol/messages/Items.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/effects/Star.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/views/CTableViewLayer.h"
#include "widgets/HeroModelNode.h"

#include <set>

namespace wuxia::test {
namespace {

// The toggle is found by the picture it shows, so a change of that picture has to be followed
// here.
constexpr std::string_view kRightToggle = "zhujiemian_sanjiaodikuang_001.png";

class HeroScreen : public PlayTest {
protected:
    static GameHeroPanel& screen() { return *GameHeroPanel::getSingletonPtr(); }

    void shoot(std::string_view name)
    {
        // The second that passes is part of the test's time too. What shows for a moment, such as
        // a floating line or a popping star, has to be checked before the picture is taken.
        driver->runFor(1);
        driver->screenshot(Strprintf("heroes/%s", name));
    }

    // Looks the panel up anew at each call, so it stays right after a relogin has built another
    // screen. The screen must be open, since neither the singleton nor the cast is checked for
    // null.
    static HeroRightPanelEquip& equipSide()
    {
        return *dynamic_cast<HeroRightPanelEquip*>(
            screen().findChild(static_cast<int>(HeroRightPanelType::HRPT_EQUIP) + 1));
    }

    /// Taps a node and lets the slide of a left panel end.
    void tapAndSettle(Node* node)
    {
        // On a null node the test is marked as failed and this helper ends, but the calling test
        // runs on to its next line.
        ASSERT_NE(node, nullptr);
        driver->tap(node);
        driver->runFor(0.5f);
    }

    /// Opens the hero screen on a hero and turns to its hearts side.
    HeroRightPanelHeart* openHeartsOf(int heroId)
    {
        // The opening argument carries the hero: the base value plus the hero's id, so the screen
        // starts on that hero and not on the first of the list.
        openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_HERO_ID_BASE) + heroId);
        driver->runFor(0.5f);
        // A null result tells the caller that the hearts tab could not be tapped. The cast below
        // gives null as well when the side is not there, so callers assert the pointer before
        // using it.
        if (!tapKey("xinfa2"))
            return nullptr;
        driver->runFor(0.3f);
        return dynamic_cast<HeroRightPanelHeart*>(
            screen().findChild(static_cast<int>(HeroRightPanelType::HRPT_HEART) + 1));
    }

    // The second login has no callback, so nothing reshapes the session and the tests see what the
    // server kept. The old screen goes with the session: panel pointers taken before must be
    // fetched again.
    void relogin()
    {
        quit();
        ASSERT_TRUE(logIn("master1"));
        ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    }

    /// Logs in with exactly one pill that gives experience in the bag and each hero at the level that `level` picks
    /// from the hero's own and the player's, and returns the pill, 0 when there is none or the login failed.
    int logInWithOnePill(int (*level)(int hero, int player))
    {
        int pill = 0;
        const bool in = logIn("master1", [&](demo::Session& session) {
            // Takes the first row of the goods table that fits. Its id leaves the callback through
            // the captured variable, which stays 0 when no row does.
            for (const auto& [id, row] : session.table<GoodConfig>().rows())
                if (row.type == GoodsType::ExpPill && row.exp > 0) {
                    pill = id;
                    break;
                }
            // Whatever the bag holds of this pill goes first, or the count would be the old stock
            // plus one. Other kinds of pill stay in the bag.
            std::erase_if(session.player.bag, [&](const auto& entry) { return entry.second.itemId == pill; });
            demo::grant(session, {SGoods::item(pill, 1)});
            // Runs the caller's rule on each hero. With a hero at 40 and a player at 35, a rule
            // that returns the player's level gives 35, and one that takes the smaller of the
            // hero's level and the player's less one gives 34.
            for (auto& [id, hero] : session.player.heroes)
                hero.level = level(hero.level, session.player.user.level);
        });
        return in ? pill : 0;
    }

    /// Opens the heroes and the pills beside them; null when they did not open.
    HeroLeftPanelExp* openPills()
    {
        if (!tapBarButton(BarButton::Heroes, EWindowShowId::Hero) || !tapKey("jingyandan"))
            return nullptr;
        driver->runFor(0.5f);
        // The panel is handed out only once it is the current one, so that a tap that changed
        // nothing comes back as null.
        if (screen().GetCurrLeftType() != HeroLeftPanelType::HLPT_EXP)
            return nullptr;
        return dynamic_cast<HeroLeftPanelExp*>(screen().leftPanel(HeroLeftPanelType::HLPT_EXP));
    }

    /// How a row of the hero list shows a fight number.
    static std::string listedFightNum(int fightNum) { return Strprintf("%s: %d", text("zhandouli"), fightNum); }

    void tapNextHero()
    {
        // Aims at the arrow by the right edge, half way up, from the visible size: 960 by 576
        // gives the point (935, 288).
        const Size visible = director().getVisibleSize();
        driver->tap({visible.width - 25, visible.height / 2});
        driver->step();
    }
};

TEST_F(HeroScreen, AVeteranOpensItFromTheRightRowAndPagesThroughTheHeroes)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    const std::vector<int> order = screen().heroIds();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(screen().getHeroId(), order.front());
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_HERO);
    EXPECT_TRUE(driver->showsText(HeroConfig::instance()->GetHeroConfig(order.front())->Hero_Name));
    shoot("list");

    // Runs one tap past the last hero to see the list wrap round. With three heroes the taps lead
    // to places 1, 2 and, as 3 % 3 is 0, back to the first.
    for (std::size_t next = 1; next <= order.size(); ++next) {
        tapNextHero();
        EXPECT_EQ(screen().getHeroId(), order[next % order.size()]);
    }
    // A swipe to the right goes back.
    driver->drag({480, 300}, {560, 300}, 5);
    driver->step();
    // The taps ended on the first hero, so one step back must wrap to the last.
    EXPECT_EQ(screen().getHeroId(), order.back());

    // Tapping a row of the list selects its hero.
    auto* list = dynamic_cast<HeroLeftPanelHero*>(screen().leftPanel(HeroLeftPanelType::HLPT_HERO));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(driver->tapText(HeroConfig::instance()->GetHeroConfig(order[1])->Hero_Name));
    driver->step();
    EXPECT_EQ(screen().getHeroId(), order[1]);
}

/// The three bars of the equipment side: each trough stands unscaled by its top left corner at (17, 40), and the
/// count, the skill's name and its level stand on the line 24 inside it.
TEST_F(HeroScreen, TheEquipmentSidesBarsHoldTheirLinesInsideTheirTroughs)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    driver->runFor(0.5f);
    std::vector<Node*> troughs;
    equipSide().forEachInTree([&](Node& node) {
        // The troughs have no name or tag to go by here, so they are picked by the picture they
        // show.
        if (node.shownPicture() == "xiakacaoz_suip_01.png")
            troughs.push_back(&node);
    });
    ASSERT_EQ(troughs.size(), 3U) << "the fragment bar and the two skills";

    // Places are compared as rounded text, so that a difference below half a unit does not fail
    // and a failure prints both places readably.
    const auto said = [](Point at) { return Strprintf("(%.0f, %.0f)", at.x, at.y); };
    std::vector<std::tuple<std::string, std::string, std::string>> laidOut;
    for (Node* trough : troughs) {
        // The bounds start at the lower left corner, so the top left is the origin plus the
        // height: a trough 30 high whose origin is at y 10 has its top at 40.
        const Rect ground = trough->getBounds();
        laidOut.emplace_back("trough",
                             said(ground.origin() + Point{0, ground.height}) + Strprintf(" x%.2f", trough->getScaleX()),
                             "(17, 40) x1.00");
        // The lines are siblings of their trough, so bounds and positions share one parent's
        // coordinates and can be compared without converting them. Empty labels and other letter
        // sizes are passed over.
        for (Node* sibling : trough->getParent()->getChildren()) {
            const auto* line = dynamic_cast<Label*>(sibling);
            if (!line || line->getFontSize() != 18 || line->getText().empty())
                continue;
            // Tests the lower left and the upper left corner of the line, which covers its height
            // and its start. How far it runs to the right takes no part.
            const Rect box = line->getBounds();
            const bool inside = ground.contains(box.origin()) && ground.contains(box.origin() + Point{0, box.height});
            laidOut.emplace_back(line->getText(),
                                 Strprintf("y %.0f, %s", line->getPosition().y, inside ? "inside" : "out"),
                                 "y 24, inside");
        }
    }
    // Three troughs and at least four lines. Without this count the comparison below could pass on
    // the troughs alone, with no line looked at.
    EXPECT_GE(laidOut.size(), 3U + 4);
    for (const auto& [what, shown, expected] : laidOut)
        EXPECT_EQ(shown, expected) << what;
}

// Both screens name a skill's side and range without a failed check; one that does no damage names those of its
// first effect, as a skill that only stuns and weakens its enemies does.
TEST_F(HeroScreen, EverySkillOfThePackDescribesItsReachAndEffects)
{
    ASSERT_TRUE(logIn());
    constexpr int kFirstHero = 140009;
    int stunsOnly = 0;
    // Goes through the whole skill table at the first and the top level, since the effect row is
    // looked up by skill and level together.
    for (const auto& [skillId, skill] : UniConfig::instance()->rows())
        for (const int level : {1, UniEffectConfig::GetUniMaxLevel()}) {
            // Both nodes are built before the skip below, so that skills that do damage go through
            // the building too. The references keep the nodes alive until the end of the round.
            const Ref<HeroLeftPanelSkillAttribute> hero =
                makeRef<HeroLeftPanelSkillAttribute>(skillId, level, kFirstHero);
            const Ref<SkillAttributeNode> library = makeRef<SkillAttributeNode>(skillId, level);
            const SkillEffect& effect = UniEffectConfig::instance()->GetUniEffectConfigData(skillId, level)->effect;
            // Goes on with skills that have no damage range but do have a stun range. For these
            // the described reach has to come from the first buff.
            if (effect.damageRange != 0 || effect.stunRange == 0)
                continue;
            ++stunsOnly;
            const std::string side = text(effect.buffs[0].side == 1 ? "wofang" : "difang");
            const std::string range = text(skillRangeKey(effect.buffs[0].range));
            // Asks for a label whose whole text equals the line, not one that merely contains it.
            // The two screens differ in the spaces around the colon, so each gets its own expected
            // line.
            const auto shows = [](Node& node, const std::string& line) {
                bool found = false;
                node.forEachInTree([&](Node& child) {
                    if (const auto* words = dynamic_cast<const Label*>(&child))
                        found |= words->getText() == line;
                });
                return found;
            };
            EXPECT_TRUE(shows(*hero, Strprintf("%s:%s%s", text("juezhaofanwei"), side, range))) << skillId;
            EXPECT_TRUE(shows(*library, Strprintf("%s : %s%s", text("juezhaofanwei"), side, range))) << skillId;
        }
    // Makes sure that the skip did not pass over the whole table, which would leave the two checks
    // above without a single run.
    EXPECT_GT(stunsOnly, 0);
}

TEST_F(HeroScreen, TheAttributeSheetAndTheProfessionChartOpenAndClose)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    ASSERT_TRUE(tapKey("shuxing"));
    driver->runFor(0.5f);
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_ATTRIBUTE);
    EXPECT_TRUE(driver->showsText(text("xiakeshuxing")));
    shoot("attributes");
    // The same button closes the sheet again, and the hero list comes back in its place.
    ASSERT_TRUE(tapKey("shuxing"));
    driver->runFor(0.5f);
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_HERO);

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
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    // The notification stands in for a rise answered by the server, so the test needs no fragments
    // and sends no request.
    notify(kHeroRunSkill);
    driver->runFor(1.5f);
    EXPECT_TRUE(driver->showsPicture("xkcz_pinzhitisheng_01.png"));
    shoot("rise");
    // The first tap only ends the staging. The dialog still stands after it and is closed by its
    // button.
    driver->tap({100, 100});
    driver->step();
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.6f);
    EXPECT_FALSE(driver->showsPicture("xkcz_pinzhitisheng_01.png"));
}

TEST_F(HeroScreen, AnAptitudeRisePopsTheStarsOfItsLevelsOnTheScreenOverItsSides)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    HeroInfo* hero = heroes().GetHeroByID(screen().getHeroId());
    ASSERT_NE(hero, nullptr);
    // The level is set in the client's data alone and before the notification, as the number of
    // stars follows from it: level 2 gives two.
    hero->aptitudeLevel = 2;
    notify(kAptitudeRose);
    // One star every half second, each on the screen at z 9 above the first-tier place of its level.
    driver->runFor(0.6f);
    std::vector<Point> stars;
    // Looks at the screen's direct children and at z 9, which leaves out stars that belong to the
    // panels below.
    for (const Ref<Node>& child : screen().getChildren())
        if (dynamic_cast<Star*>(child.get()) && child->getZ() == 9)
            stars.push_back(child->getPosition());
    EXPECT_EQ(stars.size(), 2U);
    shoot("aptitude-stars");
}

TEST_F(HeroScreen, TheFragmentsTabListsWhoCanBeRecruited)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    // The list must have an entry before its front is read further down.
    ASSERT_FALSE(screen().notInviteHeroIds().empty());
    ASSERT_TRUE(driver->tapPicture("xiakacaoz_suipian.png"));
    driver->runFor(0.5f);
    auto* list = dynamic_cast<HeroLeftPanelHero*>(screen().leftPanel(HeroLeftPanelType::HLPT_HERO));
    // The tab keeps the same left panel and changes what it lists, so the panel's type alone would
    // not tell the two lists apart.
    EXPECT_FALSE(list->showsOwnHeroes());
    const int first = screen().notInviteHeroIds().front();
    EXPECT_TRUE(driver->showsText(HeroConfig::instance()->GetHeroConfig(first)->Hero_Name));
    shoot("fragments");
}

TEST_F(HeroScreen, AHeroIsRecruitedFromItsFragmentsAndIsThereAfterARelogin)
{
    int heroId = 0;
    int pieces = 0;
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) {
        // Looks for the first hero of the table that the player lacks and that has both an invite
        // price and pieces to pay it with. The id stays 0 when there is none, and the assertion
        // after the login stops the test.
        for (const auto& [id, row] : session.table<HeroConfig>().rows())
            if (row.Nurturance == 1 && row.InviteNum > 0 && row.PieceId > 0 && !session.player.heroes.contains(id)) {
                heroId = id;
                pieces = row.PieceId;
                // More than anyone else's share, so that it leads the list.
                demo::grant(session, {SGoods::item(row.PieceId, row.InviteNum * 20)});
                break;
            }
    }));
    ASSERT_NE(heroId, 0);
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    ASSERT_EQ(screen().notInviteHeroIds().front(), heroId);
    // Taken before the invite, to see below that exactly one hero left the list of those waiting.
    const std::size_t waiting = screen().notInviteHeroIds().size();
    ASSERT_TRUE(driver->tapPicture("xiakacaoz_suipian.png"));
    driver->runFor(0.5f);
    const std::optional<Sighting> invite = driver->findText(text("yaoqing"));
    ASSERT_TRUE(invite);
    EXPECT_EQ(invite->node->getColor(), (Color{235, 235, 201}));
    shoot("recruitable");
    ASSERT_TRUE(driver->tapText(HeroConfig::instance()->GetHeroConfig(heroId)->Hero_Name));
    // The answer of the server has to be in before the hero and the pieces are read, as both
    // change with it.
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(server.received<msg::ImproveHero>().size(), 1u);
    ASSERT_NE(heroes().GetHeroByID(heroId), nullptr);
    // Twenty shares were granted and the invite costs one: with a price of 10, 200 pieces less 10
    // leave 190, which is 19 times 10. This counts on a player who held none of these pieces
    // before.
    EXPECT_EQ(pack().GetPackItemNum(pieces), HeroConfig::instance()->GetHeroConfig(heroId)->InviteNum * 19);
    driver->runFor(0.5f);
    EXPECT_EQ(screen().notInviteHeroIds().size(), waiting - 1);
    EXPECT_THAT(screen().heroIds(), testing::Contains(heroId));

    quit();
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    // After the new login the lists are built from what the server sends, so the hero must stand
    // among the own ones and be gone from the waiting ones.
    EXPECT_THAT(screen().heroIds(), testing::Contains(heroId));
    EXPECT_THAT(screen().notInviteHeroIds(), testing::Not(testing::Contains(heroId)));
}

TEST_F(HeroScreen, TheTraceOfAnEmptyWeaponSlotLeadsFromTheCityToItsGate)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    const HeroConfigData& hero = *HeroConfig::instance()->GetHeroConfig(screen().getHeroId());
    // The gate to expect comes from the hero's profession, so the test follows the tables and
    // holds for whichever hero stands first.
    const int copyId = ProfessInfoConfig::instance()->GetProfessInfoConfigData(hero.Hero_Type)->WeaponFindRoadID;
    // Called directly with the slot's number, counted from 1, so the hero's weapon slot need not
    // really be empty.
    screen().TraceEquip(1);
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText(CopyConfig::instance()->GetCopyConfigData(copyId)->CopyName));
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.5f);
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Hero));
    // The trace leaves an event that names the gate. It must be there before its id can be read.
    ASSERT_NE(traceEvents().getEvent(eTraceEventType::Gate), nullptr);
    EXPECT_EQ(traceEvents().getEvent(eTraceEventType::Gate)->id, copyId);
}

TEST_F(HeroScreen, TheTraceOfAnEmptyThirdSlotLeadsFromTheCityIntoTheTrialTower)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    screen().TraceEquip(3);
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText(text("shilianzhen")));
    ASSERT_TRUE(tapKey("queding"));
    // Unlike the weapon's trace, this one changes the scene, so the test waits for the tower and
    // not for an event.
    EXPECT_TRUE(waitForScene(sceneState::Tower));
}

TEST_F(HeroScreen, PuttingOnAPieceNamesItAndFloatsTheAttributesThatChange)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    const HeroInfo& hero = *heroes().GetHeroByID(screen().getHeroId());
    // The first entry of the array is slot 1. A 0 would mean an empty slot and leave nothing to
    // compare.
    const int uid = hero.equipUids[0];
    ASSERT_GT(uid, 0);
    const PackItemInfo& item = *pack().GetPackItemInfo(uid);
    const EquipAttributeData worn = EquipConfig::instance()->GetEquipAttributeData(item.itemId, item.count);
    ASSERT_GT(worn.phyAttack, 0);
    // The swap goes from no piece, 0, to the one worn, so the change is the piece's whole
    // attribute: an attack of 25 has to float up as +25. Nothing is really put on.
    notify(kShowLevelUpAttribute, EquipSwap{0, uid});
    driver->runFor(0.1f);
    EXPECT_TRUE(driver->showsText(text("equip_tip_1", HeroConfig::instance()->GetHeroConfig(hero.heroId)->Hero_Name,
                                       GoodConfig::instance()->GetGoodConfigData(item.itemId)->name)));
    EXPECT_TRUE(driver->showsText(Strprintf("%s+%d", text("wugong"), worn.phyAttack)));
    // The floating lines must also go away by themselves, which three more seconds allow for.
    driver->runFor(3);
    EXPECT_FALSE(driver->showsText(Strprintf("%s+%d", text("wugong"), worn.phyAttack)));
}

TEST_F(HeroScreen, TheRecruitGuideLeadsByTapsFromTheRightRowToTheInvite)
{
    int heroId = 0;
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) {
        // A guide on the passed list counts as done, so it is taken off before the test starts it
        // at its first step.
        session.player.passedGuides.erase(static_cast<int>(GuideId::Recruit));
        for (const auto& [id, row] : session.table<HeroConfig>().rows())
            if (row.Nurturance == 1 && row.InviteNum > 0 && row.PieceId > 0 && !session.player.heroes.contains(id)) {
                heroId = id;
                demo::grant(session, {SGoods::item(row.PieceId, row.InviteNum * 20)});
                break;
            }
    }));
    // Puts the right row into a known state, since the guide's first step is a tap on the toggle
    // of that row.
    CGameUiButton::getSingletonPtr()->SetUIRButtonShrink(false);
    guide().showNewbieGuidePanel({GuideId::Recruit, 1});
    driver->runFor(0.5f);
    ASSERT_TRUE(driver->tapPicture(kRightToggle));
    driver->runFor(0.7f);
    ASSERT_TRUE(guide().isAt({GuideId::Recruit, 2}));
    ASSERT_TRUE(driver->tapPicture(GetButtonFile(BarButton::Heroes)));
    // The screen slides in and the guide moves on in its own time, so the test waits for the step
    // to arrive and then lets the movement end before it taps.
    ASSERT_TRUE(driver->runUntil([] { return guide().isAt(kRecruitFragmentsTab); }));
    driver->runFor(0.5f);
    // Taps the node that the guide itself points to. This proves that the guide leads to the right
    // place, which a tap by text or picture would not.
    Node* tab = guide().getButtonWithIdStep(kRecruitFragmentsTab);
    ASSERT_NE(tab, nullptr);
    driver->tap(tab);
    ASSERT_TRUE(driver->runUntil([] { return guide().isAt(kRecruitInviteButton); }));
    driver->runFor(0.5f);
    Node* invite = guide().getButtonWithIdStep(kRecruitInviteButton);
    ASSERT_NE(invite, nullptr);
    shoot("recruit-guide");
    driver->tap(invite);
    ASSERT_TRUE(waitForUnlock());
    // Asked by the guide's id without a step, so no step of it may still be running.
    EXPECT_FALSE(guide().isAt(GuideId::Recruit));
    EXPECT_NE(heroes().GetHeroByID(heroId), nullptr);
    EXPECT_EQ(server.received<msg::ImproveHero>().size(), 1u);
}

constexpr int kOtherPlayer = 4242;
// The picture by which a test tells whether experience can be passed on: it shows for an own hero
// and must be missing for another player's.
constexpr std::string_view kPassExpButton = "chuangong_gaojichuangong_008.png";

/// Another player who has one hero: the own first hero's id, at another level.
pvpHeroInfo& lookAtAnotherPlayer(int heroId, int level)
{
    auto& list = pvpHeroes().CreateHeroInfo(kOtherPlayer);
    pvpHeroInfo hero;
    hero.heroId = heroId;
    hero.quality = 1;
    hero.level = level;
    hero.aptitudeLevel = 1;
    list.push_back(hero);
    // Type and player id are set before the window opens, since the opening for another player
    // looks up whose heroes to show by them. Closing the screen sets both back.
    HeroViewing::instance()->m_heroPanelType = HeroViewing::Type::OtherPlayer;
    HeroViewing::instance()->m_pvpUserId = kOtherPlayer;
    // Refers to the copy that lies in the list, so what a caller changes afterwards, such as a
    // piece of equipment, is what the screen shows.
    return list.back();
}

TEST_F(HeroScreen, LockedButtonsAndSlotsNameTheLevelThatOpensThem)
{
    // Below the hearts', the rank-ups' and the aptitude's levels, with heroes below the third slot's and nothing in it.
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) {
        session.player.user.level = 11;
        for (auto& [id, hero] : session.player.heroes) {
            hero.level = 9;
            // Empties the third slot and throws its piece out of the bag in one go, so that the
            // bag holds no piece that a slot has lost. For an empty slot the exchange gives 0,
            // which is no piece's uid.
            session.player.bag.erase(std::exchange(hero.equipment[2], 0));
        }
    }));
    GameHeroPanel::createAndShowPanel(static_cast<int>(OpenHeroPanelType::OHPT_DEFAULT));
    driver->runFor(1);
    const NewOpenLevelConfigData& opens = NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData();
    const auto says = [this](const std::string& words) {
        // The answer is taken after 0.3 seconds and kept. The longer wait then lets the message
        // go, so that the next question cannot find the words of this one.
        driver->runFor(0.3f);
        const testing::AssertionResult shown = driver->showsText(words);
        driver->runFor(1.5f);
        return shown;
    };
    // Builds the message as the screen words it, with the number between two texts, from the level
    // in the tables.
    const auto opensAt = [](int level) { return Strprintf("%s%d%s", text("zhangmeng"), level, text("jikaifang")); };

    ASSERT_TRUE(tapKey("xinfa2"));
    EXPECT_TRUE(says(opensAt(opens.Xinfa)));
    // The message alone is not enough: the tap must also have left the equipment side in place.
    EXPECT_EQ(screen().GetCurrRightType(), HeroRightPanelType::HRPT_EQUIP);
    ASSERT_TRUE(tapKey("liangong"));
    EXPECT_TRUE(says(opensAt(opens.Exercise)));
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Invest));

    HeroEquipItem* third = equipSide().slotItem(3);
    ASSERT_NE(third, nullptr);
    // With a piece in it the slot would answer the tap in another way, so its emptiness is checked
    // first.
    EXPECT_EQ(third->getEquipment(), 0);
    driver->tap(third);
    EXPECT_TRUE(says(Strprintf("%s%d%s", text("gaizhuanbeiweizhi"), gameLimits().EquipPos3OpenLevel, text("jikaiqi"))));
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_HERO);
}

/// An opening that chooses the left panel already shown leaves it standing where it is, and turns the hero list back
/// to the own heroes; only a new choice slides in.
TEST_F(HeroScreen, AReopeningOnTheLeftPanelShownLeavesItInPlace)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    ASSERT_TRUE(driver->tapPicture("xiakacaoz_suipian.png"));
    driver->runFor(0.5f);
    auto* list = dynamic_cast<HeroLeftPanelHero*>(screen().leftPanel(HeroLeftPanelType::HLPT_HERO));
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->showsOwnHeroes());
    // Hiding does not end the screen, so the pointer to the list stays good over the reopening
    // below.
    screen().HideHeroPanel();
    driver->runFor(0.5f);

    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_DEFAULT));
    // A single step is too short for a slide to end. A panel that stands at (0, 0) already now has
    // not been moved at all.
    driver->step();
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_HERO);
    EXPECT_FALSE(screen().getIsLeftPanelMoving());
    EXPECT_EQ(list->getPosition(), Point(0, 0));
    EXPECT_TRUE(list->showsOwnHeroes());
    EXPECT_EQ(screen().getHeroId(), screen().heroIds().front());

    screen().HideHeroPanel();
    // The counterpart: the pills are a new choice, so after the same single step the panel must
    // still be on its way.
    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_EXP));
    driver->step();
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_EXP);
    EXPECT_TRUE(screen().getIsLeftPanelMoving());
}

TEST_F(HeroScreen, AnotherPlayersHeroOfTheIdLastShownIsShownAsTheirsWithoutThePassing)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    const int heroId = screen().getHeroId();
    // Read before the view changes. Both heroes share one id, so their fight numbers are what
    // tells on the screen whose hero is shown.
    const int ownFightNum = heroes().GetHeroByID(heroId)->getFightNum();
    EXPECT_TRUE(driver->showsText(std::to_string(ownFightNum)));
    EXPECT_TRUE(driver->showsPicture(kPassExpButton));
    screen().HideHeroPanel();

    // One level above the limit, so that the missing button comes from whose hero it is and not
    // from a level too low.
    const pvpHeroInfo& theirs = lookAtAnotherPlayer(heroId, gameLimits().SendPowerOpenLevel + 1);
    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_OTHER_PLAYER));
    driver->runFor(0.5f);
    EXPECT_EQ(screen().getHeroId(), heroId);
    EXPECT_TRUE(driver->showsText(std::to_string(theirs.getHeroFightNum())));
    EXPECT_FALSE(driver->showsText(std::to_string(ownFightNum)));
    EXPECT_TRUE(driver->showsText(Strprintf("lv%d", theirs.level)));
    EXPECT_FALSE(driver->showsPicture(kPassExpButton));
    // Theirs open as the own do, on the equipment side.
    EXPECT_EQ(screen().GetCurrRightType(), HeroRightPanelType::HRPT_EQUIP);
    shoot("other-player");

    screen().HideHeroPanel();
    // Read straight after the closing, with no time passing: the view turns back in the call
    // itself and not at the end of a slide.
    EXPECT_EQ(HeroViewing::instance()->m_heroPanelType, HeroViewing::Type::Own);
    EXPECT_EQ(HeroViewing::instance()->m_pvpUserId, 0);
}

TEST_F(HeroScreen, AnotherPlayersHeartsOpenAtTheLevelOfTheOwn)
{
    // The player stands at 11, below the level that opens the hearts, while the other player's
    // hero is put at 30. The message must therefore go by the own level.
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) { session.player.user.level = 11; }));
    lookAtAnotherPlayer(heroes().GetActiveHeros(true).front()->heroId, 30);
    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_OTHER_PLAYER));
    driver->runFor(0.5f);
    ASSERT_TRUE(tapKey("xinfa2"));
    driver->runFor(0.3f);
    const int opensAt = NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData().Xinfa;
    EXPECT_TRUE(driver->showsText(Strprintf("%s%d%s", text("zhangmeng"), opensAt, text("jikaifang"))));
    EXPECT_EQ(screen().GetCurrRightType(), HeroRightPanelType::HRPT_EQUIP);
}

TEST_F(HeroScreen, TheViewGoesBackToTheOwnHeroesWhenTheScreenGoesWithoutClosing)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    lookAtAnotherPlayer(screen().heroIds().front(), 10);
    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_OTHER_PLAYER));
    driver->step();
    // A new scene ends the open screen, as a relogin does.
    TempSceneTo(sceneState::City);
    // Waits until the singleton is gone, which means the screen was destroyed without being hidden
    // first. From here on the fixture's screen() must not be called.
    ASSERT_TRUE(driver->runUntil([] { return !GameHeroPanel::getSingletonPtr(); }));
    EXPECT_EQ(HeroViewing::instance()->m_heroPanelType, HeroViewing::Type::Own);
    EXPECT_EQ(HeroViewing::instance()->m_pvpUserId, 0);
}

TEST_F(HeroScreen, TheAptitudeGuideKeepsTheFirstHeroWhenNoneHasTheLevel)
{
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) {
        // With each hero at level 1 the guide finds none that fits, which is the case under test.
        for (auto& [id, hero] : session.player.heroes)
            hero.level = 1;
        session.player.passedGuides.erase(static_cast<int>(GuideId::Aptitude));
    }));
    // Announced before the screen opens, because the game reports the missing hero as a failed
    // check, and that is expected here.
    allowFailedCheck("none hero over 60");
    // The guide must be running before the opening, since the choice of the hero looks at the
    // guide's step at that moment.
    guide().showNewbieGuidePanel(kAptitudeButton);
    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_DEFAULT));
    driver->step();
    ASSERT_FALSE(screen().heroIds().empty());
    EXPECT_EQ(screen().getHeroId(), screen().heroIds().front());
    // Guards against a selection that fell to an id without a hero behind it.
    EXPECT_NE(heroes().GetHeroByID(screen().getHeroId()), nullptr);
}

TEST_F(HeroScreen, APieceIsTakenOffAndPutOnAgainByTapsAndStaysSoAfterARelogin)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    const int heroId = screen().getHeroId();
    const int uid = heroes().GetHeroByID(heroId)->equipUids[0];
    ASSERT_GT(uid, 0);

    tapAndSettle(equipSide().slotItem(1));
    ASSERT_NE(equipSide().findChild(HeroRightPanelEquip::kPopupTag), nullptr);
    EXPECT_TRUE(driver->showsText(text("pack_string_9")));
    shoot("equipped-popup");
    ASSERT_TRUE(tapKey("pack_string_9"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.2f);
    EXPECT_EQ(equipSide().findChild(HeroRightPanelEquip::kPopupTag), nullptr);
    EXPECT_EQ(heroes().GetHeroByID(heroId)->equipUids[0], 0);
    // The link is kept on both ends, the hero's slot and the piece's hero, and both must be
    // cleared. The piece itself stays in the bag.
    EXPECT_EQ(pack().GetPackItemInfo(uid)->heroId, 0);

    relogin();
    ASSERT_EQ(screen().getHeroId(), heroId);
    EXPECT_EQ(heroes().GetHeroByID(heroId)->equipUids[0], 0);
    // The empty slot with a piece to wear opens the list, whose first row puts it on.
    tapAndSettle(equipSide().slotItem(1));
    ASSERT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_EQUIP);
    auto* list = dynamic_cast<HeroLeftPanelEquip*>(screen().leftPanel(HeroLeftPanelType::HLPT_EQUIP));
    ASSERT_NE(list, nullptr);
    const std::vector<int> pieces = list->view()->equipList();
    ASSERT_THAT(pieces, testing::Contains(uid));
    shoot("equipment-list");
    // Looks up the row of this very piece, as the bag may hold others for the slot, and scrolls
    // there first so that its cell is on the screen to be tapped.
    const auto at = std::ranges::find(pieces, uid) - pieces.begin();
    list->view()->scrollToCell(static_cast<int>(at));
    driver->step();
    tapAndSettle(list->view()->cellAtIndex(static_cast<int>(at)));
    ASSERT_TRUE(waitForUnlock());
    // The message lists the slots from 0, so the piece for slot 1 stands at place 0.
    EXPECT_EQ(server.received<msg::SetEquipment>().back().equipment[0], uid);
    EXPECT_EQ(heroes().GetHeroByID(heroId)->equipUids[0], uid);

    relogin();
    EXPECT_EQ(heroes().GetHeroByID(heroId)->equipUids[0], uid);
    EXPECT_EQ(pack().GetPackItemInfo(uid)->heroId, heroId);
}

TEST_F(HeroScreen, AHeroAtThePlayersLevelIsFedOrBoughtForOnlyAfterAQuestion)
{
    // With the hero level with the player, both feeding and buying must ask first.
    ASSERT_NE(logInWithOnePill([](int, int player) { return player; }), 0);
    auto* pills = openPills();
    ASSERT_NE(pills, nullptr);
    // A question may wrap over several lines.
    const auto asks = [this](std::string_view key) {
        // Joins the visible lines with nothing between them, so that a question broken into two
        // labels is found again as one run of text.
        std::string shown;
        for (const std::string& line : driver->visibleTexts())
            shown += line;
        return shown.find(text(key)) != std::string::npos;
    };
    // The sizes of the letters of the question, and whether it reads "#" as its colour flag.
    const auto letters = [](std::string_view key) {
        std::set<float> sizes;
        // Without an open dialog the set stays empty and the flag false, so the comparison fails
        // and nothing is dereferenced.
        CGameMessageDlg* dialog = findNode<CGameMessageDlg>();
        if (dialog)
            dialog->forEachInTree([&](Node& node) {
                // A label counts as part of the question when its text occurs in the whole of it,
                // which takes in each line of a wrapped one. The set keeps one entry per size, so
                // {20} means that the lines are all of that size.
                if (auto* words = dynamic_cast<Label*>(&node);
                    words && !words->getText().empty() && text(key).find(words->getText()) != std::string::npos)
                    sizes.insert(words->getFontSize());
            });
        const auto* flagged = dialog ? findIn<CColorLabel>(dialog) : nullptr;
        return std::pair{sizes, flagged && flagged->getColorFlag() == "#"};
    };
    tapAndSettle(pills->view()->cellAtIndex(0));
    EXPECT_TRUE(asks("exp_use_tip_1")) << driver->describeScreen();
    EXPECT_EQ(letters("exp_use_tip_1"), std::pair(std::set<float>{20}, true));
    shoot("pill-question");
    // Nothing may have gone to the server while the question stands open. The request follows only
    // from the OK.
    EXPECT_THAT(server.received<msg::UseItem>(), testing::IsEmpty());
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(server.received<msg::UseItem>().size(), 1u);
    driver->runFor(1);

    // The one pill is used up now, so the same row offers to buy another, and the second question
    // comes first.
    tapAndSettle(pills->view()->cellAtIndex(0));
    EXPECT_TRUE(asks("exp_use_tip_2")) << driver->describeScreen();
    EXPECT_EQ(letters("exp_use_tip_2"), std::pair(std::set<float>{20}, true));
    EXPECT_FALSE(driver->showsText(text("bingshiyongdaoxiake")));
    ASSERT_TRUE(tapKey("queding"));
    // This OK only leads on to the offer to buy. No purchase has been sent yet, which the last
    // check confirms.
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText(text("bingshiyongdaoxiake")));
    EXPECT_THAT(server.received<msg::UseExpPill>(), testing::IsEmpty());
}

TEST_F(HeroScreen, APillIsFedAndAnotherBoughtForTheHeroAndTheExperienceStaysAfterARelogin)
{
    // Below the player's level, so that neither feeding nor buying asks first.
    const int pill = logInWithOnePill([](int hero, int player) { return std::min(hero, player - 1); });
    ASSERT_NE(pill, 0);
    auto* pills = openPills();
    ASSERT_NE(pills, nullptr);
    const int heroId = screen().getHeroId();
    // Level and experience are compared as a pair, the level first. A rise from level 10 with 90
    // to level 11 with 5 still counts as more, though the experience itself fell.
    const auto progress = [heroId] {
        const HeroInfo& hero = *heroes().GetHeroByID(heroId);
        return std::pair{hero.level, hero.exp};
    };
    const auto before = progress();
    shoot("pills");
    tapAndSettle(pills->view()->cellAtIndex(0));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(server.received<msg::UseItem>().size(), 1u);
    // The bag began with exactly one, so one use must leave none. This also sets up the sale
    // below.
    EXPECT_EQ(pack().GetPackItemNum(pill), 0);
    const auto fed = progress();
    EXPECT_GT(fed, before);

    // None left: the row offers it for sale, and the purchase feeds it at once.
    tapAndSettle(pills->view()->cellAtIndex(0));
    EXPECT_TRUE(driver->showsText(text("bingshiyongdaoxiake")));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(server.received<msg::UseExpPill>().size(), 1u);
    const auto bought = progress();
    EXPECT_GT(bought, fed);

    relogin();
    EXPECT_EQ(progress(), bought);
}

TEST_F(HeroScreen, ASkillIsUpgradedAndTheNextOneLearntByTapsAndBothStayAfterARelogin)
{
    int heroId = 0, skillId = 0, nextId = 0;
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) {
        // A hero whose active skill has a successor, one level short of the top, with every material at hand.
        for (auto& [id, hero] : session.player.heroes) {
            // The active skill must stand in the hero's chain with another behind it. In a chain
            // of 101, 102, 103 a hero with 102 will do and the next is 103, while one with 103 is
            // passed over.
            const auto& list = session.table<HeroConfig>().find(id)->Hero_SkillID;
            const auto at = std::ranges::find(list, hero.skillId);
            if (at == list.end() || at + 1 == list.end())
                continue;
            heroId = id;
            skillId = hero.skillId;
            nextId = *(at + 1);
            // One below the top, so that a single upgrade reaches it and the page turns to the
            // next skill.
            hero.skillLevel = UniEffectConfig::GetUniMaxLevel() - 1;
            break;
        }
        // Without a fitting hero nothing is granted, and the assertion after the login ends the
        // test.
        if (heroId == 0)
            return;
        // Plenty of every book and material that skills ask for.
        std::vector<SGoods> materials;
        // Grants some of each material in the table, so the test need not know what the chosen
        // skill asks for.
        for (const auto& [id, row] : session.table<GoodConfig>().rows())
            if (row.type == GoodsType::Material)
                materials.push_back(SGoods::item(id, 50));
        demo::grant(session, materials);
    }));
    ASSERT_NE(heroId, 0);
    // Opens on the chosen hero by its id, as it need not be the first in the list.
    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_HERO_ID_BASE) + heroId);
    driver->runFor(0.5f);
    ASSERT_EQ(screen().getHeroId(), heroId);
    ASSERT_TRUE(tapKey("zhudongjuezhao"));
    driver->runFor(0.5f);
    ASSERT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_SKILL_ACTIVE);
    shoot("skill-upgrade");
    ASSERT_TRUE(tapKey("shengji"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillLevel, UniEffectConfig::GetUniMaxLevel());
    driver->runFor(0.5f);
    // At the top the page shows the next skill, to be learnt.
    auto* page = dynamic_cast<HeroLeftPanelSkill*>(screen().leftPanel(HeroLeftPanelType::HLPT_SKILL_ACTIVE));
    EXPECT_EQ(page->shownSkill(), nextId);
    shoot("skill-learn");
    ASSERT_TRUE(tapKey("xuexi"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillId, nextId);

    // The heroes are read from the client's data here, so the screen is not opened again after
    // this login.
    quit();
    ASSERT_TRUE(logIn("master1"));
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillId, nextId);
}

TEST_F(HeroScreen, TheFragmentTraceLeavesForAGateAndIsGoneAtTheNextOpening)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    // The first hero that can rise and lacks fragments.
    int heroId = 0;
    for (const int id : screen().heroIds()) {
        const HeroInfo& hero = *heroes().GetHeroByID(id);
        const HeroConfigData& row = *HeroConfig::instance()->GetHeroConfig(id);
        // The hero must be short of fragments for its next rise, and at least one of the gates
        // that give them must be open, so that the trace has somewhere to lead.
        if (row.Nurturance != 0 && hero.quality <= 4 &&
            pack().GetPackItemNum(row.PieceId) < row.piecesToRise(hero.quality) &&
            std::ranges::any_of(row.pieceGates, [](int gate) { return gate > 0 && CheckOpenFB(gate); }))
            heroId = id;
    }
    ASSERT_NE(heroId, 0);
    screen().selectHeroId(heroId);
    driver->step();
    ASSERT_TRUE(
        driver->tapText(Strprintf("%s%s", HeroConfig::instance()->GetHeroConfig(heroId)->Hero_Name, text("suipian"))));
    driver->runFor(0.6f);
    ASSERT_TRUE(driver->showsPicture("renwu_zhuizong_001.png"));
    shoot("fragment-trace");
    ASSERT_TRUE(driver->tapPicture("renwu_zhuizong_001.png"));
    driver->runFor(0.5f);
    // The trace closes the whole screen and leaves the gate as an event for what comes after it.
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Hero));
    ASSERT_NE(traceEvents().getEvent(eTraceEventType::Gate), nullptr);

    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_DEFAULT));
    driver->runFor(0.5f);
    // The trace panel belongs to the hero screen, and an old one must not reappear with the next
    // opening.
    EXPECT_FALSE(driver->showsPicture("renwu_zhuizong_001.png"));
}

TEST_F(HeroScreen, TheSkillUpgradeGuideLeadsByTapsFromTheCityToTheUpgrade)
{
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) {
        session.player.passedGuides.erase(static_cast<int>(GuideId::SkillUpgrade));
        // Each hero starts at 1, because the guide chooses the hero and the test learns which one
        // only later. Whoever it is must then stand at 2.
        for (auto& [id, hero] : session.player.heroes)
            hero.skillLevel = 1;
        std::vector<SGoods> materials;
        for (const auto& [id, row] : session.table<GoodConfig>().rows())
            if (row.type == GoodsType::Material)
                materials.push_back(SGoods::item(id, 20));
        demo::grant(session, materials);
    }));
    CGameUiButton::getSingletonPtr()->SetUIRButtonShrink(true);
    guide().showNewbieGuidePanel({GuideId::SkillUpgrade, 1});
    driver->runFor(0.5f);
    // Each step's ring stands on what is to be tapped next.
    for (const int step : {1, 2}) {
        ASSERT_TRUE(guide().isAt({GuideId::SkillUpgrade, step})) << step;
        Node* button = guide().getButtonWithIdStep({GuideId::SkillUpgrade, step});
        ASSERT_NE(button, nullptr) << step;
        driver->tap(button);
        driver->runFor(0.8f);
    }
    ASSERT_TRUE(driver->runUntil([] { return guide().isAt(kSkillUpgradeButton); }));
    driver->runFor(0.5f);
    tapAndSettle(guide().getButtonWithIdStep(kSkillUpgradeButton));
    ASSERT_TRUE(guide().isAt(kSkillUpgradeConfirm));
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_SKILL_ACTIVE);
    // Read once the skill page is open, as the guide has settled on a hero by then.
    const int heroId = screen().getHeroId();
    shoot("skill-guide");
    tapAndSettle(guide().getButtonWithIdStep(kSkillUpgradeConfirm));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillLevel, 2);
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::SkillUpgrade));

    quit();
    ASSERT_TRUE(logIn("master1"));
    // The passing must have reached the server as well, or the guide would count as unfinished
    // after a new login.
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::SkillUpgrade));
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillLevel, 2);
}

/// The strengthening follows on the piece just put on, also for a player whose list has it passed already.
TEST_F(HeroScreen, TheEquipGuideLeadsByTapsFromTheCampaignToTheArmourPutOn)
{
    for (const bool strengthenPassed : {false, true}) {
        SCOPED_TRACE(strengthenPassed ? "strengthening passed" : "strengthening to come");
        // The first round leaves a session running, so the second has to end it before it can log
        // in.
        if (strengthenPassed)
            quit();
        ASSERT_TRUE(logIn("master1", [strengthenPassed](demo::Session& session) {
            session.player.passedGuides.erase(static_cast<int>(GuideId::Equip));
            // The strengthening is put on the list or taken off it expressly, because the second
            // round works on the account the first has changed.
            if (strengthenPassed)
                session.player.passedGuides.insert(static_cast<int>(GuideId::Strengthen));
            else
                session.player.passedGuides.erase(static_cast<int>(GuideId::Strengthen));
            // Below the level at which the city would start it, so that it starts in the campaign.
            session.player.user.level = session.table<NewOpenLevelConfig>().record().Equip - 1;
            // Nobody wears an armour, and every armour lies in the bag.
            int cell = 0;
            // Finds the first cell behind the last one taken: with the highest position at 4 the
            // pieces taken off go to 5, 6 and so on, and no two share a cell.
            for (const auto& [uid, entry] : session.player.bag)
                cell = std::max(cell, entry.position + 1);
            for (auto& [id, hero] : session.player.heroes)
                if (const int uid = std::exchange(hero.equipment[1], 0); uid > 0) {
                    // A piece taken off needs its hero cleared and a cell given. The exchange
                    // above has already emptied the hero's slot, so both ends agree again.
                    session.player.bag.at(uid).heroId = 0;
                    session.player.bag.at(uid).position = cell++;
                }
        }));
        TempSceneTo(sceneState::Campaign);
        ASSERT_TRUE(waitForScene(sceneState::Campaign));
        driver->runFor(0.5f);
        ASSERT_FALSE(guide().getIsIdPassed(GuideId::Equip));
        guide().showNewbieGuidePanel({GuideId::Equip, 1});
        driver->runFor(0.5f);
        ASSERT_TRUE(guide().isAt({GuideId::Equip, 1}));
        tapAndSettle(guide().getButtonWithIdStep({GuideId::Equip, 1}));
        // The step and the window need not arrive in the same frame, so both are waited for before
        // the screen is used.
        ASSERT_TRUE(
            driver->runUntil([] { return guide().isAt(kEquipSlot) && windows().isVisible(EWindowShowId::Hero); }));
        driver->runFor(0.5f);
        const int heroId = screen().getHeroId();
        // The guide must point to the armour's slot, which is number 2 on the screen and place 1
        // in the hero's array.
        ASSERT_EQ(guide().getButtonWithIdStep(kEquipSlot), equipSide().slotItem(2));
        tapAndSettle(guide().getButtonWithIdStep(kEquipSlot));
        ASSERT_TRUE(guide().isAt(kEquipListFirst));
        ASSERT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_EQUIP);
        shoot("equip-guide");
        tapAndSettle(guide().getButtonWithIdStep(kEquipListFirst));
        ASSERT_TRUE(waitForUnlock());
        EXPECT_GT(heroes().GetHeroByID(heroId)->equipUids[1], 0);
        EXPECT_TRUE(guide().getIsIdPassed(GuideId::Equip));
        // Putting the piece on ends this guide and starts the strengthening at its slot, in both
        // rounds.
        EXPECT_TRUE(guide().isAt(kStrengthenSlot));
    }
}

TEST_F(HeroScreen, AHeartIsTakenOffByTapsAndStaysInTheBagAfterARelogin)
{
    int heroId = 0, heartUid = 0;
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) {
        auto& [id, hero] = *session.player.heroes.begin();
        heroId = id;
        // Lifts a lower hero to 30 and leaves a higher one as it is: 12 becomes 30 and 45 stays
        // 45.
        hero.level = std::max(hero.level, 30);
        heartUid = ++session.player.lastUid;
        session.player.hearts[heartUid] = {.uid = heartUid,
                                           .heartId = session.table<XinFaConfig>().rows().rbegin()->first,
                                           .level = 1,
                                           .heroId = id,
                                           .slot = 1};
    }));
    HeroRightPanelHeart* hearts = openHeartsOf(heroId);
    ASSERT_NE(hearts, nullptr);
    // Slots count from 1 in the record and from 0 among the icons, so the heart in slot 1 is icon
    // 0.
    ASSERT_EQ(hearts->icon(0)->getHeartUniId(), heartUid);
    // The hero list beside shows the hero's row.
    auto* list = dynamic_cast<HeroLeftPanelHero*>(screen().leftPanel(HeroLeftPanelType::HLPT_HERO));
    ASSERT_NE(list, nullptr);
    const std::vector<HeroInfo*> listed = heroes().GetActiveHeros(true);
    // The row is the hero's place among the active heroes, taken in the order in which the list
    // shows them. Scrolling there brings the fight number into view.
    const auto row = std::ranges::find(listed, heroes().GetHeroByID(heroId)) - listed.begin();
    list->ownList()->table()->scrollToCell(static_cast<int>(row));
    driver->step();
    const int wearing = heroes().GetHeroByID(heroId)->getFightNum();
    ASSERT_TRUE(driver->showsText(listedFightNum(wearing))) << driver->describeScreen();
    tapAndSettle(hearts->icon(0)->button());
    ASSERT_TRUE(tapKey("xiexia_"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.3f);
    EXPECT_EQ(hearts->icon(0)->getHeartUniId(), 0);
    EXPECT_EQ(hearts->findChild(HeroRightPanelHeart::kDialogTag), nullptr);
    // Its row tells the fight number without the heart.
    const int without = heroes().GetHeroByID(heroId)->getFightNum();
    // The two numbers must differ, or the check of the row would pass on a row that was not
    // refreshed.
    ASSERT_NE(without, wearing);
    EXPECT_TRUE(driver->showsText(listedFightNum(without))) << driver->describeScreen();

    quit();
    ASSERT_TRUE(logIn("master1"));
    // The full name is needed because the local variable hearts hides the function of that name.
    ASSERT_NE(::wuxia::hearts().getXinfaBagItem(heartUid), nullptr);
    EXPECT_EQ(::wuxia::hearts().getXinfaBagItem(heartUid)->heroId, 0);
}

// An empty slot offers the hearts the player has, also those that another hero wears; without any it offers the hunt.
TEST_F(HeroScreen, AnEmptyHeartSlotOffersTheHeartsOfEveryHeroOrTheHunt)
{
    // Two rounds on one account. Hearts are cleared in both, so the first has exactly the one
    // given below and the second has none.
    for (const bool owns : {true, false}) {
        int heroId = 0, heartUid = 0;
        ASSERT_TRUE(logIn("master1", [&](demo::Session& session) {
            ASSERT_GE(session.player.heroes.size(), 2u);
            auto wearer = session.player.heroes.begin();
            // The screen opens on the second hero while the first wears the heart. The slot is
            // therefore empty, and yet there is a heart to offer.
            auto& [id, hero] = *std::next(wearer);
            heroId = id;
            hero.level = std::max(hero.level, 30);
            session.player.hearts.clear();
            if (owns) {
                heartUid = ++session.player.lastUid;
                session.player.hearts[heartUid] = {.uid = heartUid,
                                                   .heartId = session.table<XinFaConfig>().rows().begin()->first,
                                                   .level = 1,
                                                   .heroId = wearer->first,
                                                   .slot = 1};
            }
        }));
        HeroRightPanelHeart* hearts = openHeartsOf(heroId);
        ASSERT_NE(hearts, nullptr);
        ASSERT_EQ(hearts->icon(0)->getHeartUniId(), 0);
        tapAndSettle(hearts->icon(0)->button());
        driver->runFor(0.5f);
        const auto* change = findIn<HeartChangePanel>(&screen());
        EXPECT_EQ(change != nullptr, owns) << owns;
        EXPECT_EQ(driver->showsText(text("qianwanghuoquxinfa")), !owns) << owns;
        // One heart was given, so one must be offered, although another hero wears it.
        if (change) {
            EXPECT_EQ(change->items().size(), 1u);
        }
        quit();
    }
}

TEST_F(HeroScreen, TracingToAClosedMapSaysSoAndTakesTheTracePanelAlong)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    int closedGate = 0;
    // Takes the first gate of the table whose map is still closed to the player. The id stays 0
    // when every map is open, and the test stops there.
    for (const auto& [id, copy] : CopyConfig::instance()->GetCopyConfigDatas())
        if (!CheckOpenMap({copy.LocatedMap, copy.CopyType})) {
            closedGate = id;
            break;
        }
    ASSERT_NE(closedGate, 0);
    auto* trace = create<HeroFragmentTracePanel>(screen().getHeroId(), 1, 80);
    screen().add(trace, {.z = 9});
    // The item for the closed gate is added by hand, so the test does not hang on the gates that
    // the panel lists for this hero.
    auto* gate =
        trace->findChild(HeroFragmentTracePanel::kBackgroundTag)->add(create<HeroFragmentTraceItem>(closedGate));
    driver->runFor(0.5f);
    // The weak reference is taken while the panel is still alive. Leaving for the gate destroys
    // the panel, so after that neither trace nor gate may be used, and the reference reads as
    // null.
    const WeakRef<Node> watched(trace);
    gate->_menu_trace();
    driver->runFor(0.1f);
    EXPECT_TRUE(driver->showsText(text("dituweikaifang")));
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Hero));
    EXPECT_EQ(watched.get(), nullptr);
    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_DEFAULT));
    driver->runFor(0.5f);
    EXPECT_FALSE(driver->showsText(text("gaixiakebuyoufubenchanchu")));
}

TEST_F(HeroScreen, ThePromotionGuideLeadsByTapsFromTheCampaignThroughTheRiseToTheExit)
{
    constexpr int kGuided = 140009;
    int quality = 0;
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) {
        msg::HeroRecord& hero = session.player.heroes.at(kGuided);
        // Caps the quality at 3 to leave room for a rise. What it is after that is kept, to expect
        // one more at the end.
        hero.quality = std::min(hero.quality, 3);
        quality = hero.quality;
        const HeroConfigData& row = *session.table<HeroConfig>().find(kGuided);
        // Grants the price of exactly the next rise, worked out after the cap, since the price
        // depends on the quality.
        demo::grant(session, {SGoods::item(row.PieceId, row.piecesToRise(quality))});
    }));
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    driver->runFor(0.5f);
    // The city may have started it, and leaving the city ended it: it starts again here.
    std::erase(user().passedGuides, static_cast<int>(GuideId::Promote));
    server.withPlayer("master1", [](demo::Session& session) {
        session.player.passedGuides.erase(static_cast<int>(GuideId::Promote));
    });
    guide().showNewbieGuidePanel({GuideId::Promote, 1});
    driver->runFor(0.5f);
    ASSERT_TRUE(driver->tapPicture("zhujiemian_ico_011.png"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Hero); }));
    driver->runFor(0.5f);
    ASSERT_TRUE(guide().isAt(kPromoteFragmentArrow));
    // The guide must have opened the screen on the hero that was prepared above.
    ASSERT_EQ(screen().getHeroId(), kGuided);
    Node* arrow = guide().getButtonWithIdStep(kPromoteFragmentArrow);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isShown());
    shoot("promote-guide");
    tapAndSettle(arrow);
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(heroes().GetHeroByID(kGuided)->quality, quality + 1);
    // The rise dialog: a first OK may only cut its staging short.
    for (int taps = 0; taps < 3 && !guide().isAt(kPromoteExit); ++taps) {
        driver->runFor(1);
        tapKey("queding");
        driver->runFor(0.5f);
    }
    ASSERT_TRUE(guide().isAt(kPromoteExit)) << guide().getCurrentStep();
    driver->runFor(0.5f);
    tapAndSettle(guide().getButtonWithIdStep(kPromoteExit));
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Promote));
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Hero));
}

TEST_F(HeroScreen, AnotherPlayersPieceShowsInThePopupWhoseButtonsDoNothing)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, EWindowShowId::Hero));
    const int heroId = screen().heroIds().front();
    const PackItemInfo& mine = *pack().GetPackItemInfo(heroes().GetHeroByID(heroId)->equipUids[0]);
    pvpHeroInfo& theirs = lookAtAnotherPlayer(heroId, 30);
    // The piece has the id of the own first one but stands at level 7, so the "Lv7" in the popup
    // shows that the data is the other player's.
    theirs.equips[0] = {mine.itemId, 7};
    openWindow(EWindowShowId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_OTHER_PLAYER));
    driver->runFor(0.5f);
    ASSERT_TRUE(tapKey("zhuanbei"));
    driver->runFor(0.3f);
    tapAndSettle(equipSide().slotItem(1));
    EXPECT_TRUE(
        driver->showsText(Strprintf("%sLv%d", GoodConfig::instance()->GetGoodConfigData(mine.itemId)->name, 7)));
    shoot("their-popup");
    // The same button takes a piece off for an own hero. Here it must send nothing.
    ASSERT_TRUE(tapKey("pack_string_9"));
    ASSERT_TRUE(tapKey("zhuanbei"));
    driver->runFor(0.3f);
    // The popup is opened a second time for its other button, which for an own hero would lead to
    // the list of pieces.
    tapAndSettle(equipSide().slotItem(1));
    ASSERT_TRUE(tapKey("pack_string_5"));
    driver->runFor(0.3f);
    // Checked after both buttons, so one look covers the two. The left panel must also still be
    // the hero list.
    EXPECT_TRUE(server.received<msg::SetEquipment>().empty());
    EXPECT_EQ(screen().GetCurrLeftType(), HeroLeftPanelType::HLPT_HERO);
}

} // namespace
} // namespace wuxia::test
