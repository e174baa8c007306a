/*
 * Builds the daily-task window: a list of task rows beside a column of treasure boxes that
 * liveness unlocks. Rows and boxes read their data in their constructors, so updateContents
 * refreshes them by building them anew. A tap on a reached box sends a request, and the box
 * changes to opened when kDailyBoxOpened brings its contents through getRewards. The box then adds
 * a GetDailyRewardLayer to the window, which flies the icons towards the bag. Rows and boxes reach
 * the window through its singleton, and a tap that finds a reward bubble open is spent on closing
 * it.
 */
#include "features/rewards/tasks/GameDailyTaskPanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/Quality.h"
#include "config/RewardTables.h"
#include "config/TaskTables.h"
#include "data/TraceEventData.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/rewards/TaskManager.h"
#include "engine/action/Animate.h"
#include "engine/assets/Animation.h"
#include "features/mainui/SceneGame.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/rewards/TaskMessages.h"
#include "features/rewards/maintask/TaskPanelNode.h"
#include "features/rewards/tasks/DailyTaskRules.h"
#include "features/rewards/window/RewardRules.h"
#include "protocol/messages/Tasks.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

#include <cmath>

namespace wuxia {

using namespace dailyTaskRules;

namespace {

constexpr int kPriority = GameDailyTaskPanel::kTraits.touchPriority;
constexpr int kListPriority = kPriority - 2;
constexpr int kButtonPriority = kPriority - 1;
constexpr int kTapEffect = 5051;
// A finger that moved this far vertically between touch and release is taken as scrolling, not as
// a tap on a box.
constexpr float kScrollReach = 5;
constexpr Rect kRowInsets{114, 48, 2, 3};
constexpr Color kLineText = kBlack;
constexpr std::string_view kLightFalls = "texiao/ui/rc_dktx_01/rc_dktx_01.ani";
constexpr std::string_view kLightFlickers = "texiao/ui/rc_dktx_02/rc_dktx_02.ani";
constexpr std::uint32_t kFlickers = 5;
constexpr std::string_view kArrival = "texiao/ui/tx_xuanwo_01/tx_xuanwo_01.ani";

// Gives null for an id without a row, so callers test the result.
const DailyRewardConfigData* boxRow(int id)
{
    return DailyRewardConfig::instance()->GetDailyRewardConfigData(id);
}

std::vector<int> boxNeeds()
{
    std::vector<int> needs;
    // A missing row still adds a 0, which keeps the need of box id at index id - 1, where
    // segmentFill looks for it.
    for (int id = 1; id <= kBoxes; ++id)
        needs.push_back(boxRow(id) ? boxRow(id)->NeedLiveness : 0);
    return needs;
}

GameDailyTaskPanel* window()
{
    return GameDailyTaskPanel::getSingletonPtr();
}

} // namespace

// A task.

DailyTaskItem::DailyTaskItem(int taskId) : m_taskId(taskId)
{
    setContentSize({643, 107});
    const DailyTaskInfo* task = dailyTasks().getDailyTaskInfo(taskId);
    const DailyTaskConfigData* row = DailyTaskConfig::instance()->GetDailyTaskConfigData(taskId);
    // Without task data the row is drawn as unfinished, with progress 0.
    m_finished = task && isFinished(*task);
    add(nineSlice(m_finished ? "renwu_dikuang_001.png" : "renwu_dikuang_002.png", {632, 97}, kRowInsets),
        {.at = {6, 6}, .anchor = kBottomLeft});
    auto* strip = add(nineSlice("renwu_xinxidi_001.png"), {.at = {15, 48}, .anchor = kBottomLeft});
    strip->setContentSize({374, strip->getHeight()});
    const std::string info = row ? row->TaskInfo : "";
    add(create<StrokeLabel>(Strprintf("%s: %s", text("miaoshu"), info), 20, kGoldText, 1),
        {.at = {32, 69}, .anchor = kLeft});
    // Task 1001 alone has this extra line, which shows the task's value rather than its progress.
    if (taskId == 1001 && row && row->TaskParam > 0)
        add(label(Strprintf("%s: %d%s", text("yixiaohaoyuanbao"), task ? task->value : 0, text("ge")), 18, kLineText),
            {.at = {110, 33}});
    add(create<StrokeLabel>(Strprintf("%d/%d", task ? task->progress : 0, row ? row->TaskNum : 0), 20, kWhite, 1),
        {.at = {417, 69}});
    add(label(Strprintf("+%d%s", row ? row->AddLiveness : 0, text("active_num")), 18, kLineText), {.at = {420, 29}});
    auto* buttons = add(create<ScrollMenu>(kButtonPriority), {.z = 5});
    m_follow =
        buttons->add(button(m_finished ? "richang_wancheng_001.png" : "renwu_zhuizong_001.png", [this] { _follow(); }),
                     {.at = {585, 51}});
    // DestID 1 leads nowhere, so its button is disabled like that of a finished task; _follow
    // makes the same test again.
    const bool enabled = !m_finished && row && row->DestID != 1;
    m_follow->setEnabled(enabled);
    // Only the go-to picture has a grey copy; a finished task's mark shows as it is.
    m_follow->setGray(!enabled && !m_finished);
}

// Closes the window first and then opens the destination that destinationOf names for the task.
void DailyTaskItem::_follow()
{
    GameDailyTaskPanel* panel = window();
    if (panel && panel->removePopup())
        return;
    const DailyTaskConfigData* row = DailyTaskConfig::instance()->GetDailyTaskConfigData(m_taskId);
    if (!row || row->DestID == 1)
        return;
    // The destination is copied into a local before the window is hidden, and nothing after that
    // reads this row's members. Keep it so, since the row belongs to the window being closed.
    const Destination to = destinationOf(row->DestID, m_taskId);
    if (panel)
        panel->HideDailyTaskPanel();
    using enum Destination::Kind;
    switch (to.kind) {
    case Building:
        // The event is registered before TraceOpenBuild runs; of the destinations, DestID 19 sets
        // this mark.
        if (to.marksRecruit)
            traceEvents().registerEvent(eTraceEventType::OpenMode);
        TaskPanelNode::TraceOpenBuild(to.building, to.mode ? 1 : 0);
        break;
    case Friends: showPanel(RecordId::Friends); break;
    case Heroes: showPanel(RecordId::Hero, 1); break;
    case Recharge: showPanel(RecordId::Rewards, kOpenRecharge); break;
    case User: showPanel(RecordId::User); break;
    case Market: showPanel(RecordId::Market); break;
    case Chat: showPanel(RecordId::Chat); break;
    case Methods: showPanel(RecordId::Methods); break;
    case Poem: showPanel(RecordId::Poem); break;
    case Stamina: BuyThew(); break;
    case Invalid: check(false, "DailyTaskDestId destId invalid"); break;
    // Kind None ends here, as for DestID 5 and 6: the window has closed, nothing opens, and the
    // tap sound still plays.
    default: break;
    }
    musicPlayer().playEffect(kTapEffect, false);
}

// A box.

DailyTreasureBox::DailyTreasureBox(int id) : m_id(id)
{
    const DailyTreasureBoxInfo* info = dailyTasks().getDailyTreasureBoxInfo(id);
    // State 0 is a box not yet reached, drawn grey; 1 can be opened and glows; 2 has been opened.
    // A box without data counts as not reached.
    m_state = info ? static_cast<int>(info->state) : 0;
    setIgnoresAnchorForPosition(false);
    // The node has no size of its own, so onTouchBegan works out the touch area from its position.
    setContentSize({0, 0});
    add(sprite("richang_yuandi_001.png"), {.z = 1});
    m_box = add(sprite(m_state == 2 ? "richang_baoxiang_002.png" : "richang_baoxiang_001.png"), {.z = 2, .tag = 1});
    m_box->setGray(m_state == 0);
    // runOpenEffect removes this glow by its tag, 2.
    if (m_state == 1)
        add(playLooped("texiao/ui/rc_rwtx/rc_rwtx.ani"), {.z = 3, .tag = 2});
    const DailyRewardConfigData* row = boxRow(id);
    add(digitLabel(Strprintf("%d", row ? row->NeedLiveness : 0), "t_shuzi_002.png", {10, 19}),
        {.at = {-14, 55}, .anchor = kRight, .z = 3});
    setTouchPriority(kButtonPriority);
    setSwallowsTouches(true);
    setTouchEnabled(m_state != 2);
}

bool DailyTreasureBox::onTouchBegan(const Touch& touch)
{
    if (!utilUi::getIsReallyVisible(this))
        return false;
    const Point at = getWorldPosition();
    // The touch area is a 100 by 100 square centred on the box: at (300, 400) it spans 250 to 350
    // across and 350 to 450 up.
    if (!Rect{at - Point{50, 50}, {100, 100}}.contains(touch.location))
        return false;
    // Kept so that onTouchEnded can tell a tap from a drag of the column.
    m_touchY = touch.location.y;
    return true;
}

// A tap on an unreached box shows what it holds, and one on a box in state 1 asks the server to
// open it. An opened box gets no touches.
void DailyTreasureBox::onTouchEnded(const Touch& touch)
{
    GameDailyTaskPanel* panel = window();
    if (panel && panel->removePopup())
        return;
    // Only vertical movement is measured, as the column scrolls that way: 4 units still count as a
    // tap, 5 do not.
    if (std::abs(touch.location.y - m_touchY) >= kScrollReach)
        return;
    if (m_state == 0)
        return showRewardDetail();
    // This test stands before the touches are switched off, so a box refused for a full pack can
    // be tapped again.
    if (pack().IsPackFull(true))
        return;
    // Told of a full heart bag or asked to open, the box takes no more touches until the window is filled again.
    setTouchEnabled(false);
    if (hearts().getEmptyBagPosCount() < DailyRewardConfig::instance()->getXinfaCountWithId(m_id))
        return showMessage("xinfabeibaoyiman");
    // The state stays 1 here. It becomes 2 in runOpenEffect, once the contents have arrived.
    sendAndLock(msg::OpenDailyBox{m_id});
    musicPlayer().playEffect(kTapEffect, false);
}

void DailyTreasureBox::showRewardDetail()
{
    GameDailyTaskPanel* panel = window();
    const DailyRewardConfigData* row = boxRow(m_id);
    if (!panel || !row)
        return;
    // The bubble is a child of the window, not of the scrolled column, hence the conversion from
    // world position. Its tag is what removePopup searches for.
    auto* bubble =
        panel->add(mirroredSprite("t_duihua_01.png"), {.at = panel->toLocal(getWorldPosition()) + Point{10, -30},
                                                       .anchor = kBottomLeft,
                                                       .z = 10,
                                                       .tag = GameDailyTaskPanel::kPopupTag});
    // Values and items have one fixed place each in the bubble; rewards of other kinds get no
    // line.
    for (const Rewards& reward : row->RewardList) {
        if (reward.kind == GoodsKind::Value)
            bubble->add(
                label(Strprintf("%sX%d", nameWithPureNumType(PureNumType{reward.id}), reward.count), 18, kBlack),
                {.at = {95, 40}});
        else if (reward.kind == GoodsKind::Item) {
            const SGoods goods = SGoods::item(reward.id, reward.count);
            bubble->add(label(Strprintf("%sX%d", GoodsInfo::getGoodsShowName(goods, false), reward.count), 18,
                              GoodsInfo::getGoodsNameColor(goods)),
                        {.at = {93, 18}});
        }
    }
}

// Plays the opening of a box in state 1 and moves it to state 2. A second notice for the same box
// stops at the check, so the rewards are not shown twice.
void DailyTreasureBox::runOpenEffect(const std::vector<Rewards>& rewards)
{
    if (!check(m_state == 1, "m_state != kDailyTreasureBoxState_canOpen"))
        return;
    // The rewards are stored because showAwardIcons needs them later, when the animation calls it.
    m_rewards = rewards;
    m_state = 2;
    setTouchEnabled(false);
    removeChildByTag(2);
    // The box shrinks and recovers in 0.2 seconds each, so the icons appear after 0.4 seconds,
    // followed by a smaller bounce.
    m_box->run(act::sequence(act::scaleTo(0.2f, 0.8f), act::scaleTo(0.2f, 1),
                             act::call(this, [this] { showAwardIcons(); }), act::scaleTo(0.1f, 0.9f),
                             act::scaleTo(0.1f, 1)));
}

void DailyTreasureBox::showAwardIcons()
{
    GameDailyTaskPanel* panel = window();
    // The window is looked up again because this runs from an animation, some time after the
    // opening began.
    if (!panel)
        return;
    // The layer goes on the window at z 8, above the light at 6 and below the reward bubble at 10.
    // It takes the box's world position as the icons' starting point.
    panel->add(create<GetDailyRewardLayer>(m_id, getWorldPosition(), m_rewards), {.z = 8});
    m_box->setPicture("richang_baoxiang_002.png");
    // The light falls from above onto the box and flickers there a while.
    const Point here = panel->toLocal(getWorldPosition());
    // The falling light plays 170 above the box; act::place then drops the same sprite to 20 above
    // it for five flickers, after which it removes itself.
    auto* effect = panel->add(create<Sprite>(), {.at = here + Point{0, 170}, .z = 6});
    effect->run(act::sequence(act::animate(kLightFalls), act::place(here + Point{0, 20}),
                              act::repeat(act::animate(kLightFlickers), kFlickers), act::removeSelf()));
}

// Shows the contents of a box as a row of icons that rise from the box to the middle of the
// screen, hover, and fly to the bag. The layer needs no further calls, since it removes itself
// when done.
GetDailyRewardLayer::GetDailyRewardLayer(int, Point from, const std::vector<Rewards>& rewards)
{
    setTouchEnabled(false);
    const int n = static_cast<int>(rewards.size());
    // What the box held goes into the bag.
    Point target = screenCenter();
    // If the button bar or its bag button does not exist, the icons fly to the screen centre
    // instead.
    if (const CGameUiButton* bar = CGameUiButton::getSingletonPtr())
        if (const MenuItemScale* bag = bar->GetUIButton(BarButton::Bag))
            target = bag->getWorldPosition();
    for (int i = 0; i < n; ++i) {
        const SGoods goods = GoodsManager::readGoodsFromRewardStruct(rewards[static_cast<std::size_t>(i)]);
        auto* icon = add(sprite("t_tubiaodi_001.png"), {.at = from + Point{0, 20}, .scale = 0.5f});
        if (Node* picture = GoodsInfo::createGoodsIconSprite(goods))
            icon->add(picture, {.at = centerOf(icon)});
        // A reward with a count of zero or less shows its picture and name without a number.
        if (goods.count > 0) {
            auto* count = icon->add(create<CItemNumNode>(), {.at = {70, 10}});
            count->setNum(false, static_cast<int>(goods.count));
        }
        // A currency's name takes the colour of the lowest quality.
        const Color nameColor =
            goods.kind == GoodsKind::Value ? colorOfQuality(kLowestQuality) : GoodsInfo::getGoodsNameColor(goods);
        icon->add(label(GoodsInfo::getGoodsShowName(goods, false), 20, nameColor), {.at = {icon->getWidth() / 2, -15}});
        // The picture, number and name are children of the icon, so cascading lets them fade in
        // and out with it.
        icon->setCascadeOpacityEnabled(true);
        icon->setOpacity(0);
        // Icons stand 102 apart, centred as a group: three get offsets of -102, 0 and 102, two get
        // -51 and 51.
        const Point middle = screenCenter() + Point{(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 102, 0};
        // Icon i waits i * 0.1 seconds, then takes 0.3 to rise, 1.4 to hover and 0.3 to fly off.
        // The third one therefore arrives after 2.2 seconds. The arrival effect is added to the
        // layer, not the icon, so it outlasts the icon's removal in the next step.
        icon->run(act::sequence(act::delay(static_cast<float>(i) * 0.1f),
                                act::spawn(act::scaleTo(0.3f, 1), act::moveTo(0.3f, middle), act::fadeIn(0.3f)),
                                act::moveBy(0.7f, {0, -10}), act::moveBy(0.7f, {0, 10}),
                                act::spawn(act::scaleTo(0.3f, 0.5f), act::moveTo(0.3f, target), act::fadeOut(0.3f)),
                                act::call(this, [this, target] { add(playOnce(kArrival), {.at = target, .z = 6}); }),
                                act::removeSelf()));
    }
    // The layer's own time must cover the last arrival and its effect. Ten icons finish at 2.9
    // seconds, so longer delays or many more icons would need a larger value here.
    run(act::sequence(act::delay(5), act::removeSelf()));
}

// The window.

GameDailyTaskPanel::GameDailyTaskPanel()
{
    loadAtlases({"daily_panel.plist", "shoufeng_panel.plist"});
    add(nineSlice("renwu_shuomingkuang_001.png", {834, 478}), {.at = fromTopLeft(39, 83), .anchor = kTopLeft, .z = -1});
    add(menu(kButtonPriority), {.z = 5})
        ->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = fromTopLeft(840, 37), .anchor = kTopLeft});
    add(sprite("t_biaoti_001.png"), {.at = fromTopLeft(267, 35), .anchor = kTopLeft, .z = 5});
    add(sprite("richang_wenzi_richangrenwu.png"), {.at = fromTopLeft(468, 62), .z = 6});
    add(label(text("daily_refresh_prompt"), 20), {.at = fromTopLeft(50, 75), .anchor = kLeft, .z = 2});
    m_tasks = add(create<ScrollView>(Size{650, 456}, ScrollDirection::Vertical, kListPriority),
                  {.at = fromTopLeft(199, 551), .z = 2});
    add(create<ScrollBar>(fromTopLeft(846, 111), 433.f), {.z = 3})->follow(m_tasks);
    m_column = add(create<ScrollView>(Size{143, 457}, ScrollDirection::Vertical, kListPriority),
                   {.at = fromTopLeft(50, 551), .z = 2, .tag = 1});
    // The notice carries the box id, which getRewards uses to find the box to animate.
    observe(kDailyBoxOpened, [this](const OpenedDailyBox& box) { getRewards(box.boxId, box.contents); });
    // Its opening fills the lists.
    setTouchEnabled(true);
}

