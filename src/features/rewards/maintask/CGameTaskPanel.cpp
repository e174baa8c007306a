/*
 * Lists the active task chains as rows in a scrolling view and reacts to task news. Three
 * notifications drive it: a change opens the panel or refreshes it, a removal rebuilds the list,
 * and a claim brings up the reward dialog. Each rebuild sorts the chains, drops the old rows and
 * creates new ones from the bottom up. Opening, claiming and closing also move the newbie guide
 * on, so these methods have to keep their guide calls.
 */
#include "features/rewards/maintask/CGameTaskPanel.h"

#include "base/Check.h"
#include "config/GoodsTables.h"
#include "config/TaskTables.h"
#include "data/ResourceData.h"
#include "data/goods/Currency.h"
#include "data/rewards/TaskManager.h"
#include "features/mainui/MainUiGuideSteps.h"
#include "features/rewards/TaskMessages.h"
#include "features/rewards/maintask/MainTaskGuideSteps.h"
#include "features/rewards/maintask/TaskPanelNode.h"
#include "features/rewards/maintask/TaskRules.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollViewEx.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr Size kFrame{960, 576};
constexpr Size kViewSize{794, 450};
constexpr float kNodeGap = 10;
constexpr int kDialogOkSound = 5055;
constexpr int kClaimSound = 5051;

// Gathers what the sorting rule compares for one chain: status from the player's record, type and
// id from the task table. A chain without a record gets a default key, and one whose task is not
// in the table sorts with type 0 and the id from its record.
taskRules::SortKey sortKeyOf(int chainId)
{
    const TaskInfo* chain = tasks().GetTaskInfo(chainId);
    if (!chain)
        return {};
    const TaskConfigData* row = TaskConfig::instance()->GetTaskConfigData(chain->taskId);
    return {.known = true,
            .status = static_cast<int>(chain->status),
            .type = row ? row->Task_Type : 0,
            .id = row ? row->TaskID : chain->taskId};
}

// Two digits for each channel, zeros included, because the colour code has a fixed length: (3,
// 100, 219) becomes "0364db".
std::string hexOf(Color colour)
{
    return Strprintf("%02x%02x%02x", colour.r, colour.g, colour.b);
}

/// The rewards as the completion dialog colours them, "#" and six hexadecimal digits before each run.
std::string rewardText(const std::vector<Rewards>& rewards)
{
    std::string words;
    for (const Rewards& reward : rewards) {
        // The comma is written once there are earlier words, so the text never begins with one. It
        // carries its own white code, as a colour holds until the next code.
        if (!words.empty())
            words += "#ffffff,";
        const std::string amount = Strprintf("%s%d", text("chenghao"), reward.count);
        // Currencies have a fixed name colour, while goods take theirs from their quality. Both
        // switch back to white for the amount.
        if (reward.kind == GoodsKind::Value) {
            words += "#ffea00" + nameWithPureNumType(PureNumType{reward.id}) + "#ffffff" + amount;
        } else if (const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(reward.id);
                   check(goods, "reward goods %d is missing", reward.id)) {
            words += "#" + hexOf(ResourceData::GetColorByQua(goods->quality)) + goods->name + "#ffffff" + amount;
        }
    }
    return words;
}

} // namespace

CGameTaskPanel::CGameTaskPanel()
{
    // The go-to button stands in the atlas of the growth screens.
    loadAtlases({"commonResource.plist", "task_panel.plist", "shoufeng_panel.plist"});
    Node* frame = addBoard(group(kFrame), {.at = screenCenter(), .anchor = {0.5f, 0.5f}});
    frame->add(nineSlice("renwu_shuomingkuang_001.png", {834, 478}), {.at = {480, 254}});
    frame->add(sprite("t_biaoti_001.png"), {.at = {480, 494}, .z = 1});
    frame->add(sprite("renwu_wenzi_renwu.png"), {.at = {480, 510}, .z = 2});
    auto* close = frame->add(menu(kTraits.touchPriority - 1), {.z = 3})
                      ->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = {880, 508}});
    // The guide needs the real button to point at, so it is registered as soon as it exists.
    guide().registerButton(kFirstTaskCloseButton, close);

    m_view = frame->add(create<CScrollViewControl>(kViewSize), {.at = {93, 28}, .z = 1});
    m_view->setDirection(ScrollDirection::Vertical);
    m_view->setTouchPriority(kTraits.touchPriority - 2);
    m_bar = frame->add(create<ScrollBar>(Point{872, 464}, 428), {.z = 2});
    m_bar->follow(m_view);

    // A change of the tasks also opens the panel when it is hidden, whereas a removal just
    // rebuilds the rows without opening anything.
    observe(kTasksChanged, [this] { showTaskPanel(); });
    observe(kTaskRemoved, [this] { initTaskPanel(); });
    observe(kTaskClaimed, [this](int taskId) { showAwardDlg(taskId); });
}

