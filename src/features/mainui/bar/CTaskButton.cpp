/*
 * Shows the state of one chain of tasks. The constructor makes all icons and marks once, and
 * afterwards setStatus only switches their visibility. Each refresh looks the chain up again,
 * changes name and pictures if it has moved to another task, and derives the status.
 */
#include "features/mainui/bar/CTaskButton.h"

#include "base/Check.h"
#include "config/TaskTables.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

using Status = EM_TASK_BUTTON_STATUS;

constexpr float kIconScale = 0.55f;

} // namespace

CTaskButton::CTaskButton(Callback callback) : MenuItem(std::move(callback))
{
    initTaskButton();
}

void CTaskButton::initTaskButton()
{
    setContentSize({118, 69});
    const Point middle = centerOf(this);
    add(nineSlice("renwu_dikuang_001.png", getContentSize()), {.at = middle});
    m_icon = add(sprite(), {.at = middle + Point{0, 20}, .z = 1, .scale = kIconScale});
    m_grayIcon = add(sprite(), {.at = middle + Point{0, 20}, .z = 1, .scale = kIconScale});
    m_grayIcon->setGray(true);
    // Room for one line of five characters: 75 wide, 20 high.
    m_name = add(boxLabel("", 15, kPlainText, {5 * 15, 15 + 5}, HAlign::Center), {.at = {middle.x, 28}, .z = 2});

    m_newMark = add(sprite("ico_tanhao_01.png"), {.at = {16, 20}, .anchor = kBottom, .z = 3});
    // The turns add up to zero (-20 + 40 - 30 + 10), so the mark does not drift askew over the
    // repeats. It wags about its foot because of the bottom anchor.
    m_newMark->run(act::forever(act::sequence(act::rotateBy(0.1f, -20), act::rotateBy(0.2f, 40),
                                              act::rotateBy(0.1f, -30), act::rotateBy(0.03f, 10), act::delay(1))));
    m_finishedMark = add(sprite("ico_tanhao_02.png"), {.at = {16, 28}, .z = 3});
    m_runningMark = add(sprite("ico_tanhao_03.png"), {.at = {16, 28}, .z = 3});
    for (Sprite* mark : {m_finishedMark, m_runningMark})
        mark->run(act::forever(
            act::spawn(act::jumpBy(0.8f, {}, 8), act::sequence(act::scaleTo(0.4f, 1, 1.2f), act::scaleTo(0.4f, 1)))));
    setStatus(Status::Blank);
}

// Whether the task was seen matters only while it runs.
Status CTaskButton::getStutus(TaskStatus status, bool seen)
{
    switch (status) {
    case TaskStatus::Inactive: return Status::Locked;
    case TaskStatus::Running: return seen ? Status::Running : Status::New;
    case TaskStatus::Finished: return Status::Finished;
    }
    failCheck("getStutus failed");
    return Status::Blank;
}

void CTaskButton::setStatus(Status status)
{
    // The range test relies on Blank being the first status and Finished the last.
    check(status >= Status::Blank && status <= Status::Finished, "EM_TASK_BUTTON_STATUS failed");
    m_icon->setVisible(status != Status::Locked);
    m_grayIcon->setVisible(status == Status::Locked);
    m_name->setVisible(status != Status::Blank);
    m_newMark->setVisible(status == Status::New);
    m_runningMark->setVisible(status == Status::Running);
    m_finishedMark->setVisible(status == Status::Finished);
}

void CTaskButton::setTaskId(int taskId)
{
    const auto* row = TaskConfig::instance()->GetTaskConfigData(taskId);
    if (!check(row, "GetTaskConfigData failed"))
        return;
    // Set only once the row is found, so after a failure the next refresh tries again.
    m_taskId = taskId;
    m_icon->setPicture(row->Icon);
    m_grayIcon->setPicture(row->Icon);
    m_name->setText(row->Task_Name);
}

// An unknown chain leaves the button as it was. Pictures and name are set again only for a
// different task, but the status each time, as it can change within one task.
void CTaskButton::setTaskIdOne(int chainId)
{
    const TaskInfo* chain = tasks().GetTaskInfo(chainId);
    if (!check(chain, "GetTaskInfo failed"))
        return;
    m_chainId = chainId;
    if (chain->taskId != m_taskId)
        setTaskId(chain->taskId);
    setStatus(getStutus(chain->status, chain->seen));
}

} // namespace wuxia
