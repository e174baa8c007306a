/*
 * Draws the parts of the heart-hunting panel and turns their touches into calls on the panel
 * singleton. A tap on the place node asks the panel to hunt there, and a tap on a filled slot asks
 * it to open that heart. The scroll mirrors the heart bag: resetItems builds the slots and addItem
 * fills the first empty one, so the filled slots stay in one run from the front. The chain shows
 * how far the five places are open, and the touch catcher closes the panel's info board.
 */
#include "features/hearts/FindHeartParts.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/XinfaTables.h"
#include "features/hearts/GameFindHeartPanel.h"
#include "features/hearts/HeartRules.h"
#include "features/hearts/HeartsGuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollBar.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartTexts.h"

#include <algorithm>
#include <cmath>

namespace wuxia {
namespace {

constexpr const char* kHeartEffect = "texiao/ui/xf_heart/xf_heart.ani";
constexpr float kPlaceSlop = 20;
constexpr float kSlotSlop = 10;
constexpr Point kNamePlace{125, 158};

// Five steps of 0.1 s that swing around full size and end at exactly 1, so wobbles can be chained
// at 0.5 s apiece.
Action wobble()
{
    return act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1.05f),
                         act::scaleTo(0.1f, 0.95f), act::scaleTo(0.1f, 1));
}

} // namespace

// --- the place

FindHeartPlace::FindHeartPlace()
{
    setTouchPriority(findHeartPriority::kPlace);
    FindHeartPlace::setTouchEnabled(true);
}

// m_canTouch mirrors the layer's touch state, so that the panel's find button can refuse a hunt
// while the entrance plays.
void FindHeartPlace::setTouchEnabled(bool enabled)
{
    Layer::setTouchEnabled(enabled);
    m_canTouch = enabled;
}

bool FindHeartPlace::getPosInTouchArea(Point world) const
{
    const Point centre = getWorldPosition();
    return Rect{centre - kTouchArea.center(), kTouchArea}.contains(world);
}

void FindHeartPlace::setPlaceId(int place)
{
    // Repeated refreshes with the same place stop here, so they neither redraw the fairy nor
    // replay her entrance.
    if (place == m_placeId)
        return;
    m_placeId = place;
    removeAllChildren();
    if (place == 4 || place == 5) {
        showEffect();
    } else {
        _showFairy(false);
        _showName(false);
    }
}

// Timeline of the entrance: 0.5 s of effect, 0.3 s of fade-in, 0.3 s for the board's flight, 0.5 s
// of wobble and a 0.5 s pause, so taps come back after about 2.1 s.
void FindHeartPlace::showEffect()
{
    setTouchEnabled(false);
    add(playOnce("texiao/ui/xf_dahuaban/xf_dahuaban.ani"), {.at = {0, 20}, .z = 5});
    run(act::sequence(act::delay(0.5f), act::call([this] { _showFairyAction(); })));
}

void FindHeartPlace::_showFairy(bool animated)
{
    Sprite* fairy = add(sprite(Strprintf("wuliangshan_xiannv_%03d.png", m_placeId)),
                        {.at = {m_placeId == 1 ? 80.f : 0.f, 0}, .z = 1});
    if (!animated)
        return;
    fairy->setOpacity(0);
    fairy->run(act::sequence(act::fadeIn(0.3f), act::call([this] { _showXiong(); }),
                             act::call([this] { _showNameAction(); })));
}

void FindHeartPlace::_showName(bool animated)
{
    Sprite* board = add(sprite("wulianshan_di01.png"), {.at = kNamePlace, .z = 1});
    board->add(sprite(Strprintf("wulianshan_name_%02d.png", m_placeId)),
               {.at = {board->getContentSize().width / 2 - 2, board->getContentSize().height / 2}, .z = 2});
    if (!animated)
        return;
    // The board starts 600 to the right of its resting place, at the same height, and makes one
    // full turn on the way, so it lands upright.
    board->setPosition({725, kNamePlace.y});
    board->run(act::sequence(act::spawn(act::moveTo(0.3f, kNamePlace), act::rotateBy(0.3f, 360)), wobble(),
                             act::delay(0.5f), act::call([this] { _setCanTouch(); })));
}

void FindHeartPlace::_showXiong()
{
    add(sprite(Strprintf("wuliangshan_xiong_%03d.png", m_placeId)),
        {.at = m_placeId == 4 ? Point{37, 3} : Point{42, 39}, .z = 2})
        ->run(act::sequence(wobble(), wobble(), wobble(), act::removeSelf()));
}

bool FindHeartPlace::onTouchBegan(const Touch& touch)
{
    if (!utilUi::getIsReallyVisible(this) || !getPosInTouchArea(touch.location))
        return false;
    m_touchStart = touch.location;
    m_pressed = true;
    return true;
}

void FindHeartPlace::onTouchMoved(const Touch& touch)
{
    if (distance(touch.location, m_touchStart) > kPlaceSlop)
        m_pressed = false;
}

