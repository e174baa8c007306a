/*
 * Builds a scrolling list with one row for each entrance in the shared entrance data and handles
 * the taps on it. A row keeps just its index and looks its entrance up again at each refresh and
 * each tap, so it never holds on to an old record. Changes reach it through its listener
 * subscription, which calls refresh to rewrite the texts and the substitute button. Taps end in
 * two free functions, which check state and time, then open a window, show a message or send a
 * request.
 */
#include "features/rewards/activities/CEntraceView.h"

#include "base/Check.h"
#include "config/ContestTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "protocol/messages/Boss.h"
#include "protocol/messages/Contests.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"

namespace wuxia {
namespace {

constexpr Color kQuietState = kPlainText;
constexpr Color kOpenState = kValueText;
constexpr int kLateMinute = 1;

// The text key of an entrance's state. Ready and Registered share one wording, which depends on
// the kind: a boss reads "kejinru" and any other kind "kebaoming". The return after the switch
// covers a value outside the enum and reads as not open.
std::string_view stateKeyOf(const SActivityEntrace& entrance)
{
    switch (entrance.state) {
    case EntranceState::NotOpen: return "weikaishi";
    case EntranceState::Ready:
    case EntranceState::Registered: return entrance.kind == EntranceKind::Boss ? "kejinru" : "kebaoming";
    case EntranceState::Running: return "kaishi";
    case EntranceState::Over: return "jieshu";
    }
    return "weikaishi";
}

// The comparison is strict, so the added minute itself still counts as in time: with an after-time
// of 13:30 the limit is 13:31, and 13:32 is the first minute that is past it.
bool isPastItsTime(const SActivityEntrace& entrance)
{
    const TimeHourMin last = TimeControl::timeAdd(ActivityEntranceInfo::getEntranceAfterTime(entrance), kLateMinute);
    return TimeControl::cmpTime(TimeControl::getCurTime(), last) > 0;
}

} // namespace

EntranceAutoBtn::EntranceAutoBtn(int touchPriority, std::function<void(bool use)> onTap) : m_onTap(std::move(onTap))
{
    auto* buttons = add(menu(touchPriority));
    // The state is read at the moment of the tap, not when the button is made, so one callback
    // serves both directions: from Off it asks for the substitute with true, from On it calls it
    // back with false.
    m_button = buttons->add(button("t_anniu_048.png", [this] { m_onTap(m_state == AutoState::Off); }));
    m_words = m_button->add(sprite("huodong_wenzi_shiyongtishen.png"), {.at = centerOf(m_button)});
    m_price = add(label("", 16, kValueText), {.at = {-24, -40}, .anchor = {1, 0.5f}});
    add(label(text("meicishengxiao"), 16, kPlainText), {.at = {-20, -40}, .anchor = {0, 0.5f}});
}

// Unavailable hides the whole node, price included, so the button can't be tapped in that state.
// The words and price are still set then, which does no harm as the next call writes them again.
void EntranceAutoBtn::setState(AutoState state, int price)
{
    m_state = state;
    setVisible(state != AutoState::Unavailable);
    m_words->setPicture(state == AutoState::On ? "huodong_wenzi_quxiaotishen.png" : "huodong_wenzi_shiyongtishen.png");
    m_price->setText(std::to_string(price));
}

EntranceItemData getItemDataFromEntrance(const SActivityEntrace& entrance)
{
    const TimeHourMin start = ActivityEntranceInfo::getEntranceStartTime(entrance);
    const TimeHourMin end = ActivityEntranceInfo::getEntranceFinishTime(entrance);
    // Not yet open and already over are drawn in the plain colour; the three states between them
    // get the highlighted one.
    const bool quiet = entrance.state == EntranceState::NotOpen || entrance.state == EntranceState::Over;
    return {.nameKey = entrance.kind == EntranceKind::Boss ? "xiejiaoruqin" : "qunyingzhan",
            .time = Strprintf("%d:%02d -- %d:%02d", start.hour, start.minute, end.hour, end.minute),
            .stateKey = std::string{stateKeyOf(entrance)},
            .stateColour = quiet ? kQuietState : kOpenState};
}

EntranceItem::EntranceItem(int index, int touchPriority) : m_index(index)
{
    setContentSize(kSize);
    auto* select = add(menu(touchPriority))
                       ->add(button("t_anniu_034.png",
                                    [this] {
                                        // The entrance is looked up by index at the tap, because
                                        // the state may have changed since the row was built. An
                                        // index without an entrance makes the tap do nothing.
                                        if (const SActivityEntrace* entrance = entrances().getEntranceByIndex(m_index))
                                            onEntranceSelected(*entrance);
                                    }),
                             {.at = {120, 69}});
    add(sprite("t_cemianxian_001.png"), {.at = {285, 2}});
    m_name = select->add(label("", 22, kGoldText), {.at = centerOf(select)});
    m_time = add(label("", 16, kPlainText), {.at = {225, 85}, .anchor = {0, 0.5f}});
    m_state = add(label("", 16, kPlainText), {.at = {225, 53}, .anchor = {0, 0.5f}});
    m_auto =
        add(create<EntranceAutoBtn>(touchPriority,
                                    [this](bool use) {
                                        if (const SActivityEntrace* entrance = entrances().getEntranceByIndex(m_index))
                                            onAutoBtn(*entrance, use);
                                    }),
            {.at = {495, 85}});
    // A row shows what the entrances are now: a substitute sent or called back, an activity opening or ending.
    m_listening = entrances().addListener(*this);
    // The first fill comes last, since refresh writes to the labels and the substitute button
    // created above.
    refresh();
}

// Rewrites the texts, the colour and the button from the current entrance; it runs at construction
// and on both listener callbacks. If the index has no entrance, the row keeps what it showed
// before.
void EntranceItem::refresh()
{
    const SActivityEntrace* entrance = entrances().getEntranceByIndex(m_index);
    if (!entrance)
        return;
    const TimeHourMin start = ActivityEntranceInfo::getEntranceStartTime(*entrance);
    const TimeHourMin end = ActivityEntranceInfo::getEntranceFinishTime(*entrance);
    const EntranceItemData data = getItemDataFromEntrance(*entrance);
    m_name->setText(text(data.nameKey));
    // The times go into the text as four separate numbers, so the wording and layout of the span
    // come from the text table and not from the time string in data.
    m_time->setText(text("huodongzhanshijian", start.hour, start.minute, end.hour, end.minute));
    m_state->setText(text(data.stateKey));
    m_state->setColor(data.stateColour);
    m_auto->setState(entrance->autoState, entrance->dollPrice);
}

CEntraceCell::CEntraceCell(int index, int touchPriority)
{
    setContentSize(EntranceItem::kSize);
    m_item = add(create<EntranceItem>(index, touchPriority));
}

CEntraceView::CEntraceView(int touchPriority)
    : ScrollView(kViewSize, ScrollDirection::Vertical, touchPriority), m_touchPriority(touchPriority)
{
    loadAtlases({"commonResource.plist", "activity_entrance.plist"});
    reloadData();
}

// Makes the cells anew, one per entrance at this moment. A listener callback refreshes existing
// rows but does not change their number, so a list that grew or shrank needs this call.
void CEntraceView::reloadData()
{
    m_cells.clear();
    std::vector<Node*> rows;
    for (int i = 0; i < entrances().getEntranceNum(); ++i) {
        m_cells.push_back(create<CEntraceCell>(i, m_touchPriority + 1));
        rows.push_back(m_cells.back());
    }
    setRows(rows);
}

void onEntranceSelected(const SActivityEntrace& entrance)
{
    // The melee is handled before the state is looked at: its window opens in any state, and the
    // checks below concern the boss alone.
    if (entrance.kind == EntranceKind::Melee)
        return openWindow(EWindowShowId::Melee);
    switch (entrance.state) {
    case EntranceState::NotOpen: return showMessage("BossCanNotEnter");
    case EntranceState::Ready:
    case EntranceState::Registered:
    case EntranceState::Running:
        // A player who has sent a substitute to this entrance gets a message instead of joining in
        // person.
        if (entrances().getReplaceBabyState(entrance.dollType()))
            return showMessage("yishiyongtishenwawa");
        return sendAndLock(msg::JoinBoss{});
    case EntranceState::Over:
        // An entrance marked Over can still be joined for a while. It is refused once its
        // after-time has passed, or when the boss is not running and the server time is outside
        // the joining time as well. A boss still running inside the after-time therefore lets the
        // player in.
        if (isPastItsTime(entrance) || (user().boss.state == BossState::NotRunning &&
                                        !BossStartConfig::instance()->IsTimeToJoin(gameData().GetServerTime())))
            return showMessage("BossCanNotEnter");
        return sendAndLock(msg::JoinBoss{});
    }
}

void onAutoBtn(const SActivityEntrace& entrance, bool use)
{
    // Taken out as a plain number so that the confirm callback, which runs later, does not depend
    // on the entrance reference still being valid.
    const int kind = static_cast<int>(entrance.dollType());
    // Calling a substitute back is sent at once, without a question.
    if (!use)
        return sendAndLock(msg::UseSubstitute{kind, false});
    // The price is the dialog's own cost: a player who cannot pay it is offered the recharge page instead.
    askToConfirm(Question{.text = {{text("tishenwawa1"), kPlainText},
                                   {Strprintf("%d%s", entrance.dollPrice, text("yuanbao")), kValueText},
                                   {text("tishenwawa2"), kPlainText}},
                          .onConfirm =
                              [kind] {
                                  sendAndLock(msg::UseSubstitute{kind, true});
                              },
                          .cost = entrance.dollPrice});
}

} // namespace wuxia
