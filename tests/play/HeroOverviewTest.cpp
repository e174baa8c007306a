/*
 * Drives the hero overview window and the pages around it as a player would: tests log in as
 * "master1", open the Overview panel on tab 1, send taps and drags at screen positions, then check
 * shown texts and pictures, panel state and the messages the server received. HeroOverviewPlay
 * logs in and opens the window before the test body, while the other two fixtures leave that to
 * the body, so that the session or the screen size can be set first. Inputs are followed by
 * runFor, step or a wait, because the checks read the state that later frames produce. Expected
 * names, levels and limits come from the config tables and hero records, so they follow changes in
 * the data.
 */
#include "features/heroes/overview/HeroOverview.h"

#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/SkillTables.h"
#include "config/SocialTables.h"
#include "config/SpiritTables.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "demo/server/Session.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/NineSlice.h"
#include "features/heroes/overview/AllHeroLayer.h"
#include "features/heroes/overview/HeroInfoLayer.h"
#include "features/heroes/overview/HeroPartyPanel.h"
#include "features/heroes/overview/InviteBackOverview.h"
#include "protocol/messages/Heroes.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/GuideHooks.h"
#include "shell/net/Messages.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/resources/ResPerInitManager.h"

#include <algorithm>

namespace wuxia::test {
namespace {

/// The veteran's overview window on its heroes tab.
class HeroOverviewPlay : public PlayTest {
protected:
    // A fatal failure here keeps GoogleTest from running the test body, so the bodies can use
    // tab() without checking the singleton again.
    void SetUp() override
    {
        ASSERT_TRUE(logIn("master1"));
        openPanel(RecordId::Overview, 1);
        driver->runFor(1);
        ASSERT_TRUE(HeroOverview::getSingletonPtr());
        ASSERT_TRUE(HeroOverview::getSingletonPtr()->isShown());
    }

    // Looks the singleton up on every call, so that after the window is closed and reopened it
    // gives the new tab. A reference kept across the reopening would still name the old one.
    static HeroOverview& tab() { return *HeroOverview::getSingletonPtr(); }
    // Asks for the list anew each time, so its size follows dismissals. Code that needs the
    // earlier count must store it first.
    static std::vector<HeroInfo*> active() { return heroes().GetActiveHeros(); }
    /// A hero who wears nothing and is not the one that the player started with; 0 for none.
    static int bareHero()
    {
        const int first = AttributeLimitConfig::instance()->record().InitHero;
        // Takes the first match in list order. Equipment and xinfa must both be absent, since
        // either one alone gets a dismissal turned away.
        for (const HeroInfo* hero : active())
            if (hero->heroId != first && !hero->getIsEquipExist() && !hero->getIsXinfaExist())
                return hero->heroId;
        return 0;
    }

