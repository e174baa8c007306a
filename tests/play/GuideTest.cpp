/*
 * Runs the beginner's guide inside a played game against a demo server. Most tests register a node
 * for a guide and step, show that step, let frames pass, and then read the scene: the ring that
 * hangs on the node, the fairy and her box, the touch answers, or the finish requests that the
 * server received. The state under test sits in the shared guide() and in the account's passed
 * guides, so a guide must be missing from the passed ones before it can run. Two fixtures divide
 * the work: one logs a prepared veteran in before each test, the other leaves the login to its
 * test, which needs a fresh account state for each case.
 */
#include "protocol/messages/Guide.h"

#include "base/Strings.h"
#include "config/GuideTables.h"
#include "config/PlayerTables.h"
#include "data/UserInfo.h"
#include "data/heroes/PackManager.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "engine/text/Label.h"
#include "features/campaign/CampaignGuideSteps.h"
#include "features/mainui/MainUiGuideSteps.h"
#include "features/mainui/OpenUiButtonLayer.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/guide/CGameGuide.h"
#include "shell/guide/GuideFairySprite.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/NewbieGuidePanel.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/loading/SceneBase.h"
#include "shell/loading/SceneInit.h"
#include "shell/scene/Scenes.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/ModalLayer.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/utilUi.h"

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests take this picture on the screen as the sign that a step's words are showing.
constexpr std::string_view kFairy = "zhiyin_xianv_002.png";
/// No screen hosts this guide, and no rule picks it.
constexpr GuideId kSpare = GuideId::HeroCare;

/// A veteran in the city, who has a few guides still to pass.
class Guide : public PlayTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(logIn("master", [](demo::Session& session) {
            // The account has these guides behind it, and a passed guide takes no registration.
            // Only these two are reopened here; tests that walk through many guides clear the
            // player's passed guides themselves.
            for (const GuideId id : {kSpare, GuideId::FirstTask})
                session.player.passedGuides.erase(static_cast<int>(id));
        }));
        driver->runFor(1);
    }

    // Each call builds a menu of its own under the running scene and returns the button, not the
    // menu. A test that wants to hide or remove the whole thing therefore goes through
    // getParent(). The z of 3 is the value to which a button must return once its ring is gone.
    Node* addButton(
        Point at, std::function<void()> onTap = [] {})
    {
        return runningScene()
            ->add(menu(priority::kDialog), {.z = 7})
            ->add(button("t_anniu_054.png", onTap), {.at = at, .z = 3});
    }

    // Steps two frames first, so that requests just sent can arrive. The ids come in the order of
    // arrival with duplicates kept, which lets a test tell one report from two.
    std::vector<int> reported()
    {
        driver->step(2);
        std::vector<int> ids;
        for (const msg::FinishGuide& request : server.received<msg::FinishGuide>())
            ids.push_back(request.guideId);
        return ids;
    }

    // The ring is a child of the node it marks, known by its tag, so it is looked for on the node
    // and not in the overlay.
    static bool isRinged(const Node* node) { return node->findChild(NewbieGuideHelper::kMarkTag) != nullptr; }
};

TEST_F(Guide, TheRingFollowsTheStepsAndTapsReachTheButtons)
{
    Node* first = addButton({300, 400}, [] { guide().advance({kSpare, 1}); });
    // This one button serves two steps. At step 2 advance succeeds and the || stops there, so the
    // tap leads to step 3; at step 3 advance for step 2 fails, and finishAt ends the guide.
    Node* second = addButton({700, 300}, [] { guide().advance({kSpare, 2}) || guide().finishAt({kSpare, 3}); });
    guide().registerButton({kSpare, 1}, first);
    guide().registerButton({kSpare, 2}, second);
    guide().registerButton({kSpare, 3}, second);
    guide().showNewbieGuidePanel({kSpare, 1});
    EXPECT_TRUE(isRinged(first));

    driver->tap(first);
    EXPECT_FALSE(isRinged(first));
    // A ringed button is raised in its menu, so losing the ring must also give it back its old z.
    EXPECT_EQ(first->getZ(), 3);
    driver->tap(second);
    EXPECT_TRUE(isRinged(second)) << "two steps in a row on one button";
    EXPECT_TRUE(driver->waitForText("有红点的地方"));

    driver->tap(second);
    EXPECT_FALSE(isRinged(second));
    EXPECT_EQ(second->getZ(), 3);
    EXPECT_FALSE(driver->showsPicture(kFairy));
    // The guide is passed by now, so the registration is refused. The finishId that follows must
    // add nothing either: the list holds 1030, the id of kSpare, exactly once.
    EXPECT_FALSE(guide().registerButton({kSpare, 1}, first));
    guide().finishId(kSpare);
    EXPECT_THAT(reported(), ElementsAre(1030));
}