void CGameTaskPanel::showTaskPanel()
{
    // An open panel is rebuilt in place; a hidden one gets its rows through the opening callback.
    // The guide step is advanced in both cases, but only if the guide is standing at it.
    if (isVisible())
        initTaskPanel();
    else
        open([this] { initTaskPanel(); });
    if (guide().isAt(kFirstTaskBarTasks))
        guide().advance(kFirstTaskBarTasks);
}

void CGameTaskPanel::hideTaskPanel()
{
    close();
    guide().showGuidePanelWithLevel(true, false, true);
}

void CGameTaskPanel::initTaskPanel()
{
    std::vector<int> chains = tasks().GetActiveTask();
    // The sort is stable, so chains that the rule ranks as equal stay in the order the task
    // manager gave and do not swap places between rebuilds.
    std::ranges::stable_sort(chains, [](int a, int b) { return taskRules::taskOrder(sortKeyOf(a), sortKeyOf(b)); });

    Node* container = m_view->getContainer();
    container->removeAllChildren();
    // Removing the children takes the rows off the view, so the pointers to them must go too
    // before new ones are stored.
    m_nodes.clear();
    float y = 0;
    // Runs backwards because y grows upwards: the last chain lands at the bottom and the first at
    // the top. Inserting at the front then keeps m_nodes in reading order, top row first.
    for (auto chain = chains.rbegin(); chain != chains.rend(); ++chain) {
        auto* node = container->add(create<TaskPanelNode>(*chain, kTraits.touchPriority - 1));
        const Size size = node->getContentSize();
        // The position is the row's centre, to match the anchor set next. Two rows of height 100
        // get their centres at 50 and 160, and y ends at 220 with a gap above the top row. The
        // view is 450 high, so the offset becomes 230; six such rows make y 660 and the offset
        // -210.
        node->setPosition({size.width / 2, y + size.height / 2});
        node->setAnchor({0.5f, 0.5f});
        m_nodes.insert(m_nodes.begin(), node);
        y += size.height + kNodeGap;
    }
    m_view->setContentSize({kViewSize.width, y});
    // Offset 0 shows the bottom of the list: its top meets the view's top when the list is lowered by the
    // difference, also when it is shorter than the view.
    m_view->setContentOffset({0, kViewSize.height - y});
}

// Takes the id of a task in the table, not of a chain. An unknown id is reported and shows no
// dialog, and then the guide does not advance either.
void CGameTaskPanel::showAwardDlg(int taskId)
{
    const TaskConfigData* row = TaskConfig::instance()->GetTaskConfigData(taskId);
    if (!check(row, "claimed task %d is missing", taskId))
        return;
    auto* dialog = CGameMessageDlg::create(true, [] { playSound(kDialogOkSound); });
    dialog->SetItemVisible(true, false);
    // Has to match the "#" that rewardText writes before its colours, and is set before the text
    // is handed over.
    dialog->setColorFlag("#");
    dialog->ShowGameMessageDlg(text("taskcomplete", row->Task_Name, rewardText(row->Reward)), true);
    guide().advance(kFirstTaskClaimButton);
    playSound(kClaimSound);
}

Point CGameTaskPanel::getTraceButtonPos(int taskId) const
{
    // Compares the task each chain is at now, looked up through the record, and skips rows whose
    // chain no longer has one.
    for (const TaskPanelNode* node : m_nodes)
        if (const TaskInfo* chain = tasks().GetTaskInfo(node->chainId()); chain && chain->taskId == taskId)
            return node->traceButton()->getWorldPosition();
    return {};
}

void CGameTaskPanel::menu_CloseItem()
{
    // Hiding already asks for the guide panel once. The request is repeated only if the close
    // button was the current guide step, so that it is made again with that step finished.
    hideTaskPanel();
    if (guide().finishAt(kFirstTaskCloseButton))
        guide().showGuidePanelWithLevel(true, false, true);
}

} // namespace wuxia
