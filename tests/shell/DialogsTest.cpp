/*
 * Raises the shell's dialogs through the test driver and checks what they show and which callbacks
 * they run. Callbacks append to one list of events, so a single comparison covers both the order
 * of the answers and their number. A typical test raises a dialog, runs frames so that it can
 * open, then taps it or confirms it by a direct call. Run times matter, since several checks lie
 * on either side of an opening, a closing or a countdown. The last test raises a range of dialogs
 * in turn and looks for complaints in the log.
 */
#include "base/Clock.h"
#include "base/Text.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "engine/ui/Menu.h"
#include "shell/debug/GainMoneyDialog.h"
#include "shell/dialogs/CBuyCoolTime.h"
#include "shell/dialogs/CFillMetaDialog.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/dialogs/GameBuyThew.h"
#include "shell/dialogs/GameTipPanel.h"
#include "shell/dialogs/LevelNotEnoughLayer.h"
#include "shell/loading/CutDoor2.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "tests/shell/ShellFixture.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CColorLabel.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public ShellFixture {
protected:
    // The returned callback keeps this and the bare pointer, so it must not run after the fixture
    // is gone, and the name passed in has to outlive it; the callers pass literals.
    std::function<void()> note(const char* event)
    {
        return [this, event] { events.emplace_back(event); };
    }

    std::vector<std::string> events;
};

TEST_F(Dialogs, APlayerWhoCannotPayIsLedToRechargeInstead)
{
    // Records the page number the opener is handed, so the "1" expected at the end proves both
    // that the recharge panel was asked for and on which page.
    registerPanelOpener(
        {.record = RecordId::Rewards, .open = [&](int page) { events.push_back(std::to_string(page)); }});
    // The two rounds sit on either side of the price of 100: with 99 ingots the shortage is
    // announced and the button leads to recharge, with exactly 100 the purchase is confirmed.
    for (const auto& [ingots, key] : {std::pair{99, "chongzhi"}, {100, "queding"}}) {
        user().ingots = ingots;
        askToConfirm({.text = {{"Buy?"}}, .onConfirm = note("confirmed"), .cost = 100});
        driver.step();
        EXPECT_EQ(bool(driver.showsText(text("yuanbaobuzu"))), ingots == 99);
        driver.tapText(text(key));
        driver.runFor(1);
    }
    EXPECT_THAT(events, ElementsAre("1", "confirmed"));
}

TEST_F(Dialogs, TheTickIsReportedFirstAndADoubleTapConfirmsOnce)
{
    auto* dialog = askToConfirm(
        {.onConfirm = note("confirmed"), .onRemind = [&](bool remind) { events.push_back(remind ? "on" : "off"); }});
    driver.tapPicture("t_gouxuankuang_001.png");
    // Two calls with no frame between them act as the double tap. The second one goes through the
    // same raw pointer, so the dialog has to outlive its first confirmation.
    dialog->confirmDlg();
    dialog->confirmDlg();
    EXPECT_THAT(events, ElementsAre("off", "confirmed"));
}

/// The board lies above the dimmer, and the reminder's box, its tick and the menu that ticks it above the text.
TEST_F(Dialogs, TheCommonDialogStacksItsParts)
{
    auto* dialog = askToConfirm({.text = {{"?"}}, .onRemind = [](bool) {}});
    ASSERT_TRUE(dialog);
    Node* board = dialog->findChild(10001);
    ASSERT_TRUE(board);
    Node* tickMenu = nullptr;
    // The tick's menu is looked up by its shape, a menu with exactly one child, and not by a
    // number as the other parts are. A second menu with one button on the board would make this
    // lookup ambiguous.
    for (const auto& child : board->getChildren())
        if (auto* buttons = dynamic_cast<Menu*>(child.get()); buttons && buttons->getChildren().size() == 1)
            tickMenu = buttons;
    ASSERT_TRUE(tickMenu);
    const std::pair<const char*, std::pair<Node*, int>> parts[] = {
        {"board", {board, -1}},
        {"text", {board->findChild(10002), 1}},
        {"tick", {board->findChild(10003), 2}},
        {"tick's menu", {tickMenu, 2}},
    };
    for (const auto& [what, part] : parts) {
        // A part that was not found ends the test here with its name, before its z is read through
        // a null pointer.
        ASSERT_TRUE(part.first) << what;
        EXPECT_EQ(part.first->getZ(), part.second) << what;
    }
}