TEST_F(Guide, AButtonBuiltForAShownStepIsRingedAtOnceAndOnlyOnce)
{
    // The step is shown before any button exists for it, as when a screen is built later than its
    // guide step; the registration itself has to put the ring on.
    guide().showNewbieGuidePanel({kSpare, 1});
    Node* button = addButton({300, 400});
    const int z = button->getZ();
    guide().registerButton({kSpare, 1}, button);
    EXPECT_TRUE(isRinged(button));
    guide().registerButton({kSpare, 1}, button);
    // Counts the marks among the children, since a search for one would pass just as well with two
    // of them.
    EXPECT_EQ(std::ranges::count(button->getChildren(), NewbieGuideHelper::kMarkTag, &Node::getTag), 1);
    guide().finishId(kSpare);
    EXPECT_EQ(button->getZ(), z) << "the raised button comes down again";
}

TEST_F(Guide, AStepRegisteredOnAnotherButtonTakesItsRingAlong)
{
    Node* old = addButton({300, 400});
    Node* rebuilt = addButton({700, 300});
    const int z = old->getZ();
    guide().registerButton({kSpare, 1}, old);
    guide().showNewbieGuidePanel({kSpare, 1});
    ASSERT_TRUE(isRinged(old));
    // The step is on show, so registering another node for it moves the ring at once: the old
    // button loses both the ring and the raised z without the step being shown again.
    guide().registerButton({kSpare, 1}, rebuilt);
    EXPECT_TRUE(isRinged(rebuilt));
    EXPECT_FALSE(isRinged(old));
    EXPECT_EQ(old->getZ(), z);
}

TEST_F(Guide, AFingerStaysRegisteredAfterItsStepAndAButtonDoesNot)
{
    Node* board = addButton({300, 400});
    Node* button = addButton({700, 300});
    // A finger is registered with two points, here 100 apart along x, and its node is ringed like
    // a button.
    guide().registerFinger({kSpare, 1}, board, {0, 0}, {100, 0});
    guide().registerButton({kSpare, 2}, button);
    guide().showNewbieGuidePanel({kSpare, 1});
    ASSERT_TRUE(isRinged(board));
    guide().showNewbieGuidePanel({kSpare, 2});
    EXPECT_FALSE(isRinged(board));
    ASSERT_TRUE(isRinged(button));
    guide().showNewbieGuidePanel({kSpare, 3});
    EXPECT_FALSE(isRinged(button));

    // Going back to step 1 rings the board without a new registration. Going back to step 2 finds
    // nothing, because a button's registration was dropped when its step was left; a screen has to
    // register its button again.
    guide().showNewbieGuidePanel({kSpare, 1});
    EXPECT_TRUE(isRinged(board));
    guide().showNewbieGuidePanel({kSpare, 2});
    EXPECT_FALSE(isRinged(button));
    EXPECT_EQ(guide().getButtonWithIdStep({kSpare, 2}), nullptr);
}

TEST_F(Guide, TheFairyShowsOnlyWhileTheStepHasAVisibleButton)
{
    Node* doomed = addButton({300, 400});
    guide().registerButton({kSpare, 1}, doomed);
    // The node goes while its registration stands, and only then is the step shown. The guide must
    // notice that the node has left the scene and keep the fairy away.
    doomed->removeFromParent();
    driver->step();
    guide().showNewbieGuidePanel({kSpare, 1});
    driver->runFor(0.5f);
    EXPECT_FALSE(driver->showsPicture(kFairy));

    Node* replaced = addButton({300, 400});
    Node* latest = addButton({500, 400});
    // The step is still current, so the first registration already brings the fairy. The last node
    // registered wins, and registering it twice must not draw a second frame, which the count of
    // the frame picture checks.
    for (Node* node : {replaced, latest, latest})
        guide().registerButton({kSpare, 1}, node);
    driver->step();
    EXPECT_TRUE(driver->showsPicture(kFairy));
    EXPECT_FALSE(isRinged(replaced));
    EXPECT_EQ(std::ranges::count(driver->visiblePictures(), "zhiyin_xuanzekuang_001.png"), 1);

    // Hides the menu and leaves the button's own flag alone: the fairy has to go by whether the
    // button can be seen through its parents.
    latest->getParent()->setVisible(false);
    driver->step();
    EXPECT_FALSE(driver->showsPicture(kFairy));
}

