/*
 * Draws the hearts tab and turns touches on it into requests for moves, locks and merges. The
 * cells fill a hero's slots from HeroInfo, and the bag half is rebuilt from the heart bag when a
 * notification reports a change. A drag begins in dragHeartBook, which puts up an icon and records
 * the uid; the touch handlers move that icon, try the bag and then the hero as targets, and finish
 * through endDrag, which clears the shared drag state. A move is not applied to local data here: a
 * request goes out, and the tab redraws once the change is notified.
 */
#include "features/hearts/HeartOverview.h"

#include "base/Format.h"
#include "config/CityTables.h"
#include "config/XinfaTables.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "features/hearts/GameFindHeartPanel.h"
#include "features/hearts/HeartCombineDialog.h"
#include "features/hearts/HeartMessages.h"
#include "features/hearts/HeartRules.h"
#include "features/hearts/HeartShopLayer.h"
#include "features/hearts/HeartsGuideSteps.h"
#include "features/heroes/HeroMessages.h"
#include "protocol/messages/Hearts.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/hearts/HeartCards.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartPositionSprite.h"
#include "widgets/hearts/HeartTexts.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kHuntBuilding = 9;
constexpr int kBookTag = 10000;
constexpr int kOverTabZ = 9;
constexpr int kDragZ = 1;
constexpr Size kBagView{504, 396};
constexpr float kBagColumn = 102;
// The bag content is 40 columns of 102, so 4080 wide, and the view shows 504 of it. The offset
// therefore runs to about -3576, and the thumb reaches its end at -3570.
constexpr float kThumbTravel = 3570;
constexpr float kTapSlop = 5;
constexpr float kConflictSeconds = 2;
// Two separate tags let stopAction cancel one tap timer without touching the other.
constexpr int kFirstClickAction = 0x4e01, kDoubleClickAction = 0x4e02;

/// Where a hero's heart slots take a dropped heart, by slot from 1.
constexpr Point kDropPoints[] = {{71, 120}, {336, 120}, {71, 239}, {336, 239},
                                 {71, 359}, {336, 359}, {71, 474}, {336, 474}};

// A side of 100 reaches 50 each way from the centre. The touch handlers use 50 for the start area
// of a drag and 100 for the reach of a drop.
Rect around(Point centre, float side)
{
    return {centre - Point{side / 2, side / 2}, Size{side, side}};
}

// Callers pass the id that getConflictXinfaId returned, so the message names the heart in the way,
// not the one being moved.
void showConflict(int heartId)
{
    showText(Strprintf("%s%s%s", text("xinfa_conflict_1"), heartRow(heartId).XinfaName, text("xinfa_conflict_2")),
             kConflictSeconds);
}

} // namespace

// --- a hero's page

void HeartOverviewCell::onCreateViewCell(int index)
{
    HeroInfoBaseCell::onCreateViewCell(index);
    const Point b = corner();
    for (int slot = 0; slot < HeroInfo::kHeartSlots; ++slot) {
        // Slots fill two columns from the top: index 5 gives row 2, column 1, and so an offset of
        // (299, -276) from the corner.
        const int row = slot / 2, column = slot % 2;
        auto* place =
            add(create<HeartPositionSprite>(true),
                {.at = b + Point{45.f + 254.f * static_cast<float>(column), -52.f - 112.f * static_cast<float>(row)}});
        place->setPos(slot + 1);
        m_slots[static_cast<std::size_t>(slot)] = place;
        // The book is made once, empty and hidden. onUpdateViewCell fills it and opens it to
        // touches, so showing another hero needs no new nodes.
        auto* book = add(create<HeartBook>(), {.at = place->getPosition(), .z = 3, .tag = kBookTag, .visible = false});
        book->setTouchEnabled(false);
        m_books[static_cast<std::size_t>(slot)] = book;
    }
}

