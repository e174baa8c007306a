/*
 * Plays the task window as a user would: a driver taps the client's buttons, the fixture's demo
 * server answers, and the checks read drawn text, window state, client data and the messages the
 * server received. Each test logs in as "master" and opens the Tasks window from the bar before it
 * touches the panel, since the panel is reached through its singleton. A panel node is tied to its
 * task by a chain id, with which the current record is fetched from the task manager. A claim
 * changes that record, so ids and amounts are copied before the tap and compared afterwards.
 */
#include "base/Strings.h"
#include "config/TaskTables.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/rewards/TaskManager.h"
#include "demo/server/Session.h"
#include "features/mainui/CGameUi.h"
#include "features/rewards/maintask/CGameTaskPanel.h"
#include "features/rewards/maintask/TaskPanelNode.h"
#include "protocol/messages/Tasks.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "tests/play/WrappedLines.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CColorLabel.h"
#include "widgets/CGameTopInfo.h"

namespace wuxia::test {
namespace {

constexpr std::string_view kClaimButton = "renwu_lingqu_001.png";

class MainTask : public PlayTest {
protected:
    static CGameTaskPanel& panel() { return *CGameTaskPanel::getSingletonPtr(); }

    void look(std::string_view name) { driver->screenshot(Strprintf("maintask/%s", name)); }

    // Dereferences the lookup unchecked, so the node's chain must still be in the task manager.
    // The status is read from the manager's record and not from the node.
    static const TaskInfo& chainOf(const TaskPanelNode* node) { return *tasks().GetTaskInfo(node->chainId()); }
};

TEST_F(MainTask, WhatEveryTaskGivesReadsWithItsNumbersWholeInTheDialogThatTellsIt)
{
    ASSERT_TRUE(logIn("master"));
    ASSERT_TRUE(tapBarButton(BarButton::Tasks, EWindowShowId::Tasks));
    int told = 0;
    // Walks the configuration instead of the player's own tasks, so rewards of tasks this account
    // has not reached are read too.
    for (const auto& [id, row] : TaskConfig::instance()->rows()) {
        if (row.Reward.empty())
            continue;
        panel().showAwardDlg(id);
        driver->runFor(1);
        const CColorLabel* words = nullptr;
        // There is no break, so the last colour label in the list wins; texts come in drawing
        // order, which puts the dialog's label after those beneath it.
        for (const Sighting& seen : driver->texts())
            if (const auto* label = dynamic_cast<const CColorLabel*>(seen.node->getParent()))
                words = label;
        ASSERT_TRUE(words) << id;
        std::vector<Sighting> pieces;
        // The label's words are separate child nodes; only its own children are gathered, so text
        // elsewhere on the screen cannot count as a broken line.
        std::ranges::copy_if(driver->texts(), std::back_inserter(pieces),
                             [&](const Sighting& seen) { return seen.node->getParent() == words; });
        EXPECT_THAT(brokenLines(pieces), testing::IsEmpty()) << row.Task_Name;
        if (++told == 1)
            look("told");
        ASSERT_TRUE(tapKey("queding"));
        driver->runFor(1);
    }
    // Keeps the test from passing on an empty table: at least six rows with a reward must have
    // gone through the dialog.
    EXPECT_GT(told, 5);
}

TEST_F(MainTask, AVeteranClaimsAFinishedTaskSeesWhatItGaveAndFindsTheNextOneAfterARelogin)
{
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::Tasks, EWindowShowId::Tasks));
    look("veteran");
    ASSERT_FALSE(panel().nodes().empty());

    // Claimable tasks stand above those in progress.
    const TaskPanelNode* first = panel().nodes().front();
    ASSERT_EQ(chainOf(first).status, TaskStatus::Finished);
    for (const TaskPanelNode* node : panel().nodes())
        if (chainOf(node).status == TaskStatus::Running) {
            EXPECT_FALSE(node->claimButton()->isVisible());
        }
    // Copied by value, because the claim moves the chain to another task and the checks below need
    // the old id.
    const int chainId = first->chainId();
    const int taskId = chainOf(first).taskId;
    const std::string name = TaskConfig::instance()->GetTaskConfigData(taskId)->Task_Name;
    const auto copper = user().copper;