/// Her own place is the bottom-left corner for this step; what she must not cover drives her to the other corner, and
/// then above both.
TEST_F(Guide, HerWordsLeaveInViewWhatTheStepPointsAtAndWhatTheScreenKeeps)
{
    // Her figure and her box, as one rectangle.
    const auto speech = [this] {
        const auto fairy = driver->findPicture(kFairy);
        const auto box = driver->findPicture("zhiyin_di_001.png");
        // An empty rectangle intersects nothing and would pass the checks below, so the test first
        // asserts that the fairy is there.
        if (!fairy || !box)
            return Rect{};
        const Point low{std::min(fairy->bounds.x, box->bounds.x), std::min(fairy->bounds.y, box->bounds.y)};
        const Point high{std::max(fairy->bounds.maxX(), box->bounds.maxX()),
                         std::max(fairy->bounds.maxY(), box->bounds.maxY())};
        return Rect(low, Size{high.x - low.x, high.y - low.y});
    };
    Node* aim = addButton({350, 60});
    guide().registerButton({kSpare, 2}, aim);
    Node* cost = runningScene()->add(label("1000", 20), {.at = {visibleSize().width - 300, 60}, .z = 7});
    // The step's own button is avoided without being told; another node, such as this label, has
    // to be declared.
    keepClearOfGuideWords(cost);
    guide().showNewbieGuidePanel({kSpare, 2});
    driver->runFor(1);
    ASSERT_TRUE(driver->showsPicture(kFairy));
    driver->screenshot("guide/kept-in-view");
    EXPECT_FALSE(speech().intersects(aim->getWorldBounds()));
    EXPECT_FALSE(speech().intersects(cost->getWorldBounds()))
        << speech().x << "," << speech().y << " " << speech().width << "x" << speech().height << " / "
        << cost->getWorldBounds().x << "," << cost->getWorldBounds().y;
    // With y growing upwards, this says that she stands higher than the cost and not merely beside
    // it.
    EXPECT_GT(speech().y, cost->getWorldBounds().y);

    // Once the cost has gone, her own place is free again only of it: she stays clear of the button.
    cost->removeFromParent();
    driver->runFor(1);
    EXPECT_FALSE(speech().intersects(aim->getWorldBounds()));
}

/// A window over the screen, as the strengthen window stands over the hero screen.
class Window : public ModalLayer {
public:
    Window() : ModalLayer(priority::kDialog) {}
};

/// On a step over a modal window she keeps clear of what the window keeps, and not of what the screen behind it keeps.
TEST_F(Guide, OverAWindowHerWordsMakeWayOnlyForWhatTheWindowKeeps)
{
    const auto herBox = [this] {
        const auto box = driver->findPicture("zhiyin_di_001.png");
        return box ? box->bounds : Rect{};
    };
    auto* window = runningScene()->add(create<Window>(), {.z = 7});
    Node* aim = window->add(menu(priority::kDialog - 1))->add(button("t_anniu_054.png", [] {}), {.at = {350, 60}});
    guide().registerButton({kSpare, 2}, aim);
    guide().showNewbieGuidePanel({kSpare, 2});
    driver->runFor(1);
    // Her place with nothing declared in the way. Both labels below are centred on it, so each
    // would certainly lie under her box if she did not move.
    const Rect own = herBox();
    ASSERT_FALSE(own.empty());

    // What the screen behind keeps, where her box stands: she stays.
    Node* behind = runningScene()->add(label("1000", 20), {.at = own.center(), .z = 6});
    keepClearOfGuideWords(behind);
    driver->runFor(1);
    EXPECT_EQ(herBox().center(), own.center()) << "she made way for what the window covers";

    // The same on the window: she makes way.
    Node* onIt = window->add(label("1000", 20), {.at = own.center(), .z = 1});
    keepClearOfGuideWords(onIt);
    driver->runFor(1);
    EXPECT_FALSE(herBox().intersects(onIt->getWorldBounds()));
}

TEST_F(Guide, NoRingIsInAStillOfTheScreen)
{
    Node* button = addButton({300, 400});
    guide().registerButton({kSpare, 1}, button);
    guide().showNewbieGuidePanel({kSpare, 1});
    driver->runFor(1);
    Node* ring = button->findChild(NewbieGuideHelper::kMarkTag);
    ASSERT_TRUE(ring);
    // The notice is sent by hand, once with true before the picture and once with false after it.
    // The ring is hidden and not removed, so the same node must be visible again afterwards.
    notify(kTakingScreenshot, true);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_FALSE(driver->showsPicture(kFairy));
    notify(kTakingScreenshot, false);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_TRUE(driver->showsPicture(kFairy));
}

TEST_F(Guide, AStepCanWaitForAWindow)
{
    Node* window = runningScene()->add(group(), {.visible = false});
    // Ties the window id to the node, which is still hidden. It is a named local so that the
    // binding lasts until the end of the test.
    const WindowBinding binding(EWindowShowId::HeroList, window);
    guide().showNewbieGuidePanel({kSpare, 2}, EWindowShowId::HeroList);
    driver->runFor(1);
    // While the window is hidden the step is not even current; the guide takes it up in the frame
    // after the window becomes visible.
    EXPECT_TRUE(guide().isAt(GuideId::None));
    window->setVisible(true);
    driver->step();
    EXPECT_TRUE(guide().isAt({kSpare, 2}));
}

