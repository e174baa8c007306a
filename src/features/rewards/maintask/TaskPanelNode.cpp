/*
 * Shows one task chain as a row with its rewards, its targets and a button that either leads to
 * the target or claims the reward. The constructor builds the row from the player's record and the
 * task table; after that update polls the game data every frame and adjusts buttons and progress.
 * A tap on the trace button turns each target into a trace, which opens a screen or registers an
 * event and notifies listeners to move to a building. Claiming sends a request and leaves the row
 * as it is until the record changes.
 */
#include "features/rewards/maintask/TaskPanelNode.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/CampaignTables.h"
#include "config/CityTables.h"
#include "config/GoodsTables.h"
#include "config/TaskTables.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/TraceEventData.h"
#include "data/goods/Currency.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/rewards/TaskManager.h"
#include "features/campaign/CampaignRules.h"
#include "features/city/map/BulidScene.h"
#include "features/formation/CFBBuZhen.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/mainui/SceneGame.h"
#include "features/rewards/maintask/CGameTaskPanel.h"
#include "features/rewards/maintask/MainTaskGuideSteps.h"
#include "protocol/messages/Tasks.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/views/ScrollMenu.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

using namespace taskRules;

constexpr Rect kBackInsets{114, 48, 2, 3};
constexpr Color kNameColour = kGoldText;
constexpr Color kLineText = kBlack;
constexpr Color kProgressColour = kLackText;
constexpr Point kTargetsAt{315, 60};
constexpr Point kButtonsAt{720, 50};
constexpr float kRewardY = 28;
constexpr float kGoodsScale = 0.4f;
constexpr int kHeroEquipmentPage = 1;
constexpr int kHeroHeartsPage = 2;
constexpr int kLumberBuilding = 2;
constexpr int kStoneBuilding = 1;
/// Condition kinds 3 to 7 are the spirits 1 to 5.
constexpr int kFirstSpiritKind = 3;

// Without a city scene nothing can be moving, so the answer is false and a trace may go ahead.
bool mapIsMoving()
{
    const BulidScene* city = BulidScene::getSingletonPtr();
    return city && city->IsTraceBuild();
}

// Gates are passed in the order of the copy's list, so the gate's place in it is compared with the
// number cleared, not its id. With gates {11, 12, 13} and two cleared, 11 and 12 at places 0 and 1
// are passed and 13 at place 2 is not. No progress record means nothing is passed; a copy or gate
// missing from the table is reported and counts as not passed.
bool isGatePassed(int copyId, int gateId)
{
    const CopyConfigData* copy = CopyConfig::instance()->GetCopyConfigData(copyId);
    if (!check(copy, "copy %d of a task is missing", copyId))
        return false;
    const auto place = std::ranges::find(copy->gates, gateId);
    if (!check(place != copy->gates.end(), "gate %d is not in copy %d", gateId, copyId))
        return false;
    const CopyInfo* progress = gameData().GetCopyInfo(copyId);
    return progress && place - copy->gates.begin() < progress->gatesCleared;
}

// Works for any record type that has a level, so buildings, resources and spirits share the same
// treatment of a missing record.
int levelOr0(const auto* record)
{
    return record ? record->level : 0;
}

/// The level of a building of the player's city, 0 and logged when the city lacks it.
int buildingLevel(int buildingId)
{
    const auto* record = gameData().GetBuildInfo(buildingId);
    check(record, "building %d of a task is missing", buildingId);
    return levelOr0(record);
}

int resourceLevel(int resourceId)
{
    const auto* record = gameData().GetResourceInfo(resourceId);
    check(record, "resource building %d of a task is missing", resourceId);
    return levelOr0(record);
}