    /// By taps on the right arrow, until the tab shows that hero.
    [[nodiscard]] testing::AssertionResult pageTo(int heroId)
    {
        // The page is checked before the tap, so a hero already shown costs no tap. With 3 heroes,
        // three pages are checked at most. A hero on an earlier page is reached only because the
        // arrow leads from the last page round to the first.
        for (std::size_t page = 0; page < active().size(); ++page) {
            if (tab().shownHeroId() == heroId)
                return testing::AssertionSuccess();
            driver->tap(fromTopLeft(350, 299));
            driver->runFor(1);
        }
        return testing::AssertionFailure() << "no page shows hero " << heroId;
    }
};

TEST_F(HeroOverviewPlay, PagesShowEachHeroWithItsSheet)
{
    const std::vector<HeroInfo*> list = active();
    // Both list[0] and list[1] are read below, and turning the page needs a second hero to turn
    // to.
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(tab().shownHeroId(), list[0]->heroId);
    EXPECT_TRUE(driver->showsText(HeroConfig::instance()->GetHeroConfig(list[0]->heroId)->Hero_Name));
    EXPECT_TRUE(driver->showsText(Strprintf("1 / %d", list.size())));
    driver->screenshot("overview-first-page");

    // Pages are numbered from one and the list from zero, so list[1] must come with "2 / n".
    ASSERT_TRUE(pageTo(list[1]->heroId));
    EXPECT_TRUE(driver->showsText(Strprintf("2 / %d", list.size())));
    // A row keeps its name and takes the new value.
    EXPECT_TRUE(driver->showsText(Strprintf("%s :", text("wugong"))));
    EXPECT_TRUE(driver->showsText(std::to_string(list[1]->getHeroAttributeToShow().phyAttack)));
    // The expected text is made with the tab's own convertToPercent, so this checks that the
    // hero's crit value is the one shown, not how it is rounded.
    EXPECT_TRUE(driver->showsText(HeroOverview::convertToPercent(list[1]->getHeroAttributeToShow().crit)));
    // The window shares its page with a tab built anew.
    OverviewPanel::getSingletonPtr()->HideOverviewPanel();
    openPanel(RecordId::Overview, 1);
    driver->runFor(1);
    EXPECT_EQ(tab().shownHeroId(), list[1]->heroId);
}

// Has no SetUp, because its tests hand logIn a callback that edits the demo session, and the
// client has to meet the edited heroes from the start.
class HeroOverviewTops : public PlayTest {};

TEST_F(HeroOverviewTops, ATopHeroAndATopSkillSayThatTheyAreFull)
{
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) {
        // The edits go to the first entry of the session's heroes, and the test never turns the
        // page. That entry therefore has to be the hero on the first page too.
        auto& hero = session.player.heroes.begin()->second;
        hero.level = session.table<HeroExpConfig>().GetMaxLevel();
        hero.skillLevel = UniEffectConfig::GetUniMaxLevel();
        hero.passed = true;
    }));
    openPanel(RecordId::Overview, 1);
    driver->runFor(1);
    EXPECT_TRUE(driver->showsText(text("manji")));
    // The level and the word for full stand together without a space: a maximum of 10 would be
    // looked for as "lv10" with the word right behind it.
    EXPECT_TRUE(driver->showsText(Strprintf("lv%d%s", UniEffectConfig::GetUniMaxLevel(), text("full"))));
    // The passed flag greys the button, and a tap on it only says why.
    ASSERT_TRUE(driver->tapPicture("chuangong_chuangonganniu_001.png"));
    driver->step();
    EXPECT_TRUE(driver->showsText(text("gaixiakeyichuangong")));
    driver->screenshot("overview-top-hero");
}

TEST_F(HeroOverviewTops, TheSpiritOfAPageIsShownByATapOnTheFigureAndHiddenByTheNextTouch)
{
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) {
        auto& hero = session.player.heroes.begin()->second;
        hero.spiritId = 1;
        hero.spiritCount = 1;
    }));
    openPanel(RecordId::Overview, 1);
    driver->runFor(1);
    // The spiritId set in the session reaches the client as metaId. If it were 0 here, the tap
    // below would have no spirit to show, and the failure would be harder to place.
    ASSERT_NE(heroes().GetActiveHeros().front()->metaId, 0);
    // The figure stands in the middle of the page, 300 below its top; its spirit button 70 right and 10 above.
    const Point page = fromTopLeft(25, 559);
    // Adds 247.5 across and 185.5 up to the page's lower left corner. Heights count from the
    // bottom, so 475.5 - 300 turns the distance from the page's top into a height, and the 10
    // above is added to it.
    driver->tap(page + Point{177.5f + 70, 475.5f - 300 + 10});
    driver->step();
    const std::string name = MetaConfig::instance()->GetMetaData(1)->Name;
    EXPECT_TRUE(driver->showsText(name));
    driver->screenshot("overview-spirit");
    // Lands well to the right of the page's figure and its button, to show that a touch elsewhere
    // hides the spirit too.
    driver->tap(fromTopLeft(700, 560));
    driver->step();
    EXPECT_FALSE(driver->showsText(name));
}

TEST_F(HeroOverviewTops, TheGuideTurnsToTheFirstHeroWhoMayPassExperienceOn)
{
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) {
        // One level short of the opening level, but never below 1: an opening level of 20 gives
        // 19, and one of 1 gives 1.
        session.player.heroes.begin()->second.level = std::max(1, session.limits().SendPowerOpenLevel - 1);
    }));
    const int openLevel = AttributeLimitConfig::instance()->record().SendPowerOpenLevel;
    openPanel(RecordId::Overview, 1);
    driver->runFor(1);
    const std::vector<HeroInfo*> list = heroes().GetActiveHeros();
    ASSERT_GE(list.size(), 2u);
    ASSERT_TRUE(list[0]->level < openLevel || list[0]->level == 1);
    // Below the opening level the page has no pass-on button.
    EXPECT_FALSE(driver->showsPicture("chuangong_chuangonganniu_001.png"));
    // Sends the guide's notification directly, without playing the guide. The first hero was just
    // put below the opening level, so the turn must pass over him and stop at the second, who has
    // to be able to pass experience on in this account's data.
    notify(kShowHeroesThatCanPassExp);
    driver->runFor(1);
    EXPECT_EQ(HeroOverview::getSingletonPtr()->shownHeroId(), list[1]->heroId);
    EXPECT_TRUE(driver->showsPicture("chuangong_chuangonganniu_001.png"));
}

