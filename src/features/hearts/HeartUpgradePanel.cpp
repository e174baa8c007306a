/*
 * Lets the player pick hearts as food for one heart, previews the level they would give and plays
 * the result. The chosen uids live in m_chosen, and the icons carry a matching mark; every way of
 * choosing has to keep the two in step and then call updateProgress, which computes the preview
 * from the bag. Confirming sends the uids and saves the level and experience from before; the
 * kHeartUpgraded event then rebuilds the list and rolls the level bar from the saved values to
 * those now in the bag. While the bar rolls, update keeps a full-screen lock enabled. The colour
 * chooser is a child layer that calls back into the panel and reads its ticks from it.
 */
#include "features/hearts/HeartUpgradePanel.h"

#include "base/Format.h"
#include "base/Log.h"
#include "config/XinfaTables.h"
#include "data/ResourceData.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/hearts/GameFindHeartPanel.h"
#include "features/hearts/HeartIconGrid.h"
#include "features/hearts/HeartMessages.h"
#include "features/hearts/HeartRules.h"
#include "features/hearts/HeartsGuideSteps.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "protocol/messages/Hearts.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/text/CRollNumber.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/hearts/HeartBook.h"
#include "widgets/hearts/HeartCards.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartTexts.h"

#include <algorithm>
#include <chrono>