/// The current value of a target and its goal.
std::pair<int, int> standing(const Target& target)
{
    // The slot decides what a and b mean: building and level, copy and gate, or condition kind and
    // value. Targets that are simply met or not are expressed as 0 or 1 out of 1, so the caller
    // can treat them all alike.
    switch (target.slot) {
    case TargetSlot::Building: return {buildingLevel(target.a), target.b};
    case TargetSlot::Copy: return {isGatePassed(target.a, target.b) ? 1 : 0, 1};
    case TargetSlot::Condition: break;
    }
    const int value = target.b;
    switch (target.a) {
    case 1: return {resourceLevel(kLumberBuilding), value};
    case 2: return {resourceLevel(kStoneBuilding), value};
    case 8: return {pack().IsEquipStrongLv(value) ? 1 : 0, 1};
    case 9: return {heroes().IsHeroQuaLv(value) ? 1 : 0, 1};
    case 10: return {heroes().IsHeroLevel(value) ? 1 : 0, 1};
    case 11: return {hearts().IsXinfaQuaLv(value) ? 1 : 0, 1};
    case 12: return {hearts().IsXinfaLevel(value) ? 1 : 0, 1};
    case 13: return {methods().IsMethodLevel(value) ? 1 : 0, 1};
    case 14: return {methods().HeroInMethodNum(value) ? 1 : 0, 1};
    default: break;
    }
    // The kinds not handled above end here, and the subtraction turns the kind into a spirit id:
    // kind 3 gives 3 - 3 + 1 = 1 and kind 7 gives 5. A spirit without a record has level 0.
    return {levelOr0(gameData().GetMetaInfo(target.a - kFirstSpiritKind + 1)), value};
}

// Segments starting with "#" are placeholders filled from the target or the tables; anything else
// is a key of the text table. A missing table row is reported and leaves its piece of the sentence
// empty.
std::string segmentText(const Target& target, const std::string& segment)
{
    if (segment == "#value")
        return std::to_string(target.b);
    if (segment == "#building") {
        const BuildConfigData* row = BuildConfig::instance()->GetBuildConfigData(target.a);
        return check(row, "building %d of a task is missing", target.a) ? row->BuildName : std::string{};
    }
    if (segment == "#gate") {
        const GateConfigData* row = GateConfig::instance()->GetGateConfigData(target.b);
        return check(row, "gate %d of a task is missing", target.b) ? row->name : std::string{};
    }
    if (segment == "#quality")
        return ResourceData::GetStrByQua(target.b);
    return text(segment);
}

// Carries out the way that traceOf picks for the target. Two of the kinds go to pages of the hero
// panel and one to the formation; the others go through the static trace methods, which may
// refuse.
void runTrace(const Target& target)
{
    const Trace trace = traceOf(target);
    switch (trace.kind) {
    case TraceKind::None: check(false, "no way to task target %d:%d", target.a, target.b); return;
    case TraceKind::Building: return TaskPanelNode::TraceBuild(trace.building);
    case TraceKind::Copy: return TaskPanelNode::TraceCopy(trace.copy, trace.gate);
    case TraceKind::OpenBuilding: return TaskPanelNode::TraceOpenBuild(trace.building, 0);
    case TraceKind::HeroEquipment: return GameHeroPanel::createAndShowPanel(kHeroEquipmentPage);
    case TraceKind::HeroHearts: return GameHeroPanel::createAndShowPanel(kHeroHeartsPage);
    case TraceKind::Formation: return CFBBuZhen::showPanelPerUiLoading();
    }
}

} // namespace

TaskPanelNode::TaskPanelNode(int chainId, int touchPriority) : m_chainId(chainId)
{
    setContentSize(kSize);
    // The record or the table row may be missing. That is reported, and the row is still built,
    // with an empty name and without icon, rewards or targets, so later code has to allow for
    // both.
    const TaskInfo* chain = tasks().GetTaskInfo(chainId);
    const TaskConfigData* row = chain ? TaskConfig::instance()->GetTaskConfigData(chain->taskId) : nullptr;
    check(row, "task of chain %d is missing", chainId);
    m_taskId = chain ? chain->taskId : 0;

    m_running = add(nineSlice("renwu_dikuang_001.png", kSize, kBackInsets), {.at = centerOf(this)});
    m_complete = add(nineSlice("renwu_dikuang_002.png", kSize, kBackInsets), {.at = centerOf(this), .visible = false});
    if (row)
        add(sprite(row->Icon), {.at = {66, 50}, .z = 1});
    auto* strip = add(sprite("renwu_xinxidi_001.png"), {.at = {182, 65}, .z = 1});
    strip->add(create<StrokeLabel>(row ? row->Task_Name : std::string{}, 18, kNameColour), {.at = centerOf(strip)});

    auto* buttons = add(create<ScrollMenu>(touchPriority), {.z = 3});
    // Both buttons stand at the same point, so no more than one may be visible at a time;
    // UpdateTaskButton sees to that.
    m_trace = buttons->add(button("renwu_zhuizong_001.png", [this] { menu_TraceItem(); }), {.at = kButtonsAt});
    m_claim = buttons->add(button("renwu_lingqu_001.png", [this] { menu_AwardItem(); }), {.at = kButtonsAt});
    // Every row registers its claim button under the same guide step. As the panel creates its
    // rows from the bottom up, the top row registers last.
    guide().registerButton(kFirstTaskClaimButton, m_claim);

    if (row) {
        buildRewards(row->Reward);
        // The targets must be known before updateTaskTarget, which makes a label and a tick for
        // each, and both buttons must exist before the two calls below, which change them.
        m_traces = targetsOf(*row);
    }
    updateTaskTarget();
    UpdateTaskButton();
    scheduleUpdate();
}

