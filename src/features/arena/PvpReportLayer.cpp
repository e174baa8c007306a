/*
 * Lists the player's arena reports in a scrolling window, one row for each, built once from the
 * reports held in user().arena when the window opens. A row keeps only the ids of the report and
 * the opponent, which is all its buttons need. Both buttons close the window, and then reach the
 * main board through its singleton: a replay stops the board, a revenge challenges through it.
 */
#include "features/arena/PvpReportLayer.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/contests/MeleeFightInfo.h"
#include "features/arena/ArenaRules.h"
#include "features/arena/PvpMainPanel.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr Size kFrameSize{634, 528};
constexpr Size kViewSize{590, 487};
constexpr Size kRowSize{584, 99};
// The row's height of 99 and a gap of 12.
constexpr float kRowStep = 111;
/// The name's strip is its picture, stretched to this width.
constexpr float kStripWidth = 223;
constexpr int kMenuPriority = priority::kArenaWindow - 1;
constexpr int kListPriority = priority::kArenaWindow - 2;

} // namespace

PvpReportItem::PvpReportItem(const PvpPaperInfo& report) : m_reportId(report.reportId)
{
    // Tells the player's side from the opponent's by the user's id, so the rest of the row need
    // not care who attacked.
    const ReportSides sides = sortReport(report, user().userId);
    m_opponentId = sides.opponent.userId;
    setContentSize(kRowSize);

    add(nineSlice("renwu_dikuang_001.png", kRowSize, {114, 48, 2, 3}), {.at = {0, 0}, .anchor = {0, 0}});
    add(sprite(sides.playerWon ? "jjc_shengli_01.png" : "jjc_shibai_01.png"), {.at = {35, 70}, .rotation = -30});
    auto* strip = add(sprite("renwu_xinxidi_001.png"), {.at = {145, 67}});
    // The lower limit of 1 avoids a division by zero for a picture without width. A picture 100
    // wide is stretched by 2.23.
    strip->setScaleX(kStripWidth / std::max(1.f, strip->getWidth()));
    add(label(sides.opponent.name, 20, kGoldText), {.at = {126, 67}})->setOutline(1);
    add(label(Strprintf("lv%d", sides.opponent.level), 18), {.at = {212, 67}});
    auto* when = add(nineSlice("t_xinxikuang_001.png", {171, 33}), {.at = {156, 28}});
    const std::int64_t now = gameData().GetServerTime();
    when->add(label(reportAge(report.time, now, text("tianqian"), utilString::ServertimeTostring2(report.time)), 18),
              {.at = centerOf(when)});

    // A smaller number is the better rank: from 12 to 8 is a rise. With the rank unchanged,
    // neither arrow nor number is drawn.
    if (sides.own.rankBefore != sides.own.rankAfter) {
        const bool rose = sides.own.rankAfter < sides.own.rankBefore;
        auto* arrow = add(sprite(rose ? "t_jiantou_0006.png" : "t_jiantou_0007.png"), {.at = {306, 60}});
        if (!rose)
            arrow->setFlipY(true);
        add(label(std::to_string(sides.own.rankAfter), 18, kGoldText), {.at = {306, 28}});
    }

    auto* buttons = add(menu(kMenuPriority), {.z = 2});
    if (!sides.playerWon)
        buttons->add(button("jjc_fuchou_01.png", [this] { _menu_revenge(); }), {.at = {407, 50}});
    buttons->add(button("jjc_huifang_01.png", [this] { _menu_replay(); }), {.at = {514, 50}});
}

void PvpReportItem::_menu_replay()
{
    // Asked for before the window closes, as closing may take this row and its m_reportId with it.
    meleeFight().requestDetail(eDetailType::ArenaReport, m_reportId);
    if (PvpReportLayer* window = PvpReportLayer::getSingletonPtr())
        window->_menu_exit();
    if (PvpMainPanel* board = PvpMainPanel::getSingletonPtr())
        board->HidePvpMainPanel();
}

void PvpReportItem::_menu_revenge()
{
    // Copied first, because closing the window may destroy this row; no member may be read after
    // that.
    const int opponent = m_opponentId;
    if (PvpReportLayer* window = PvpReportLayer::getSingletonPtr())
        window->_menu_exit();
    if (PvpMainPanel* board = PvpMainPanel::getSingletonPtr())
        board->pvpAttack(opponent);
}

void PvpReportLayer::show()
{
    if (CGameSystem* system = GetGameSystemPtr())
        system->add(wuxia::create<PvpReportLayer>());
}

PvpReportLayer::PvpReportLayer() : Dialog(priority::kArenaWindow)
{
    auto* frame = addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", kFrameSize), {.at = screenCenter(), .tag = 1});
    frame->add(menu(kMenuPriority))->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = {627, 515}});

    // The window keeps the list as it was when it opened.
    const std::vector<PvpPaperInfo> reports = user().arena.board.reports;
    const int count = static_cast<int>(reports.size());
    auto* view = frame->add(create<ScrollView>(kViewSize, ScrollDirection::Vertical, kListPriority), {.at = {24, 13}});
    frame->add(create<ScrollBar>(Point{608, 500}, 473), {.z = 1})->follow(view);
    view->setContentSize({kViewSize.width, kRowStep * static_cast<float>(count)});
    // Rows are placed from the bottom up, so the last report in the list ends on top.
    for (int k = 0; k < count; ++k)
        view->getContainer()->add(create<PvpReportItem>(reports[k]),
                                  {.at = {0, kRowStep * static_cast<float>(k) + 10}});
    // Lines up the top of the content with the top of the view. Six reports are 666 high, which
    // gives -179; two are 222 high, and +265 lifts them to the upper edge.
    view->setContentOffset({0, kViewSize.height - kRowStep * static_cast<float>(count)});
    popIn();
}

void PvpReportLayer::_menu_exit()
{
    close();
}

} // namespace wuxia
