/*
 * Shows the queued level-ups one after the other: the player's in a dialog that drops from the
 * top, the others on a board that unfolds in the middle. A check opens a visit, and after the
 * delay a tick runs every 0.1 seconds. Each tick does nothing while m_visit.busy is set; otherwise
 * it takes the next notice and shows it. The closing methods clear busy, which lets the next tick
 * go on. When nothing is left, uncheckUpgradeMsgList() ends the visit and calls the callback.
 */
#include "features/mainui/reminders/UpgradeRemindPanel.h"

#include "base/Check.h"
#include "base/Text.h"
#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "engine/action/Actions.h"
#include "features/mainui/reminders/UpgradeCards.h"
#include "features/story/StorySystem.h"
#include "shell/guide/GuideMarks.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/controls/ClippingWindow.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {
namespace {

constexpr int kTouchPriority = priority::kUpgradeNews;
constexpr Color kNewsText = kSkyText;
constexpr float kFontSize = 18;
/// A longer congratulation goes on in a second line.
constexpr float kTitleWidth = 236;

constexpr float kTickSeconds = 0.1f;
constexpr float kDialogSeconds = 10;
/// For so long the dialog lets taps pass, so that a busy finger does not close it unread.
constexpr float kDialogDeafSeconds = 2;
// How long the board stays fully open, apart from its unfolding and folding.
constexpr float kBoardSeconds = 2;
constexpr float kBoardStepSeconds = 0.05f;
constexpr float kBoardPauseSeconds = 0.5f;
/// The tag of a picture that comes framed and placed for its window (the wall's).
constexpr int kPlacedIconTag = 100;

// The queue must not be empty. The notice is copied out before its slot is removed.
template <class Notice>
Notice takeFirst(std::deque<Notice>& notices)
{
    const Notice first = notices.front();
    notices.pop_front();
    return first;
}

ColorMultiLabel* congratulation(const UpgradeCard& card)
{
    return richLabel({{text("gongxi"), kPlainText},
                      {card.name, kValueText},
                      {text("tishengzhi"), kPlainText},
                      {Strprintf("lv%d", card.level), kValueText}},
                     kFontSize, kTitleWidth);
}

/// The icon stands at `at`, seen through a window of that size centred `rise` points above it.
void addIcon(Node* parent, Node* icon, Point at, Size window, float rise = 0)
{
    // The window is moved up and the icon down by the same amount: at y 270 with a rise of 10 the
    // window is centred on 280 and the icon remains at 270. A card without an icon adds nothing.
    if (icon)
        parent->add(clippingWindow(window), {.at = at + Point{0, rise}})->add(icon, {.at = {0, -rise}});
}

} // namespace

UpgradeRemindPanel::UpgradeRemindPanel()
    : m_dialog(add(sprite("zhujiemian_shengjitishi_001.png"), {.visible = false})),
      m_band(create<ColorLayer>(kBlack, 0, Size{})),
      m_board(nineSlice("under_gonggaoxinxilan_001.png", {}, {280, 19, 368, 2}))
{
    m_board->setContentSize({2 * m_board->getWidth(), 0});
    // The band is the stencil of the clipping node, so the board and its content show only as far
    // as setBoardHeight() has opened it.
    add(create<ClippingNode>(m_band))->add(m_board, {.at = screenCenter(), .tag = 100, .visible = false});
    setTouchPriority(kTouchPriority);

    observe(kStopUpgradeReminders, [this] { uncheckUpgradeMsgList(); });
    leaveOutOfStills(*this);
}

void UpgradeRemindPanel::checkUpgradeMsgList(float delay)
{
    // While the guide runs, the player's own notices are dropped, even if a visit is already open.
    if (guide().isRunningNewbieGuide())
        upgradeMessages().clearPlayerUpgradeMsg();
    // A second call during a visit changes nothing more: the first delay stands and no second
    // timer starts. New notices are found by the running tick.
    if (std::exchange(m_visit.checking, true))
        return;
    setVisible(true);
    scheduleOnce("start", delay, [this] { startSchedule(); });
}

void UpgradeRemindPanel::checkUpgradeMsgList(std::function<void()> onOver, float delay)
{
    setCheckOverCallback(std::move(onOver));
    checkUpgradeMsgList(delay);
}

void UpgradeRemindPanel::checkHeroUpgradeMsgList()
{
    // Set before the check, and in force until the visit ends. A visit already under way turns to
    // heroes only as well.
    m_visit.heroesOnly = true;
    checkUpgradeMsgList(0);
}

