/*
 * Drives the shell's system layer frame by frame in an empty city and checks what comes on screen:
 * messages, the task effect, the locker, the masks and the dialogs, and how network replies are
 * settled and handed out. A test calls the system, lets the driver run for a set time and then
 * reads the visible texts, pictures or nodes. Floating texts and the task effect wait for one
 * another, so several tests assert the order in which things appear and not just that they appear.
 * The fixture has no server, which is what the relogin test relies on.
 */
#include "engine/director/Director.h"
#include "engine/nodes/ColorLayer.h"
#include "shell/debug/TestUnit.h"
#include "shell/net/Messages.h"
#include "shell/net/Network.h"
#include "shell/system/CGameLocker.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/CReloginDialog.h"
#include "tests/shell/ShellFixture.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/PanelContainer.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

class SystemLayer : public ShellFixture {
protected:
    /// The texts that come on screen in that time, in their order.
    std::vector<std::string> textsShownIn(float seconds)
    {
        // The list of the last frame is kept so that a text that stays up is noted once, when the
        // list changes. A text that goes and comes back after an empty frame is noted again. Two
        // texts on screen together would be noted again at each change of the list, so the callers
        // expect texts that follow one another.
        std::vector<std::string> seen, before;
        // One step of the driver is counted as a fortieth of a second, so 8 seconds take about 320
        // steps.
        for (; seconds > 0; seconds -= 1.f / 40) {
            driver.step();
            const auto now = driver.visibleTexts();
            // The exchange stores the new list and returns the old one, so the comparison and the
            // update for the next frame are one step.
            if (now != std::exchange(before, now))
                seen.insert(seen.end(), now.begin(), now.end());
        }
        return seen;
    }
};

// The cases run one after another in the same scene. The first ends with "A" and the second begins
// with it, yet that "A" is expected again: a repeat is dropped against what is still queued, not
// against what was shown long ago.
TEST_F(SystemLayer, FloatingMessagesQueueAndDropOnlyDirectRepeats)
{
    // "task" queues the task-complete effect, which stands between two texts as an entry of its own.
    const struct {
        std::vector<std::string_view> calls;
        std::vector<std::string> shown;
    } kCases[] = {
        {{"A", "A", "B", "A"}, {"A", "B", "A"}},
        {{"A", "task", "A"}, {"A", "A"}},
        {{"A", "task", "task", "B", "B"}, {"A", "B"}},
    };
    for (const auto& c : kCases) {
        for (const std::string_view call : c.calls)
            call == "task" ? GetGameSystemPtr()->ShowTaskComplete() : showText(call);
        // Eight seconds must be enough to empty the queue, or texts left over from one case would
        // show up in the next.
        EXPECT_THAT(textsShownIn(8), testing::ElementsAreArray(c.shown)) << testing::PrintToString(c.calls);
    }
}

TEST_F(SystemLayer, TheTaskEffectWaitsForEveryQueuedTextAndIsQueuedOnce)
{
    // The effect is asked for before and after the text. The expected order puts it behind "A"
    // even though it came first, and the second request adds no second effect.
    GetGameSystemPtr()->ShowTaskComplete();
    showText("A");
    GetGameSystemPtr()->ShowTaskComplete();
    // What comes on screen, in its order, once each time it comes.
    std::vector<std::string> seen;
    // Each flag holds whether its item was up in the frame before, so an entry is added on the
    // change from hidden to shown and not in each frame.
    bool textBefore = false, effectBefore = false;
    for (float seconds = 6; seconds > 0; seconds -= 1.f / 40) {
        driver.step();
        const bool text = driver.showsText("A"), effect = driver.showsPicture("renwuwancheng_2_tx.png");
        if (text && !std::exchange(textBefore, text))
            seen.emplace_back("A");
        if (effect && !std::exchange(effectBefore, effect))
            seen.emplace_back("effect");
        // The exchanges above are skipped when an item is not showing, so the flags are written
        // here as well. Without this a flag would stay true after the item had gone, and a second
        // appearance would be missed.
        textBefore = text;
        effectBefore = effect;
    }
    EXPECT_THAT(seen, testing::ElementsAre("A", "effect"));
}