TEST_F(HeroOverviewPlay, AHeroThatWearsNothingIsDismissedAndAnotherIsTurnedAway)
{
    const int first = AttributeLimitConfig::instance()->record().InitHero;
    const HeroInfo* dressed = nullptr;
    for (const HeroInfo* hero : active())
        if (hero->heroId != first && (hero->getIsEquipExist() || hero->getIsXinfaExist()))
            dressed = dressed ? dressed : hero;
    const int bareId = bareHero();
    ASSERT_NE(bareId, 0);
    // Counted before anything is dismissed; the page total after the dismissal is derived from it.
    const std::size_t before = active().size();

    // A placed hero wears the veteran's equipment, and is turned away with what to take off first.
    ASSERT_TRUE(dressed);
    ASSERT_TRUE(pageTo(dressed->heroId));
    ASSERT_TRUE(driver->tapPicture("t_anniu_026.png"));
    driver->step();
    // The notice names exactly what is worn: both keys' subjects when the hero has xinfa and
    // equipment, xinfa alone, or else equipment alone. The last case needs no test of its own, as
    // dressed was chosen for having at least one of them.
    EXPECT_TRUE(driver->showsText(text(dressed->getIsXinfaExist()
                                           ? dressed->getIsEquipExist() ? "tuoguangzhuangbeixinfa" : "tuoguangxinfa"
                                           : "tuoguangzhuangbei")));
    // The refusal happens in the client, so no request may have reached the server. This also lets
    // the count of 1 below belong to the second hero alone.
    EXPECT_TRUE(server.received<msg::DismissHero>().empty());
    driver->runFor(1.5f);

    ASSERT_TRUE(pageTo(bareId));
    ASSERT_TRUE(driver->tapPicture("t_anniu_026.png"));
    ASSERT_TRUE(waitForKey("liduijianghuodetongbi"));
    driver->screenshot("overview-dismiss-question");
    ASSERT_TRUE(tapKey("queding"));
    // The request locks the client until its reply. Checking earlier could find the hero's record
    // still in place.
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(server.received<msg::DismissHero>().size(), 1u);
    EXPECT_EQ(server.received<msg::DismissHero>().front().heroId, bareId);
    EXPECT_FALSE(heroes().GetHeroByID(bareId));
    driver->step(2);
    EXPECT_NE(tab().shownHeroId(), bareId);
    // With 5 heroes before, this looks for a text ending in " / 4". Only the ending is compared
    // because the page number in front is not fixed after a dismissal, and the space and slash
    // keep 4 from matching 14.
    const std::string pages = Strprintf(" / %d", before - 1);
    EXPECT_TRUE(std::ranges::any_of(driver->visibleTexts(), [&](const std::string& shown) {
        return shown.ends_with(pages);
    })) << driver->describeScreen();
    driver->screenshot("overview-after-dismissal");

    // Kept as it stands: the dismissed record is gone, so the list of dismissed heroes stays empty.
    EXPECT_TRUE(heroes().GetFiredHeros().empty());
}