void UpgradeRemindPanel::uncheckUpgradeMsgList()
{
    // All timers stop first, so that no tick or closing timer outlives the visit.
    unscheduleAll();
    showDlgOver();
    showBoadrdOver();
    m_visit = {};
    setVisible(false);
    // The callback comes last, when the state is reset, so it can open a new visit. It is called
    // through a copy, which stays valid even if m_onCheckOver is replaced meanwhile.
    if (const auto onOver = m_onCheckOver)
        onOver();
}

void UpgradeRemindPanel::startSchedule()
{
    schedule("tick", kTickSeconds, [this] { showUpgradeMsg(); });
}

void UpgradeRemindPanel::showUpgradeMsg()
{
    // A story that is being told has the screen to itself: the notices wait for its end.
    if (m_visit.busy || StorySystem::IsStorySystemRunning())
        return;
    // Sorted on each free tick, since notices may have arrived while the last one was on screen.
    upgradeMessages().sortUpgradeMsg();
    UpgradeMsgManager::Pending& pending = upgradeMessages().pending();
    // The order is player, buildings, techniques, heroes. In a heroes-only visit the first three
    // stay queued for a later one.
    if (!m_visit.heroesOnly) {
        if (showPlayerNotice())
            return;
        if (!pending.buildings.empty())
            return showBuildingUpgradeBoard(cardOf(takeFirst(pending.buildings)));
        if (!pending.techniques.empty())
            return showBuildingUpgradeBoard(cardOf(takeFirst(pending.techniques)));
    }
    if (pending.heroes.empty())
        return uncheckUpgradeMsgList();
    const auto [heroId, level] = takeFirst(pending.heroes);
    showHeroUpgradeBoard(heroId, level);
}

bool UpgradeRemindPanel::showPlayerNotice()
{
    // All waiting levels are taken together and only the highest is shown: 11, 12 and 13 give one
    // dialog for 13. If that level has no text, the others go unshown too, and false lets the same
    // tick try the buildings.
    const auto levels = std::exchange(upgradeMessages().pending().player, {});
    if (levels.empty())
        return false;
    const UpgradeCard card = cardOf(levels.back());
    if (card.news.text.empty())
        return false;
    showDlg(card);
    return true;
}

void UpgradeRemindPanel::showDlg(const UpgradeCard& card)
{
    // Busy from the first moment, so that no tick starts another notice while the dialog is still
    // moving in.
    m_visit.busy = true;
    const float middle = m_dialog->getWidth() / 2;
    m_dialog->removeAllChildren();
    auto* title = congratulation(card);
    m_dialog->add(title, {.at = {middle - title->getWidth() / 2, 415 + title->getHeight() / 2}});
    // An icon tagged as placed already keeps its place in the dialog; any other stands under the title.
    if (card.icon && card.icon->getTag() == kPlacedIconTag) {
        // The icon's new parent is the window, so the window's position is subtracted to leave the
        // icon at the same point of the dialog.
        const Point window{middle, 280};
        m_dialog->add(clippingWindow({212, 206}), {.at = window})
            ->add(card.icon.get(), {.at = card.icon->getPosition() - window});
    } else {
        addIcon(m_dialog, card.icon, {middle, 270}, {212, 206}, 10);
    }

    // Without a caption the text moves left into its place, from x 178 to 90, and its box widens
    // from 160 to 240.
    const bool hasCaption = !card.news.caption.empty();
    m_dialog->add(label(card.news.caption, kFontSize, kPlainText), {.at = {178, 123}, .anchor = kTopRight});
    m_dialog->add(boxLabel(card.news.text, kFontSize, kNewsText, {hasCaption ? 160 : 240, 90}),
                  {.at = {hasCaption ? 178 : 90, 123}, .anchor = kTopLeft});

    // Starts just above the panel's top edge, out of sight.
    m_dialog->setPosition(screenCenter().x, getHeight() + m_dialog->getHeight() / 2);
    m_dialog->setVisible(true);
    // The drop takes 0.4 seconds. Only then do the 10 seconds to the automatic close begin, and
    // taps wait for 2 of them.
    m_dialog->run(act::sequence(act::moveTo(0.2f, fromCenter(0, -20)), act::moveTo(0.1f, fromCenter(0, 10)),
                                act::moveTo(0.1f, screenCenter()), act::call([this] { setDlgTimeCount(); }),
                                act::after(kDialogDeafSeconds, [this] { setDlgTouched(); })));
}

void UpgradeRemindPanel::setDlgTimeCount()
{
    scheduleOnce("closeDialog", kDialogSeconds, [this] { showDlgOver(); });
}

