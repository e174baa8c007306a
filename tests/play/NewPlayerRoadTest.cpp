#include "config/CampaignTables.h"
#include "config/CityTables.h"
#include "config/GuideTables.h"
#include "config/HeroTables.h"
#include "data/GameData.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/CampaignRules.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "engine/ui/Menu.h"
#include "features/battle/BattleGuideSteps.h"
#include "features/battle/FightScene.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "features/campaign/gates/CFBXuanGuan.h"
#include "features/campaign/map/CFBMap.h"
#include "features/campaign/map/CFBScene.h"
#include "features/city/map/BuildObject.h"
#include "features/city/map/BulidScene.h"
#include "features/formation/FormationGuideSteps.h"
#include "features/formation/board/FormationBoard.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroRightPanelEquip.h"
#include "features/items/equipment/CEquipIntensifyLayer.h"
#include "features/mainui/SceneGame.h"
#include "features/rewards/window/RechargePage.h"
#include "features/story/StorySystem.h"
#include "protocol/messages/Guide.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/NewbieGuidePanel.h"
#include "shell/guide/SpeechLayout.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/buttons/MenuItemScale.h"

namespace wuxia::test {
namespace {

constexpr auto kAccount = "newcomer";
constexpr auto kPassword = "1234";
constexpr Point kAnywhere{480, 400};
constexpr float kLongFight = 300;
/// Longer than a round of blows.
constexpr std::int64_t kAnHour = 3600;
constexpr int kFirstCopy = 1;
constexpr int kAllStars = 3;
constexpr std::int64_t kADay = 24 * kAnHour;
constexpr int kGateStamina = 5;
constexpr int kRecruited = 120001;
/// The verdict's button onward, to the next gate or back to the map.
const Point kVerdictOnward = fromCenter(326, -190);
/// The guides that come due in the first three copies, from the second gate on, in the order that they come.
constexpr GuideId kGuidesOfTheFirstCopies[] = {GuideId::SecondGate, GuideId::SecondSkill, GuideId::Equip,
                                               GuideId::Strengthen, GuideId::NextGate,    GuideId::AfterSecondCopy,
                                               GuideId::Mail,       GuideId::AfterMail};
/// The steps whose words name the kind of what is rung, where it reads only its own name, which the game or the player
/// chooses: the piece of armour, the empty slot that reads what it takes, a heart of the list, a word of the poem.
constexpr GuideStep kNamedByKind[] = {
    {GuideId::Equip, 2},        {GuideId::Equip, 3}, {GuideId::Hearts, 5}, {GuideId::HeartUpgrade, 1},
    {GuideId::HeartUpgrade, 3}, {GuideId::Poem, 3},  {GuideId::Poem, 4},   {GuideId::Poem, 5},
    {GuideId::Poem, 6},         {GuideId::Poem, 7},
};
/// The steps over screens that leave her words no room clear of all that they keep in view, where she takes the place
/// that covers the least of it: the gates of a copy cleared before its guide came, all open above what they give, and
/// the methods' last drag, whose finger reaches from the list of heroes down to the counter of those placed.
constexpr GuideStep kNoRoomForHerWords[] = {kStrengthenFightButton, {GuideId::Methods, 8}};
/// What the screens show that a newcomer reads or taps next while her words stand beside it, by picture or by a part
/// of its words: what a fight gave (its rows, and on the verdict all its words), the innkeeper's bubble, the settings
/// in the left fan, the hero screen's experience, experience pills and skills, the piece's way to be changed or taken
/// off, and how far the sign-in's lottery is; and all the words of the strengthen window and of a worn piece's popup.
constexpr std::string_view kLeftInViewPictures[] = {
    "word_CZexp.png",         "word_exp.png",   "word_tongbi.png", "jiesuan_wenzi_02.png", "zhiyin_xinxikuang_001.png",
    "zhujiemian_ico_020.png", "xkcz_exp_03.png"};
constexpr std::string_view kLeftInViewWords[] = {"经验丹", "主动绝招", "被动绝招", "更换", "卸下", "再签到"};
/// The steps that wait for a won fight: the gate-to-gate guide's, on a gate's fight button, and the one that rings the
/// third copy on the map.
constexpr GuideStep kWaitingForAWonFight[] = {kNextGateFirstFight, kNextGateSecondFight, kNextGateLastFight,
                                              kAfterMailThirdCopy};
/// Every guide that something in the game starts, in no order.
constexpr GuideId kEveryGuide[] = {
    GuideId::FirstGate, GuideId::AngerSkill,   GuideId::FirstTask,    GuideId::Inn,
    GuideId::Equip,     GuideId::Strengthen,   GuideId::Hearts,       GuideId::Arena,
    GuideId::Merchant,  GuideId::SkillUpgrade, GuideId::BuyStamina,   GuideId::Tower,
    GuideId::Aptitude,  GuideId::Methods,      GuideId::Spirits,      GuideId::RankUp,
    GuideId::Formation, GuideId::Recruit,      GuideId::Combine,      GuideId::HeartUpgrade,
    GuideId::Poem,      GuideId::SecondGate,   GuideId::SecondSkill,  GuideId::AfterSecondCopy,
    GuideId::AfterMail, GuideId::Promote,      GuideId::Market,       GuideId::AfterFourthCopy,
    GuideId::Mail,      GuideId::NextGate,     GuideId::AfterPromote, GuideId::AfterCombine};

bool liesOnRing(const Node* node, const Node* ring)
{
    for (; node; node = node->getParent())
        if (node == ring)
            return true;
    return false;
}

const Node* currentRing()
{
    Node* button = guide().getButtonWithIdStep({guide().getCurrentId(), guide().getCurrentStep()});
    return button ? button->findChild(NewbieGuideHelper::kMarkTag) : nullptr;
}

std::string ringPath()
{
    std::string path;
    for (const Node* node = currentRing(); node; node = node->getParent())
        path += std::string(typeid(*node).name()) + (node->isVisible() ? " " : "(hidden) ");
    return path;
}

/// What the ringed button says on its face, if it says anything.
std::string captionOf(const Node* ring)
{
    std::string caption;
    if (!ring || !ring->getParent())
        return caption;
    ring->getParent()->forEachInTree([&](Node& node) {
        if (node.isShown() && !node.shownText().empty() && !liesOnRing(&node, ring))
            caption += node.shownText();
    });
    return caption;
}

/// Whether the node belongs to the guide's own overlay, her words among it.
bool liesOnPanel(const Node* node)
{
    for (; node; node = node->getParent())
        if (dynamic_cast<const NewbieGuidePanel*>(node))
            return true;
    return false;
}

bool liesOn(const Node* node, const Node* screen)
{
    for (; node; node = node->getParent())
        if (node == screen)
            return true;
    return false;
}

FirstRechageGift* visibleGift()
{
    FirstRechageGift* found = nullptr;
    director().getRunningScene()->forEachInTree([&](Node& node) {
        if (auto* gift = dynamic_cast<FirstRechageGift*>(&node); gift && !found && gift->isShown())
            found = gift;
    });
    return found;
}

/// The popup of a worn piece, with its name, what it gives and its buttons, while it shows.
const Node* shownPiecePopup()
{
    const Node* found = nullptr;
    director().getRunningScene()->forEachInTree([&](Node& node) {
        if (dynamic_cast<const HeroInfoPanel*>(&node) && !found && node.isShown())
            found = &node;
    });
    return found;
}

/// The last button of its menu, in its top-right corner.
Node* closeButtonOf(Node& window)
{
    Menu* buttons = nullptr;
    window.forEachInTree([&](Node& node) {
        if (!buttons)
            buttons = dynamic_cast<Menu*>(&node);
    });
    return buttons && !buttons->getChildren().empty() ? buttons->getChildren().back().get() : nullptr;
}

/// Plays by taps alone; the game's state is only looked at.
class NewPlayerRoad : public PlayTest {
protected:
    void look(std::string_view name)
    {
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        driver->screenshot(Strprintf("road/%s/%02d-%s", test, ++m_pictures, name));
    }