TEST_F(Guide, AGuideGoesOnThroughTheSceneChangesItPlansAndIsFinishedByAnyOther)
{
    // Step 2 of this guide is one that leads into the campaign, so the change of scene must leave
    // it current. At step 5 the change to the city is not planned, and it ends the guide instead.
    guide().showNewbieGuidePanel({GuideId::FirstTask, 2});
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    EXPECT_TRUE(guide().isAt({GuideId::FirstTask, 2}));

    // The next guide becomes current, at no step: nothing shows until a screen or the selection shows it.
    guide().showNewbieGuidePanel({GuideId::FirstTask, 5});
    TempSceneTo(sceneState::City);
    // Checked without waiting for the city: the guide is already finished when the change has been
    // asked for.
    EXPECT_FALSE(guide().isAt(GuideId::FirstTask));
    EXPECT_EQ(guide().getCurrentStep(), 0);
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::FirstTask));
    EXPECT_THAT(reported(), ElementsAre(static_cast<int>(GuideId::FirstTask)));
}

TEST_F(Guide, TheCampaignMapTakesUpTheStepOfTheCampaignBuildingAndLeavesItsOverlayBehind)
{
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    driver->runFor(2);
    guide().showNewbieGuidePanel(kSecondGateCampaignBuilding);
    // Counts the overlays directly under the scene, visible or not, so one that a past step left
    // behind counts too.
    const auto overlays = [] {
        return std::ranges::count_if(runningScene()->getChildren(), [](const Ref<Node>& child) {
            return dynamic_cast<NewbieGuidePanel*>(child.get());
        });
    };
    ASSERT_EQ(overlays(), 1);
    // Called by hand, since the map was entered before the step was shown. The guide passes to the
    // first copy's step with a new overlay, and the former one stays in the scene, hence two.
    guide().continueInCampaign();
    EXPECT_TRUE(guide().isAt(kSecondGateFirstCopy));
    EXPECT_EQ(overlays(), 2);
}

TEST_F(Guide, TheMessageDialogHostsAStepOfTheFirstTask)
{
    // The step is made current before the dialog opens, so the dialog finds it waiting and
    // registers its own button for it. The test never holds that button and asks the guide for it
    // below.
    guide().showNewbieGuidePanel({GuideId::FirstTask, 6});
    CGameMessageDlg::create(true, {})->ShowGameMessageDlg("铜币 +100", false);
    driver->runFor(3);
    EXPECT_TRUE(driver->showsPicture(kFairy));
    driver->screenshot("guide/dialog");
    driver->tap(guide().getButtonWithIdStep({GuideId::FirstTask, 6}));
    EXPECT_TRUE(guide().isAt({GuideId::FirstTask, 7}));
}

TEST_F(Guide, AGuideLeftInTheMiddleIsReportedAsTheGameEnds)
{
    guide().showNewbieGuidePanel({kSpare, 2});
    quit();
    // This login passes no callback, so nothing reopens the guide: that it counts as passed comes
    // from the report made for the guide that was left at step 2.
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    EXPECT_THAT(reported(), ElementsAre(static_cast<int>(kSpare)));
    EXPECT_TRUE(guide().getIsIdPassed(kSpare));
}

TEST_F(Guide, GiftsComeOnceThoughAGuideIsReportedTwice)
{
    const RewardItem gift = NewStepConfig::instance()->GetNewStepConfigData(1019)->goods[1];
    const auto held = [&] { return pack().GetPackItemNum(gift.id); };
    const int before = held();
    // Reopens the guide in the server's copy of the account, so that the first report counts as
    // new and the second as a repeat. Holding 5 with a gift of 2, the player must end with 7,
    // though both requests arrive.
    server.withPlayer("master", [](demo::Session& session) { session.player.passedGuides.erase(1019); });
    guide().sendFinishMessage(GuideId::Combine);
    guide().sendFinishMessage(GuideId::Combine);
    EXPECT_THAT(reported(), ElementsAre(1019, 1019));
    EXPECT_EQ(held(), before + gift.count);
}

TEST_F(Guide, EveryStepWithATextCanBeShown)
{
    // Without this the veteran's passed guides would refuse their registrations.
    user().passedGuides.clear();
    Node* target = addButton({480, 400});
    for (int id = 1001; id <= 1035; ++id) {
        // The steps of a guide are taken to run from 1 without a gap, for the loop ends at the
        // first empty text. An id with no text at all is passed over at step 1.
        for (int step = 1; !NewStepTextConfig::instance()->getStepText(id, step).empty(); ++step) {
            guide().registerButton({GuideId{id}, step}, target);
            guide().showNewbieGuidePanel({GuideId{id}, step});
            driver->runFor(0.3f);
            EXPECT_TRUE(driver->showsPicture(kFairy)) << id << "/" << step;
            if ((id == 1007 || id == 1019) && step == 3) {
                driver->runFor(id == 1007 ? 2 : 0.5f);
                driver->screenshot(Strprintf("guide/%d", id));
            }
        }
        guide().deactivateButton(GuideId{id});
    }
}