TEST_F(SystemLayer, TheTaskEffectWaitsWhileItsSceneHoldsItBackAndTextsStillPass)
{
    // A scene can hold the effect back through this override. It starts by refusing, and the test
    // lets go by setting the field.
    struct Holding : BareCity {
        bool allowsTaskEffect() const override { return allows; }
        bool allows = false;
    };
    auto* scene = driver.show(create<Holding>());
    GetGameSystemPtr()->ShowTaskComplete();
    showText("A");
    EXPECT_THAT(textsShownIn(3), testing::Contains("A"));
    EXPECT_FALSE(driver.showsPicture("renwuwancheng_2_tx.png"));
    // No new request is made: the effect queued earlier must have been kept and must start by
    // itself once the scene allows it.
    scene->allows = true;
    EXPECT_TRUE(driver.waitForPicture("renwuwancheng_2_tx.png", 1));
}

TEST_F(SystemLayer, AConfirmMessageWaitsForATapAndASceneSwitchDoesNotBlockTheNext)
{
    // With 0 the message does not time out: after five seconds the first still stands, and the tap
    // brings up the second.
    GetGameSystemPtr()->ShowConfirmMessage("first", 0);
    GetGameSystemPtr()->ShowConfirmMessage("second", 0);
    driver.runFor(5);
    EXPECT_TRUE(driver.showsText("first"));
    driver.tap(Point{10, 10});
    EXPECT_TRUE(driver.showsText("second"));

    // The second message is still waiting for its tap when the scene changes. The third must show
    // all the same, and with 1 instead of 0 it goes without a tap inside the two seconds watched.
    driver.show(create<BareCity>());
    GetGameSystemPtr()->ShowConfirmMessage("third", 1);
    EXPECT_THAT(textsShownIn(2), testing::ElementsAre("third"));
    EXPECT_FALSE(driver.showsText("third"));
}

TEST_F(SystemLayer, TheLockerCountsItsHoldsAndSpeaksOnlyAfterASecond)
{
    sandbox.setTexts({{"zhengzaihuoqushuju", "waiting"}});
    auto* locker = city->add(create<CGameLocker>());
    // A hide with no hold must not push the count below zero. From -1 the two shows would give 1,
    // and the next hide would close the locker too early. From 0 they give 2, so one hide leaves
    // it up and the second closes it.
    locker->HideGameLocker();
    locker->ShowGameLocker();
    locker->ShowGameLocker();
    driver.runFor(0.9f);
    EXPECT_FALSE(driver.showsText("waiting"));
    locker->HideGameLocker();
    // 0.9 and 0.6 seconds make 1.5, past the one-second wait. Had the hide in between started the
    // wait afresh, 0.6 would not be enough and the text would be missing.
    driver.runFor(0.6f);
    EXPECT_TRUE(driver.showsText("waiting"));
    locker->HideGameLocker();
    EXPECT_FALSE(locker->isVisible());
}

TEST_F(SystemLayer, TheLockersDotsGoOnWhereTheLastLockerLeftThemInAnyScene)
{
    sandbox.setTexts({{"zhengzaihuoqushuju", "waiting"}});
    // The dots of the locker that is up, once it speaks.
    const auto nextDots = [this](CGameLocker* locker) {
        locker->ShowGameLocker();
        EXPECT_TRUE(driver.waitForText("waiting", 2));
        const std::string shown = driver.findText("waiting").value().name;
        locker->HideGameLocker();
        return std::ranges::count(shown, '.');
    };
    // The first count can be any value, because the dots carry on from whichever locker spoke
    // before. The test therefore compares steps: after a first count of 5 the second must be 0 and
    // the third 1.
    const auto first = nextDots(city->add(create<CGameLocker>()));
    const auto second = nextDots(city->add(create<CGameLocker>()));
    driver.show(create<BareCity>());
    const auto third = nextDots(runningScene()->add(create<CGameLocker>()));
    EXPECT_EQ(second, (first + 1) % 6);
    EXPECT_EQ(third, (first + 2) % 6);
}