    /// Logs the new player in again, and lets the city settle.
    void comeBack()
    {
        launch();
        ASSERT_TRUE(waitForServerList());
        submitLogin(kAccount, kPassword);
        ASSERT_TRUE(waitForScene(sceneState::City));
        driver->runFor(6);
        look("back");
    }

    void createRole()
    {
        launch();
        ASSERT_TRUE(waitForServerList());
        driver->runFor(2);
        look("login");
        submitLogin(kAccount, kPassword);
        ASSERT_TRUE(waitForScene(sceneState::RoleCreation));
        driver->tapPicture("sezi_01.png");
        driver->runFor(1);
        look("role");
        driver->tapPicture("denglu_kaishi_001.png");
        ASSERT_TRUE(waitForScene(sceneState::Campaign));
    }

    void hearStory()
    {
        ASSERT_TRUE(driver->runUntil(StorySystem::IsStorySystemRunning));
        driver->runFor(3);
        look("story");
        for (int taps = 0; taps < 40 && StorySystem::IsStorySystemRunning(); ++taps)
            driver->tap(kAnywhere);
    }

    /// Taps the ring of that step, once the fairy has had her say.
    void followGuide(GuideId id, int step, std::string_view picture)
    {
        ASSERT_TRUE(driver->runUntil([&] { return guide().isAt({id, step}); }, kLongFight));
        driver->runFor(3);
        look(picture);
        const Node* ring = currentRing();
        ASSERT_TRUE(ring && driver->findPicture("zhiyin_di_001.png")) << driver->describeScreen();
        expectHerWordsToLeaveInView(ring);
        driver->tap(ring->getWorldPosition());
    }

    void waitForStars()
    {
        // Some fights stop for a story, told until the player has tapped through it.
        const auto wonOrTold = [this] {
            if (StorySystem::IsStorySystemRunning())
                driver->tap(kAnywhere);
            return driver->findPicture("ico_star_big_01.png").has_value();
        };
        ASSERT_TRUE(driver->runUntil(wonOrTold, kLongFight));
        driver->runFor(4);
        look("won");
    }