namespace wuxia {
namespace {

constexpr int kLevelSound = 5054;
constexpr Size kListView{870, 276};

// A uid that is no longer in the bag gives 0, which matches none of the qualities 2 to 4 that the
// chooser offers.
int qualityOf(int uid)
{
    const XinfaBagItem* heart = hearts().getXinfaBagItem(uid);
    return heart ? heartRow(heart->xinfaId).XinfaQua : 0;
}

bool isWorn(int uid)
{
    const XinfaBagItem* heart = hearts().getXinfaBagItem(uid);
    return heart && heart->heroId != 0;
}

// With the midpoint at the left and a change rate along x only, the bar fills from left to right
// at full height.
ProgressTimer* bar(float opacity)
{
    auto* timer = create<ProgressTimer>(Picture{"xiakecaoz_xinfa_02.png"});
    timer->setMidpoint(kLeft);
    timer->setBarChangeRate({1, 0});
    timer->setOpacity(static_cast<std::uint8_t>(opacity));
    return timer;
}

} // namespace

// --- the level bar

HeartLevelProgress::HeartLevelProgress(int heartId, int level, int exp)
    : m_heartId(heartId),
      m_level(add(strokeLabel("", 25), {.at = fromTopLeft(593, 115), .anchor = kRight, .z = 2, .tag = 1})),
      m_exp(add(strokeLabel("", 25), {.at = fromTopLeft(695, 85), .z = 2, .tag = 2})),
      m_oldBar(add(bar(255), {.at = fromTopLeft(593, 99), .anchor = kTopLeft, .z = 4, .tag = 3})),
      m_newBar(add(bar(127), {.at = fromTopLeft(593, 99), .anchor = kTopLeft, .z = 3, .tag = 4})),
      m_roll(add(create<CRollNumber>(), {.z = 0, .tag = 5}))
{
    add(sprite("xiakecaoz_xinfa_01.png"), {.at = fromTopLeft(593, 99), .anchor = kTopLeft, .z = 2});
    setLevelExp(level, exp, 0);
}

int HeartLevelProgress::_getLevelUpExp(int level) const
{
    return HeartLevels::ofQuality(heartRow(m_heartId).XinfaQua).need(level);
}

// Both values count within the given level. With oldExp 30, newExp 80 and a need of 100 the text
// reads 80/100, the solid bar stands at 30% and the translucent one at 80%. Passing 0 as newExp
// shows the old value alone.
void HeartLevelProgress::setLevelExp(int level, int oldExp, int newExp)
{
    m_newExp = newExp;
    const int need = _getLevelUpExp(level);
    m_level->setText(Strprintf("lv%d", level));
    const int shown = std::max(oldExp, newExp);
    m_exp->setText(Strprintf("%d/%d", shown, need));
    // More experience than the level needs turns the figures to kLackText; an exact match stays
    // white.
    m_exp->setColor(shown > need ? kLackText : kWhite);
    const auto percent = [need](int exp) {
        // A level that costs nothing shows an empty bar instead of dividing by zero.
        return need > 0 ? 100.f * static_cast<float>(exp) / static_cast<float>(need) : 0.f;
    };
    m_oldBar->setPercentage(percent(oldExp));
    m_newBar->setPercentage(percent(newExp));
}

// Sets up the roll and starts its first step; the later steps start each other through
// _upgradeFunc. The end is recognised by the shown level being equal to toLevel, so toLevel must
// not lie below fromLevel.
void HeartLevelProgress::showUpgradeEffect(int fromLevel, int fromExp, int toLevel, int toExp)
{
    m_fromLevel = fromLevel;
    m_fromExp = fromExp;
    m_toLevel = toLevel;
    m_toExp = toExp;
    // No real experience value is -1, so the end test in _upgradeFunc cannot succeed before the
    // last step has been played, even when the level does not change.
    m_stepEnd = -1;
    if (fromLevel < toLevel)
        m_newExp = 0;
    setLevelExp(fromLevel, fromExp, m_newExp);
    m_shownLevel = fromLevel;
    m_upgrading = true;
    _upgradeFunc();
}

// Plays one level per call and queues itself again. From level 3 with 40 to level 5 with 20, where
// the needs are 100, 200 and 200: it rolls 40 to 100 in 0.6 s, then 0 to 200 in 1 s, then 0 to 20
// in 0.1 s. The last step sets m_stepEnd to 20, and the next call finds level and end reached,
// writes the final values and clears m_upgrading.
void HeartLevelProgress::_upgradeFunc()
{
    if (m_shownLevel == m_toLevel && m_stepEnd == m_toExp) {
        setLevelExp(m_shownLevel, m_toExp, 0);
        m_upgrading = false;
        return;
    }
    // The translucent preview belongs to the starting level only; from the next level on it would
    // show a fill that no longer applies.
    if (m_shownLevel > m_fromLevel) {
        m_newBar->setPercentage(0);
        m_newExp = 0;
    }
    // At least 1, because the need divides both the duration and the percentage below.
    const int need = std::max(1, _getLevelUpExp(m_shownLevel));
    const int start = m_shownLevel == m_fromLevel ? m_fromExp : 0;
    const bool last = m_shownLevel >= m_toLevel;
    const int end = last ? m_toExp : need;
    if (last)
        m_stepEnd = m_toExp;
    const float seconds = std::max(0.f, static_cast<float>(end - start) / static_cast<float>(need));
    std::vector<Action> steps{act::progressTo(seconds, 100.f * static_cast<float>(end) / static_cast<float>(need))};
    // The level must go up before _upgradeFunc runs again, since that call reads m_shownLevel to
    // find the need and the end of the next step.
    if (!last)
        steps.push_back(act::call([this] { _updateLevel(); }));
    steps.push_back(act::call([this] { _upgradeFunc(); }));
    m_oldBar->run(act::sequence(std::move(steps)));
    // The figures roll over the same range and time as the bar, so both arrive together.
    m_roll->RollScore(start, end, seconds, [this](std::int64_t value) { _rollNumCallback(value); });
}

void HeartLevelProgress::_updateLevel()
{
    ++m_shownLevel;
    m_level->setText(Strprintf("lv%d", m_shownLevel));
    // A short first step can bring the next level before the 0.4 s pulse is over; the old pulse is
    // stopped so that two do not scale the label at once.
    m_level->stopAllActions();
    m_level->run(act::sequence(act::scaleTo(0.2f, 1.3f), act::scaleTo(0.2f, 1)));
    playSound(kLevelSound);
}

void HeartLevelProgress::_rollNumCallback(long long value)
{
    // At the top level the rolling figures are not written; the closing setLevelExp puts the final
    // text there.
    if (m_shownLevel < HeartLevels::ofQuality(heartRow(m_heartId).XinfaQua).maxLevel())
        m_exp->setText(Strprintf("%s/%d", std::to_string(value), _getLevelUpExp(m_shownLevel)));
}

// --- the colour chooser

HeartChooseColorPanel::HeartChooseColorPanel(HeartUpgradePanel& target, std::function<void()> green,
                                             std::function<void()> blue, std::function<void()> purple)
    : m_target(target), m_frame(add(nineSlice("t_xinxikuang_001.png", {277, 294}),
                                    {.at = fromTopLeft(35, 177), .anchor = kTopLeft, .z = 0, .tag = 1}))
{
    setTouchPriority(priority::kSmallDialog);
    Menu* buttons = add(menu(priority::kSmallDialog - 1), {.z = 1});
    const std::pair<int, std::function<void()>> qualities[] = {
        {2, std::move(green)}, {3, std::move(blue)}, {4, std::move(purple)}};
    const float ys[] = {194, 284, 373};
    for (std::size_t i = 0; i < 3; ++i) {
        const Point at = fromTopLeft(62, ys[i]);
        buttons->add(_createMenuItem(qualities[i].first, qualities[i].second), {.at = at, .anchor = kTopLeft});
        // The marks are stored in the order of the buttons, so index i stands for quality i + 2.
        // The update below relies on this.
        m_marks.push_back(add(sprite("t_duigou_001.png"),
                              {.at = at + Point{211, -39}, .z = 2, .tag = static_cast<int>(i) + 2, .visible = false}));
    }
    scheduleUpdate();
    setTouchEnabled(true);
}

MenuItem* HeartChooseColorPanel::_createMenuItem(int quality, std::function<void()> selector)
{
    constexpr Size kButton{250, 69.318184f};
    auto* item = button(ButtonFace{"t_anniu_054.png", kButton}, std::move(selector), Press::Still);
    item->setScale(0.88f);
    auto* caption = richLabel({{text("suoyou"), kIvoryText},
                               {ResourceData::GetStrByQua(quality), ResourceData::GetColorByQua(quality)},
                               {text("xinfa"), kIvoryText}},
                              25, 1000);
    // The runs hang from the label's top-left corner.
    item->add(caption, {.at = centerOf(item) + Point{-caption->getWidth() / 2, caption->getHeight() / 2}});
    return item;
}

// Recounts the ticks only after a change was flagged, since each one walks the panel's whole list.
// The flag starts as true, so the first visible update fills them in.
void HeartChooseColorPanel::update(float)
{
    if (!isVisible() || !m_dirty)
        return;
    for (std::size_t i = 0; i < m_marks.size(); ++i)
        m_marks[i]->setVisible(m_target.getIsAllChosen(static_cast<int>(i) + 2));
    m_dirty = false;
}

// A touch inside the frame is claimed. One outside closes the chooser and is not claimed; nothing
// of the object may be used after removeFromParent but the plain return.
bool HeartChooseColorPanel::onTouchBegan(const Touch& touch)
{
    if (!isVisible())
        return false;
    if (m_frame->getWorldBounds().contains(touch.location))
        return true;
    removeFromParent();
    return false;
}

// --- the panel

HeartUpgradePanel::HeartUpgradePanel(int uid, bool fromHunting)
    : ModalLayer(heartPanelPriority::kPanel), m_uid(uid), m_fromHunting(fromHunting)
{
    loadAtlas("hero_panel.plist");
    const XinfaBagItem* heart = hearts().getXinfaBagItem(uid);
    // If the heart is not in the bag, a default item stands in, so that the level bar can still be
    // built from its fields.
    const XinfaBagItem target = heart ? *heart : XinfaBagItem{};
    add(dimmer(), {.z = -2});
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {898, 528}), {.at = fromTopLeft(21, 41), .anchor = kTopLeft});
    add(nineSlice("renwu_dikuang_001.png", {859, 110}, {114, 48, 2, 3}),
        {.at = fromTopLeft(40, 59), .anchor = kTopLeft, .z = 1});
    for (const float y : {174.f, 456.f})
        add(nineSlice("t_fengexian_007.png", {854, 4}), {.at = fromTopLeft(36, y), .anchor = kTopLeft, .z = 1});

    Menu* buttons = add(menu(heartPanelPriority::kMenu), {.z = 6, .tag = 1});
    buttons->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = fromTopLeft(868, 1), .anchor = kTopLeft});
    const auto textButton = [&](std::string_view key, Color color, Point at, std::function<void()> press) {
        auto* item = buttons->add(captionButton("t_anniu_054.png", {key, 25, color}, std::move(press)), {.at = at});
        return item;
    };
    textButton("zidongxuanze", kIvoryText, fromTopLeft(133, 508), [this] { _menu_autoChoose(); })->setScale(0.8f);
    textButton("quxiaoxuanze", kIvoryText, fromTopLeft(262, 508), [this] { _menu_cancelChoose(); })->setScale(0.8f);
    auto* confirm = textButton("querenshengji", kValueText, fromTopLeft(550, 508), [this] { _menu_upgrade(); });
    guide().registerButton(kUpgradeConfirm, confirm);
    buttons->add(button("xkcz_xunzhaoxinfa.png", [this] { _menu_findHeart(); }),
                 {.at = fromTopLeft(800, 468), .anchor = kTopLeft});

    m_card = add(create<HeartInfoNode>(true), {.at = fromTopLeft(171, 157), .z = 2, .tag = 2});
    m_card->setHeartUniId(uid);

    m_list = add(create<ScrollView>(kListView, ScrollDirection::Vertical, heartPanelPriority::kList),
                 {.at = fromTopLeft(37, 456), .z = 0, .tag = 4});
    auto* scrollBar = add(create<ScrollBar>(fromTopLeft(894, 176), 280.f), {.z = 1});
    scrollBar->follow(m_list);
    m_list->setOnScroll([this, scrollBar] { scrollBar->scrollViewDidScroll(*m_list); });
    _updateScrollview();

    m_levelBar = add(create<HeartLevelProgress>(target.xinfaId, target.level, inLevelExp(target)), {.z = 3, .tag = 5});
    m_gain = add(label("", 20, ResourceData::GetColorByQua(2)),
                 {.at = fromTopLeft(418, 128), .z = 3, .tag = 6, .visible = false});
    m_gain->run(act::forever(act::sequence(act::scaleTo(0.5f, 1.1f), act::scaleTo(0.5f, 1))));

    // The lock is a screen-sized area with an empty action: enabled, it takes the touches and does
    // nothing with them. It starts disabled and update switches it.
    Menu* lockMenu = add(menu(heartPanelPriority::kScreenLock), {.z = 0, .tag = 7});
    m_lock = lockMenu->add(tapArea(getContentSize(), [] {}), {.at = screenCenter(), .tag = 8});
    m_lock->setEnabled(false);

    // Needs the level bar and the gain label, so it comes after both are created.
    updateProgress();
    scheduleUpdate();
    observe(kHeartUpgraded, [this] { upgradeCallback(); });
}

