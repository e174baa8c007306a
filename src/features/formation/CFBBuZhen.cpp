/*
 * Builds the formation screen once, starts it afresh at each opening, and keeps the fight number
 * and the hero count in step with the draft shown. ShowBuZhen resets the visit and picks the
 * current method; SetMethodId passes the held method on to ChangeMethod, which finds or makes its
 * draft, redraws the board and builds a new hero list. Edits change the draft first and then come
 * to UpdateFightValue, which counts draft and reserve anew. Code that calls draft() needs
 * m_visit.methodId to be set, since with 0 it would insert an empty draft under that key.
 */
#include "features/formation/CFBBuZhen.h"

#include "base/Check.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "config/PlayerTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/heroes/MethodManager.h"
#include "features/formation/FormationGuideSteps.h"
#include "features/formation/FormationMessages.h"
#include "features/formation/ScreenParts.h"
#include "features/formation/board/CBZHeroView.h"
#include "features/formation/board/FormationBoard.h"
#include "features/formation/board/MethodPicker.h"
#include "features/formation/spirits/CGameMetaPanel.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/effects/FlyStar.h"
#include "toolkit/effects/StarParticle.h"
#include "toolkit/text/CRollNumber.h"
#include "widgets/spirits/MethodItem.h"

#include <chrono>

namespace wuxia {
namespace {

/// The hero list is built after the rest, and takes touches before the method list and the buttons do: it is drawn over
/// them, also over the open method list where a long bench runs under it.
constexpr int kBoardZ = 1, kControlsZ = 2, kListZ = 3, kReserveZ = 10;

struct FingerHint {
    GuideStep at;
    int slot;
};

// The slots are where the fingers end: the first drag of the methods guide, for one, leads to slot
// 7.
constexpr FingerHint kFingerHints[] = {
    {kFormationFirstDrag, 1}, {kFormationSecondDrag, 2}, {kMethodsFirstDrag, 7}, {kMethodsSecondDrag, 4}};

} // namespace

// The touch priority comes first because the buttons, the picker and the tip derive theirs from it
// while they are built. The height is held to the range: 700 becomes 640, and 500 becomes 576.
CFBBuZhen::CFBBuZhen() : m_scene(GetCurSceneState()), m_height(std::clamp(getHeight(), 576.f, 640.f))
{
    setTouchPriority(formationTouchPriority());
    check(isFormationScene(m_scene), "init failed");
    loadAtlas("buzhen_panel.plist");
    buildScenery();
    buildNumbers();
    buildButtons();
    buildReserve();
    registerFingers();
    observe(kSpiritPanelClosed, [this] { reloadSpirits(); });
    // The fill reply matters only to a screen in view; ReceiveFillMetaFinish then also asks
    // whether this visit waits for one.
    observe(kFormationSpiritsFilled, [this] {
        if (isVisible())
            ReceiveFillMetaFinish();
    });
}

// Turns a place counted from the left and top edges into an offset from the centre of a screen 960
// wide. With a height of 640, fromTop(880, 231) gives 400 to the right and 320 - 231 = 89 up.
Point CFBBuZhen::fromTop(float right, float down) const
{
    return fromCenter(right - 480, m_height / 2 - down);
}

void CFBBuZhen::buildScenery()
{
    add(sprite("img/buzhen_ditu_01.jpg"), {.at = screenCenter()});
    // One picture makes both halves of the ring: the plain one ends at the middle, and its mirror
    // image begins there.
    add(sprite("buzhen_yuanhuan_01.png"), {.at = fromTop(480, 0), .anchor = kTopRight});
    add(mirroredSprite("buzhen_yuanhuan_01.png"), {.at = fromTop(480, 0), .anchor = kTopLeft});
    m_board = add(create<FormationBoard>(m_visit.reserve, [this](int heroId) { return ImitationFillMeta(heroId); }),
                  {.z = kBoardZ});
}

void CFBBuZhen::buildNumbers()
{
    Node* box = add(nineSlice("t_xinxikuang_001.png", {120, 55}), {.at = fromBottom(886, 48), .z = kControlsZ});
    box->add(sprite("xkcz_zhanli_03.png"), {.at = {60, 40}});
    m_fightLabel = box->add(label("0", 20, kTitleText), {.at = {60, 16}});
    m_roll = add(create<CRollNumber>());
    // It gets no place here, since updateBattleHeroPrompt moves it depending on whether the hint
    // stands beside it.
    m_countLabel = add(label("", 22, kBlack), {.z = kControlsZ});
    keepClearOfGuideWords(m_countLabel);
    m_hintLabel = add(label("", 22, kBlack), {.at = fromBottom(480, 20), .anchor = kLeft, .z = kControlsZ});
    keepClearOfGuideWords(m_hintLabel);
}

void CFBBuZhen::buildButtons()
{
    Menu* buttons = add(menu(getTouchPriority() - 3), {.z = kControlsZ});
    Node* close = buttons->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = fromTop(920, 68)});
    guide().registerButton(kFormationCloseButton, close);
    m_settingButton =
        buttons->add(button("buzhen_gongjisheding_001.png", [this] { menu_SettingItem(); }), {.at = fromTop(78, 234)});
    // ShowBuZhen hides this button at each opening and brings it back only on the campaign map.
    m_fightButton =
        buttons->add(button("button_zhandou.png", [this] { menu_FightItem(); }), {.at = fromBottom(886, 109)});
    m_fightButton->add(playLooped("texiao/ui/zhandouli_tx01/zhandouli_tx01.ani"),
                       {.at = centerOf(m_fightButton), .z = 1});

    // Picks that arrive while no method is shown are dropped. The method has to change before the
    // number is counted, because UpdateFightValue reads the draft of the shown one.
    const auto pick = [this](int methodId, Point from) {
        if (m_visit.methodId == 0)
            return;
        SetMethodId(methodId);
        UpdateFightValue(from);
    };
    m_picker = add(create<MethodPicker>(
                       MethodPicker::Options{.height = m_height,
                                             .touchPriority = getTouchPriority(),
                                             .onPick = pick,
                                             .onCover = [this](bool open) { m_settingButton->setVisible(!open); }}),
                   {.at = fromBottom(0, 0), .z = kControlsZ});
}