    void winFirstGate()
    {
        ASSERT_NO_FATAL_FAILURE(createRole());
        ASSERT_NO_FATAL_FAILURE(hearStory());
        ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::FirstGate, 2, "map"));
        ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::FirstGate, 3, "gates"));
        ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::AngerSkill, 1, "skill"));
        ASSERT_NO_FATAL_FAILURE(waitForStars());
    }

    void goHome()
    {
        driver->runFor(3);
        look("map");
        driver->tapPicture("button_goback_002.png");
        ASSERT_TRUE(waitForScene(sceneState::City));
        driver->runFor(6);
        look("city");
    }

    /// Home from the first gate: the first task, the inn and the formation, up to the way out to the second gate.
    void followTheFirstGuidesInTheCity()
    {
        // Home from the first gate, the player claims the first task: the menu, its task button, the claim, the
        // message, and the panel's close button.
        for (int taps = 0; StorySystem::IsStorySystemRunning() && taps < 40; ++taps)
            driver->tap(kAnywhere);
        for (int step = 3; step <= 7; ++step)
            ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::FirstTask, step, Strprintf("task-%d", step)));
        ASSERT_TRUE(driver->runUntil([] { return guide().getIsIdPassed(GuideId::FirstTask); }));

        // Then they are sent to the inn to recruit, at both places, and back out.
        driver->runFor(2);
        for (int taps = 0; StorySystem::IsStorySystemRunning() && taps < 40; ++taps)
            driver->tap(kAnywhere);
        for (int step = 1; step <= 6; ++step) {
            if (step != 3 && step != 5) {
                ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::Inn, step, Strprintf("inn-%d", step)));
                continue;
            }
            // The result of a draw stands over every layer, the guide's words too: only its ring shows there.
            ASSERT_TRUE(driver->runUntil([step] { return guide().isAt({GuideId::Inn, step}); }));
            driver->runFor(3);
            look(Strprintf("inn-%d", step));
            const Node* ring = currentRing();
            ASSERT_NE(ring, nullptr) << step;
            expectHerWordsToNameTheButton(ring);
            driver->tap(ring->getWorldPosition());
        }
        ASSERT_TRUE(driver->runUntil([] { return guide().getIsIdPassed(GuideId::Inn); }));

        // Then the new partners are put on the formation, dragged where the finger points as long as there is room, and
        // the player is sent out to the second gate.
        // Its first step unfolds the right row, which the first task may have left unfolded.
        ASSERT_TRUE(driver->runUntil([] { return guide().isAt(GuideId::Formation); }, kLongFight));
        if (guide().isAt({GuideId::Formation, 1})) {
            ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::Formation, 1, "formation-1"));
        }
        ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::Formation, 2, "formation-2"));
        ASSERT_TRUE(driver->runUntil([] { return guide().isAt(kFormationFirstDrag); }));
        for (int drags = 0; guide().isAt(kFormationFirstDrag) || guide().isAt(kFormationSecondDrag); ++drags) {
            ASSERT_LT(drags, 2);
            driver->runFor(3);
            look(Strprintf("formation-%d", guide().getCurrentStep()));
            driver->drag(fromTopLeft(482, 91), FormationBoard::GetCirclePosition(guide().getCurrentStep() - 2));
        }
        ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::Formation, 5, "formation-5"));
        ASSERT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::SecondGate, 1}); }));
    }

    /// What her words pick out in colour is what the ring is on: where the ringed thing shows words (a caption, a
    /// copy's name) or is a building of the city, one name that she picks out stands in them, or is the building's.
    void expectHerWordsToNameTheButton(const Node* ring)
    {
        if (!ring || !ring->getParent())
            return;
        std::vector<std::string> named;
        for (const SegmentAndColor& run : NewStepTextConfig::instance()->getVecSegment(
                 static_cast<int>(guide().getCurrentId()), guide().getCurrentStep()))
            if (run.color != kWhite && !run.text.empty())
                named.push_back(run.text);
        std::vector<std::string> shown;
        if (const std::string caption = captionOf(ring); !caption.empty())
            shown.push_back(caption);
        if (const auto* building = dynamic_cast<const BuildSceneObject*>(ring->getParent()))
            if (const BuildConfigData* row = BuildConfig::instance()->GetBuildConfigData(building->buildingId()))
                shown.push_back(row->BuildName);
        // A level, a count or a date names nothing.
        std::erase_if(shown, [](const std::string& words) {
            return std::ranges::all_of(words, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        });
        if (named.empty() || shown.empty() ||
            std::ranges::count(kNamedByKind, GuideStep{guide().getCurrentId(), guide().getCurrentStep()}) > 0)
            return;
        const auto onTheRinged = [&](const std::string& name) {
            return std::ranges::any_of(shown,
                                       [&](const std::string& text) { return text.find(name) != std::string::npos; });
        };
        EXPECT_TRUE(std::ranges::any_of(named, onTheRinged))
            << "step " << guide().getCurrentStep() << " of guide " << static_cast<int>(guide().getCurrentId())
            << " names " << fmt::format("{}", fmt::join(named, ", ")) << " where the ring is on "
            << fmt::format("{}", fmt::join(shown, ", "));
    }

    /// The fairy and her words cover neither what the ring is on nor what the screen keeps in view while a guide runs
    /// (a cost, a counter, what a fight gives), nor the verdict's news of a level gained.
    void expectHerWordsToLeaveInView(const Node* ring)
    {
        expectHerWordsToNameTheButton(ring);
        std::vector<Sighting> her;
        for (const char* part : {"zhiyin_di_001.png", "zhiyin_xianv_002.png"})
            if (const auto seen = driver->findPicture(part))
                her.push_back(*seen);
        std::vector<std::pair<std::string, Rect>> kept{{"what the ring is on", drawnBounds(*ring->getParent())}};
        // Over a modal window, what it stands over is not in view.
        if (std::ranges::count(kNoRoomForHerWords, GuideStep{guide().getCurrentId(), guide().getCurrentStep()}) == 0)
            for (const Rect& bounds : guideWordsKeptInView(guideWordsScope(ring->getParent())))
                kept.emplace_back(describeAt(bounds), bounds);
        if (const auto levelUp = driver->findPicture("t_wenzi_ji.png"))
            kept.emplace_back("the level gained", levelUp->bounds);
        const Node* scope = guideWordsScope(ring->getParent());
        const auto inView = [scope](const Sighting& seen) {
            return !liesOnPanel(seen.node) && (!scope || liesOn(seen.node, scope));
        };
        for (const Sighting& picture : driver->pictures())
            if (std::ranges::count(kLeftInViewPictures, picture.name) > 0 && inView(picture))
                kept.emplace_back(picture.name, picture.bounds);
        const Node* wholeScreens[] = {CFightBalancePanel::getSingletonPtr(), CEquipIntensifyLayer::getSingletonPtr(),
                                      shownPiecePopup()};
        const auto onAWholeScreen = [&](const Sighting& text) {
            return std::ranges::any_of(wholeScreens, [&](const Node* screen) {
                return screen && screen->isShown() && liesOn(text.node, screen);
            });
        };
        for (const Sighting& text : driver->texts())
            if (inView(text) &&
                (onAWholeScreen(text) || std::ranges::any_of(kLeftInViewWords, [&](std::string_view words) {
                     return text.name.find(words) != std::string::npos;
                 })))
                kept.emplace_back(text.name, text.bounds);
        for (const Sighting& part : her)
            for (const auto& [what, bounds] : kept)
                EXPECT_TRUE(part.bounds.intersection(bounds).empty())
                    << part.name << " covers " << what << " at step " << guide().getCurrentStep() << " of guide "
                    << static_cast<int>(guide().getCurrentId());
    }

    /// The words and pictures that stand in the rectangle, to say what was covered.
    std::string describeAt(const Rect& bounds) const
    {
        std::string found;
        for (const Sighting& text : driver->texts())
            if (!liesOnPanel(text.node) && bounds.intersects(text.bounds))
                found += text.name + " ";
        return found.empty() ? Strprintf("what lies at %.0f,%.0f", bounds.x, bounds.y) : found;
    }

    /// While a story is told, neither the fairy nor a notice of a level gained stands beside it: they wait for its end.
    void expectAStoryToBeToldAlone()
    {
        if (!StorySystem::IsStorySystemRunning())
            return;
        for (const char* other : {"zhiyin_di_001.png", "zhiyin_xuanzekuang_001.png", "zhujiemian_shengjitishi_001.png",
                                  "under_gonggaoxinxilan_001.png"})
            EXPECT_FALSE(driver->findPicture(other).has_value()) << other << " beside the story";
    }

    /// The methods guide ends with two heroes dragged where its finger points, and the formation guide has them
    /// dragged in its middle. Says whether a step of theirs was due.
    bool dragWhereTheFormationGuidesPoint()
    {
        if (guide().isAt(kMethodsFirstDrag) || guide().isAt(kMethodsSecondDrag))
            driver->drag(fromTopLeft(482, 91),
                         FormationBoard::GetCirclePosition(guide().isAt(kMethodsFirstDrag) ? 7 : 4));
        else if (guide().isAt(kFormationFirstDrag) || guide().isAt(kFormationSecondDrag))
            driver->drag(fromTopLeft(482, 91),
                         FormationBoard::GetCirclePosition(guide().isAt(kFormationFirstDrag) ? 1 : 2));
        else
            return false;
        return true;
    }

    /// A guide that waits for a won fight rings the copy, and leaves the fight and the verdict to the player.
    void tapWhatTheGuideWaitsFor(const Node* ring)
    {
        if (const CFBXuanGuan* gates = CFBXuanGuan::getSingletonPtr();
            onCampaignScreens() && gates && gates->isShown() && !liesOn(ring, gates))
            // The copy rung, the player fights; a ring on the map is found behind the gates.
            driver->tapPicture(guide().isAt(kAfterCombineFifthCopy) || guide().isAt(kAfterMailThirdCopy)
                                   ? "button_zhandou.png"
                                   : "t_anniu_055.png");
        else if (onCampaignScreens() && CFightBalancePanel::getSingletonPtr() &&
                 driver->findPicture("under_pingjiakuang.png"))
            driver->tap(kVerdictOnward);
        else
            driver->tap(ring ? ring->getWorldPosition() : kAnywhere);
    }

    static bool onCampaignScreens()
    {
        return GetCurSceneState() == sceneState::Campaign && !StorySystem::IsStorySystemRunning();
    }

    /// Taps the ring of whatever guide is due, and the story that may come before it, until none is left.
    void followWhatIsDue()
    {
        for (int taps = 0; !guide().isAt(GuideId::None) || StorySystem::IsStorySystemRunning(); ++taps) {
            ASSERT_LT(taps, 40) << "trapped in guide " << static_cast<int>(guide().getCurrentId()) << " at step "
                                << guide().getCurrentStep();
            look(Strprintf("later-%d-%d", static_cast<int>(guide().getCurrentId()), guide().getCurrentStep()));
            expectAStoryToBeToldAlone();
            const Node* ring = currentRing();
            if (ring && ring->isShown())
                expectHerWordsToLeaveInView(ring);
            // A guide that ends on the hero screen leaves it open over the building that the next one points at.
            if (ring && windows().isVisible(EWindowShowId::Hero) && liesOn(ring, BulidScene::getSingletonPtr())) {
                driver->tapPicture("t_anniu_055.png");
                driver->runFor(2);
                continue;
            }
            // The sign-in's close lays the first-recharge gift over the city, and the mail guide waits: the player puts
            // it away.
            if (FirstRechageGift* gift = visibleGift(); gift && ring && !liesOn(ring, gift)) {
                driver->tap(closeButtonOf(*gift));
                driver->runFor(2);
                continue;
            }
            if (!dragWhereTheFormationGuidesPoint())
                tapWhatTheGuideWaitsFor(ring);
            driver->runFor(4);
        }
    }

    /// The copy's gate panel, from the city or the campaign map, unless its fight button already shows.
    void openCopy(int copy)
    {
        if (GetCurSceneState() != sceneState::Campaign) {
            ASSERT_TRUE(tapBuilding(building::kCampaign, sceneState::Campaign));
            driver->runFor(3);
        }
        if (!driver->showsPicture("button_zhandou.png")) {
            driver->tap(fromMapCorner(CopyConfig::instance()->GetCopyConfigData(copy)->BuildCenterPos));
            driver->runFor(2);
        }
    }

    /// The next gate of the first copy not yet cleared, by its fight button, from the city or the campaign map.
    void winTheNextGate()
    {
        int copy = kFirstCopy;
        while (gameData().GetCopyInfo(copy) && gameData().GetCopyInfo(copy)->isCleared())
            ++copy;
        ASSERT_NO_FATAL_FAILURE(openCopy(copy));
        look(Strprintf("copy-%d", copy));
        ASSERT_TRUE(driver->tapPicture("button_zhandou.png")) << "copy " << copy;
        ASSERT_NO_FATAL_FAILURE(waitForStars());
        tapKey(driver->findText(text("balance_next")) ? "balance_next" : "balance_ok");
        driver->runFor(2);
    }

    /// A person who sees a ring taps it: it stands in view, where the tap takes the guide on. The drags are made where
    /// the finger points.
    void followTheRing()
    {
        GuideStep at{guide().getCurrentId(), guide().getCurrentStep()};
        auto name = Strprintf("ring-%d-%d", static_cast<int>(at.id), at.step);
        // The guide that waits for a won fight in the third copy rings it on the map, but the way there opens the
        // gates of that very copy: the player fights.
        if (const CFBXuanGuan* gates = CFBXuanGuan::getSingletonPtr();
            guide().isAt(kAfterMailThirdCopy) && gates && gates->isShown()) {
            look(name + "-gates");
            driver->tapPicture("button_zhandou.png");
            driver->runFor(2);
            return;
        }
        // The sign-in's close lays the first-recharge gift over the city, and the guide waits: the player puts it away.
        if (FirstRechageGift* gift = visibleGift(); gift && !liesOn(currentRing(), gift)) {
            look(name + "-gift");
            driver->tap(closeButtonOf(*gift));
            driver->runFor(2);
            return;
        }
        const bool shown = driver->runUntil([] { return currentRing() && currentRing()->isShown(); }, kLongFight);
        if (!shown)
            look(name + "-no-ring");
        ASSERT_TRUE(shown) << "no ring for step " << at.step << " of guide " << static_cast<int>(at.id) << "\n"
                           << driver->describeScreen();
        // The guide may have moved on meanwhile, by a scene or a fight.
        at = {guide().getCurrentId(), guide().getCurrentStep()};
        name = Strprintf("ring-%d-%d", static_cast<int>(at.id), at.step);
        // The verdict's buttons answer once its stars have come.
        if (liesOn(currentRing(), CFightBalancePanel::getSingletonPtr())) {
            ASSERT_TRUE(driver->runUntil([this] { return driver->findPicture("ico_star_big_01.png").has_value(); }));
        }
        driver->runFor(3);
        look(name);
        // The step may have been taken meanwhile, by the end of a fight.
        const Node* ring = currentRing();
        if (!ring)
            return;
        expectHerWordsToLeaveInView(ring);
        if (!dragWhereTheFormationGuidesPoint()) {
            const CFBXuanGuan* gates = CFBXuanGuan::getSingletonPtr();
            ASSERT_FALSE(gates && gates->isShown() && !liesOn(ring, gates))
                << "the gates stand over the ring of step " << at.step << " of guide " << static_cast<int>(at.id);
            driver->tap(ring->getWorldPosition());
        }
        // A step may move on only when what its button leads to is over: its screen has gone away meanwhile.
        const auto tapped = [at] { return !guide().isAt(at) || !currentRing() || !currentRing()->isShown(); };
        bool movedOn = driver->runUntil(tapped, 5);
        // The first tap beside an unfolded menu only folds it.
        if (!movedOn && currentRing()) {
            driver->tap(currentRing()->getWorldPosition());
            movedOn = driver->runUntil(tapped, 5);
        }
        if (!movedOn)
            look(name + "-stuck");
        ASSERT_TRUE(movedOn) << "a tap on the ring of step " << at.step << " of guide " << static_cast<int>(at.id)
                             << " did nothing\n"
                             << driver->describeScreen() << "\n"
                             << ringPath();
    }

    /// What a person does where no ring asks for anything: a story is tapped through, a fight watched, the verdict
    /// left onward, a gate fought, and on the map the next copy is opened, or the way home taken at the end of one.
    /// From the city they go out to the campaign. When the stamina runs out, they come back the next day.
    void playOn()
    {
        const auto* balance = CFightBalancePanel::getSingletonPtr();
        const CFBXuanGuan* gates = CFBXuanGuan::getSingletonPtr();
        expectAStoryToBeToldAlone();
        if (StorySystem::IsStorySystemRunning() || driver->showsPicture("t_wenzi_dianjijingxingxiayibu.png")) {
            driver->tap(kAnywhere);
        } else if (GetCurSceneState() == sceneState::City) {
            look("city");
            ASSERT_TRUE(tapBuilding(building::kCampaign, sceneState::Campaign));
        } else if (balance && balance->isShown()) {
            const bool ready = driver->findPicture("under_pingjiakuang.png").has_value();
            const bool toTheNextGate = ready && driver->findText(text("balance_next"));
            if (toTheNextGate || (ready && driver->findText(text("balance_ok"))))
                driver->tap(kVerdictOnward);
            // The way onward leads to the next gate, whatever guide has come due meanwhile: that one waits.
            if (toTheNextGate && driver->runUntil([balance] { return !balance->isShown(); }, 3)) {
                EXPECT_TRUE(driver->runUntil([] {
                    const CFBXuanGuan* next = CFBXuanGuan::getSingletonPtr();
                    return next && next->isShown();
                })) << "the way onward led elsewhere, with guide "
                    << static_cast<int>(guide().getCurrentId());
            }
        } else if (gates && gates->isShown() && driver->showsPicture("button_zhandou.png")) {
            if (user().stamina < kGateStamina) {
                setServerTime(serverTime() + kADay);
                launch();
                ASSERT_TRUE(waitForServerList());
                submitLogin(kAccount, kPassword);
                ASSERT_TRUE(waitForScene(sceneState::City));
            } else {
                look("gate");
                driver->tapPicture("button_zhandou.png");
            }
        } else if (driver->showsPicture("button_goback_002.png")) {
            int copy = kFirstCopy;
            while (gameData().GetCopyInfo(copy) && gameData().GetCopyInfo(copy)->isCleared())
                ++copy;
            const CopyInfo* last = gameData().GetCopyInfo(copy - 1);
            if (copy > kFirstCopy && last && last->gatesCleared == demo::kGatesPerCopy && m_homeAfter != copy - 1) {
                m_homeAfter = copy - 1;
                look("copy-done");
                driver->tapPicture("button_goback_002.png");
                ASSERT_TRUE(waitForScene(sceneState::City));
                driver->runFor(6);
            } else {
                driver->tap(fromMapCorner(CopyConfig::instance()->GetCopyConfigData(copy)->BuildCenterPos));
            }
        }
        driver->runFor(2);
    }

    /// From the way out to the second gate, as a person plays who takes no shortcut, until every guide of the first
    /// copies is behind them.
    void followTheGuidesOfTheFirstCopies(const std::function<bool()>& stopAt = {})
    {
        const auto done = [&] {
            if (stopAt)
                return stopAt();
            return std::ranges::all_of(kGuidesOfTheFirstCopies, [](GuideId id) { return guide().getIsIdPassed(id); }) &&
                   guide().isAt(GuideId::None) && !StorySystem::IsStorySystemRunning();
        };
        for (int moves = 0; !done(); ++moves) {
            ASSERT_LT(moves, 400) << "lost at step " << guide().getCurrentStep() << " of guide "
                                  << static_cast<int>(guide().getCurrentId()) << "\n"
                                  << driver->describeScreen();
            // A step that waits for a won fight shows no ring in the fight and at its verdict.
            const CFightBalancePanel* verdict = CFightBalancePanel::getSingletonPtr();
            const bool ringed = currentRing() && currentRing()->isShown();
            const FightScene* fight = FightScene::getSingletonPtr();
            // A guide whose ring lies on the map's buttons waits while the player goes on from gate to gate; one that
            // rings a copy is taken on by its gates.
            const CFBXuanGuan* gates = CFBXuanGuan::getSingletonPtr();
            const bool behindTheGates =
                gates && gates->isShown() && !liesOn(currentRing(), gates) && !guide().isAt(kAfterMailThirdCopy);
            // Such a step rings nothing on the way into its fight, in it or at its verdict, at any of its steps.
            const bool waitingForAWonFight =
                !(gates && gates->isShown()) &&
                std::ranges::count(kWaitingForAWonFight, GuideStep{guide().getCurrentId(), guide().getCurrentStep()}) >
                    0;
            if (!ringed && ((verdict && verdict->isShown()) || (fight && fight->isShown()) || behindTheGates ||
                            waitingForAWonFight))
                ASSERT_NO_FATAL_FAILURE(playOn());
            else if (!guide().isAt(GuideId::None) && guide().getCurrentStep() > 0 &&
                     !StorySystem::IsStorySystemRunning())
                ASSERT_NO_FATAL_FAILURE(followTheRing());
            else
                ASSERT_NO_FATAL_FAILURE(playOn());
        }
    }

private:
    int m_pictures = 0;
    /// The last copy after which the player went home.
    int m_homeAfter = 0;
};