TEST_F(Dialogs, AMessageWithOneButtonTakesATapAnywhereOnceItHasOpened)
{
    // Held weakly, so that the last check can see that closing the message really destroyed it.
    const WeakRef dialog = CGameMessageDlg::create(true, {});
    dialog->RegisterCallBack(note("ok"), note("closed"));
    dialog->SetItemVisible(true, false);
    dialog->ShowGameMessageDlg("Hello", true);
    // This tap comes before any frame has run and must be ignored; the same tap half a second
    // later is the one that answers.
    driver.tap(Point{5, 5});
    EXPECT_THAT(events, IsEmpty());
    driver.runFor(0.5f);
    driver.tap(Point{5, 5});
    driver.runFor(0.5f);
    EXPECT_THAT(events, ElementsAre("ok", "closed"));
    EXPECT_FALSE(dialog);
}

TEST_F(Dialogs, AMessageKeepsItsLettersUnlessItsCallerLetsThemShrinkAndLaysItsTwoButtonsFromTheMiddle)
{
    // Reads the line height from the label in the dialog's tree; with several labels the last one
    // visited would count, and with none the result is 0, which fails the check for 30.
    const auto lineHeightOf = [](CGameMessageDlg& dialog) {
        float height = 0;
        dialog.forEachInTree([&height](Node& node) {
            if (const auto* words = dynamic_cast<CColorLabel*>(&node))
                height = words->getLineHeight();
        });
        return height;
    };
    // Long enough that the text cannot keep its line height of 30 once shrinking is allowed.
    const std::string longText(600, 'w');
    for (const bool shrinks : {false, true}) {
        SCOPED_TRACE(shrinks);
        auto* dialog = CGameMessageDlg::create(true, {});
        dialog->setShrinkToFit(shrinks);
        dialog->ShowGameMessageDlg(longText, false);
        if (shrinks)
            EXPECT_LT(lineHeightOf(*dialog), 30);
        else
            EXPECT_EQ(lineHeightOf(*dialog), 30);
        dialog->removeFromParent();
    }

    auto* dialog = CGameMessageDlg::create(true, {});
    Menu* buttons = nullptr;
    // The button menu is the one with two children, the first taken as OK and the last as cancel,
    // so the order in which the dialog adds them matters here.
    dialog->forEachInTree([&buttons](Node& node) {
        if (auto* menu = dynamic_cast<Menu*>(&node); menu && menu->getChildren().size() == 2)
            buttons = menu;
    });
    ASSERT_TRUE(buttons);
    Node* ok = buttons->getChildren().front().get();
    Node* cancel = buttons->getChildren().back().get();
    dialog->SetItemVisible(true, true);
    EXPECT_EQ(ok->getPosition(), fromTopLeft(358, 370));
    EXPECT_EQ(cancel->getPosition(), fromTopLeft(480.5f, 370));
    // Hiding OK must not move cancel: it stays at 480.5 instead of sliding to the middle.
    dialog->SetItemVisible(false, true);
    EXPECT_EQ(cancel->getPosition(), fromTopLeft(480.5f, 370));
}