void HeartOverviewCell::onUpdateViewCell(int index)
{
    HeroInfoBaseCell::onUpdateViewCell(index);
    const HeroInfo* hero = heroes().GetHeroByID(heroId());
    HeartOverview* tab = HeartOverview::getSingletonPtr();
    if (!hero || !m_slots[0])
        return;
    const int open = hero->openHeartSlots();
    for (int slot = 0; slot < HeroInfo::kHeartSlots; ++slot) {
        HeartPositionSprite* place = m_slots[static_cast<std::size_t>(slot)];
        HeartBook* book = m_books[static_cast<std::size_t>(slot)];
        const int uid = hero->heartUids[static_cast<std::size_t>(slot)];
        const XinfaBagItem* heart = uid != 0 ? hearts().getXinfaBagItem(uid) : nullptr;
        if (heart) {
            place->setHeartID(heart->xinfaId);
            book->setXinfaBagItem(*heart, true);
            // A redraw can come in the middle of a drag. The slot the heart was lifted from then
            // keeps its icon hidden, because the dragged icon stands in for it. The tab counts
            // slots from 1, with 0 for none, hence the + 1.
            if (tab && tab->getDragingEquipPos() == slot + 1 && tab->getSprDragingHeartBook())
                book->setIconInvisible();
            else
                book->setIconVisible();
        } else {
            place->setEmpty();
        }
        book->setVisible(heart != nullptr);
        // The open slots are the first ones. With 3 open, indexes 0 to 2 take touches if they hold
        // a heart, and 3 to 7 are drawn locked.
        book->setTouchEnabled(heart != nullptr && slot < open);
        place->setLocked(slot >= open, slot + 1);
    }
    if (tab)
        tab->setDictEquipPosItem(index, {m_slots.begin(), m_slots.end()});
}

HeartOverviewTable::HeartOverviewTable() : OverviewBaseTable([] { return create<HeartOverviewCell>(); }) {}

// --- the tab

HeartOverview::HeartOverview() : OverviewBaseLayer(true)
{
    add(sprite("xinfa_beijing_001.jpg"), {.at = fromTopLeft(393, 75), .anchor = kTopLeft, .z = -1});
    setTable(create<HeartOverviewTable>(), fromTopLeft(25, 559));
    table()->setTableViewTouchPriority(overviewPriority::kTable);

    m_bag = add(create<ScrollView>(kBagView, ScrollDirection::Horizontal, overviewPriority::kTable),
                {.at = fromTopLeft(406, 475), .tag = 1});
    m_bag->setContentSize({kBagColumn * 40, kBagView.height});
    m_bag->setAutoAdapt(true, kBagColumn);
    // The bag takes no touches until showPanel turns them on.
    m_bag->setTouchEnabled(false);
    for (int place = 1; place <= kBagPlaces; ++place) {
        // Places run down each column of two before moving right: place 6 gives column 2, row 1,
        // at (257, 133). They are pushed in order, so place n is m_bagSlots[n - 1], which
        // _createHeartBook relies on.
        const int column = (place - 1) / 2, row = (place - 1) % 2;
        auto* slot = m_bag->getContainer()->add(
            create<HeartPositionSprite>(false),
            {.at = {53 + kBagColumn * static_cast<float>(column), 320 - 187.f * static_cast<float>(row)}});
        slot->setPos(place);
        m_bagSlots.push_back(slot);
    }
    add(sprite("t_huadongtiao_002.png"), {.at = fromTopLeft(442, 467), .anchor = kTopLeft});
    m_thumb = add(sprite("t_huakuai_002.png"), {.at = fromTopLeft(477, 476), .z = 2, .tag = 2, .rotation = 90});
    m_count = add(label("", 15, ResourceData::GetColorByQua(1)), {.at = fromTopLeft(657, 476), .z = 1, .tag = 3});

    Menu* buttons = add(menu(overviewPriority::kMenu), {.tag = 6});
    const auto wide = [&](std::string_view key, float x, std::function<void()> press) {
        auto* item = buttons->add(button("t_anniu_047.png", std::move(press)), {.at = fromTopLeft(x, 520)});
        // The label's 1.25 cancels the button's 0.8, so the text keeps its proportions.
        item->setScaleX(0.8f);
        item->add(label(text(key), 20), {.at = centerOf(item) + Point{0, 2}, .z = 2})->setScaleX(1.25f);
        return item;
    };
    wide("all_combine", 470, [this] { _allCombine(); });
    m_goFind = wide("go_find_immortal", 665, [this] { _goFindImmortal(); });
    m_goFind->setTag(5);
    wide("zhenli", 860, [this] { _settle(); });

    // This needs m_bagSlots filled. The observers are registered further down because updateBag
    // also uses m_infoBoard.
    _createHeartBook();
    m_infoBoard = add(create<HeartInfoBoard>(), {.z = 5, .tag = 4, .visible = false});

    observe(kHeartBagChanged, [this] { updateBag(); });
    observe(kHeartSlotsChanged, [this] { updateEquipPos(); });
    // Moves between the bag and the heroes are told only to the hero screen; the tab follows them as well.
    observe(kHeartInfoDirty, [this] {
        // While hidden the tab skips this redraw; showPanel rebuilds the bag when it is shown
        // again.
        if (isShown()) {
            updateBag();
            updateEquipPos();
        }
    });
}