TEST_F(NewPlayerRoad, LeadsFromTheLoginOverTheFirstGateIntoTheCity)
{
    ASSERT_NO_FATAL_FAILURE(winFirstGate());
    EXPECT_TRUE(driver->showsPicture("word_pingjia_03.png")) << "the verdict on three stars";
    tapKey("balance_ok");
    ASSERT_NO_FATAL_FAILURE(goHome());

    ASSERT_NO_FATAL_FAILURE(followTheFirstGuidesInTheCity());
    EXPECT_EQ(methods().MethodLastHeroNum(), 0) << "every place of the formation taken";
    server.withPlayer(kAccount, [](demo::Session& session) { EXPECT_EQ(session.player.copies[1].gatesCleared, 1); });
}

TEST_F(NewPlayerRoad, FollowsTheGuidesOfTheFirstCopiesAsAPersonPlaysThem)
{
    ASSERT_NO_FATAL_FAILURE(winFirstGate());
    tapKey("balance_ok");
    ASSERT_NO_FATAL_FAILURE(goHome());
    ASSERT_NO_FATAL_FAILURE(followTheFirstGuidesInTheCity());
    ASSERT_NO_FATAL_FAILURE(followTheGuidesOfTheFirstCopies());

    EXPECT_NE(heroes().GetHeroEquipToNewGuide(), 0) << "the armour worn";
    std::set<int> reported;
    for (const msg::FinishGuide& request : server.received<msg::FinishGuide>())
        reported.insert(request.guideId);
    for (const GuideId id : kGuidesOfTheFirstCopies)
        EXPECT_TRUE(reported.contains(static_cast<int>(id))) << static_cast<int>(id);
}