    // The tap goes by picture name, not by node. That it hit the first row is proved at the end,
    // where the server's received claim must carry this chain's id.
    ASSERT_TRUE(driver->tapPicture(kClaimButton));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    look("claimed");
    EXPECT_TRUE(driver->showsText(name));
    // The dialog reads its colour marks: the copper's name comes in gold, and no mark is left among the words.
    for (const std::string& words : driver->visibleTexts())
        EXPECT_EQ(words.find("#ff"), std::string::npos) << words;
    const auto copperName = driver->findText(nameWithPureNumType(PureNumType::Copper));
    ASSERT_TRUE(copperName);
    EXPECT_EQ(copperName->node->getColor(), (Color{255, 234, 0}));
    EXPECT_GT(user().copper, copper);
    // The city's top bar, over which the panel stands, is drawn with the purse as it is now.
    const Node* bar = CGameUi::getSingletonPtr()->getGameTopInfo();
    const auto drawnInBar = [&](const std::string& words) {
        return std::ranges::any_of(driver->texts(), [&](const Sighting& seen) {
            bool inBar = false;
            // Climbs to the root without stopping at the bar, because a covered ancestor above the
            // bar hides the text as well. A text counts only if the bar is among its ancestors and
            // none of them is covered.
            for (const Node* node = seen.node; node; node = node->getParent()) {
                if (node->isCovered())
                    return false;
                inBar = inBar || node == bar;
            }
            return inBar && seen.name == words;
        });
    };
    for (const std::int64_t amount : {user().copper, user().ingots})
        EXPECT_TRUE(drawnInBar(utilString::resourcenumTostring(amount))) << amount;
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(1);
    const TaskInfo* chain = tasks().GetTaskInfo(chainId);
    ASSERT_TRUE(driver->runUntil([&] {
        // The record may be absent between the claim and the next task, so the pointer is tested
        // before taskId is read.
        return tasks().GetTaskInfo(chainId) && tasks().GetTaskInfo(chainId)->taskId != taskId;
    })) << "the chain goes on with its next task";
    chain = tasks().GetTaskInfo(chainId);
    const int nextTask = chain->taskId;
    EXPECT_TRUE(windows().isVisible(EWindowShowId::Tasks));

    // Only the client starts afresh. The server keeps the player's progress and its list of
    // received messages, so the next task must come back from it and the single claim can still be
    // counted.
    launch();
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::Tasks, EWindowShowId::Tasks));
    EXPECT_EQ(tasks().GetTaskInfo(chainId)->taskId, nextTask);
    const auto claimed = server.received<msg::ClaimTask>();
    ASSERT_EQ(claimed.size(), 1U);
    EXPECT_EQ(claimed.front().chainId, chainId) << "claimed by the chain's key";
}

TEST_F(MainTask, TheGoToButtonOfARunningTaskLeadsToItsPlaceAndClosesThePanel)
{
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::Tasks, EWindowShowId::Tasks));
    const TaskPanelNode* running = nullptr;
    for (const TaskPanelNode* node : panel().nodes())
        if (!running && chainOf(node).status == TaskStatus::Running && node->traceButton()->isVisible())
            running = node;
    ASSERT_NE(running, nullptr);

    // A single task stands at the top of the list, below the gap that follows each task.
    const int kept = running->chainId();
    for (const int chainId : tasks().GetActiveTask())
        if (chainId != kept)
            tasks().EraseTaskInfo(chainId);
    panel().initTaskPanel();
    ASSERT_EQ(panel().nodes().size(), 1U);
    running = panel().nodes().front();
    const Rect list = running->getParent()->getParent()->getWorldBounds();
    // The y axis points up, so maxY is the upper edge: with the list's top at 500 the node's top
    // must lie at 490, give or take 1.
    EXPECT_NEAR(list.maxY() - running->getWorldBounds().maxY(), 10, 1);
    EXPECT_FALSE(running->progressTexts().empty());
    driver->tap(running->traceButton());
    driver->runFor(1);
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Tasks));
}

} // namespace
} // namespace wuxia::test