HeartOverview::~HeartOverview()
{
    // setSprDragingHeartBook accepts a node from outside, which need not be a child of this tab,
    // so the icon is removed explicitly.
    if (Node* icon = m_dragIcon.get())
        icon->removeFromParent();
}

void HeartOverview::_createHeartBook()
{
    for (const auto& [uid, heart] : hearts().getMapXinfaBagItem()) {
        // A worn heart has bagPos 0 and gets no book here. The check also keeps the index below
        // within m_bagSlots.
        if (heart.bagPos < 1 || heart.bagPos > kBagPlaces)
            continue;
        HeartPositionSprite* slot = m_bagSlots[static_cast<std::size_t>(heart.bagPos - 1)];
        auto* book = slot->add(create<HeartBook>(), {.at = centerOf(slot), .z = 3, .tag = kBookTag});
        book->setXinfaBagItem(heart, false);
        slot->setHeartID(heart.xinfaId);
    }
}

void HeartOverview::updateBag()
{
    for (HeartPositionSprite* slot : m_bagSlots) {
        slot->setEmpty();
        // Two records with the same bagPos would put two books on one slot, so removal goes on
        // until none is left.
        while (Node* book = slot->findChild(kBookTag))
            book->removeFromParent();
    }
    // The board may describe a heart whose book has just been removed.
    m_infoBoard->setVisible(false);
    _createHeartBook();
}

void HeartOverview::updateEquipPos()
{
    table()->UpdateCellUsed();
}

void HeartOverview::setDictEquipPosItem(int pageIndex, std::vector<HeartPositionSprite*> slots)
{
    m_dictEquipPos[pageIndex] = std::move(slots);
}

Rect HeartOverview::getTableViewRect() const
{
    return table()->getTableView()->getViewRect();
}

Rect HeartOverview::getScrollViewRect() const
{
    return m_bag->getViewRect();
}

Point HeartOverview::dropPoint(int slot) const
{
    // The slot must be 1 to 8, as it indexes the table unchecked. These points are fixed and not
    // read from the slot nodes, so a change to the layout in onCreateViewCell calls for a matching
    // change in kDropPoints.
    const Point at = kDropPoints[slot - 1];
    return toWorld(fromTopLeft(at.x, at.y));
}

void HeartOverview::showPanel()
{
    OverviewBaseLayer::showPanel();
    m_bag->setTouchEnabled(true);
    table()->setTouchEnabled(true);
    updateBag();
    if (guide().isAt(kHuntToHeroesButton))
        guide().showNewbieGuidePanel(kHeartsTabFinger);
}

void HeartOverview::hidePanel()
{
    m_bag->setTouchEnabled(false);
    table()->setTouchEnabled(false);
    OverviewBaseLayer::hidePanel();
}