TEST_F(HeroOverviewPlay, TheSectBadgeOpensItsSectWhoseHeroesTakeTurnsToSpeak)
{
    const int sect = HeroConfig::instance()->GetHeroConfig(active().front()->heroId)->Party;
    const std::optional<Sighting> emblem =
        driver->findPicture(Strprintf("icon_party/%s", PartyConfig::instance()->GetPartyData(sect)->Pic));
    ASSERT_TRUE(emblem);
    // A drag from the badge is no tap, however short.
    driver->touchDown(emblem->bounds.center());
    // Press and release differ from the tap below only by this move of 6, so the panel staying
    // closed is due to the movement.
    driver->touchMove(emblem->bounds.center() + Point{0, 6});
    driver->touchUp(emblem->bounds.center() + Point{0, 6});
    driver->runFor(1);
    EXPECT_FALSE(HeroPartyPanel::ifVisible());
    driver->tap(emblem->bounds.center());
    driver->runFor(1);
    HeroPartyPanel* panel = HeroPartyPanel::getSingletonPtr();
    ASSERT_TRUE(panel && panel->isShown());
    EXPECT_EQ(panel->currentParty(), sect);
    EXPECT_TRUE(driver->showsText(PartyConfig::instance()->GetPartyData(sect)->Desc));

    // A bubble at once, then one every three seconds, never twice from the same mouth.
    int last = panel->lastSpeaker();
    // A sect with a single hero has no other mouth to change to, so the loop is skipped for it.
    for (int turn = 0; turn < 4 && panel->heroItems().size() > 1; ++turn) {
        driver->runFor(HeroPartyPanel::kSpeechInterval);
        EXPECT_NE(panel->lastSpeaker(), last);
        last = panel->lastSpeaker();
    }
    driver->screenshot("sect-panel");

    const std::vector<const PartyConfigData*> ring = PartyConfig::instance()->getPartyDatas();
    ASSERT_GE(ring.size(), 2u);
    ASSERT_TRUE(driver->tapPicture("party_panel/menpai_xiayige.png"));
    driver->step();
    EXPECT_EQ(panel->currentParty(), PartyConfig::instance()->getNextId(sect));
    // From the first sect in the list, next leads to the last one: in a list of A, B and C, A is
    // followed by C.
    if (sect == ring.front()->Party_ID) {
        EXPECT_EQ(panel->currentParty(), ring.back()->Party_ID);
    }
    // An animated change of sect ends with the incoming scene in the shown one's place.
    const int incoming = PartyConfig::instance()->getPrevId(panel->currentParty());
    // Sets up the middle of an animated change by hand: the shown scene has tag 4 and the incoming
    // one tag 5. Calling the finish step directly must then move the new scene to tag 4, leave
    // nothing under 5, and bring the current sect and its hero items in line with it.
    Node* scene = panel->add(panel->createSceneNode(incoming, true), {.tag = 5});
    panel->_sceneMoveActionFinish();
    EXPECT_EQ(panel->currentParty(), incoming);
    EXPECT_EQ(panel->findChild<Node>(4), scene);
    EXPECT_EQ(panel->findChild<Node>(5), nullptr);
    EXPECT_EQ(panel->heroItems().size(), PartyConfig::instance()->GetPartyData(incoming)->heroes.size());

    ASSERT_TRUE(driver->tapPicture("t_anniu_020.png"));
    driver->step();
    EXPECT_FALSE(panel->isShown());
}

TEST_F(HeroOverviewPlay, TheSectWindowRecordsTheGroundOfTheSectItShowsForItsNextOpening)
{
    const std::vector<const PartyConfigData*> sects = PartyConfig::instance()->getPartyDatas();
    ASSERT_GE(sects.size(), 2u);
    const PartyConfigData& shown = *sects.back();
    // The two checks at the end ask for one ground and rule out the other, which is only possible
    // if the first and last sects have different scenes.
    ASSERT_NE(shown.Scene, sects.front()->Scene);
    HeroPartyPanel::showPanelPerUiLoading(shown.Party_ID);
    // The panel comes up through a loading step, so the test waits for it to be visible instead of
    // counting frames.
    ASSERT_TRUE(driver->runUntil([] { return HeroPartyPanel::ifVisible() != nullptr; }));
    driver->runFor(1);

    const ResPerInitData record =
        ResPerInitManager::instance()->GetResPerInitData(static_cast<int>(HeroPartyPanel::kTraits.record));
    EXPECT_TRUE(record.textureFiles.contains("fightScene/" + shown.Scene));
    EXPECT_FALSE(record.textureFiles.contains("fightScene/" + sects.front()->Scene))
        << "the next opening's ring would decode a ground that is not shown";
}