// Each level dims the scene's layers up to its own: the map and main UI, then the panels, then the dialogs.
TEST_F(SystemLayer, EachMaskDimsTheSceneUpToItsLevelAndNoOtherLevelIsMade)
{
    // Collects the depths of the visible dims that are direct children of the running scene, and
    // checks on the way that each is black at opacity 204, which is 80 percent of 255.
    const auto shownMasks = [] {
        std::vector<int> depths;
        for (const auto& child : runningScene()->getChildren())
            if (const auto* dim = dynamic_cast<const ColorLayer*>(child.get()); dim && dim->isVisible()) {
                EXPECT_EQ(dim->getOpacity(), 204);
                EXPECT_EQ(dim->getColor(), (Color{0, 0, 0}));
                depths.push_back(dim->getZ());
            }
        return depths;
    };
    CGameSystem& system = *GetGameSystemPtr();
    EXPECT_THAT(shownMasks(), testing::IsEmpty());
    const std::pair<EM_GAMEMASK_LEVEL, int> levels[] = {
        {EM_GAMEMASK_LEVEL::MainUi, 3}, {EM_GAMEMASK_LEVEL::Panels, 5}, {EM_GAMEMASK_LEVEL::Dialogs, 7}};
    for (const auto& [level, depth] : levels) {
        system.ShowGameMask(level);
        EXPECT_THAT(shownMasks(), testing::ElementsAre(depth));
        // The mask is taken down before the next level goes up, so each round finds exactly one
        // dim.
        system.HideGameMask(level);
    }
    // The cast passes a value for which no mask is made, and the call must leave the scene
    // undimmed.
    system.ShowGameMask(static_cast<EM_GAMEMASK_LEVEL>(3));
    EXPECT_THAT(shownMasks(), testing::IsEmpty());

    // A mask set up without a parent must accept show and hide quietly. There is nothing to
    // compare: the test holds if the calls return.
    CGameMask unmade;
    unmade.initGameMask(nullptr);
    unmade.ShowGameMask(EM_GAMEMASK_LEVEL::Panels);
    unmade.HideGameMask(EM_GAMEMASK_LEVEL::Panels);
}

TEST_F(SystemLayer, TheExitDialogClosesOnATapBesideItsBoardButNotOnIt)
{
    ExitGameDlg();
    // The picture is looked up and dereferenced below, so the test stops here if the dialog never
    // comes.
    ASSERT_TRUE(driver.waitForPicture("tuichuyouxi_01.png", 1));
    driver.runFor(0.5f);
    // The board stands between the dialog's dim and its own parts.
    const Node* board = driver.findPicture("tuichuyouxi_01.png")->node->getParent();
    EXPECT_EQ(board->getZ(), -1);
    EXPECT_EQ(board->getTag(), 1);
    // The tap on the board comes first, since the tap beside it ends the dialog.
    driver.tap(screenCenter());
    driver.runFor(0.5f);
    EXPECT_TRUE(driver.showsPicture("tuichuyouxi_01.png"));
    driver.tap(Point{4, 4});
    driver.runFor(0.5f);
    EXPECT_FALSE(driver.showsPicture("tuichuyouxi_01.png"));
}