void HeartOverview::update(float dt)
{
    OverviewBaseLayer::update(dt);
    // The clamp keeps the thumb on its track when the content is pulled past either end. An offset
    // of -1785 is half the travel and puts the thumb at 477 + 183.5 = 660.5.
    const float x = std::clamp(m_bag->getContentOffset().x, -kThumbTravel, 0.f);
    m_thumb->setX(fromTopLeft(477 + (-x / kThumbTravel) * 367, 0).x);
    const BuildConfigData* hunt = BuildConfig::instance()->GetBuildConfigData(kHuntBuilding);
    // Without a table row for the building the required level is 0.
    m_goFind->setEnabled(user().level >= (hunt ? hunt->AppearCondition : 0));
    m_count->setText(Strprintf("%d/%d", hearts().getBagCount(), kBagPlaces));
}

// --- dragging

void HeartOverview::dragHeartBook(int uid, Point world)
{
    const XinfaBagItem* heart = hearts().getXinfaBagItem(uid);
    if (!heart)
        return;
    auto* icon = add(create<HeartIcon>(heart->xinfaId), {.at = toLocal(world), .z = kDragZ});
    if (heart->locked)
        icon->add(sprite("xinfa_suolian_001.png"), {.z = 5});
    // From here the touch handlers treat the touch as a drag; they look for this icon and for a
    // heart id other than 0.
    setSprDragingHeartBook(icon);
    m_dragingHeart = heart->xinfaId;
    m_dragingUid = uid;
    if (HeartBook* book = m_currentBook.get())
        book->setTouchEnabled(false);
    // The bag and the pages must not scroll under the moving icon. endDrag turns their touches on
    // again.
    m_bag->setTouchEnabled(false);
    table()->setTouchEnabled(false);
}

bool HeartOverview::onTouchBegan(const Touch& touch)
{
    m_infoBoard->setVisible(false);
    if (HeartBook* book = m_currentBook.get())
        book->hideHighLight();
    Node* icon = m_dragIcon.get();
    // With no heart picked up the touch belongs to the base layer.
    if (!icon || m_dragingHeart == 0)
        return OverviewBaseLayer::onTouchBegan(touch);
    icon->run(act::scaleTo(0.1f, 0.8f));
    m_movedOut = false;
    m_firstClick = true;
    // A timer left from an earlier press would clear m_firstClick too early for this one. A press
    // counts as a single tap if it ends before the 0.1 second timer runs out.
    stopAction(kFirstClickAction);
    run(act::after(0.1f, [this] { _firstClickTimesUp(); }), kFirstClickAction);
    m_touchStart = touch.location;
    m_lastTouch = touch.location;
    return true;
}

void HeartOverview::onTouchMoved(const Touch& touch)
{
    Node* icon = m_dragIcon.get();
    if (!icon)
        return;
    icon->setPosition(toLocal(touch.location));
    const Rect start = around(m_touchStart, 50);
    // The icon grows once per drag, when the finger first leaves the 50 by 50 square about the
    // start; m_movedOut stops a repeat if it comes back and leaves again.
    if (!m_movedOut && start.contains(m_lastTouch) && !start.contains(touch.location)) {
        m_movedOut = true;
        icon->stopAllActions();
        icon->run(act::scaleTo(0.1f, 1.2f));
    }
    m_lastTouch = touch.location;
}

// Returns true when a place took the drop, even if no move was sent: an occupied place opens the
// merge dialog, and a free one sends the move and sets m_moveSent.
bool HeartOverview::dropOnBag(const Rect& area)
{
    if (!area.intersects(getScrollViewRect()))
        return false;
    for (HeartPositionSprite* slot : m_bagSlots) {
        if (!area.contains(slot->getWorldPosition()))
            continue;
        const auto* book = slot->findChild<HeartBook>(kBookTag);
        const int there = book ? book->getXinfaBagItem().uid : 0;
        // A heart let go over its own place is not a move. The search goes on, and if no other
        // place is in reach the drop stays unhandled and can count as a tap.
        if (there == m_dragingUid)
            continue;
        if (there != 0) {
            add(create<HeartCombineDialog>(false, m_dragingUid, there, slot->getPos()), {.z = kOverTabZ});
        } else {
            sendAndLock(msg::DragToBagPos{.uid = m_dragingUid, .position = slot->getPos()});
            m_moveSent = true;
        }
        return true;
    }
    return false;
}