void CFBBuZhen::buildReserve()
{
    // One group for the gourd, its glow and the tip lets ShowBuZhen show or hide them together.
    m_reserveParts = add(group(), {.z = kReserveZ});
    m_reserveParts->add(sprite("buzhen_yuanshen_01.png"), {.at = reserveHome() - Point{0, 46}});
    m_gourd = m_reserveParts->add(sprite("buzhen_yuanshen_02.png"), {.at = reserveHome()});
    m_gourdGlow =
        m_reserveParts->add(playLooped("texiao/ui/tx_yuanshen/tx_yuanshen_05.ani"), {.at = fromTop(880, 180)});
    m_reserveTip = m_reserveParts->add(create<MetaTipNode>(), {.at = fromTop(860, 240)});
    // Here the tip only tells; a touch on it is the screen's.
    m_reserveTip->setTouch(getTouchPriority() + 1);

    m_trail = add(create<StarParticle>(), {.z = kReserveZ});
    m_trail->setParticleFile("texiao/ui/lizigensui_tx01/star.plist");
    m_trail->setStreakFile("texiao/ui/lizigensui_tx01/streak.png");
}

void CFBBuZhen::registerFingers()
{
    for (const auto& [at, slot] : kFingerHints)
        guide().registerFinger(at, add(group()), fromTopLeft(482, 91), FormationBoard::GetCirclePosition(slot));
}

