/*
 * Builds two tips whose content is composed in the constructor and not refreshed later. The show
 * methods only place and animate the finished panel. The task tip draws its conditions from the
 * config tables; the boss tip derives each closing hour from the opening one.
 */
#include "features/mainui/bar/BarTips.h"

#include "base/Check.h"
#include "config/CityTables.h"
#include "config/ContestTables.h"
#include "config/PlayerTables.h"
#include "config/TaskTables.h"
#include "data/GameData.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

// A node scales about its anchor, so with this one the corner stays on the given point while the
// tip spreads left and down.
void growFrom(Node* tip, Point corner)
{
    tip->setAnchor(kTopRight);
    tip->setPosition(corner);
    tip->setScale(0);
    tip->run(act::scaleTo(0.1f, 1));
}

// A limit of 0 asks for nothing, and a row that fails its check adds no line. Numbers follow the
// lines so far: a rank limit is 1 when alone, 2 after a building.
std::vector<std::string> conditionsOf(const TaskConfigData& task)
{
    std::vector<std::string> lines;
    if (task.buildingId > 0) {
        const BuildInfo* building = gameData().GetBuildInfo(task.buildingId);
        if (const auto* row = building ? building->GetBuildConfigData() : nullptr; check(row, "GetBuildInfo failed"))
            lines.push_back(Strprintf("%d,%s%s%d%s", lines.size() + 1, row->BuildName, text("task_target_1"),
                                      task.buildingLevel, text("ji")));
    }
    if (task.Banner_Limit > 0) {
        if (const auto* rank = BanneretConfig::instance()->GetDataByLevel(task.Banner_Limit);
            check(rank, "GetDataByLevel failed"))
            lines.push_back(Strprintf("%d,%sLV%d(%s)", lines.size() + 1, text("jueweidaoda"), rank->BanneretLevel,
                                      text("fubenzhandoutishenjuewei")));
    }
    return lines;
}

} // namespace

CTaskPanel::CTaskPanel(int taskId) : Node({300, 195})
{
    add(nineSlice("t_tubiaoxiangxixinxi_002.png", getContentSize()), {.anchor = kBottomLeft});
    auto* separator = add(sprite("t_fengexian_002.png"), {.at = {150, 140}, .rotation = 90});
    // A separator 65 high gets scale 3 to reach the panel's 195. The lower bound of 1 prevents a
    // division by zero.
    separator->setScaleY(getHeight() / std::max(1.f, separator->getHeight()));

    const auto* task = TaskConfig::instance()->GetTaskConfigData(taskId);
    if (!check(task, "GetTaskConfigData failed"))
        return;
    add(label(task->Task_Name, 20, kPlainText), {.at = {150, 160}});
    add(label(text("renwukaiqi"), 20, kLackText), {.at = {25, 100}, .anchor = kLeft});
    for (int row = 0; const std::string& condition : conditionsOf(*task))
        getTaskLimitLabel(row++)->setText(condition);
}

// Adds a new label at each call, so ask for a row once. Row 0 hangs from 75, row 1 from 45.
Label* CTaskPanel::getTaskLimitLabel(int row)
{
    return add(boxLabel("", 20, kLackText, {250, 100}), {.at = {25, 75 - 30 * row}, .anchor = kTopLeft});
}

void CTaskPanel::showTaskPanel(Point corner)
{
    growFrom(this, corner);
    // Runs alongside the 0.1 seconds of growth, which leaves 5 seconds at full size.
    run(act::after(5.1f, [this] { callback_showTask(); }));
}

CBossTipPanel::CBossTipPanel()
{
    setContentSize(add(sprite("t_zhutikuang_005.png"), {.anchor = kBottomLeft})->getContentSize());
    add(label(text("worldbosstip"), 18), {.at = {138, 162}});
    add(label(text("worldboss_1"), 18), {.at = {20, 120}, .anchor = kLeft});
    for (int row = 0; const std::string& start : BossStartConfig::instance()->GetBossStartTimeString())
        add(label(Strprintf("%s - %s", start, BossStartConfig::GetBossFinishTime(start)), 18),
            {.at = {138, 86 - 30 * row++}});
}

void CBossTipPanel::showBossTipPanel(Point corner)
{
    growFrom(this, corner);
}

} // namespace wuxia