void GameDailyTaskPanel::ShowDailyTaskPanel()
{
    open([this] { updateContents(); });
}

void GameDailyTaskPanel::_exit()
{
    guide().showGuidePanelWithLevel(1, 0, 1);
    // The bubble hangs on the window itself, where updateContents does not clear it, so it is
    // removed on the way out.
    removePopup();
    HideDailyTaskPanel();
}

// Returns true when a bubble was open and has been closed. Rows and boxes take that as the end of
// the tap and do nothing more.
bool GameDailyTaskPanel::removePopup()
{
    if (!findChild(kPopupTag))
        return false;
    removeChildByTag(kPopupTag);
    return true;
}

bool GameDailyTaskPanel::onTouchBegan(const Touch& touch)
{
    // The result is ignored here: a touch that reaches the window closes the bubble and is then
    // handled as usual.
    removePopup();
    return ModalLayer::onTouchBegan(touch);
}

void GameDailyTaskPanel::updateContents()
{
    updateTaskScroll();
    updateTreasureScroll();
}

void GameDailyTaskPanel::updateTaskScroll()
{
    Node* container = m_tasks->getContainer();
    // The rows took their state when they were created, so the old ones are dropped and the list
    // is built from current data.
    container->removeAllChildren();
    const std::vector<int> order = taskOrder(dailyTasks().getMapDailyTaskInfo());
    const int n = static_cast<int>(order.size());
    auto* rows = container->add(create<ScrollMenu>(kButtonPriority));
    // Heights count from the bottom, so the first task gets the largest one: three rows stand at
    // 263, 158 and 53.
    for (int k = 0; k < n; ++k)
        rows->add(create<DailyTaskItem>(order[static_cast<std::size_t>(k)]),
                  {.at = {321, 53 + static_cast<float>(n - 1 - k) * kRowHeight}, .anchor = kCenter});
    m_tasks->setContentSize({650, static_cast<float>(n) * kRowHeight});
    m_tasks->scrollToStart();
}