// Returns true once an open slot other than the heart's own lies in reach, also when a conflict
// refuses the heart. In that case m_moveSent stays false, which tells onTouchEnded to show the
// book's icon again.
bool HeartOverview::dropOnHero(const Rect& area)
{
    const int hero = currentHero();
    const XinfaBagItem* dragged = hearts().getXinfaBagItem(m_dragingUid);
    const HeroInfo* wearer = heroes().GetHeroByID(hero);
    if (!dragged || !wearer)
        return false;
    for (int slot = 1; slot <= HeroInfo::kHeartSlots; ++slot) {
        if (slot == m_dragingEquipPos || !area.contains(dropPoint(slot)))
            continue;
        if (!heroes().getIsXinfaPosOpen(hero, slot))
            continue;
        const int conflict = hearts().getConflictXinfaId(hero, m_dragingHeart);
        const XinfaBagItem* there = hearts().getXinfaBagItem(wearer->heartUids[static_cast<std::size_t>(slot - 1)]);
        // A conflict does not block a heart that is already worn, nor a drop onto the very heart
        // it conflicts with.
        if (conflict == 0 || dragged->heroId != 0 || (there && there->xinfaId == conflict)) {
            sendAndLock(msg::DragToEquipPos{.uid = m_dragingUid, .heroId = hero, .slot = slot});
            m_moveSent = true;
        } else {
            showConflict(conflict);
        }
        return true;
    }
    return false;
}

void HeartOverview::onTouchEnded(const Touch& touch)
{
    Node* icon = m_dragIcon.get();
    HeartBook* book = m_currentBook.get();
    const XinfaBagItem* held = hearts().getXinfaBagItem(m_dragingUid);
    if (!icon || !held) {
        endDrag();
        return;
    }
    // The record is copied, so the tap handling below works with the heart as it was before the
    // drop.
    const XinfaBagItem heart = *held;
    const Rect area = around(icon->getWorldPosition(), 100);
    m_moveSent = false;
    // The hero's slots are tried only if no bag place took the drop.
    const bool handled = dropOnBag(area) || dropOnHero(area);
    // A heart that stays where it was shows again; one on its way is redrawn by the reply.
    if (handled && !m_moveSent && book)
        book->setIconVisible();
    if (!handled && book) {
        if (book->getIsEquip()) {
            m_infoBoard->setXinfaBagUniID(heart.uid);
            const Point at = book->getWorldPosition();
            // The board opens towards the middle: to the left of a book at or beyond x 710, to the
            // right of one before it.
            m_infoBoard->setPosition(toLocal(at + (at.x >= fromTopLeft(710, 0).x ? Point{-254, -68} : Point{39, -68})));
            m_infoBoard->setVisible(true);
        }
        book->showHighLight();
        book->setIconVisible();
    }
    const bool tap = distance(touch.location, m_touchStart) <= kTapSlop;
    // Quick taps on two different hearts must not add up to a double tap, so the flag falls before
    // the new uid is stored.
    if (m_lastClickUid != heart.uid)
        m_doubleClick = false;
    m_lastClickUid = heart.uid;
    if (m_doubleClick && tap) {
        m_doubleClick = false;
        doubleTap(heart);
    }
    // The second tap of a quick pair toggles the lock too, which undoes the first tap's toggle.
    if (m_firstClick && tap && book) {
        // A further tap on the same heart counts as a double tap until this flag is cleared 0.3
        // seconds from now.
        m_doubleClick = true;
        stopAction(kDoubleClickAction);
        run(act::after(0.3f, [this] { _doubleClickTimesUp(); }), kDoubleClickAction);
        singleTap(heart, *book);
        m_firstClick = false;
    }
    endDrag();
}