/// Her words wrap at half their width on one line (at 18 points) and 40 more, or stay on one line when they are fewer
/// than 12 characters: every text of the guide then breaks where it reads well, with no line that opens with a mark
/// and no name cut in two, and stays inside her box.
TEST_F(Guide, EveryStepsWordsWrapAtHalfTheirLengthWhereTheyReadWellInsideHerBox)
{
    // Whole characters as UTF-8 strings, since each takes several bytes; they are compared with a
    // character that Utf8StringSplit has cut out.
    constexpr std::string_view kMarks[] = {"，", "。", "！", "？", "；", "：", "、", "…"};
    user().passedGuides.clear();
    Node* target = addButton({480, 400});
    for (const auto& [id, steps] : NewStepTextConfig::instance()->rows()) {
        for (const auto& [step, row] : steps) {
            const GuideStep at{GuideId{id}, step};
            guide().registerButton(at, target);
            guide().showNewbieGuidePanel(at);
            driver->runFor(0.3f);
            const auto box = driver->findPicture("zhiyin_di_001.png");
            // Walks up from each text on the screen, remembering the nearest coloured label, and
            // accepts it only when a guide overlay lies further up. This keeps out coloured texts
            // that belong to the screen itself.
            const auto* words = [&]() -> const ColorMultiLabel* {
                for (const Sighting& text : driver->texts()) {
                    const ColorMultiLabel* label = nullptr;
                    for (const Node* node = text.node; node; node = node->getParent())
                        if (dynamic_cast<const NewbieGuidePanel*>(node))
                            return label;
                        else if (!label)
                            label = dynamic_cast<const ColorMultiLabel*>(node);
                }
                return static_cast<const ColorMultiLabel*>(nullptr);
            }();
            ASSERT_TRUE(box && words) << id << "/" << step;
            std::string whole;
            for (const SegmentAndColor& run : words->getVecSegment())
                whole += run.text;
            const std::size_t length = utilString::Utf8StringSplit(whole).size();
            // The length counts characters, not bytes. Words 400 wide at 18 points wrap at 400 / 2
            // + 40 = 240, while 11 characters or fewer get 1000, a width they do not reach.
            const float wrap = length < 12 ? 1000 : utilUi::getLabelTTFLength(whole, 18) / 2 + 40;

            // Its pieces line by line, each a run's part on one line.
            std::map<float, std::vector<const Label*>, std::greater<>> lines;
            // The map runs from the greatest y down, which is reading order from the top line.
            // Pieces share a line only if their y is exactly equal.
            for (const Ref<Node>& child : words->getChildren())
                if (const auto* piece = dynamic_cast<const Label*>(child.get()))
                    lines[piece->getPosition().y].push_back(piece);
            EXPECT_EQ(lines.size() == 1, length < 12) << id << "/" << step;
            const Label* lastOfLine = nullptr;
            for (auto& [y, pieces] : lines) {
                // The children need not be in reading order; after the sort the front piece opens
                // the line and the back piece ends it.
                std::ranges::sort(pieces, {}, [](const Label* piece) { return piece->getPosition().x; });
                const std::string opening = utilString::Utf8StringSplit(pieces.front()->shownText()).front();
                if (lastOfLine) {
                    // The line above must have been too full for the next character. With a wrap
                    // of 240 and a character 20 wide, a line that ends at 225 passes, since 245
                    // reaches the limit; one that ends at 210 broke too early.
                    EXPECT_GE(lastOfLine->getBounds().maxX() + utilUi::getLabelTTFLength(opening, 20), wrap)
                        << id << "/" << step << " wraps before its line is full";
                    EXPECT_EQ(std::ranges::count(kMarks, opening), 0)
                        << id << "/" << step << " opens a line with " << opening;
                    // Names are the coloured runs, so colour on both sides of a break is read as
                    // one name cut in two.
                    EXPECT_FALSE(lastOfLine->getColor() != kWhite && pieces.front()->getColor() != kWhite)
                        << id << "/" << step << " cuts " << lastOfLine->shownText() << pieces.front()->shownText();
                }
                EXPECT_LT(pieces.back()->getBounds().maxX(), wrap) << id << "/" << step;
                lastOfLine = pieces.back();
            }
            const Rect inBox = drawnBounds(*words);
            // The intersection equals the words' own rectangle only when that lies wholly inside
            // the box.
            EXPECT_EQ(box->node->getWorldBounds().intersection(inBox), inBox)
                << id << "/" << step << " stands out of her box";
        }
        guide().deactivateButton(GuideId{id});
    }
}