void CFBBuZhen::ShowBuZhen()
{
    // The flag pairs each still with one removal: a second call while it is set takes no other,
    // and in the arena it stays false, so HideBuZhen has nothing to take away there.
    if (m_scene != sceneState::Arena && !std::exchange(m_standsOnStill, true))
        sceneShowScreenshot(false);
    // The reset has to precede SetMethodId, which does nothing for the id already shown, and
    // ChangeMethod, which would keep a draft from the last visit instead of the held method.
    open([this] {
        m_visit = {};
        m_visit.reserve.ResetFillMetaInfo();
        check(isFormationScene(m_scene), "initMethodListView failed");
        m_picker->initMethodListView();
        if (check(methods().GetCurMethodID() != 0, "GetCurMethodID failed"))
            SetMethodId(methods().GetCurMethodID());
        // A roll that the last visit left running would go on writing its numbers.
        m_roll->stop();
        // Both numbers are 0 after the reset, so the next call rolls up from 0. A lineup worth 0
        // starts no roll, and then this line alone replaces the old number on the label.
        showFightValue(0);
        UpdateFightValue();
    });

    m_settingButton->setVisible(true);
    m_reserveParts->setVisible(gameData().CheckBuildOpen(building::kSpiritHall));
    m_fightButton->setVisible(false);
    if (m_scene == sceneState::Campaign)
        scheduleOnce("fightButton", 0.5f, [this] { m_fightButton->setVisible(true); });
    check(isFormationScene(m_scene), "ShowBuZhen failed");
    scheduleUpdate();
    notify(kFormationOpened);
}

// Requests must be sent before this runs, because it sets the method id to 0 and draft() then no
// longer leads to the shown method. An attack returns before close and clearBoard, so the board
// stays in view while updates and touches have stopped.
void CFBBuZhen::HideBuZhen(bool attacking)
{
    check(isFormationScene(m_scene), "HideBuZhen failed");
    // At an attack too: the fight is played in this scene, and a still left standing would cover the map it returns to.
    if (std::exchange(m_standsOnStill, false))
        sceneHideScreenshot();
    unscheduleUpdate();
    setTouchEnabled(false);
    m_visit.methodId = 0;
    if (attacking)
        return;
    close();
    clearBoard();
    notify(kFormationClosed);
}

// A hero from the list whose touch never came to an end here is let go without an edit, so it
// stays on the bench. The tip for a low reserve hides while the gourd is pressed or dragged.
void CFBBuZhen::update(float)
{
    // Where a button or the method list lies over the arc, a touch reaches the arc but never this layer.
    if (m_drag.heroId != 0 && m_drag.fromSlot == kNoSlot && !m_heroList->isHeld())
        endDrag();
    if (m_drag.reserve == ReserveDrag::None && m_visit.reserve.runsLow())
        m_reserveTip->show();
    else
        m_reserveTip->hide();
}