TEST_F(Dialogs, AnAnswerRunsNothingOnceTheScreenThatAskedIsGone)
{
    auto asker = makeRef<Node>();
    auto* question = askToConfirm({.onConfirm = note("confirmed"), .onCancel = note("cancelled"), .owner = asker});
    // Drops the reference held here, so the owner is gone before the answer comes. The dialog
    // itself is still there and can be confirmed, but neither callback may run.
    asker.reset();
    question->confirmDlg();
    driver.runFor(1);

    asker = makeRef<Node>();
    CGameMessageDlg::create(true, note("ok"), asker)->ShowGameMessageDlg("Sure?", false);
    asker.reset();
    driver.step();
    // This half answers through the real button. The assertion matters, because a tap that found
    // no button would also leave the list of events empty.
    ASSERT_TRUE(driver.tapText(text("queding")));
    driver.runFor(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(driver.showsText("Sure?"));
}

TEST_F(Dialogs, ACoolDownOfferGoesWhenTheTimeIsOver)
{
    user().ingots = 500;
    // The end lies 3 seconds ahead: after 1 second the offer must still stand, after 4 it must
    // have closed by itself.
    gameData().CreateMetaInfo(1).coolEndTime = gameData().GetServerTime() + 3;
    CBuyCoolTime::show(BuyCoolType::Spirit, 1);
    driver.runFor(1);
    EXPECT_TRUE(driver.showsText(text("querenhuafei")));
    driver.runFor(3);
    EXPECT_FALSE(driver.showsText(text("querenhuafei")));
}

TEST_F(Dialogs, AnArenaCoolDownCostsTenAndCountsDownFiveMinutesFromItsStamp)
{
    user().ingots = 500;
    // Of the 300 seconds 100 have passed, which leaves 200, or 00:03:20. The half second run below
    // may cross a second, hence 00:03:19 is accepted too.
    user().arena.coolDownStamp = static_cast<int>(gameData().GetServerTime()) - 100;
    CBuyCoolTime::show(BuyCoolType::Arena, 1);
    driver.runFor(0.5f);
    EXPECT_TRUE(driver.showsText("10"));
    EXPECT_TRUE(driver.showsText("00:03:20") || driver.showsText("00:03:19"));
    // Clearing the stamp while the offer is open ends the cool-down, and the offer has to notice
    // that and close.
    user().arena.coolDownStamp = 0;
    driver.runFor(0.5f);
    EXPECT_FALSE(driver.showsText(text("querenhuafei")));

    // Another id of the kind keeps the plain words.
    user().arena.coolDownStamp = static_cast<int>(gameData().GetServerTime());
    CBuyCoolTime::show(BuyCoolType::Arena, 2);
    driver.runFor(0.5f);
    EXPECT_TRUE(driver.showsText(text("yuanbaoqingchulengqueshijianma")));
    EXPECT_FALSE(driver.showsText(text("pvp_cool_time_01")));
}

TEST_F(Dialogs, OneLevelNoticeAtATimeAndAnotherOnceItHasGone)
{
    const auto notices = [this] { return std::ranges::count(driver.visibleTexts(), text("zhangmendengjibugou")); };
    city->add(create<LevelNotEnoughLayer>());
    driver.runFor(0.5f);
    // Added while the first notice is still up, so the count must stay at 1. By 1.7 seconds from
    // the start both have gone, and the third notice is free to appear.
    city->add(create<LevelNotEnoughLayer>());
    driver.runFor(0.2f);
    EXPECT_EQ(notices(), 1);
    driver.runFor(1);
    EXPECT_EQ(notices(), 0);
    city->add(create<LevelNotEnoughLayer>());
    driver.runFor(0.3f);
    EXPECT_EQ(notices(), 1);
}

TEST_F(Dialogs, EachFindsItsPicturesAndTexts)
{
    // A fresh stamp leaves the arena cool-down running; with none the offer would close before its
    // picture is taken.
    user().arena.coolDownStamp = static_cast<int>(unixTime());
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"exit", ExitGameDlg},
        {"relogin", [] { GetGameSystemPtr()->ShowReloginDlg(); }},
        {"confirm-message", [] { GetGameSystemPtr()->ShowConfirmMessage("少侠，前方山路难行，多加小心。", 0); }},
        {"task-complete", [] { GetGameSystemPtr()->ShowTaskComplete(); }},
        {"common",
         [] {
             askToConfirm({.text = {{"花费"}, {"20", kValueText}, {"元宝吗？"}}, .onRemind = [](bool) {}});
         }},
        {"message", [] { CGameMessageDlg::create(true, {})->ShowGameMessageDlg("获得%cffea00青锋剑", false); }},
        {"tip", [&] { city->add(create<GameTipPanel>("行走江湖，#f39800阵法#ffffff为先。")); }},
        {"cool-down", [] { CBuyCoolTime::show(BuyCoolType::Arena, 1); }},
        {"stamina", GameBuyThew::show},
        {"level", [&] { city->add(create<LevelNotEnoughLayer>()); }},
        {"spirits", [&] { city->add(create<CFillMetaDialog>(), {.z = layer::kDialogs})->ShowFillMetaDialog(); }},
        {"money", [&] { city->add(create<GainMoneyDialog>()); }},
        {"doors", [&] { city->add(create<CutDoor2>())->showCloseDoorEffect([] {}); }},
    };
    for (const auto& [name, show] : dialogs) {
        // A new city for each dialog keeps the previous one out of the picture. The entries read
        // the city member when they are called, so they add to this new one.
        city = driver.show(create<BareCity>());
        show();
        driver.runFor(0.6f);
        driver.screenshot(std::string("dialog-") + name);
    }
    // Checked once after the loop, so a complaint raised by any of the dialogs fails the test.
    EXPECT_THAT(log.failedChecks(), IsEmpty());
    EXPECT_THAT(log.missingTexts(), IsEmpty());
}

} // namespace
} // namespace wuxia::test