/// A step that points at the left has her at the right, and her goods start from that corner, at half their size and
/// half seen, also where what the screen keeps there has sent her words elsewhere; each lands on its place and goes.
TEST_F(Guide, TheGoodsFlyFromHerCornerToTheirPlaces)
{
    constexpr GuideStep kAt{GuideId::SkillUpgrade, 4};
    user().passedGuides.clear();
    guide().registerButton(kAt, addButton({480, 400}));
    Node* counter =
        runningScene()->add(label("1000", 20), {.at = {visibleSize().width - 200, barMargin() + 80}, .z = 7});
    keepClearOfGuideWords(counter);
    // The overlay is built directly and not by showing the step, so the test itself has to bring
    // up its content and start the flight.
    auto* overlay = runningScene()->add(create<NewbieGuidePanel>(kAt), {.z = layer::kGuide});
    overlay->showAllThing(0);
    const Point place{300, 200};
    // The four places answer to the kinds of goods in the guide; this guide gives one, so only the
    // first place is filled.
    overlay->showFlyItems({place, {}, {}, {}});
    std::vector<Node*> goods;
    for (const Ref<Node>& child : overlay->getChildren())
        if (child->getZ() == 3)
            goods.push_back(child.get());
    ASSERT_EQ(goods.size(), 1u) << "the guide gives one kind of goods";
    Node* book = goods.front();
    EXPECT_EQ(book->getPosition(), Point(visibleSize().width - 130, barMargin() + 100));
    EXPECT_EQ(book->getScale(), 0.5f);
    // Her count with it, as one.
    book->forEachInTree([](Node& part) { EXPECT_EQ(part.getDisplayedOpacity(), 127); });

    driver->step();
    const auto fairy = driver->findPicture(kFairy);
    ASSERT_TRUE(fairy);
    EXPECT_TRUE(fairy->bounds.intersection(counter->getWorldBounds()).empty());
    // Proves that the counter did push her away; otherwise the start of the goods at 130 from the
    // edge could not be told from a start at her present place.
    EXPECT_LT(fairy->bounds.maxX(), visibleSize().width - 150) << "her words have left her corner";

    driver->runFor(0.25f);
    driver->screenshot("guide/goods");
    driver->runFor(0.3f);
    EXPECT_EQ(book->getPosition(), place);
    EXPECT_EQ(book->getOpacity(), 255);
    // About 1.15 seconds after the start the goods have removed themselves. The book pointer is
    // not used from here on; the overlay's children are searched instead.
    driver->runFor(0.6f);
    EXPECT_TRUE(
        std::ranges::none_of(overlay->getChildren(), [](const Ref<Node>& child) { return child->getZ() == 3; }));

    // The combining guide's four, a recipe among them, come from the same corner and are half seen with their counts.
    auto* combining =
        runningScene()->add(create<NewbieGuidePanel>(GuideStep{GuideId::Combine, 3}), {.z = layer::kGuide});
    // No frame runs between this call and the checks, so all four are still at their starting
    // point and opacity.
    combining->showFlyItems({place, place, place, place});
    int flying = 0;
    for (const Ref<Node>& child : combining->getChildren())
        if (child->getZ() == 3) {
            ++flying;
            EXPECT_EQ(child->getPosition(), Point(visibleSize().width - 130, barMargin() + 100));
            child->forEachInTree([](Node& part) { EXPECT_EQ(part.getDisplayedOpacity(), 127); });
        }
    EXPECT_EQ(flying, 4);
}

/// The second gate's lesson aims at the portrait that it rings, and her side follows it; the third gate's lesson aims
/// at the left, wherever its portrait stands, so she stands at the right.
TEST_F(Guide, TheLessonsOfTheSecondAndTheThirdGateTakeHerSideFromTheirAims)
{
    struct Case {
        GuideStep at;
        float buttonX;
        bool atRight;
    };
    const float width = visibleSize().width;
    // With the first step she takes the side opposite the portrait: at the right edge gives left,
    // at 260 gives right. With the second she stands at the right in both rows.
    const Case cases[] = {
        {kSecondGateSkillIcon, width - 260, false},
        {kSecondGateSkillIcon, 260, true},
        {kSecondSkillIcon, width - 260, true},
        {kSecondSkillIcon, 260, true},
    };
    user().passedGuides.clear();
    for (const Case& c : cases) {
        Node* portrait = addButton({c.buttonX, 320});
        guide().registerButton(c.at, portrait);
        guide().showNewbieGuidePanel(c.at);
        driver->runFor(0.3f);
        const auto fairy = driver->findPicture(kFairy);
        ASSERT_TRUE(fairy) << static_cast<int>(c.at.id) << "/" << c.at.step;
        EXPECT_EQ(fairy->bounds.center().x > width / 2, c.atRight)
            << static_cast<int>(c.at.id) << "/" << c.at.step << " with its portrait at " << c.buttonX;
        guide().deactivateButton(c.at.id);
        // Removes the menu with its portrait, so that the next case has only its own in the scene.
        portrait->getParent()->removeFromParent();
    }
}