bool UpgradeRemindPanel::onTouchBegan(const Touch&)
{
    if (!isShown())
        return false;
    showDlgOver();
    return true;
}

// Reached from the timer, a tap or the end of the visit, so it undoes whatever may still be
// running. A closing timer left alive would cut the next dialog short.
void UpgradeRemindPanel::showDlgOver()
{
    setTouchEnabled(false);
    unschedule("closeDialog");
    m_dialog->stopAllActions();
    m_dialog->setVisible(false);
    m_visit.busy = false;
}

void UpgradeRemindPanel::showBuildingUpgradeBoard(const UpgradeCard& card)
{
    // Positions in the group count from the board's centre, where setBoardHeight() keeps it.
    Node* content = group();
    content->add(congratulation(card), {.at = {0, 80}});
    content->add(label(card.news.caption, kFontSize, kPlainText), {.at = {0, 30}, .anchor = kBottomLeft});
    content->add(boxLabel(card.news.text, kFontSize, kNewsText, {300, 90}), {.at = {0, -60}, .anchor = kBottomLeft});
    addIcon(content, card.icon, {-100, 0}, {160, 160});
    showBoard(content);
}

void UpgradeRemindPanel::showHeroUpgradeBoard(int heroId, int level)
{
    // The hero may have been dismissed since.
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    const HeroConfigData* row = hero ? HeroConfig::instance()->GetHeroConfig(heroId) : nullptr;
    // Nothing is shown and busy stays clear. The notice has already left the queue, so the next
    // tick goes on with the one after it.
    if (!row)
        return;

    Node* content = group();
    // Three lines to a column: index 4 stands in the second column and second row, at x 120 and y
    // -10. The nine possible gains fill three columns.
    for (int index = 0; const auto& [name, value] : gainLines(hero->getHeroAddAttribute())) {
        const Point at{120 * (index / 3), 20 - 30 * (index % 3)};
        content->add(label(name, kFontSize, kPlainText), {.at = at, .anchor = kBottomLeft});
        content->add(label(value, kFontSize, kValueText), {.at = at + Point{40, 0}, .anchor = kBottomLeft});
        ++index;
    }
    if (const auto* model = CharacterManager::instance()->GetCharacterDataByHeroId(heroId))
        content->add(sprite(model->headPicture), {.at = {-100, 25}});
    content->add(richLabel({{row->Hero_Name, ResourceData::GetColorByQua(hero->quality)},
                            {text("shengjidao"), kPlainText},
                            {Strprintf("%d%s", level, text("ji")), kValueText}},
                           kFontSize, 300),
                 {.at = {0, 90}});
    showBoard(content);
}

void UpgradeRemindPanel::showBoard(Node* content)
{
    m_visit.busy = true;
    m_board->removeAllChildren();
    // Must be set before setBoardHeight(), which moves the content.
    m_boardContent = m_board->add(content);
    m_board->setVisible(true);
    setBoardHeight(0);

    // The wait comes before the height is set, so a step's wait is how long the previous height
    // stays.
    const auto step = [this](float height, float wait = kBoardStepSeconds) {
        return act::after(wait, [this, height] { setBoardHeight(height); });
    };
    // The board is open at 200 after 0.2 seconds, holds for 2 and folds within 0.15. With the
    // pause that follows, the next notice can come after about 2.85 seconds.
    m_board->run(act::sequence(step(50), step(100), step(150), step(200), step(150, kBoardSeconds), step(100), step(50),
                               step(0), act::call([this] { setBoardTimeCount(); })));
}

// Board and band get the same height. The band is lowered by half of it, 100 points at a height of
// 200, to open evenly from the middle, and the content is centred anew because the board's size
// has changed.
void UpgradeRemindPanel::setBoardHeight(float height)
{
    m_board->setContentSize({m_board->getWidth(), height});
    m_boardContent->setPosition(centerOf(m_board));
    m_band->setContentSize({getWidth(), height});
    m_band->setY(screenCenter().y - height / 2);
}

// Busy stays set during this pause, which keeps two boards from following each other without a
// gap.
void UpgradeRemindPanel::setBoardTimeCount()
{
    scheduleOnce("closeBoard", kBoardPauseSeconds, [this] { showBoadrdOver(); });
}

// The closing timer needs no stop here: either it has just fired, or uncheckUpgradeMsgList() has
// removed all timers before.
void UpgradeRemindPanel::showBoadrdOver()
{
    m_board->stopAllActions();
    m_board->setVisible(false);
    m_visit.busy = false;
}

} // namespace wuxia