/// A player who leaves while the guide after the letter points at the third copy has passed it when he comes back:
/// the game told the server so as it ended, and nothing rings the way to the copy again.
TEST_F(NewPlayerRoad, LeavingAtTheGuideToTheThirdCopyPassesIt)
{
    ASSERT_NO_FATAL_FAILURE(winFirstGate());
    tapKey("balance_ok");
    ASSERT_NO_FATAL_FAILURE(goHome());
    ASSERT_NO_FATAL_FAILURE(followTheFirstGuidesInTheCity());
    ASSERT_NO_FATAL_FAILURE(followTheGuidesOfTheFirstCopies([] { return guide().isAt(kAfterMailThirdCopy); }));
    driver->runFor(3);

    ASSERT_NO_FATAL_FAILURE(comeBack());
    EXPECT_TRUE(guide().getIsIdPassed(kAfterMailThirdCopy.id));
    EXPECT_FALSE(guide().isAt(kAfterMailThirdCopy.id));
}

/// At the strengthening guide's way out to its copy, the guide is hosted on the map and in the city alike: in the city
/// the city's gate is rung, and her words name that gate.
TEST_F(NewPlayerRoad, IsSentOutThroughTheCityGateAtTheStrengtheningGuidesWayToItsCopy)
{
    ASSERT_NO_FATAL_FAILURE(winFirstGate());
    tapKey("balance_ok");
    ASSERT_NO_FATAL_FAILURE(goHome());
    ASSERT_NO_FATAL_FAILURE(followTheFirstGuidesInTheCity());
    ASSERT_NO_FATAL_FAILURE(followTheGuidesOfTheFirstCopies([] { return guide().isAt(kStrengthenSecondCopy); }));
    if (GetCurSceneState() != sceneState::City) {
        ASSERT_NO_FATAL_FAILURE(goHome());
    }
    ASSERT_TRUE(guide().isAt(kStrengthenSecondCopy));
    ASSERT_TRUE(driver->runUntil([] { return currentRing() && currentRing()->isShown(); }, 10))
        << driver->describeScreen();
    driver->runFor(3);
    look("city-gate");
    EXPECT_TRUE(liesOn(currentRing(), BulidScene::getSingletonPtr())) << "the city's gate is rung";
    expectHerWordsToNameTheButton(currentRing());
}