TEST_F(HeroOverviewPlay, TheCatalogueIsEmptyButShowsAHeroThatRejoins)
{
    ASSERT_TRUE(driver->tapPicture("t_anniu_023.png"));
    driver->runFor(1);
    AllHeroLayer* catalogue = AllHeroLayer::getSingletonPtr();
    ASSERT_TRUE(catalogue && catalogue->isShown());
    // The details' frame is drawn over its shade, not dimmed by it.
    const auto& children = catalogue->getChildren();
    // The shade and the frame have no names to find them by; both are recognised by their shared
    // size and told apart by class.
    const auto detailsBox = [](Node* child) { return child->getContentSize() == Size{350, 231}; };
    const auto shade = std::ranges::find_if(
        children, [&](Node* child) { return dynamic_cast<ColorLayer*>(child) && detailsBox(child); });
    const auto frame = std::ranges::find_if(
        children, [&](Node* child) { return dynamic_cast<NineSlice*>(child) && detailsBox(child); });
    ASSERT_TRUE(shade != children.end() && frame != children.end());
    // Compares positions in the child list, where an earlier child is drawn beneath a later one.
    EXPECT_LT(shade - children.begin(), frame - children.begin());
    for (int quality = 1; quality <= 5; ++quality) {
        // The quality buttons stand 110 apart down the left side: quality 1 is tapped at 79 from
        // the top and quality 5 at 519.
        driver->tap(fromTopLeft(68, 79 + 110.0f * static_cast<float>(quality - 1)));
        driver->step();
        EXPECT_TRUE(driver->showsPicture("shilianzhen_suo_001.png")) << quality;
        EXPECT_EQ(catalogue->chosenHeroId(), 0) << quality;
    }
    driver->screenshot("catalogue-empty");

    // Nothing in play sends the catalogue's invitation; its reply still shows the hero who came back.
    const int heroId = bareHero();
    ASSERT_NE(heroId, 0);
    // Each request waits for its reply before the next is sent, so the hero has really left before
    // he is asked to rejoin.
    sendAndLock(msg::DismissHero{.heroId = heroId});
    ASSERT_TRUE(waitForUnlock());
    sendAndLock(msg::RejoinHero{.heroId = heroId});
    ASSERT_TRUE(waitForUnlock());
    EXPECT_TRUE(heroes().GetHeroByID(heroId));
    EXPECT_EQ(catalogue->chosenHeroId(), heroId);
    EXPECT_TRUE(driver->showsText(HeroConfig::instance()->GetHeroConfig(heroId)->Hero_Name));
    driver->runFor(1);
    driver->screenshot("catalogue-rejoined");

    // A hero's figure, which changes with the choice, stays out of what the catalogue loads beforehand.
    const auto stranger = std::ranges::find_if(HeroConfig::instance()->rows(), [](const auto& entry) {
        return !heroes().getIsHeroRecruited(entry.first) &&
               CharacterManager::instance()->GetCharacterDataByHeroId(entry.first);
    });
    ASSERT_NE(stranger, HeroConfig::instance()->rows().end());
    {
        // The inner braces end the recording before the record is read. The half second inside
        // them gives the figure time to load while loads are still being recorded.
        const RecordingScope recording(RecordId::AllHeroes);
        catalogue->selectHero(stranger->first);
        driver->runFor(0.5f);
    }
    const std::string figure = CharacterManager::instance()->GetCharacterDataByHeroId(stranger->first)->standFile;
    EXPECT_FALSE(ResPerInitManager::instance()->GetResPerInitData(43).aniFiles.contains(figure)) << figure;
    // Puts the choice back on the hero who rejoined, so the look button opens the page of a hero
    // the player has.
    catalogue->selectHero(heroId);

    // The look button opens the hero's page in the catalogue itself.
    ASSERT_TRUE(tapKey("chakan"));
    driver->runFor(1);
    // Searches the whole scene, so a page opened under another parent is still found and fails on
    // its parent, not as missing.
    const HeroInfoLayer* info = findIn<HeroInfoLayer>(runningScene());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getParent(), catalogue);
    EXPECT_EQ(info->getZ(), 9);
    driver->screenshot("catalogue-hero-info");
}

} // namespace
} // namespace wuxia::test