// An id that is shown already or that the player does not hold changes nothing. The time logged
// covers only ChangeMethod.
void CFBBuZhen::SetMethodId(int methodId)
{
    const HoldMethodInfo* held = methods().GetMethod(methodId);
    if (methodId == m_visit.methodId || !check(held, "GetMethod failed"))
        return;
    m_picker->SetMethodItem(*held);
    const auto start = std::chrono::steady_clock::now();
    ChangeMethod(*held);
    debugLog("CFBBuZhen::SetMethodId time: %f",
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Needs a held method; its draft becomes the one that draft() returns.
void CFBBuZhen::ChangeMethod(const HoldMethodInfo& held)
{
    clearBoard();
    m_visit.methodId = held.methodId;
    // An existing draft is kept, so edits survive a change of method: going from method 1 to 2 and
    // back finds the first draft of 1 again.
    m_visit.drafts.try_emplace(m_visit.methodId, held);
    // Comes before the board and the bench are made, so that both start from the same cleaned
    // lineup.
    dropInactiveHeroes(draft());
    m_board->show(draft());

    // The bench belongs to one draft, so the old list goes with the method. There is none at the
    // first opening.
    if (m_heroList)
        removeChild(m_heroList);
    m_heroList =
        add(create<CBZHeroView>(fromTop(0, 125), benchOf(draft()), [this](int heroId) { grabFromList(heroId); }),
            {.z = kListZ});
}

void CFBBuZhen::clearBoard()
{
    m_board->clear();
    if (m_scene == sceneState::City)
        guide().showGuidePanelWithLevel();
}

// Looks the draft up without inserting one; with no method shown it returns default settings, and
// the setter below ignores the call.
SBuzhenSetting CFBBuZhen::getBuzhenSetting() const
{
    const HoldMethodInfo* shown = findValue(m_visit.drafts, m_visit.methodId);
    return shown ? shown->setting : SBuzhenSetting{};
}

void CFBBuZhen::setBuzhenSetting(const SBuzhenSetting& setting)
{
    if (HoldMethodInfo* shown = findValue(m_visit.drafts, m_visit.methodId))
        shown->setting = setting;
}

// Call it after the draft or the reserve has changed. An unchanged number ends it early, with
// neither roll nor stars.
void CFBBuZhen::UpdateFightValue(std::optional<Point> from, int slot)
{
    if (m_visit.methodId == 0)
        return;
    // Precedes the comparison, since the number of heroes may change while the fight number stays
    // the same.
    updateBattleHeroPrompt();
    const int before = std::exchange(m_visit.fightValue, fightValueOf(draft(), m_visit.reserve));
    if (m_visit.fightValue == before)
        return;
    // Starts at the number on the label, which may lag behind: with 1200 shown on the way to 1500,
    // a new value of 1400 rolls from 1200 to 1400, yet counts as a fall because 1400 is below
    // 1500.
    m_roll->RollScore(m_visit.shownFightValue, m_visit.fightValue, 0.5f,
                      [this](std::int64_t value) { showFightValue(value); });
    if (!from)
        return;

    auto* stars = add(create<FlyStar>(), {.z = kReserveZ});
    // A fall plays at the label and uses the given point only as a sign that stars are wanted.
    if (m_visit.fightValue < before) {
        stars->setPosition(m_fightLabel->getWorldPosition());
        stars->runFightPowerDown();
    } else {
        stars->setParticlePostion(*from, m_fightLabel->getWorldPosition());
        stars->runFightPowerUp(slot);
    }
}

void CFBBuZhen::showFightValue(std::int64_t value)
{
    // Kept at every step of a roll, so that the next one can begin where this one was broken off.
    m_visit.shownFightValue = value;
    m_fightLabel->setText(std::to_string(value));
}

void CFBBuZhen::updateBattleHeroPrompt()
{
    const int placed = draft().heroCount();
    const int limit = heroLimitAt(user().level);
    m_countLabel->setText(Strprintf("%s: %d/%d", text("BattleHeroPrompt"), placed, limit));
    m_countLabel->setColor(placed < limit ? kLackText : kBlack);
    // The pulse may be stopped halfway, so the scale is put back to 1.
    if (placed >= limit) {
        m_countLabel->stopAllActions();
        // This runs after every edit; without the test each one would add another endless pulse.
        // One beat lasts 0.2 + 0.2 + 0.5 = 0.9 seconds.
        m_countLabel->setScale(1);
    } else if (m_countLabel->runningActionCount() == 0) {
        m_countLabel->run(
            act::forever(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1), act::delay(0.5f))));
    }

    const BanneretConfig& levels = *BanneretConfig::instance();
    // The hint appears only while a higher level still allows more heroes. The count then moves
    // left from 480 to 380, to leave room for the hint that begins at 480.
    const bool willRise = limit < heroLimitAt(levels.GetMaxLevel());
    m_countLabel->setPosition(fromBottom(willRise ? 380 : 480, 20));
    m_hintLabel->setVisible(willRise);
    if (willRise) {
        const int level = levels.getNextUpMethodNumLv(user().level);
        m_hintLabel->setText(Strprintf("(%d%s%d%s)", level, text("jikeshangzhen"), heroLimitAt(level), text("ren")));
    }
}

// Drops the fills that were only shown and counts again without stars. It clears the board
// directly, because clearBoard would also bring up the guide in the city.
void CFBBuZhen::reloadSpirits()
{
    if (m_visit.methodId == 0)
        return;
    m_visit.reserve.ResetFillMetaInfo();
    m_board->clear();
    m_board->show(draft());
    UpdateFightValue();
}

void CFBBuZhen::menu_SettingItem()
{
    if (user().IsAutoSkillOpen())
        showPanel(RecordId::SkillSettings);
    else
        showText(text("buzhenshezhikaifangdengji", featureLevels().FightPRI));
}

} // namespace wuxia