// Lines the rewards up from left to right after the heading. x carries the end of one reward to
// the start of the next, with 10 more between them.
void TaskPanelNode::buildRewards(const std::vector<Rewards>& rewards)
{
    auto* heading = add(label(text("jiangli"), 18, kLineText), {.at = {122, kRewardY}, .anchor = {0, 0.5f}, .z = 1});
    float x = 122 + heading->getContentSize().width + 2;
    for (const Rewards& reward : rewards) {
        if (reward.kind == GoodsKind::Value) {
            const auto type = PureNumType{reward.id};
            x = addRow(this, {x, kRewardY},
                       {sprite(smallIconWithPureNumType(type)),
                        create<StrokeLabel>(utilString::awardnumTostring(reward.count), 18)},
                       2);
        } else {
            const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(reward.id);
            // Goods missing from the table are reported and skipped before x is changed, so they
            // leave no hole in the line.
            if (!check(goods, "reward goods %d is missing", reward.id))
                continue;
            Node* picture = ResourceData::GetGoodItemSprite(reward.id);
            picture->setScale(kGoodsScale);
            x = addRow(this, {x, kRewardY},
                       {picture, create<StrokeLabel>(goods->name, 18, ResourceData::GetColorByQua(goods->quality)),
                        create<StrokeLabel>(Strprintf("%s%d", text("chenghao"), reward.count), 18)},
                       2);
        }
        x += 10;
    }
}

// Creates the labels, so it is meant to run once per row: a second call would add them again and
// store every target twice in m_progress. The numbers are left empty here and are filled in by
// update.
void TaskPanelNode::updateTaskTarget()
{
    add(label(text("renwumubiao:"), 18, kLineText), {.at = {265, 60}, .anchor = {0, 0.5f}, .z = 1});
    const TaskInfo* chain = tasks().GetTaskInfo(m_chainId);
    const bool running = chain && chain->status == TaskStatus::Running;
    for (const Target& target : m_traces) {
        const std::vector<std::string> segments = targetSegments(target);
        check(!segments.empty(), "createTargetLabel failed");
        Node* row = add(group(), {.at = kTargetsAt, .z = 1});
        float x = 0;
        for (const std::string& segment : segments) {
            auto* piece =
                row->add(label(segmentText(target, segment), 20, kLineText), {.at = {x, 0}, .anchor = {0, 0.5f}});
            // Each piece starts 2 after the measured end of the one before it, so the sentence
            // fits together whatever the length of the names filled in.
            x += piece->getContentSize().width + 2;
        }
        x += 8;
        auto* progress = row->add(label("", 20, kProgressColour), {.at = {x, 0}, .anchor = {0, 0.5f}});
        // The tick takes the place of the progress text: both have the same x, and update shows
        // one or the other.
        auto* tick = row->add(sprite("t_duigou_001.png"), {.at = {x, 0}, .anchor = {0, 0.5f}, .visible = false});
        m_progress.push_back({target, progress, tick});
        // Whether the button can be pressed is settled here from the status at building time;
        // later updates change just its visibility.
        m_trace->setEnabled(running);
        if (!hasTraceButton(target))
            m_trace->setVisible(false);
    }
}