TEST_F(NewPlayerRoad, FollowsEveryGuideFromTheFirstStartInTheOrderThatTheGameLeads)
{
    ASSERT_NO_FATAL_FAILURE(winFirstGate());
    tapKey("balance_ok");
    ASSERT_NO_FATAL_FAILURE(goHome());
    ASSERT_NO_FATAL_FAILURE(followTheFirstGuidesInTheCity());
    ASSERT_NO_FATAL_FAILURE(followTheGuidesOfTheFirstCopies());

    // From here on the road takes shortcuts.
    server.withPlayer(kAccount, [](demo::Session& session) {
        // As if they had fought the copies again and again, up to the level that opens the last feature.
        demo::grant(session, {SGoods::value(PureNumType::Prestige, 20'000)});
        // As if the elite copies had dropped a hero's pieces, enough to recruit him.
        ASSERT_FALSE(session.player.heroes.contains(kRecruited));
        demo::grant(session, {SGoods::item(demo::piecesOf(kRecruited),
                                           session.table<HeroConfig>().find(kRecruited)->InviteNum)});
        // As if the heroes had fought their way alongside, as far as passing on experience asks.
        for (auto& [id, hero] : session.player.heroes)
            hero.level = std::max(hero.level, session.limits().SendPowerOpenLevel);
        // And spent their stamina on the way.
        session.player.user.stamina = 0;
    });

    // Entering the city starts the one guide that is due; when none is, the player goes on through the campaign until
    // one comes due.
    for (int visit = 0; !std::ranges::all_of(kEveryGuide, [](GuideId id) { return guide().getIsIdPassed(id); });
         ++visit) {
        ASSERT_LT(visit, 80) << "a guide that comes back at every visit";
        // Once shown where stamina is bought, the player comes back an hour later with what has grown meanwhile.
        if (guide().getIsIdPassed(GuideId::BuyStamina))
            setServerTime(serverTime() + kAnHour);
        launch();
        ASSERT_TRUE(waitForServerList());
        submitLogin(kAccount, kPassword);
        ASSERT_TRUE(waitForScene(sceneState::City));
        ASSERT_GE(user().level, demo::opens::kAptitude) << "the last feature to open";
        driver->runFor(4);
        if (!guide().isRunningNewbieGuide() && !StorySystem::IsStorySystemRunning()) {
            // Out of stamina, they come back the next day.
            if (user().stamina < kGateStamina) {
                setServerTime(serverTime() + kADay);
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(winTheNextGate());
        }
        ASSERT_NO_FATAL_FAILURE(followWhatIsDue());
    }
    // Every one of them was finished by the player's own client.
    std::set<int> reported;
    for (const msg::FinishGuide& request : server.received<msg::FinishGuide>())
        reported.insert(request.guideId);
    for (const GuideId id : kEveryGuide)
        EXPECT_TRUE(reported.contains(static_cast<int>(id))) << static_cast<int>(id);
    // The mail guide opens the letter that every newcomer finds at the bottom of the list.
    server.withPlayer(kAccount, [](demo::Session& session) {
        EXPECT_TRUE(std::ranges::any_of(session.player.mails | std::views::values, &msg::MailRecord::isRead));
    });
}

/// The campaign's guide after the first promotion: a player with the promotion behind them follows it by taps from the
/// city to the fourth copy.
class LaterGuide : public PlayTest {
protected:
    /// Wins the gate that the gate panel shows, and goes on from the verdict to the next gate's panel.
    void winAndGoOn()
    {
        ASSERT_TRUE(driver->tapPicture("button_zhandou.png"));
        ASSERT_TRUE(driver->runUntil([this] { return driver->findPicture("ico_star_big_01.png").has_value(); }, 300));
        driver->runFor(4);
        ASSERT_TRUE(tapKey("balance_next"));
        ASSERT_TRUE(driver->runUntil([] {
            const CFBXuanGuan* gates = CFBXuanGuan::getSingletonPtr();
            return gates && gates->isShown();
        }));
    }
};

TEST_F(LaterGuide, TheGuideAfterThePromotionLeadsFromTheCityToTheFourthCopy)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        session.player.passedGuides.erase(static_cast<int>(GuideId::AfterPromote));
    }));
    driver->runFor(4);
    // It is chosen in the city too, at its step on the campaign map, which no button of the city hosts: nothing stands
    // there in its name, and the step waits for the map.
    EXPECT_TRUE(guide().isAt(kAfterPromoteFourthCopy));
    driver->screenshot("road/after-promotion/city");
    EXPECT_FALSE(driver->showsPicture("zhiyin_di_001.png"));
    // The player goes out through the gate of the city, and it shows there.
    ASSERT_TRUE(tapBuilding(building::kCampaign, sceneState::Campaign));
    ASSERT_TRUE(driver->runUntil([] { return guide().isAt(GuideId::AfterPromote); }));
    for (int taps = 0; !guide().isAt(GuideId::None); ++taps) {
        ASSERT_LT(taps, 10) << "trapped at step " << guide().getCurrentStep();
        driver->runFor(2);
        driver->screenshot(Strprintf("road/after-promotion/%02d", taps));
        // The map opens at the furthest chapter, and turns to the one of the copy that is pointed at.
        const Node* ring = currentRing();
        ASSERT_TRUE(ring && ring->isShown()) << driver->describeScreen();
        driver->tap(ring->getWorldPosition());
        driver->runFor(2);
    }
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::AfterPromote));
    EXPECT_EQ(GetCurSceneState(), sceneState::Campaign);
}

