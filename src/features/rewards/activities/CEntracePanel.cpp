/*
 * Builds a sideways-scrolling board of activity cards and opens the activity behind the one
 * clicked. Each card asks entranceRules on every update whether its activity is running, and swaps
 * its opening times for a label and effects accordingly. The panel listens to the entrances from
 * ShowEntracePanel() until HideEntracePanel(), so it has to be opened and closed through those
 * two.
 */
#include "features/rewards/activities/CEntracePanel.h"

#include "base/Check.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr Size kFrame{960, 576};
constexpr Size kViewSize{813, 534};
constexpr float kCardGap = 5;
constexpr float kArrowSway = 5;
constexpr float kArrowSeconds = 0.5f;
constexpr float kBobHeight = 5;
constexpr float kBobSeconds = 0.5f;
constexpr std::string_view kEffect = "texiao/ui/zhandouli_tx01/zhandouli_tx01.ani";

std::string_view pictureOf(ActivityType type)
{
    switch (type) {
    case ActivityType::WorldBoss: return "img/hd_mojiaoruqin_01.jpg";
    case ActivityType::Melee: return "img/hd_qunyingzhan_01.jpg";
    case ActivityType::ComingSoon: return "img/hd_jingqingqidai_01.jpg";
    }
    // Reached only by a value outside the three cases; the result is then an empty name.
    return {};
}

// Two equal and opposite moves bring the arrow back to its start each second, so it never drifts.
// The left arrow passes -5 and the right one 5, and both swing away from the board.
Action sway(float outwards)
{
    return act::forever(
        act::sequence(act::moveBy(kArrowSeconds, {outwards, 0}), act::moveBy(kArrowSeconds, {-outwards, 0})));
}

} // namespace

ActivityEntranceNode::ActivityEntranceNode(ActivityType type, int touchPriority) : m_type(type)
{
    setContentSize(kSize);
    add(nineSlice("wupin_zuiditoumingkuang_01.png", kSize), {.at = centerOf(this)});
    auto* pictures = add(create<ScrollMenu>(touchPriority), {.z = 1});
    m_picture = pictures->add(button(pictureOf(type), [this] { _menu_click(); }), {.at = centerOf(this)});
    // This card stops at its picture. It must not schedule updates, because update() uses the
    // three tagged children that are created only below.
    if (type == ActivityType::ComingSoon)
        return;

    Node* times = add(group(), {.z = 2, .tag = kTimes});
    // The anchor is the top left corner, so texts of different lengths start at the given point.
    auto addTime = [times](std::string_view key, Point at) {
        times->add(label(text(key), 20), {.at = at, .anchor = {0, 1}});
    };
    if (type == ActivityType::WorldBoss) {
        addTime("boss_time_1", {38, 89});
        addTime("boss_time_2", {78, 55});
    } else {
        addTime("melee_time", {38, 89});
    }
    // The label and the effects start hidden and the times start visible, which matches an
    // inactive card until the first update.
    add(label(text("huodongjinxingzhong"), 20), {.at = {133, 60}, .z = 2, .tag = kInProgress, .visible = false});
    Node* effects = add(group(), {.z = 3, .tag = kEffects, .visible = false});
    for (const float x : {68.f, 133.f, 198.f})
        effects->add(playLooped(kEffect), {.at = {x, 205}});
    scheduleUpdate();
}

void ActivityEntranceNode::update(float)
{
    // A hidden card skips the state query altogether.
    if (!isShown())
        return;
    m_active = entranceRules::isCardActive(m_type, entranceStates());
    findChild(kTimes)->setVisible(!m_active);
    findChild(kInProgress)->setVisible(m_active);
    findChild(kEffects)->setVisible(m_active);
    // Updates keep coming, so without the action count each one would stack another bob on the
    // card.
    if (m_active && runningActionCount() == 0) {
        // The resting place is read when the bob starts, after the panel has laid out the cards.
        // Both moves are absolute, so every round ends exactly there.
        const Point home = getPosition();
        run(act::forever(
            act::sequence(act::moveTo(kBobSeconds, {home.x, home.y + kBobHeight}), act::moveTo(kBobSeconds, home))));
    }
}

void ActivityEntranceNode::_menu_click()
{
    // The states are fetched again at the click instead of relying on m_active, which dates from
    // the last update.
    const std::vector<EntranceState> states = entranceStates();
    switch (m_type) {
    case ActivityType::WorldBoss:
        if (!entranceRules::isBossEntranceActive(states))
            return showMessage("BossCanNotEnter");
        // The boss's scene asks the server to let the player in as it opens.
        return TempSceneTo(sceneState::Boss);
    // The melee panel opens whether or not the activity is running; only the boss is checked here.
    case ActivityType::Melee: return showPanel(RecordId::Melee);
    case ActivityType::ComingSoon: return;
    }
}

CEntracePanel::CEntracePanel()
{
    loadAtlases({"commonResource.plist", "pack_panel.plist", "activity_entrance.plist"});
    Node* frame = addBoard(group(kFrame), {.at = screenCenter(), .anchor = {0.5f, 0.5f}});
    frame->add(menu(kTraits.touchPriority - 1), {.z = 3})
        ->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = {921, 538}});
    frame->add(mirroredSprite("t_jiantou_005.png"), {.at = {44, 279}, .z = 2})->run(sway(-kArrowSway));
    frame->add(sprite("t_jiantou_005.png"), {.at = {917, 279}, .z = 2})->run(sway(kArrowSway));

    m_view = frame->add(create<ScrollView>(kViewSize, ScrollDirection::Horizontal, kTraits.touchPriority - 2),
                        {.at = {68, 18}, .z = 1});
    std::vector<Node*> rows;
    // The order of this list is the order of the cards on the board. m_cards keeps typed pointers
    // for card(), while setRows() takes the same cards as plain nodes.
    for (const ActivityType type : {ActivityType::WorldBoss, ActivityType::Melee, ActivityType::ComingSoon}) {
        m_cards.push_back(create<ActivityEntranceNode>(type, kTraits.touchPriority - 1));
        rows.push_back(m_cards.back());
    }
    m_view->setRows(rows, kCardGap);
}

void CEntracePanel::ShowEntracePanel(int mode)
{
    // The registration is held in m_listening, so the result must be kept. It is made before
    // open(), so the panel is already listening when it appears.
    m_listening = entrances().addListener(*this);
    open();
    // Mode 1 also opens the melee window; any other value shows the entrances alone.
    if (mode == 1)
        openWindow(EWindowShowId::Melee);
}

void CEntracePanel::HideEntracePanel()
{
    // Dropping the registration first means the panel no longer listens while it closes. The guide
    // is brought up only after that.
    m_listening = {};
    close();
    guide().showGuidePanelWithLevel(true, false, true);
}

void CEntracePanel::quickBackToEntrance(int mode)
{
    // The panel is requested with true and may still be null, in which case nothing happens.
    if (CEntracePanel* panel = getSingletonPtr(true))
        panel->ShowEntracePanel(mode);
}

ActivityEntranceNode* CEntracePanel::card(ActivityType type) const
{
    for (ActivityEntranceNode* card : m_cards)
        if (card->type() == type)
            return card;
    // No card has this type; callers have to test for null.
    return nullptr;
}

void CEntracePanel::menu_CloseItem()
{
    // Goes through HideEntracePanel() and not straight to close(), which would keep the listener
    // registered and skip the guide.
    HideEntracePanel();
}

} // namespace wuxia