namespace wuxia::test {
namespace {

/// The invite-back page, which no screen opens: it stands in the overview window for the gallery.
class InviteBackPage : public PlayTest, public testing::WithParamInterface<Size> {};

TEST_P(InviteBackPage, ShowsThreeEmptyFramesWhileNoHeroIsDismissed)
{
    // The screen size is fixed at launch, so this has to come before the login.
    launch({.screen = GetParam()});
    ASSERT_TRUE(logIn("master1"));
    openPanel(RecordId::Overview, 1);
    driver->runFor(1);
    OverviewPanel* window = OverviewPanel::getSingletonPtr();
    ASSERT_TRUE(window);
    // The tab is hidden first so that its own texts and pictures do not mix with those of the page
    // put in its place.
    window->currentTab()->hidePanel();
    auto* page = window->add(create<InviteBackOverview>(), {.z = 5});
    page->showPanel();
    driver->runFor(1);
    EXPECT_EQ(std::ranges::count(driver->visiblePictures(), "under_zhujuedi_01.png"),
              InviteBackOverviewTable::kLeastFrames);
    // The invite-back button comes with a dismissed hero, so empty frames must not show its text.
    EXPECT_FALSE(driver->showsText(text("guidui")));
    driver->screenshot(Strprintf("gallery/%gx%g/invite-back", GetParam().width, GetParam().height));

    // It scrolls over its frames and no further.
    driver->drag(fromTopLeft(800, 300), fromTopLeft(100, 300));
    driver->runFor(1);
    EXPECT_TRUE(page->findChild<Node>(10003)->findChild<Node>(10004)->isVisible());
}

TEST_F(HeroOverviewPlay, ADismissedHerosHeadShowsTheHerosDetails)
{
    const int heroId = bareHero();
    ASSERT_NE(heroId, 0);
    // No hero is ever dismissed to fill the page: a head of its kind over it stands for one.
    OverviewPanel* window = OverviewPanel::getSingletonPtr();
    window->currentTab()->hidePanel();
    auto* page = window->add(create<InviteBackOverview>(), {.z = 5});
    page->showPanel();
    // Stands at 20, above the page at 5, so that the tap reaches the head and not the frames under
    // it.
    auto* head = page->add(create<HeroHeadClickLayer>(), {.at = screenCenter(), .z = 20});
    head->setHeroId(heroId);
    driver->runFor(0.5f);
    // Counts instead of finding one, so that a tap that opened two pages would fail as well. The
    // comparison adds 1 for each HeroInfoLayer in the tree.
    const auto infoPages = [] {
        int pages = 0;
        runningScene()->forEachInTree([&](Node& node) { pages += dynamic_cast<HeroInfoLayer*>(&node) != nullptr; });
        return pages;
    };
    ASSERT_EQ(infoPages(), 0);
    driver->tap(head->findChild(1)->getWorldPosition());
    driver->runFor(1);
    EXPECT_EQ(infoPages(), 1);
    const HeroInfoLayer* info = findIn<HeroInfoLayer>(runningScene());
    // Opened from a head, the details belong to the current scene panel, whereas the catalogue
    // takes them as its own child.
    EXPECT_EQ(info->getParent(), GetCurScenePanel());
    EXPECT_EQ(info->getZ(), 9);
    driver->screenshot("invite-back-head-info");
}

TEST_F(HeroOverviewPlay, AnInviteBackWithoutAPlaceOffersOneInThePage)
{
    // A dismissal drops the hero's record, so one is marked as dismissed here to fill the page.
    ASSERT_FALSE(active().empty());
    // Marked before the page is shown, so that the page finds a dismissed hero when it fills its
    // frames.
    active().back()->fired = true;
    OverviewPanel* window = OverviewPanel::getSingletonPtr();
    window->currentTab()->hidePanel();
    auto* page = window->add(create<InviteBackOverview>(), {.z = 5});
    page->showPanel();
    driver->runFor(1);
    // Sets the limit to the number of active heroes at this moment, 4 for 4, so no place is free
    // and the invitation has to offer one. It must be set before the tap.
    user().heroLimit = static_cast<int>(active().size());
    ASSERT_TRUE(tapKey("guidui"));
    driver->runFor(1);
    const GameCommonDialog* offer = findIn<GameCommonDialog>(runningScene());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getParent(), page);
    EXPECT_EQ(offer->getZ(), 9);
    EXPECT_TRUE(driver->showsText(text("buy_hero_max_1")));
    driver->screenshot("invite-back-place-offer");
}

// Covers the shapes 5:3, 16:9 and 4:3. The names come out like "960x576": %g prints whole sizes
// without a decimal point, which GoogleTest would not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Screens, InviteBackPage, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