/// The guide after the combining rings the first copy of the second chapter, where the map of one who has not cleared
/// the first opens on the first: the map turns there, and the player may turn back.
TEST_F(LaterGuide, TheGuideAfterTheCombiningTurnsTheMapToTheCopyItRings)
{
    const int ringed = CFBMap::copyRingedAt(kAfterCombineFifthCopy);
    ASSERT_TRUE(logIn("master", [ringed](demo::Session& session) {
        session.player.passedGuides.erase(static_cast<int>(GuideId::AfterCombine));
        std::erase_if(session.player.copies,
                      [ringed](const auto& copy) { return copy.first >= ringed && copy.first < demo::eliteOf(1); });
        msg::CopyRecord& last = session.player.copies.at(ringed - 1);
        last.state = 0;
        last.gatesCleared = demo::kGatesPerCopy - 1;
    }));
    driver->runFor(4);
    ASSERT_TRUE(tapBuilding(building::kCampaign, sceneState::Campaign));
    const MapId opened{GetMaxFightMap(kNormalCopy), kNormalCopy};
    const int chapter = copyRow(ringed)->LocatedMap;
    ASSERT_NE(opened.index, chapter);
    ASSERT_TRUE(driver->runUntil([] { return guide().isAt(kAfterCombineFifthCopy); }));
    ASSERT_TRUE(driver->runUntil([] { return currentRing() && currentRing()->isShown(); }, 3));
    driver->runFor(1);
    driver->screenshot("road/after-combining/ringed");
    EXPECT_EQ(CFBScene::getSingletonPtr()->currentMap().index, chapter);
    driver->drag(fromTopLeft(250, 300), fromTopLeft(750, 300));
    driver->runFor(2);
    EXPECT_EQ(CFBScene::getSingletonPtr()->currentMap(), opened) << "the player turns back";
}

/// The guide to the fourth copy waits behind the gates that the main task's trace opens for that copy: the verdict's
/// way onward leads from gate to gate over it, and once the gates close the ring on the copy is there to be tapped.
TEST_F(LaterGuide, TheGuideToTheFourthCopyWaitsBehindATraceToItsGates)
{
    const int copy = CFBMap::copyRingedAt(kAfterPromoteFourthCopy);
    ASSERT_TRUE(logIn("master", [copy](demo::Session& session) {
        session.player.passedGuides.erase(static_cast<int>(GuideId::AfterPromote));
        std::erase_if(session.player.copies, [copy](const auto& progress) {
            return progress.first >= copy && progress.first < demo::eliteOf(1);
        });
    }));
    driver->runFor(4);
    // What the task's trace button does.
    *traceEvents().registerEvent(eTraceEventType::Gate) = {copy, demo::gateId(copy, 1), true};
    notify(kTraceBuilding, building::kCampaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    ASSERT_TRUE(driver->runUntil([this] {
        const CFBXuanGuan* gates = CFBXuanGuan::getSingletonPtr();
        return gates && gates->isShown() && driver->showsPicture("button_zhandou.png");
    }));
    EXPECT_TRUE(guide().isAt(kAfterPromoteFourthCopy)) << "the trace is no tap on the copy";
    ASSERT_NO_FATAL_FAILURE(winAndGoOn());
    driver->runFor(1);
    driver->screenshot("road/traced-to-the-fourth-copy/next-gate");
    EXPECT_EQ(user().campaign.gateId, demo::gateId(copy, 2));
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    ASSERT_TRUE(driver->runUntil([] { return currentRing() && currentRing()->isShown(); }, 2));
    driver->tap(currentRing()->getWorldPosition());
    driver->runFor(1);
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::AfterPromote));
}

/// A guide whose ring is on the campaign map or its way home stays current while the player fights on from gate to
/// gate: the verdict's way onward opens the next gate over it, and the ring is there again once the gates close.
struct RingBehindTheGates {
    const char* name;
    GuideStep at;
};

class GuideBehindTheGates : public LaterGuide, public testing::WithParamInterface<RingBehindTheGates> {};