void FindHeartPlace::onTouchEnded(const Touch& touch)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    GameFindHeartPanel* panel = GameFindHeartPanel::getSingletonPtr();
    if (!panel)
        return;
    // The stamp hangs on the panel because a change of place clears this node's children; it
    // removes itself after 0.6 s.
    Sprite* stamp = panel->add(sprite("wuliangshan_chunyin_001.png"), {.at = panel->toLocal(touch.location), .z = 5});
    stamp->run(act::sequence(act::scaleTo(0.1f, 0.8f), act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1),
                             act::fadeOut(0.3f), act::removeSelf()));
    panel->beginFindXinfa(m_placeId);
}

// --- a slot

FindHeartScrollItem::FindHeartScrollItem()
{
    setTouchPriority(findHeartPriority::kMenu);
    setTouchEnabled(true);
}

// Rebuilds the slot from nothing, so it serves a new slot as well as one being filled. A uid that
// is not found is stored as 0, so m_uid is nonzero exactly when the slot is filled.
void FindHeartScrollItem::setXinfaBagUniId(int uid)
{
    removeAllChildren();
    setContentSize({});
    add(sprite("icon_heart/xinfa_dikuang_002.png"), {.z = -1});
    const XinfaBagItem* heart = uid != 0 ? hearts().getXinfaBagItem(uid) : nullptr;
    m_uid = heart ? uid : 0;
    m_kind = heart ? kFilled : kEmpty;
    if (!heart)
        return;
    add(create<HeartIcon>(heart->xinfaId), {.z = 0, .tag = 1});
    add(label(heartRow(heart->xinfaId).XinfaName, 18, heartColor(heart->xinfaId)), {.at = {0, -50}, .z = 1});
}

bool FindHeartScrollItem::onTouchBegan(const Touch& touch)
{
    if (m_kind != kFilled || !utilUi::getIsReallyVisible(this))
        return false;
    // The slot's parent is the scroll's container, whose parent is the scroll. Slots scrolled out
    // of view are not hidden, so without this test a touch outside the view could press one.
    const auto* scroll = dynamic_cast<const FindHeartScroll*>(getParent() ? getParent()->getParent() : nullptr);
    if (scroll && !scroll->getViewRect().contains(touch.location))
        return false;
    constexpr Size kSquare{80, 80};
    // The node's own size is zero, so the hit area is a square reaching 40 to each side of its
    // position.
    if (!Rect{getWorldPosition() - kSquare.center(), kSquare}.contains(touch.location))
        return false;
    m_touchStart = touch.location;
    m_pressed = true;
    return true;
}

void FindHeartScrollItem::onTouchMoved(const Touch& touch)
{
    if (distance(touch.location, m_touchStart) > kSlotSlop)
        m_pressed = false;
}

void FindHeartScrollItem::onTouchEnded(const Touch&)
{
    if (!std::exchange(m_pressed, false))
        return;
    if (GameFindHeartPanel* panel = GameFindHeartPanel::getSingletonPtr())
        panel->openFoundHeart(m_uid, getWorldPosition());
}

// --- the scroll

FindHeartScroll::FindHeartScroll() : ScrollView(kView, ScrollDirection::Vertical, findHeartPriority::kScroll)
{
    setIsHideInvisibleNodes(false);
    setAutoAdapt(false, kRow);
    // Eighty slots at three a row need 27 rows, the last holding two, so the content is 128 * 27 =
    // 3456 high.
    setContentSize({339, kRow * 27});
    setOnScroll([this] {
        if (m_bar)
            m_bar->scrollViewDidScroll(*this);
    });
}

// Hearts are packed without gaps, whatever their bag positions: 2, 5 and 9 land in slots 0, 1 and
// 2. addItem relies on this, since it takes the count of filled slots as the index of the first
// empty one.
void FindHeartScroll::resetItems()
{
    for (FindHeartScrollItem* item : m_items)
        item->removeFromParent();
    m_items.clear();
    getContainer()->removeAllChildren();
    std::vector<const XinfaBagItem*> bag;
    // Hearts with position 0 get no slot.
    for (const auto& [uid, heart] : hearts().getMapXinfaBagItem())
        if (heart.bagPos != 0)
            bag.push_back(&heart);
    std::ranges::sort(bag, {}, &XinfaBagItem::bagPos);
    for (int i = 0; i < kSlots; ++i) {
        auto* item = create<FindHeartScrollItem>();
        item->setXinfaBagUniId(i < std::ssize(bag) ? bag[static_cast<std::size_t>(i)]->uid : 0);
        const float x = 50 + 125.f * static_cast<float>(i % kSlotsPerRow);
        // Rows count down from the top because y grows upwards: slot 4 is row 1, column 1, at x
        // 175 and y 128 * 26 - 46 = 3282.
        const float y = kRow * static_cast<float>(27 - i / kSlotsPerRow) - (kView.height - 382);
        getContainer()->add(item, {.at = {x, y}});
        m_items.push_back(item);
    }
    setContentOffset({0, -(getContentSize().height - kView.height)});
    adaptToRightPos();
}