// A worn heart goes to a blank bag place, and a bag heart to a blank slot of the hero on the
// current page. Both searches give -1 when there is no room, which ends in a message and no
// request.
void HeartOverview::doubleTap(const XinfaBagItem& heart)
{
    if (heart.heroId != 0) {
        const int place = hearts().findBlankBagPos();
        if (place == -1)
            return showMessage("beibaoyiman");
        sendAndLock(msg::DragToBagPos{.uid = heart.uid, .position = place});
        return;
    }
    const int hero = currentHero();
    const int slot = hearts().findBlankEquipPos(hero);
    if (slot == -1)
        return showMessage("qingshoudongtihuanxinfa");
    if (const int conflict = hearts().getConflictXinfaId(hero, heart.xinfaId); conflict != 0)
        return showConflict(conflict);
    sendAndLock(msg::DragToEquipPos{.uid = heart.uid, .heroId = hero, .slot = slot});
}

void HeartOverview::singleTap(const XinfaBagItem& heart, HeartBook& book)
{
    // Worn hearts have no bag place, and a tap does not change their lock.
    if (heart.bagPos == 0)
        return;
    auto* chain = add(sprite("xinfa_suolian_001.png"),
                      {.at = toLocal(book.getWorldPosition() + Point{-33, 0}), .anchor = kLeft, .z = 5});
    // The uid is copied because the actions run after this call, when the caller's heart no longer
    // exists.
    const int uid = heart.uid;
    if (heart.locked) {
        book.hideChain();
        chain->run(act::sequence(act::scaleTo(0.1f, 0, 1), act::call([this, uid] { _sendUnlockData(uid); }),
                                 act::removeSelf()));
    } else {
        chain->setScaleX(0);
        // updateBag may remove the book during the 0.1 second animation. The weak reference then
        // yields null, and the lock request still goes out.
        WeakRef<HeartBook> watched = &book;
        chain->run(act::sequence(act::scaleTo(0.1f, 1, 1), act::call([this, uid, watched] {
                                     _sendLockData(uid);
                                     if (HeartBook* shown = watched.get())
                                         shown->showChain();
                                 }),
                                 act::removeSelf()));
    }
}

void HeartOverview::_sendLockData(int uid) const
{
    send(msg::LockHeart{.uid = uid, .locked = true});
}

void HeartOverview::_sendUnlockData(int uid) const
{
    send(msg::LockHeart{.uid = uid, .locked = false});
}

// Every path of onTouchEnded ends here. m_currentBook is kept, so the next touch can take away its
// highlight.
void HeartOverview::endDrag()
{
    if (Node* icon = m_dragIcon.get())
        icon->removeFromParent();
    m_dragIcon = nullptr;
    m_dragingHeart = 0;
    m_dragingUid = 0;
    m_dragingEquipPos = 0;
    if (HeartBook* book = m_currentBook.get())
        book->setTouchEnabled(true);
    // If the tab was hidden during the drag, its touches stay off, as hidePanel left them.
    if (isShown()) {
        m_bag->setTouchEnabled(true);
        table()->setTouchEnabled(true);
    }
}

// --- buttons

void HeartOverview::_allCombine()
{
    std::vector<HeartStanding> bag;
    for (const auto& [uid, heart] : hearts().getMapXinfaBagItem())
        bag.push_back(standingOf(heart));
    // The candidates include the heart that takes in the others, so a merge needs at least two.
    if (planCombineAll(std::move(bag)).candidates.size() >= 2)
        add(create<HeartCombineDialog>(true, 0, 0, 0), {.z = kOverTabZ});
}

void HeartOverview::_goFindImmortal()
{
    if (OverviewPanel* window = OverviewPanel::getSingletonPtr())
        window->HideOverviewPanel();
    GameFindHeartPanel::showPanelPerUiLoading();
}

void HeartOverview::_settle()
{
    if (hearts().getBagCount() > 0 && hearts().getEmptyBagPosCount() != kBagPlaces)
        sendAndLock(msg::CleanUpHearts{});
}

void HeartOverview::_heartShop(Node* sender)
{
    (sender ? sender : this)->add(create<HeartShopLayer>(), {.z = kOverTabZ});
}

} // namespace wuxia