TEST_P(GuideBehindTheGates, WaitsWhileTheWayOnwardOpensTheNextGate)
{
    constexpr int kCopy = 2;
    const GuideStep at = GetParam().at;
    ASSERT_TRUE(
        logIn("master", [at](demo::Session& session) { session.player.passedGuides.erase(static_cast<int>(at.id)); }));
    driver->runFor(4);
    ASSERT_TRUE(guide().isAt(at));
    *traceEvents().registerEvent(eTraceEventType::Gate) = {kCopy, demo::gateId(kCopy, 1), true};
    notify(kTraceBuilding, building::kCampaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    ASSERT_TRUE(driver->runUntil([this] { return driver->showsPicture("button_zhandou.png"); }));
    ASSERT_NO_FATAL_FAILURE(winAndGoOn());
    EXPECT_EQ(user().campaign.gateId, demo::gateId(kCopy, 2));
    EXPECT_TRUE(guide().isAt(at));
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    ASSERT_TRUE(driver->runUntil([] { return currentRing() && currentRing()->isShown(); }, 2));
    driver->runFor(1);
    driver->screenshot(Strprintf("road/behind-the-gates/%s", GetParam().name));
    EXPECT_TRUE(guide().isAt(at));
}

INSTANTIATE_TEST_SUITE_P(Rings, GuideBehindTheGates,
                         testing::Values(RingBehindTheGates{"WayHome", kMarketLeaveCampaign},
                                         RingBehindTheGates{"FourthCopy", kAfterPromoteFourthCopy}),
                         [](const testing::TestParamInfo<RingBehindTheGates>& info) { return info.param.name; });

/// A new player leaves the game at some point of their first minutes and logs in again with a new client, and the
/// game leads them on from there.
class NewPlayerComesBack : public NewPlayerRoad, public testing::WithParamInterface<int> {
public:
    struct QuitPoint {
        const char* name;
        /// Plays by taps from the login to the point of leaving.
        void (NewPlayerComesBack::*playTo)();
        /// Asserts what leads the returning player on, and takes that step by a tap.
        void (NewPlayerComesBack::*isLedOn)();
    };
    static const QuitPoint kQuitPoints[];

protected:
    static constexpr std::string_view kSecondLine = "起了大火";
    static constexpr std::string_view kEndingLine = "多谢少侠";

    void storyStarts()
    {
        ASSERT_NO_FATAL_FAILURE(createRole());
        ASSERT_TRUE(driver->runUntil(StorySystem::IsStorySystemRunning));
        driver->runFor(1);
    }

    void storyHasBegun()
    {
        ASSERT_NO_FATAL_FAILURE(storyStarts());
        for (int taps = 0; taps < 3 && !driver->findText(kSecondLine); ++taps) {
            driver->runFor(3);
            driver->tap(kAnywhere);
        }
        ASSERT_TRUE(driver->waitForText(kSecondLine));
        look("second-line");
    }

    void onTheMap()
    {
        ASSERT_NO_FATAL_FAILURE(createRole());
        ASSERT_NO_FATAL_FAILURE(hearStory());
        ASSERT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::FirstGate, 2}); }));
    }

    void atTheFirstGate()
    {
        ASSERT_NO_FATAL_FAILURE(onTheMap());
        ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::FirstGate, 2, "map"));
        ASSERT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::FirstGate, 3}); }));
    }

    void inTheFirstFight()
    {
        ASSERT_NO_FATAL_FAILURE(atTheFirstGate());
        ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::FirstGate, 3, "gates"));
        ASSERT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::AngerSkill, 1}); }, kLongFight));
        look("fight");
    }

    void atTheFirstVerdict() { ASSERT_NO_FATAL_FAILURE(winFirstGate()); }

    /// Its ending is told after the last fight, before the campaign map.
    void inTheEndingOfTheFirstCopy()
    {
        ASSERT_NO_FATAL_FAILURE(winFirstGate());
        tapKey("balance_ok");
        driver->runFor(3);
        for (int gate = 2; gate <= demo::kGatesPerCopy; ++gate) {
            driver->tap(fromMapCorner(CopyConfig::instance()->GetCopyConfigData(kFirstCopy)->BuildCenterPos));
            driver->runFor(2);
            ASSERT_TRUE(driver->tapPicture("button_zhandou.png")) << "gate " << gate;
            ASSERT_NO_FATAL_FAILURE(waitForStars());
            tapKey(gate < demo::kGatesPerCopy ? "balance_next" : "balance_ok");
            driver->runFor(2);
        }
        ASSERT_TRUE(driver->waitForText(kEndingLine));
        look("ending");
    }

    void homeFromTheFirstGate()
    {
        ASSERT_NO_FATAL_FAILURE(winFirstGate());
        tapKey("balance_ok");
        ASSERT_NO_FATAL_FAILURE(goHome());
    }

    /// The ring on the way out of the city.
    void campaignBuildingRinged()
    {
        ASSERT_TRUE(guide().isAt({GuideId::FirstGate, 1})) << static_cast<int>(guide().getCurrentId());
        const Node* ring = currentRing();
        ASSERT_TRUE(ring) << driver->describeScreen();
        driver->tap(ring->getWorldPosition());
        ASSERT_TRUE(waitForScene(sceneState::Campaign));
    }

    void ledToTheStory()
    {
        server.withPlayer(kAccount, [](demo::Session& session) {
            EXPECT_EQ(session.player.user.copyStory.copyId, -1) << "the story is still to be told";
        });
        ASSERT_NO_FATAL_FAILURE(campaignBuildingRinged());
        ASSERT_NO_FATAL_FAILURE(hearStory());
        ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::FirstGate, 2, "map"));
        EXPECT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::FirstGate, 3}); }));
    }

    /// The ending is told after the last fight only: back in the city it stays untold, whatever else is told there.
    void notToldTheEndingAgain()
    {
        driver->runFor(3);
        for (int taps = 0; StorySystem::IsStorySystemRunning() && taps < 40; ++taps) {
            EXPECT_FALSE(driver->showsText(kEndingLine));
            driver->tap(kAnywhere);
        }
        EXPECT_FALSE(driver->showsText(kEndingLine));
        server.withPlayer(kAccount, [](demo::Session& session) {
            EXPECT_LT(session.player.user.copyStory.copyId, kFirstCopy) << "the ending was left untold";
        });
    }

    /// As for one who stayed: the recruiting guide is due, told by its story, and rings the inn, which opens at the
    /// normal place's draw.
    void ledToTheInn()
    {
        server.withPlayer(kAccount, [](demo::Session& session) {
            EXPECT_TRUE(session.player.passedGuides.contains(static_cast<int>(GuideId::FirstGate)));
        });
        for (int taps = 0; StorySystem::IsStorySystemRunning() && taps < 40; ++taps)
            driver->tap(kAnywhere);
        ASSERT_NO_FATAL_FAILURE(followGuide(GuideId::Inn, 1, "inn"));
        EXPECT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::Inn, 2}); }));
        EXPECT_TRUE(windows().isVisible(EWindowShowId::Inn));
    }
};

const NewPlayerComesBack::QuitPoint NewPlayerComesBack::kQuitPoints[] = {
    {"InTheOpeningStory", &NewPlayerComesBack::storyStarts, &NewPlayerComesBack::ledToTheStory},
    {"AfterTheFirstLineOfTheStory", &NewPlayerComesBack::storyHasBegun, &NewPlayerComesBack::ledToTheStory},
    // The guide to the first gate is reported as passed at its fight button, or as the game ends while it stands at a
    // step.
    {"OnTheMapBeforeTheFirstGate", &NewPlayerComesBack::onTheMap, &NewPlayerComesBack::ledToTheInn},
    {"AtTheFirstGateBeforeItsFight", &NewPlayerComesBack::atTheFirstGate, &NewPlayerComesBack::ledToTheInn},
    {"InTheFirstFightAtItsSkillGuide", &NewPlayerComesBack::inTheFirstFight, &NewPlayerComesBack::ledToTheInn},
    {"AtTheVerdictOfTheFirstFight", &NewPlayerComesBack::atTheFirstVerdict, &NewPlayerComesBack::ledToTheInn},
    {"BackInTheCityAfterTheFirstGate", &NewPlayerComesBack::homeFromTheFirstGate, &NewPlayerComesBack::ledToTheInn},
    {"InTheEndingOfTheFirstCopy", &NewPlayerComesBack::inTheEndingOfTheFirstCopy,
     &NewPlayerComesBack::notToldTheEndingAgain},
};

TEST_P(NewPlayerComesBack, IsLedOn)
{
    const QuitPoint& point = kQuitPoints[GetParam()];
    ASSERT_NO_FATAL_FAILURE((this->*point.playTo)());
    ASSERT_NO_FATAL_FAILURE(comeBack());
    ASSERT_NO_FATAL_FAILURE((this->*point.isLedOn)());
}

INSTANTIATE_TEST_SUITE_P(QuitPoints, NewPlayerComesBack,
                         testing::Range(0, static_cast<int>(std::size(NewPlayerComesBack::kQuitPoints))),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(NewPlayerComesBack::kQuitPoints[info.param].name);
                         });

} // namespace
} // namespace wuxia::test