/// Where the table gives a step a touch area, the overlay leaves the touches in it to what lies below once its content
/// shows, and takes part in the others: the stamina step's square stands about its point above the bottom bars.
TEST_F(Guide, TheTouchAreasStandWhereTheTableAimsTheSteps)
{
    struct Case {
        GuideStep at;
        Point inside;
        Point outside;
    };
    const Size visible = visibleSize();
    // Hearts is probed 40 and 60 from its point along one diagonal, so the edge of its area must
    // lie between the two. Tower is probed 10 to either side of its point. Stamina uses one x with
    // 28 counted from two different base lines.
    const Case cases[] = {
        {{GuideId::BuyStamina, 1}, {visible.width - 292, barMargin() + 28}, fromBarTop(visible.width - 292, 28)},
        {{GuideId::Hearts, 2}, fromTopLeft(261 + 40, 535 - 40), fromTopLeft(261 + 60, 535 - 60)},
        {{GuideId::Tower, 2}, fromTopLeft(262 + 10, 438 - 10), fromTopLeft(262 - 10, 438 + 10)},
    };
    user().passedGuides.clear();
    Node* target = addButton({480, 300});
    for (const Case& c : cases) {
        guide().registerButton(c.at, target);
        guide().showNewbieGuidePanel(c.at);
        driver->runFor(0.3f);
        NewbieGuidePanel* overlay = nullptr;
        runningScene()->forEachInTree([&](Node& node) {
            // Overlays of earlier cases may still be in the tree, so only a visible one is taken.
            if (auto* panel = dynamic_cast<NewbieGuidePanel*>(&node); panel && panel->isVisible())
                overlay = panel;
        });
        ASSERT_NE(overlay, nullptr) << static_cast<int>(c.at.id) << "/" << c.at.step;
        // False leaves the touch to what lies below, and true claims it for the overlay. The
        // method is called directly, so no other layer can answer first.
        EXPECT_FALSE(overlay->onTouchBegan({.location = c.inside})) << static_cast<int>(c.at.id) << "/" << c.at.step;
        EXPECT_TRUE(overlay->onTouchBegan({.location = c.outside})) << static_cast<int>(c.at.id) << "/" << c.at.step;
        guide().deactivateButton(c.at.id);
    }
}

TEST_F(Guide, ThePointersAndTheLeadingFairyHaveTheirPictures)
{
    auto* overlay = runningScene()->add(create<NewbieGuidePanel>(GuideStep{kSpare, 9}), {.z = layer::kGuide});
    // The finger hangs on an empty group, because this test is about the pictures and needs no
    // real button.
    guide().registerFinger({kSpare, 9}, runningScene()->add(group(), {.z = 7}), {700, 500}, {880, 400});
    guide().activateButton({kSpare, 9});
    overlay->setExtras(
        {.bigArrow = Point{60, 300}, .smallArrow = Point{860, 150}, .storyBoard = {{{"且听我说", kWhite}}}});
    overlay->showAllThing(0);
    overlay->showTouchScreenPrompt();

    // The city's own guide layer.
    CGameGuide* layer = CGameGuide::getSingletonPtr();
    ASSERT_NE(layer, nullptr);
    // Taken before the fairy comes, so the later checks count only what she adds, whatever else
    // the layer holds.
    const std::size_t idle = layer->getChildren().size();
    layer->showLeadSprite({0, 0}, {100, 480}, 0.5f, 1, false, true);
    // The second call replaces the fairy of the first: after one second there is one child more
    // than before, and after two seconds none.
    layer->showLeadSprite({0, 0}, {200, 480}, 0.5f, 1, false, true);
    driver->runFor(1);
    EXPECT_EQ(layer->getChildren().size(), idle + 1) << "one fairy at a time";
    EXPECT_TRUE(driver->showsText("且听我说"));
    driver->screenshot("guide/extras");
    driver->runFor(1);
    EXPECT_EQ(layer->getChildren().size(), idle);
}