// Rebuilds the boxes and the liveness bar beneath them, then scrolls the column to the last
// reached box.
void GameDailyTaskPanel::updateTreasureScroll()
{
    Node* container = m_column->getContainer();
    container->removeAllChildren();
    // These pointers refer to the children just removed, so they must be cleared together with
    // them.
    m_boxes.clear();
    const int liveness = dailyTasks().getActiveNum();
    const int reached = dailyTasks().getCurrentMaxTreasureBoxId();
    const float fill = segmentFill(liveness, reached, boxNeeds());
    for (int i = 1; i <= kBoxes; ++i) {
        // Boxes climb from the bottom: box 1 stands at 159 and box 12 at 159 + 11 * 128 = 1567,
        // inside the column's height of 1664.
        const Point at{74, 159 + static_cast<float>(i - 1) * kBoxStep};
        // Adding the boxes in id order puts box i at index i - 1, which getRewards relies on.
        m_boxes.push_back(container->add(create<DailyTreasureBox>(i), {.at = at, .z = 2}));
        container->add(sprite("richang_huoyuetiao_002.png"), {.at = at + Point{0, -85}, .anchor = kBottom});
        // With three boxes reached, segments 1 to 3 are full, the fourth is partly filled and the
        // rest stay empty. With all twelve reached, no segment is scaled.
        if (i <= reached + 1) {
            auto* full = container->add(sprite("richang_huoyuetiao_003.png"),
                                        {.at = at + Point{0, -85}, .anchor = kBottom, .z = 1});
            // The segment is anchored at its bottom edge, so scaling makes it grow upwards.
            if (i == reached + 1)
                full->setScaleY(fill);
        }
    }
    container->add(sprite("richang_huoyuetiao_1.png"), {.at = {74, 50}, .z = 2});
    container->add(digitLabel(Strprintf("%d", liveness), "t_shuzi_002.png", {10, 19}),
                   {.at = {74, 57}, .anchor = kCenter, .z = 3, .scale = 1.2f});
    constexpr float kColumnHeight = 1664;
    m_column->setContentSize({143, kColumnHeight});
    // The 457 must match the height of the view made in the constructor; with it the offset stays
    // between -1207 and 0.
    m_column->setContentOffset({0, boxColumnOffset(reached, 457, kColumnHeight)});
}

void GameDailyTaskPanel::getRewards(int boxId, const std::vector<Rewards>& rewards)
{
    // The id comes from the notice and is checked before it becomes an index. Before the column is
    // first filled, m_boxes is empty and any id is turned away here.
    if (boxId < 1 || boxId > static_cast<int>(m_boxes.size())) {
        check(false, "getRewards: no box %d", boxId);
        return;
    }
    m_boxes[static_cast<std::size_t>(boxId - 1)]->runOpenEffect(rewards);
}

} // namespace wuxia