void FindHeartScroll::adaptToRightPos()
{
    const int cell = scrollCellFor(hearts().getBagCount());
    if (cell >= 0)
        setAdaptToCellNum(cell, false, 0);
    else
        setContentOffset({0, -(getContentSize().height - kView.height)});
}

int FindHeartScroll::filledCount() const
{
    return static_cast<int>(
        std::ranges::count(m_items, static_cast<int>(FindHeartScrollItem::kFilled), &FindHeartScrollItem::getType));
}

// An empty slot reports uid 0, so a call with 0 ends at the search below and changes nothing, as
// does a call when the slots are full.
void FindHeartScroll::addItem(int uid)
{
    const int filled = filledCount();
    // A refresh of the whole scroll may have shown it already.
    if (filled >= std::ssize(m_items) || std::ranges::find(m_items, uid, &FindHeartScrollItem::getUid) != m_items.end())
        return;
    FindHeartScrollItem* slot = m_items[static_cast<std::size_t>(filled)];
    slot->setXinfaBagUniId(uid);
    if (const int cell = scrollCellAfterAdding(filled); cell >= 0)
        setAdaptToCellNum(cell, true, 20);
    getContainer()->add(playOnce(kHeartEffect), {.at = slot->getPosition(), .z = 3});
    guide().showGuidePanelWithLevel(true, false, true);
}

Point FindHeartScroll::getFirstEmptyWorldPos() const
{
    const auto empty = std::ranges::find_if(
        m_items, [](const FindHeartScrollItem* item) { return item->getType() != FindHeartScrollItem::kFilled; });
    return empty == m_items.end() ? Point{} : (*empty)->getWorldPosition();
}

FindHeartScrollItem* FindHeartScroll::getLastXinfa() const
{
    if (m_items.empty())
        return nullptr;
    // With no filled slot this gives the first one, which is empty; null comes back only before
    // the first resetItems.
    const int filled = filledCount();
    return m_items[static_cast<std::size_t>(filled > 0 ? filled - 1 : 0)];
}

// --- the chain of places

namespace {

struct ChainStep {
    const char* name;
    Point namePlace;
    Point linePlace;
    float turn;
    float length;
};

// Row i belongs to place i + 1. The number of rows must match the five entries of m_names and
// m_lines: more would write past them, fewer would leave null pointers for setProgress.
constexpr ChainStep kChain[] = {
    {"name_zixia.png", {67, 364}, {71, 381}, 50, 43.6f},  {"name_baihua.png", {110, 302}, {82, 333}, -40, 72.8f},
    {"name_change.png", {69, 237}, {86, 271}, 45, 77.4f}, {"name_luoshen.png", {115, 172}, {95, 204}, -45, 86.8f},
    {"name_xuannv.png", {85, 99}, {99, 138}, 60, 81.4f},
};

} // namespace

GameFindHeartPanelProgress::GameFindHeartPanelProgress()
{
    for (std::size_t i = 0; i < std::size(kChain); ++i) {
        const ChainStep& step = kChain[i];
        m_names[i] = add(sprite(step.name), {.at = fromTopLeft(step.namePlace.x, step.namePlace.y), .z = 2});
        m_lines[i] = add(sprite("xian.png"),
                         {.at = fromTopLeft(step.linePlace.x, step.linePlace.y), .z = 1, .rotation = step.turn});
        const float width = m_lines[i]->getContentSize().width;
        // A line sprite 100 wide would get 0.436 in the first row; a width of zero keeps scale 1
        // and avoids the division.
        m_lines[i]->setScaleX(width > 0 ? step.length / width : 1);
    }
}

void GameFindHeartPanelProgress::setProgress(int progress)
{
    check(progress <= 5, "progress > 5");
    // Progress 3 lights entries 0 to 2 and greys 3 and 4; progress 0 greys the whole chain.
    for (int i = 0; i < 5; ++i) {
        const bool lit = i < progress;
        for (Node* node : {static_cast<Node*>(m_names[static_cast<std::size_t>(i)]),
                           static_cast<Node*>(m_lines[static_cast<std::size_t>(i)])})
            utilUi::setNodeGrayScale(node, !lit);
    }
    if (progress == 4 || progress == 5) {
        Sprite* name = m_names[static_cast<std::size_t>(progress - 1)];
        // The panel sets the progress at each refresh of the places, so a running pulse is stopped
        // first; the new one scales to fixed values and still ends at 1.
        name->stopAllActions();
        name->run(act::sequence(act::scaleTo(0.2f, 1.3f), act::scaleTo(0.2f, 1)));
    }
}

// --- the touch catcher

GameFindHeartPanelReplyer::GameFindHeartPanelReplyer()
{
    setTouchPriority(findHeartPriority::kReplyer);
    // onTouchBegan claims the touch, so without this line the touch would stop here.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

bool GameFindHeartPanelReplyer::onTouchBegan(const Touch&)
{
    if (!utilUi::getIsReallyVisible(this))
        return false;
    if (GameFindHeartPanel* panel = GameFindHeartPanel::getSingletonPtr())
        panel->hideXinfaInfoBoard();
    return true;
}

} // namespace wuxia