/// A fairy that flies to a point calls back as she stops, still facing the way she flew; then she turns, hovers and
/// goes after her stay.
TEST_F(Guide, AFlyingFairyCallsBackAsSheStopsAndThenTurns)
{
    // Declared ahead of the call that fills it, because the callback captures it by reference and
    // reads it in a later frame, when it has been set.
    GuideFairySprite* fairy = nullptr;
    // Left empty until the call, so a callback that never came is not mistaken for one that saw
    // false.
    std::optional<bool> mirroredAtTheCall;
    fairy = runningScene()->add(
        create<GuideFairySprite>(FairySpriteParams{.from = {100, 100},
                                                   .to = {300, 100},
                                                   .duration = 0.2f,
                                                   .stay = 0.5f,
                                                   .facesRightMoving = true,
                                                   .facesRightStopped = false,
                                                   .onArrival = [&] { mirroredAtTheCall = fairy->isFlipX(); }}),
        {.z = layer::kGuide});
    // She removes herself after her stay: 0.2 of flight and 0.5 of rest are over by the 0.9
    // seconds run in all. From then on only this weak reference may be looked at.
    const WeakRef<Node> watched = fairy;
    driver->runFor(0.3f);
    ASSERT_TRUE(mirroredAtTheCall.has_value());
    // Unmirrored at the call, which is her flying pose facing right; mirrored just after it, since
    // facesRightStopped is false.
    EXPECT_FALSE(*mirroredAtTheCall);
    EXPECT_TRUE(fairy->isFlipX());
    EXPECT_EQ(fairy->getPosition(), Point(300, 100));
    driver->runFor(0.6f);
    EXPECT_FALSE(watched);
}

/// A veteran who gains a level: in the city the guide that the level makes due starts at once, and only the city
/// announces a feature that the level opens; on the map the guide waits for what asks next.
class LevelUpGuide : public PlayTest {};

TEST_F(LevelUpGuide, OnlyALevelGainedInTheCityStartsWhatIsDueAndAnnounces)
{
    struct Case {
        std::string_view name;
        int level;
        bool equipPassed;
        sceneState where;
        GuideStep shown;
        bool announced;
    };
    // The equipment guide comes due at the level that opens the equipment; the friends' button opens at its own, and
    // no guide waits there.
    constexpr int kBeforeEquipment = demo::opens::kEquipment - 1, kBeforeFriends = demo::opens::kFriends - 1;
    // An empty step means that no guide may be current afterwards. Each level gain is played on
    // the map and in the city, so the two rows of a pair differ only in the place and in what the
    // place should cause.
    const Case cases[] = {
        {"equipment-on-the-map", kBeforeEquipment, false, sceneState::Campaign, {}, false},
        {"equipment-in-the-city", kBeforeEquipment, false, sceneState::City, kEquipCityHeroes, false},
        {"friends-on-the-map", kBeforeFriends, true, sceneState::Campaign, {}, false},
        {"friends-in-the-city", kBeforeFriends, true, sceneState::City, {}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The fixture starts no game, so there is none to quit in the first round; each later
        // round ends the one before it.
        if (driver)
            quit();
        ASSERT_TRUE(logIn("master", [&](demo::Session& session) {
            session.player.user.level = each.level;
            session.player.user.prestige = 0;
            // Set both ways, whatever the account holds: the friends cases need the equipment
            // guide out of the way, or it would be due as well.
            if (each.equipPassed)
                session.player.passedGuides.insert(static_cast<int>(GuideId::Equip));
            else
                session.player.passedGuides.erase(static_cast<int>(GuideId::Equip));
        }));
        if (each.where == sceneState::Campaign) {
            InitSceneTo(SceneInitType::Campaign);
            ASSERT_TRUE(waitForScene(sceneState::Campaign));
        }
        driver->runFor(2);
        // Nothing may be running or announced before the gain, or the checks below could not lay
        // it to the new level.
        ASSERT_TRUE(guide().isAt(GuideId::None));
        ASSERT_EQ(findNode<OpenUiButtonLayer>(), nullptr);

        // The prestige starts at 0 and gets exactly what the table asks for the next level, so the
        // player rises by one level and no more.
        server.withPlayer("master", [](demo::Session& session) {
            demo::addPrestige(session,
                              session.table<BanneretConfig>().find(session.player.user.level + 1)->LevelPrestige);
        });
        driver->runFor(2);
        ASSERT_EQ(user().level, each.level + 1);
        EXPECT_TRUE(guide().isAt(each.shown))
            << static_cast<int>(guide().getCurrentId()) << "," << guide().getCurrentStep();
        if (each.shown.id != GuideId::None) {
            const Node* button = guide().getButtonWithIdStep(each.shown);
            ASSERT_NE(button, nullptr);
            // The ring alone is not enough: the city must also have the button in view.
            EXPECT_TRUE(button->findChild(NewbieGuideHelper::kMarkTag) && button->isShown());
        }
        EXPECT_EQ(findNode<OpenUiButtonLayer>() != nullptr, each.announced);
        driver->screenshot("guide/level-up-" + std::string(each.name));
    }
}

} // namespace
} // namespace wuxia::test