std::vector<std::string> TaskPanelNode::progressTexts() const
{
    std::vector<std::string> texts;
    // One entry for each target in order; a target that shows its tick gives an empty string, so
    // the positions still match.
    for (const Progress& entry : m_progress)
        texts.push_back(entry.label->isVisible() ? entry.label->getText() : std::string{});
    return texts;
}

void TaskPanelNode::update(float)
{
    // The buttons follow the record even while the row is not shown. The progress below costs a
    // lookup per target and waits until the row can be seen.
    UpdateTaskButton();
    if (!isShown())
        return;
    for (Progress& entry : m_progress) {
        const auto [current, goal] = standing(entry.target);
        // No text means there is nothing left to count, and the tick replaces the label. The level
        // wording is used for targets that count levels.
        const std::optional<std::string> shown = progressText(current, goal, countsLevels(entry.target), text("ji"));
        entry.label->setVisible(shown.has_value());
        entry.tick->setVisible(!shown);
        if (shown)
            entry.label->setText(*shown);
    }
}

// Reads the chain's status afresh, so the row turns to its finished look without being rebuilt. A
// missing record counts as not complete.
void TaskPanelNode::UpdateTaskButton()
{
    const TaskInfo* chain = tasks().GetTaskInfo(m_chainId);
    const bool complete = chain && chain->status == TaskStatus::Finished;
    m_claim->setVisible(complete);
    m_complete->setVisible(complete);
    m_running->setVisible(!complete);
    // One target without a way to it is enough to hide the trace button. With no targets at all
    // the condition holds and the button stays visible.
    if (complete)
        m_trace->setVisible(false);
    else
        m_trace->setVisible(std::ranges::all_of(m_traces, hasTraceButton));
}

void TaskPanelNode::menu_TraceItem()
{
    // Every target is traced before the panel is hidden. The panel closes even if a trace did
    // nothing, for instance because the map was already moving.
    for (const Target& target : m_traces)
        runTrace(target);
    if (CGameTaskPanel* panel = CGameTaskPanel::getSingletonPtr())
        panel->hideTaskPanel();
}

void TaskPanelNode::menu_AwardItem()
{
    // The request names the chain, not the task. The dialog with the rewards comes from the panel
    // when it is told of the claim.
    sendAndLock(msg::ClaimTask{m_chainId});
}

// Does nothing while the map is moving to an earlier target or when the player has no such
// building.
void TaskPanelNode::TraceBuild(int buildingId)
{
    if (mapIsMoving() || !gameData().GetBuildInfo(buildingId))
        return;
    // The event is registered and given its id before the notification goes out, so whoever is
    // notified finds it complete. The other two traces keep the same order.
    traceEvents().registerEvent(eTraceEventType::MoveToBuilding)->id = buildingId;
    notify(kTraceBuilding, buildingId);
}

// Asks for an open building, where TraceBuild asks only for a record of it. Mode 1 registers a
// different event type; every other mode registers the plain opening.
void TaskPanelNode::TraceOpenBuild(int buildingId, int mode)
{
    if (mapIsMoving() || !gameData().CheckBuildOpen(buildingId))
        return;
    traceEvents().registerEvent(mode == 1 ? eTraceEventType::OpenMode : eTraceEventType::OpenBuilding)->id = buildingId;
    notify(kTraceBuilding, buildingId);
}

void TaskPanelNode::TraceCopy(int copyId, int gateId)
{
    if (mapIsMoving())
        return;
    const CopyConfigData* copy = CopyConfig::instance()->GetCopyConfigData(copyId);
    if (!check(copy, "copy %d of a task is missing", copyId))
        return;
    // The copy's map and type have to be open to the player. If they are not, a message says so
    // and no event is left behind.
    if (!CheckOpenMap({copy->LocatedMap, copy->CopyType}))
        return showMessage("dituweikaifang");
    *traceEvents().registerEvent(eTraceEventType::Gate) = {copyId, gateId, true};
    // The notification names the campaign building, since that is where the map has to go; the
    // copy and the gate travel in the event.
    notify(kTraceBuilding, building::kCampaign);
}

} // namespace wuxia
