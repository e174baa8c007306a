/*
 * Shows what a merge will do and sends it once confirmed. The constructor builds the frame and
 * buttons, then buildLines works out eater and gain from the heart manager, through planCombineAll
 * for the whole bag or draggedEats for a pair, and levelReached adds a line if the eater would
 * rise. These figures are a preview and are not sent: _confirm passes on just the kind of merge or
 * the dragged heart and its target cell. The second dialog is independent of this and shows one
 * configured help text in a scroll view.
 */
#include "features/hearts/HeartCombineDialog.h"

#include "base/Format.h"
#include "config/GuideTables.h"
#include "config/XinfaTables.h"
#include "data/heroes/XinfaManager.h"
#include "features/hearts/HeartRules.h"
#include "protocol/messages/Hearts.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/hearts/HeartTexts.h"

namespace wuxia {
namespace {

constexpr Color kMostColor = kOrchidText;
constexpr Size kFrame{514, 277};
constexpr float kTextX = 45;

// Turns the manager's whole map into standings without filtering; which hearts take part is left
// to planCombineAll.
std::vector<HeartStanding> bagStandings()
{
    std::vector<HeartStanding> bag;
    for (const auto& [uid, heart] : hearts().getMapXinfaBagItem())
        bag.push_back(standingOf(heart));
    return bag;
}

// A uid that the manager does not know falls back to heart id 0, so the line is built from that
// row and no null pointer is read.
SegmentAndColor nameOf(int uid)
{
    const XinfaBagItem* heart = hearts().getXinfaBagItem(uid);
    const int heartId = heart ? heart->xinfaId : 0;
    return {heartRow(heartId).XinfaName, heartColor(heartId)};
}

/// The level that the eater reaches with the gain, when that is above its own.
std::optional<int> levelReached(int uid, int gain)
{
    const XinfaBagItem* heart = hearts().getXinfaBagItem(uid);
    if (!heart)
        return {};
    // The level curve depends on the heart's quality, so the same gain can lift two hearts by
    // different amounts.
    const HeartLevels levels = HeartLevels::ofQuality(heartRow(heart->xinfaId).XinfaQua);
    const int reached = predictLevel(levels, heart->level, inLevelExp(*heart), gain).level;
    // An eater at level 3 that would reach 5 gives 5; one that stays at 3 gives nothing, and the
    // caller then leaves out the level line.
    return reached > heart->level ? std::optional(reached) : std::nullopt;
}

} // namespace

// The target uid serves the text alone and is not kept; the request needs the dragged uid and the
// target's cell. The frame has to be added before buildLines, which writes onto board().
HeartCombineDialog::HeartCombineDialog(bool combineAll, int draggedUid, int targetUid, int targetBagPos)
    : Dialog(priority::kSmallDialog), m_combineAll(combineAll), m_draggedUid(draggedUid), m_targetBagPos(targetBagPos)
{
    auto* frame = addBoard(nineSlice("t_zhutikuang_006.png", kFrame), {.z = -1});
    add(nineSlice("t_ditufengexian_001.png", {490, 4}), {.at = screenCenter() - Point{0, 20}, .z = -1});
    auto* buttons = frame->add(menu(priority::kSmallDialog - 1));
    const auto choice = [&](std::string_view key, float x, std::function<void()> press) {
        buttons->add(captionButton(ButtonFace{"t_anniu_047.png", {141, 83}}, {key, 30, kPaleText}, std::move(press)),
                     {.at = {x, kFrame.height - 173}, .anchor = kTopLeft});
    };
    choice("queding", 342, [this] { _confirm(); });
    choice("quxiao", 25, [this] { _cancel(); });
    buildLines(targetUid);
}

void HeartCombineDialog::buildLines(int targetUid)
{
    Node* frame = board();
    // The label's height is known only after it has been made, so it is placed first and then
    // moved. Its anchor is the top left, so adding half the height centres it on y: a label 24
    // high at y 217 gets its top at 229. Text that wraps grows evenly up and down from there.
    const auto line = [&](Segments segments, float y) {
        auto* text = frame->add(richLabel(std::move(segments), 20, 431), {.at = {kTextX, 0}, .anchor = kTopLeft});
        text->setPosition({kTextX, y + text->getContentSize().height / 2});
        return text;
    };
    int eater = 0, gain = 0;
    if (m_combineAll) {
        const CombineAllPlan plan = planCombineAll(bagStandings());
        eater = plan.eater;
        gain = plan.gain;
        line({nameOf(eater),
              {text("jiangtunshi"), kPlainText},
              {text("dabufenxinfa"), kMostColor},
              {text("huode_2"), kPlainText},
              {std::to_string(gain), kGainText},
              {text("jingyan_2"), kPlainText}},
             kFrame.height - 60);
        // The level line and the fixed note share one place. With a level to report, that line
        // takes y 187 and the note drops by 30 to 157; without one, the note itself starts at 187.
        const std::optional<int> reached = levelReached(eater, gain);
        frame->add(label(text("jinsexinfaqingshoudongtunshi"), 20, kPlainText),
                   {.at = {kTextX, kFrame.height - 90 - (reached ? 30.f : 0.f)}, .anchor = kTopLeft});
        if (reached)
            line({nameOf(eater), {text("jiangshengjiwei"), kPlainText}, {Strprintf("lv%d", *reached), kGainText}},
                 kFrame.height - 90);
        return;
    }
    const XinfaBagItem* dragged = hearts().getXinfaBagItem(m_draggedUid);
    const XinfaBagItem* target = hearts().getXinfaBagItem(targetUid);
    // Both hearts are needed to tell eater from food; if either is gone, no line is written.
    if (!dragged || !target)
        return;
    const HeartStanding d = standingOf(*dragged), t = standingOf(*target);
    // The roles follow strength and not the direction of the drag. If the dragged heart is worth
    // 50 and the target wins, the target is named as eater and the gain is 50, the value of the
    // food.
    const bool draggedFirst = draggedEats(d, t);
    eater = draggedFirst ? d.uid : t.uid;
    const int food = draggedFirst ? t.uid : d.uid;
    gain = draggedFirst ? t.value : d.value;
    line({nameOf(eater),
          {text("jiangtunshi"), kPlainText},
          nameOf(food),
          {text("huode_2"), kPlainText},
          {std::to_string(gain), kGainText},
          {text("jingyan_2"), kPlainText}},
         kFrame.height - 60);
    if (const std::optional<int> reached = levelReached(eater, gain))
        line({nameOf(eater), {text("jiangshengjiwei"), kPlainText}, {Strprintf("lv%d", *reached), kGainText}},
             kFrame.height - 90);
}

void HeartCombineDialog::_confirm()
{
    // Merging all needs no data, as the server picks the hearts itself. For a pair the dragged
    // heart is sent even when the target is to eat it, and the reply says what came of it.
    if (m_combineAll)
        sendAndLock(msg::AutoCombineHearts{});
    else
        sendAndLock(msg::DragToBagPos{.uid = m_draggedUid, .position = m_targetBagPos});
    removeFromParent();
}

FindHeartHelpPanel::FindHeartHelpPanel() : Dialog(priority::kSmallDialog)
{
    constexpr Size kView{421, 220};
    add(nineSlice("t_zhutikuang_011.png", {638, 371}), {.at = fromTopLeft(177, 84), .anchor = kTopLeft, .z = 0});
    add(nineSlice("t_zhutikuang_012.png", {506, 226}), {.at = fromTopLeft(243, 176), .anchor = kTopLeft, .z = 1});
    add(menu(priority::kSmallDialog - 1), {.z = 6})
        ->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = fromTopLeft(750, 57), .anchor = kTopLeft});
    add(label(text("find_heart_help_title"), 30, kLemonText), {.at = fromTopLeft(498, 138), .z = 2});
    auto* view = add(create<ScrollView>(kView, ScrollDirection::Vertical, priority::kSmallDialog - 1),
                     {.at = fromTopLeft(285, 399), .z = 2});
    // The lookup can give null, which is shown as an empty text.
    const std::string* help = Text::instance()->GetTextData(10000);
    auto* words =
        create<ColorMultiLabel>(NewStepTextConfig::getVecSegByString(help ? *help : std::string()), 22, kView.width);
    // The content is at least as high as the window, so that a short text starts at the top: words
    // 100 high get a content of 220 and hang from y 220, while words 400 high get 400 and scroll.
    const float height = std::max(words->getContentSize().height, kView.height);
    view->setContentSize({kView.width, height});
    view->getContainer()->add(words, {.at = {0, height}, .anchor = kTopLeft});
    // Comes after the content size is set, since the start position depends on it.
    view->scrollToStart();
}

} // namespace wuxia