// A trace is cut where its buffer ends, but never inside a character, which would show as garbage.
TEST_F(SystemLayer, ATraceLineKeepsItsFirstTenThousandBytesAndNoHalfCharacter)
{
    TestUnit::instance()->showNetworkDebugLayer(city);
    // The character takes three bytes in UTF-8 and would bring the text to 10,241 bytes. All
    // 10,238 letters are expected and none of its bytes.
    const std::string kept(10'238, 'a');
    TestUnit::instance()->outputDebugString(kept + "\u4E00tail");
    const auto texts = driver.texts();
    const auto trace =
        std::ranges::find_if(texts, [](const Sighting& text) { return text.name.find("aaaa") != std::string::npos; });
    ASSERT_NE(trace, texts.end());
    // The line's prefix ends with the bracket. The line break must still follow the cut text, and
    // "tail" must be gone.
    EXPECT_TRUE(trace->name.ends_with(")" + kept + "\r\n"));
    TestUnit::freeInstance();
}

TEST_F(SystemLayer, ARequestWithoutALinkOffersReloginAndDoesNotLock)
{
    // With no link no reply could come to release a lock, so the player is asked to log in again
    // instead.
    sendAndLock(msg::Empty<3, 28>{});
    EXPECT_TRUE(GetGameSystemPtr()->isAskingToRelogin());
    EXPECT_FALSE(GetGameSystemPtr()->isLocked());
}

// The dialog stands on its board over the scene as it was, and its words keep out of the floating message's way.
TEST_F(SystemLayer, TheReloginDialogDimsNothingAndKeepsItsWordsOffTheMessagesWay)
{
    GetGameSystemPtr()->ShowReloginDlg();
    showText("A");
    driver.runFor(0.5f);
    std::vector<const Node*> dims;
    const std::function<void(const Node*)> walk = [&](const Node* node) {
        // A layer counts as a dim if it is really shown and not fully transparent, which lets the
        // container's clear mark pass.
        if (dynamic_cast<const ColorLayer*>(node) && node->isShown() && node->getOpacity() > 0)
            dims.push_back(node);
        for (const auto& child : node->getChildren())
            walk(child.get());
    };
    walk(director().getRunningScene());
    EXPECT_THAT(dims, testing::IsEmpty());

    // It stands in a panel's container, whose clear mark comes and goes with it.
    const PanelContainer* container = nullptr;
    for (const auto& child : GetGameSystemPtr()->getChildren())
        if (const auto* wrap = dynamic_cast<const PanelContainer*>(child.get());
            wrap && dynamic_cast<const CReloginDialog*>(wrap->GetPanel()))
            container = wrap;
    ASSERT_TRUE(container);
    EXPECT_EQ(container->getZ(), 1);
    const auto markShown = [container] {
        for (const auto& child : container->getChildren())
            if (dynamic_cast<const ColorLayer*>(child.get()))
                return child->isVisible();
        return false;
    };
    EXPECT_TRUE(markShown());

    // The message's strip rises from 40 points below the middle to 40 above it.
    const auto strip = driver.findPicture("t_tishixinxi_001.png");
    ASSERT_TRUE(strip);
    // The strip is centred on its path, so half its height is added at both ends. With the middle
    // at 288 and a strip 30 high, the way runs from 233 to 343.
    const Rect way{strip->bounds.x, screenCenter().y - 40 - strip->bounds.height / 2, strip->bounds.width,
                   80 + strip->bounds.height};
    for (const auto key : {"relogin", "menuCertain"}) {
        const auto words = driver.findText(text(key));
        ASSERT_TRUE(words) << key;
        EXPECT_FALSE(words->bounds.intersects(way)) << key;
    }
    GetGameSystemPtr()->HideReloginDlg();
    EXPECT_FALSE(markShown());
}

TEST_F(SystemLayer, ASoftCodeShowsItsTextAndAnyOtherIsFatal)
{
    sandbox.setTexts({{"poor", "too poor"}});
    // Code 1014 has a text key and shows that text, while 1029 has none and falls back to its
    // number. Both are refusals without a fatal log entry.
    const ReplyRule rule{.soft = {{1014, "poor"}, {1029}}};
    using Reply = msg::ResultOnly<9, 2>;
    EXPECT_TRUE(settle(Reply{1000}, "Handler", rule));
    EXPECT_FALSE(settle(Reply{1014}, "Handler", rule));
    EXPECT_FALSE(settle(Reply{1029}, "Handler", rule));
    // This has to be checked before the reply with 77, which writes the fatal entry.
    EXPECT_FALSE(log.contains("fatal error"));
    EXPECT_FALSE(settle(Reply{77}, "Handler", rule));
    EXPECT_TRUE(log.contains("Handler fatal error 77"));
    EXPECT_THAT(textsShownIn(6), testing::ElementsAre("too poor", "ErrorCode: 1029", "ErrorCode: 77"));
}

TEST_F(SystemLayer, DispatchJoinsInterleavedPartsAndLogsUnknownIds)
{
    std::vector<Body> bodies;
    for (const std::uint16_t sub : {1, 2})
        network().setHandler({9, sub}, true, [&](BodyView body) { bodies.emplace_back(body.begin(), body.end()); });
    // The first byte is a part mark and is not handed on: 0 keeps the part for later, 2 completes
    // the body. Parts are collected by id, so {20} arrives whole while 10 still waits for 11.
    network().OnReceiveData({9, 1}, Body{0, 10});
    network().OnReceiveData({9, 2}, Body{2, 20});
    network().OnReceiveData({9, 1}, Body{2, 11});
    EXPECT_THAT(bodies, testing::ElementsAre(Body{20}, Body{10, 11}));

    // Main id 9 has handlers but not for sub id 3, while main id 8 has none at all, so each call
    // fails a different check.
    network().OnReceiveData({9, 3}, {});
    network().OnReceiveData({8, 1}, {});
    EXPECT_THAT(log.failedChecks(), testing::ElementsAre("wSubCmdID_invalide", "wMainCmdID_invalide"));
}

} // namespace
} // namespace wuxia::test