bool HeartUpgradePanel::sortUpgradeXinfa(int a, int b)
{
    const std::vector<int> ordered = upgradeListOrder({a, b});
    // A heart never comes before itself, as a strict ordering for sorting requires.
    return ordered.front() == a && a != b;
}

// Rebuilds every icon from the bag. The old icons go with the container's children, so m_items has
// to be emptied with them. New icons are made without marks and m_chosen is not touched here, so a
// caller that rebuilds the list clears the choice first.
void HeartUpgradePanel::_updateScrollview()
{
    m_list->getContainer()->removeAllChildren();
    m_items.clear();
    const auto started = std::chrono::steady_clock::now();
    const std::vector<int> uids = upgradeListOrder(hearts().getVecCanCombineHeartUniId(m_uid));
    debugLog("Time: %f", std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    for (const int uid : uids) {
        auto* item = create<HeartChooseIcon>(uid);
        item->setCallback([this, item] { _menu_icon(*item); });
        m_items.push_back(item);
    }
    HeartIconGrid::layOut(*m_list, kListView, heartPanelPriority::kMenu, m_items);
    if (!m_items.empty())
        guide().registerButton(kUpgradeFirstFood, m_items.front());
}

// Sums what the chosen hearts are worth, skipping uids that have left the bag, and shows where
// that would lead. Two foods worth 30 and 50 make a gain of 80. The bag itself is not changed.
void HeartUpgradePanel::updateProgress()
{
    const XinfaBagItem* heart = hearts().getXinfaBagItem(m_uid);
    if (!heart)
        return;
    int gain = 0;
    for (const int uid : m_chosen)
        if (const XinfaBagItem* food = hearts().getXinfaBagItem(uid))
            gain += standingOf(*food).value;
    const HeartLevels levels = HeartLevels::ofQuality(heartRow(heart->xinfaId).XinfaQua);
    const HeartPrediction predicted = predictLevel(levels, heart->level, inLevelExp(*heart), gain);
    m_levelBar->setLevelExp(predicted.level, predicted.oldBar, predicted.newBar);
    // The text about growth appears only if at least one level is gained; a gain that stays within
    // the level moves just the bar.
    m_gain->setVisible(predicted.level > heart->level);
    if (predicted.level > heart->level)
        m_gain->setText(HeartBook::getLevelUpAddxxxString(heart->xinfaId, heart->level, predicted.level));
}

bool HeartUpgradePanel::isChosen(int uid) const
{
    return std::ranges::find(m_chosen, uid) != m_chosen.end();
}

// Adds without looking for the uid first, so it expects one that is not chosen yet: a uid held
// twice would count twice in the gain.
void HeartUpgradePanel::selectHeartUniId(int uid)
{
    m_chosen.push_back(uid);
    updateProgress();
}

void HeartUpgradePanel::_menu_icon(HeartChooseIcon& item)
{
    guide().advance(kUpgradeFirstFood);
    const int uid = item.getHeartUniId();
    if (isChosen(uid)) {
        std::erase(m_chosen, uid);
    } else {
        m_chosen.push_back(uid);
        // A worn heart is still accepted as food when tapped by hand; the player is only told
        // about it. The choice by colour leaves worn hearts out.
        if (isWorn(uid))
            showMessage("gaixinfayibeipeidai");
    }
    item.setChoose(!item.getIsChoose());
    updateProgress();
}

void HeartUpgradePanel::_menu_cancelChoose()
{
    m_chosen.clear();
    for (HeartChooseIcon* item : m_items)
        item->setChoose(false);
    updateProgress();
}

void HeartUpgradePanel::_menu_autoChoose()
{
    // The tag 3 is how _menu_choose finds the chooser again to refresh its ticks.
    add(create<HeartChooseColorPanel>(
            *this, [this] { _menu_choose(2); }, [this] { _menu_choose(3); }, [this] { _menu_choose(4); }),
        {.z = 6, .tag = 3});
}

// Looks at the icons in the list, not at the whole bag, so it covers just the hearts that can
// serve as food here.
bool HeartUpgradePanel::getHasIdleQuality(int quality) const
{
    return std::ranges::any_of(m_items, [&](const HeartChooseIcon* item) {
        return qualityOf(item->getHeartUniId()) == quality && !isWorn(item->getHeartUniId());
    });
}

bool HeartUpgradePanel::getIsAllChosen(int quality) const
{
    // all_of is true for an empty set; without this test a quality with no idle heart would be
    // shown as ticked.
    if (!getHasIdleQuality(quality))
        return false;
    return std::ranges::all_of(m_items, [&](const HeartChooseIcon* item) {
        const int uid = item->getHeartUniId();
        return qualityOf(uid) != quality || isWorn(uid) || isChosen(uid);
    });
}

// Works as a switch: if every idle heart of the quality is chosen they are all released, otherwise
// the missing ones are added. With three idle hearts and one chosen, the first press adds two and
// the second releases all three.
void HeartUpgradePanel::_menu_choose(int quality)
{
    // Food may not be of higher quality than the eater: a heart of quality 3 refuses the button
    // for 4 but accepts 3 and 2.
    if (qualityOf(m_uid) < quality)
        return showMessage("bunengtunshigenggaopinzhidexinfa");
    if (getHasIdleQuality(quality)) {
        _chooseByQuality(quality, !getIsAllChosen(quality));
        if (auto* chooser = findChild<HeartChooseColorPanel>(3))
            chooser->setIsDirty(true);
        return;
    }
    // Nothing idle is in the list, so the message depends on whether the player owns such a heart
    // at all. The whole bag is searched here, which includes worn hearts and the one being fed.
    const bool ownsOne = std::ranges::any_of(hearts().getMapXinfaBagItem(), [&](const auto& entry) {
        return heartRow(entry.second.xinfaId).XinfaQua == quality;
    });
    if (ownsOne)
        return showText(
            Strprintf("%s%s%s", text("meiyouxianzhide"), ResourceData::GetStrByQua(quality), text("xinfa")));
    showMessage("meiyougaipinzhixinfa");
}

void HeartUpgradePanel::_chooseByQuality(int quality, bool choose)
{
    // Only idle hearts of the quality change; hearts worn by a hero that the player chose by hand stay chosen and
    // marked, so that the list and the marks agree.
    for (HeartChooseIcon* item : m_items) {
        const int uid = item->getHeartUniId();
        if (qualityOf(uid) != quality || isWorn(uid))
            continue;
        // Hearts that already have the wanted state are passed over, so one chosen by hand earlier
        // is not entered a second time.
        if (choose && !item->getIsChoose()) {
            item->setChoose(true);
            m_chosen.push_back(uid);
        } else if (!choose && item->getIsChoose()) {
            item->setChoose(false);
            std::erase(m_chosen, uid);
        }
    }
    updateProgress();
}

void HeartUpgradePanel::_menu_upgrade()
{
    const XinfaBagItem* heart = hearts().getXinfaBagItem(m_uid);
    if (!heart)
        return;
    if (heart->level >= XinFaExp::instance()->getMaxLevel(heartRow(heart->xinfaId).XinfaQua))
        return showMessage("xinfayidamanji");
    if (m_chosen.empty())
        return showMessage("qingxuanzezhishaoyigexinfa");
    sendAndLock(msg::CombineHearts{.targetUid = m_uid, .food = m_chosen});
    // Once the answer is in, the bag holds the new level and experience; the roll can start from
    // the old ones only because they are kept here.
    m_levelBefore = heart->level;
    m_expBefore = inLevelExp(*heart);
    _finish_newbie_guide();
}

// Runs on kHeartUpgraded, and its order matters. The flying icons need m_chosen and the places of
// the old list icons, so they are made first; then the choice is cleared, and only then is the
// list rebuilt, which destroys those old icons. The copies are children of the panel and outlive
// the rebuild.
void HeartUpgradePanel::upgradeCallback()
{
    m_gain->setVisible(false);
    for (HeartChooseIcon* item : m_items)
        if (isChosen(item->getHeartUniId())) {
            auto* icon = add(create<HeartIcon>(item->getHeartId()), {.at = toLocal(item->getWorldPosition()), .z = 7});
            icon->run(act::sequence(act::moveTo(0.5f, fromTopLeft(169, 112)), act::removeSelf()));
        }
    m_chosen.clear();
    m_card->updateData();
    m_card->showCircleEffect();
    _updateScrollview();
    // The saved values are the start and the bag's present ones the goal; if the heart is no
    // longer there, no roll is played.
    if (const XinfaBagItem* heart = hearts().getXinfaBagItem(m_uid))
        m_levelBar->showUpgradeEffect(m_levelBefore, m_expBefore, heart->level, inLevelExp(*heart));
}

// Does nothing unless the guide stands at the confirm step. Confirming, closing and going to the
// hunt all call it, so leaving the panel at that step ends the guide as well.
void HeartUpgradePanel::_finish_newbie_guide()
{
    if (guide().isAt(kUpgradeConfirm))
        guide().finishId(GuideId::HeartUpgrade, true, false);
}

void HeartUpgradePanel::_menu_exit()
{
    _finish_newbie_guide();
    refreshHunt();
    removeFromParent();
}

void HeartUpgradePanel::refreshHunt()
{
    // The hunt's scroll under the panel shows the bag as it stands now, in its order.
    if (GameFindHeartPanel* hunt = GameFindHeartPanel::getSingletonPtr(); hunt && hunt->isVisible())
        hunt->updateScrollView();
}

// Opened from the hunt, the panel only has to refresh it and go away; otherwise the hero screen is
// hidden, if there is one, and the hunt is opened. Removing the panel comes last because the steps
// before it still use its members.
void HeartUpgradePanel::_menu_findHeart()
{
    _finish_newbie_guide();
    if (!m_fromHunting) {
        if (GameHeroPanel* screen = GameHeroPanel::getSingletonPtr())
            screen->HideHeroPanel();
        GameFindHeartPanel::showPanelPerUiLoading();
    } else {
        refreshHunt();
    }
    removeFromParent();
}

// The lock follows the bar's state on each update, so it opens by itself once the roll has ended.
void HeartUpgradePanel::update(float)
{
    m_lock->setEnabled(m_levelBar->getIsUpgrading());
}

} // namespace wuxia
