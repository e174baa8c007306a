/*
 * Runs the small parts of the items tab: the item tip with its buttons, the bag icons, the hero
 * slots and the two menus that sort touches into taps, double taps, drags and page scrolling.
 * Icons keep a state of Idle, Pressed or Dragging, and the menus read it to decide who gets the
 * next move. Results go to the CItemOverview singleton, which selects, swaps, uses or equips,
 * while item data is looked up in the pack by unique id each time. A drag hides the icon itself
 * and moves a separate drag icon owned by the tab, so each way out has to settle both.
 */
#include "features/items/overview/ItemOverviewWidgets.h"

#include "base/Check.h"
#include "base/Format.h"
#include "base/Log.h"
#include "config/ConfigTables.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "features/items/ItemsGuideSteps.h"
#include "features/items/overview/ItemOverview.h"
#include "protocol/messages/Items.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/resources/utilZelo.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/CTableViewControl.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

constexpr int kSelectSound = 5051;
// Shared by the icon's own timers and the menu's hold timer, so both judge a hold by the same
// time.
constexpr float kHoldSeconds = 0.1f;
// Time given for a second touch on the same icon. Bag icons and hero slots use the same window.
constexpr float kDoubleTapSeconds = 0.3f;
constexpr Color kTipButtonText = kPaleText;
constexpr Color kTipButtonOutline{255, 0, 0};

// Can be null, so callers test the result before using it.
CItemOverview* overview()
{
    return CItemOverview::getSingletonPtr();
}

MenuItemScale* tipButton(std::string_view key, MenuItem::Callback callback)
{
    auto* item = CControlTools::GetLabelButton3("t_anniu_047.png", {.key = key, .size = 18, .color = kTipButtonText},
                                                kTipButtonOutline, std::move(callback));
    item->setScaleX(0.8f);
    item->setScaleY(1.1f);
    return item;
}

} // namespace

// --- the tip

CItemTip::CItemTip()
{
    // The strengthen button's picture comes with the results' atlas.
    loadAtlas("jingjichang_balance.plist");
    // The frame hangs from its top-left corner, so everything in the tip has a negative y: -26 is
    // 26 units below the top edge.
    m_frame = add(nineSlice("t_tubiaoxiangxixinxi_002.png", {272, 288}), {.anchor = kTopLeft});
    m_name = add(label("", 20), {.at = {102, -26}, .anchor = kLeft, .z = 1});
    m_description = add(create<CColorLabel>("", 18.f, 230.f, 25.f), {.at = {25, -112}, .z = 1});
    m_equipInfo = add(group(), {.z = 1});
    // Adds each line to m_equipInfo, not to the tip, so hiding that one group hides all the
    // equipment lines for other items.
    const auto info = [this](std::string_view words, Point at) {
        return m_equipInfo->add(label(words, 18, kPlainText), {.at = at, .anchor = kLeft});
    };
    m_level = info("", {102, -58});
    m_worn = info("", {190, -58});
    info(text("chuandaiyaoqiu") + ":", {102, -82});
    m_requirement = info("", {190, -82});
    info(text("shihezhiye") + ":", {102, -106});
    m_profession = info("", {190, -106});
    m_attributes = add(group(), {.z = 1});
    m_copper = add(sprite("ico_tongbi_003.png"), {.anchor = kRight, .z = 1});
    m_price = add(label("", 18, kPlainText), {.anchor = kLeft, .z = 1});

    auto* buttons = add(menu(itemOverviewPriority::kTipButtons), {.z = 2});
    // Use, put on and take off share one place. setItemTip shows exactly one of the three, so they
    // do not overlap on screen.
    m_use = buttons->add(tipButton("shiyong_", [this] { menu_UserItem(); }), {.at = {65, -253}});
    m_sell = buttons->add(tipButton("chushou_", [this] { menu_SaleItem(); }), {.at = {205, -253}});
    m_putOn = buttons->add(tipButton("zhuanbei_", [this] { menu_AssignItem(); }), {.at = {65, -253}});
    m_takeOff = buttons->add(tipButton("xiexia_", [this] { menu_UnAssignItem(); }), {.at = {65, -253}});
    m_strengthenBack = add(sprite("gang_panel/t_anniudi_001.png"), {.at = {272, 0}, .z = 1});
    m_strengthen = buttons->add(CControlTools::GetButton3("button_kuaijie_32.png", [this] { menu_StrongItem(); }),
                                {.at = {272, 0}});
}

// Adds one attribute line, or nothing when the value is 0. The row moves on only for lines really
// added, so the list has no gaps. Rates are stored in hundredths of a percent: 1250 divided by 100
// is written as "+12.5%", while a flat 1250 is written as "+1250".
void CItemTip::CheckAttribute(int value, AttributeMode mode, std::string_view textKey, int& row)
{
    if (value == 0)
        return;
    const Point at = GetAtrPos(row++);
    m_attributes->add(label(Strprintf("%s:", text(textKey)), 18, kPlainText), {.at = at, .anchor = kRight});
    std::string amount;
    if (mode == AttributeMode::Flat)
        amount = Strprintf("+%d", value);
    else if (mode == AttributeMode::Rate)
        amount = Strprintf("+%g%s", value / 100.0, "%");
    else
        check(false, "CheckAttribute failed");
    m_attributes->add(label(amount, 18, kGainText), {.at = at, .anchor = kLeft});
}

// Fills the tip for one item and returns false, with the old contents untouched, when the item or
// its goods row cannot be found. The tip is reused, so whatever one kind of item sets must be set
// back for the other.
bool CItemTip::setItemTip(int uniqueId)
{
    const PackItemInfo* item = pack().GetPackItemInfo(uniqueId);
    const GoodConfigData* goods = item ? GoodConfig::instance()->GetGoodConfigData(item->itemId) : nullptr;
    if (!check(item, "GetPackItemInfo failed") || !check(goods, "GetGoodConfigData failed"))
        return false;
    m_uniqueId = uniqueId;
    // The icon of the item shown before must go first, or the two would lie on top of each other.
    if (m_icon)
        m_icon->removeFromParent();
    m_icon = GoodsInfo::createItemGoodsIcon(item->itemId);
    if (m_icon)
        add(m_icon, {.at = {52, -55}, .z = 1});
    m_name->setText(goods->name);
    m_name->setColor(ResourceData::GetColorByQua(goods->quality));
    m_attributes->removeAllChildren();
    const bool worn = item->heroId > 0;

    if (item->isEquip()) {
        m_equipInfo->setVisible(true);
        m_description->setVisible(false);
        fillEquipment(*item, *goods);
    } else {
        // Replaces the quality colour set above: only equipment keeps it in the tip.
        m_name->setColor(kPlainText);
        m_equipInfo->setVisible(false);
        m_description->setVisible(true);
        m_description->setString(goods->description);
        m_frame->setContentSize({272, 288});
    }
    // Read only after the branches above, since they set the frame's height. The buttons follow
    // it: a height of 288 puts them at y = -256, and 333 at -301.
    const float height = m_frame->getHeight();
    setContentSize(m_frame->getContentSize());
    for (MenuItemScale* button : {m_use, m_sell, m_putOn, m_takeOff})
        button->setY(32 - height);

    // A worn piece cannot be sold, so its button is hidden. An item with no price keeps a visible
    // but disabled button, and the coin and price are left out.
    m_sell->setEnabled(goods->salePrice >= 1 && !worn);
    m_sell->setVisible(!worn);
    if (!worn)
        guide().registerButton(kEquipPutOnButton, m_putOn);
    const bool priced = goods->salePrice > 0 && m_sell->isVisible();
    m_copper->setVisible(priced);
    m_price->setVisible(priced);
    if (priced) {
        m_price->setText(std::to_string(goods->salePrice));
        // Centres coin and price as a pair on the sell button. With a button at x = 205, a coin 24
        // wide and a price 36 wide, left is 175 and both are placed at 199. The coin is anchored
        // on its right and spans 175 to 199, and the price is anchored on its left and spans 199
        // to 235.
        const float width = m_copper->getWidth() + m_price->getWidth();
        const float left = m_sell->getPosition().x - width / 2;
        m_copper->setPosition({left + m_copper->getWidth(), -(height - 70)});
        m_price->setPosition({left + m_copper->getWidth(), -(height - 70)});
    }
    if (item->isEquip()) {
        m_use->setVisible(false);
        m_takeOff->setVisible(worn);
        m_putOn->setVisible(!worn);
        // Needs the forge to be open and the caller's consent, which showItemTip stores before
        // this runs.
        const bool strengthen = gameData().CheckBuildOpen(building::kForge) && m_allowStrengthen;
        m_strengthen->setVisible(strengthen);
        m_strengthenBack->setVisible(strengthen);
    } else {
        m_use->setVisible(true);
        // The casts give the list's elements one type, which a braced list in a range-for needs to
        // compile.
        for (Node* hidden : {static_cast<Node*>(m_takeOff), static_cast<Node*>(m_putOn),
                             static_cast<Node*>(m_strengthen), m_strengthenBack})
            hidden->setVisible(false);
    }
    return true;
}

// Writes the equipment lines and sizes the frame to fit them. Without an equipment row it returns
// early, and the frame keeps the size it had.
void CItemTip::fillEquipment(const PackItemInfo& item, const GoodConfigData& goods)
{
    const EquipConfigData* piece = EquipConfig::instance()->GetEquipConfigData(goods.ID);
    if (!check(piece, "GetEquipConfigData failed"))
        return;
    // A Profess of 0 means that no profession is required, so it has no row to look up and is left
    // out of the mismatch test below.
    if (piece->Profess == 0) {
        m_profession->setText(text("quanbu"));
    } else if (const auto* career = ProfessInfoConfig::instance()->GetProfessInfoConfigData(piece->Profess);
               check(career, "GetProfessInfoConfigData failed")) {
        m_profession->setText(career->Profess_Name);
    }
    // For equipment, count holds the piece's level rather than a number of pieces. The attribute
    // lookup below uses it the same way.
    m_level->setText(Strprintf("%s %d%s", ResourceData::GetEquipTitleByLv(item.count), item.count, text("ji")));
    m_requirement->setText(Strprintf("%d%s", piece->Level, text("ji")));
    // Both colours are reset first because the checks below only ever turn them to the lacking
    // colour. Without this, a warning from the previous item would remain.
    m_requirement->setColor(kPlainText);
    m_profession->setColor(kPlainText);
    const CItemOverview* tab = overview();
    // Requirements are compared with the hero now chosen in the tab, not with the one wearing the
    // piece. With no tab or no hero the lines stay plain.
    if (const HeroInfo* hero = tab ? heroes().GetHeroByID(tab->getCurrentHero()) : nullptr) {
        const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(hero->heroId);
        if (hero->level < piece->Level)
            m_requirement->setColor(kLackText);
        if (row && piece->Profess != 0 && piece->Profess != row->Hero_Type)
            m_profession->setColor(kLackText);
    }
    // One counter runs through all ten calls, so flat values and rates form a single list in this
    // order.
    int rows = 0;
    const EquipAttributeData flat = EquipConfig::instance()->GetEquipAttributeData(goods.ID, item.count);
    CheckAttribute(flat.blood, AttributeMode::Flat, "qixue", rows);
    CheckAttribute(flat.phyAttack, AttributeMode::Flat, "wugong", rows);
    CheckAttribute(flat.phyDF, AttributeMode::Flat, "wufang", rows);
    CheckAttribute(flat.uniAttack, AttributeMode::Flat, "juegong", rows);
    CheckAttribute(flat.uniDF, AttributeMode::Flat, "juefang", rows);
    CheckAttribute(piece->rates.blood, AttributeMode::Rate, "qixuejiacheng", rows);
    CheckAttribute(piece->rates.phyAttack, AttributeMode::Rate, "wugongjiacheng", rows);
    CheckAttribute(piece->rates.uniAttack, AttributeMode::Rate, "juegongjiacheng", rows);
    CheckAttribute(piece->rates.phyDF, AttributeMode::Rate, "wufangjiacheng", rows);
    CheckAttribute(piece->rates.uniDF, AttributeMode::Rate, "juefangjiacheng", rows);
    const bool worn = item.heroId >= 1;
    m_worn->setText(Strprintf("(%s)", text(worn ? "yizhuanbei" : "weizhuanbei")));
    m_worn->setColor(worn ? kPlainText : kLackText);
    // Each line shown adds 36 to a base of 225: two flat values and one rate make three rows and a
    // height of 333.
    m_frame->setContentSize({272, 225 + 36.0f * static_cast<float>(rows)});
}

void CItemTip::showItemTip(int uniqueId, Point point, bool allowStrengthen)
{
    // Must be stored before setItemTip, which reads it to decide on the strengthen button.
    m_allowStrengthen = allowStrengthen;
    // On failure the position and visibility stay as they were.
    if (!setItemTip(uniqueId))
        return;
    setPosition(point);
    setVisible(true);
}

void CItemTip::menu_UserItem()
{
    if (CItemOverview* tab = overview()) {
        tab->UserItem(m_uniqueId);
        tab->HideAllItemTip();
    }
}

void CItemTip::menu_AssignItem()
{
    if (CItemOverview* tab = overview()) {
        // The result is ignored: the tip closes whether or not a request went out.
        tab->EquipControl(true, m_uniqueId);
        tab->HideAllItemTip();
    }
}

void CItemTip::menu_UnAssignItem()
{
    if (CItemOverview* tab = overview()) {
        tab->EquipControl(false, m_uniqueId);
        tab->HideAllItemTip();
    }
}

void CItemTip::menu_StrongItem()
{
    // The equipment window, through its record: it opens on this piece.
    showPanel(RecordId::Equipment, m_uniqueId);
    if (CItemOverview* tab = overview()) {
        tab->HideAllItemTip();
        tab->setSelectCellIndex(-1);
    }
}

// Only asks; the sale is sent from the confirm callback. Equipment is valued at its price once,
// because its count is a level: a level 12 piece priced 300 shows 300, while a stack of 12 at the
// same price shows 3600. The cast comes before the multiplication so that large stacks are
// computed in 64 bits.
void CItemTip::menu_SaleItem()
{
    const PackItemInfo* item = pack().GetPackItemInfo(m_uniqueId);
    const GoodConfigData* goods = item ? GoodConfig::instance()->GetGoodConfigData(item->itemId) : nullptr;
    if (!check(goods, "GetGoodConfigData failed"))
        return;
    // The whole stack goes, as the request carries no count.
    const std::int64_t value =
        item->isEquip() ? goods->salePrice : static_cast<std::int64_t>(goods->salePrice) * item->count;
    askToConfirm({.text = {{text("querenchushou"), kPlainText},
                           {goods->name, kValueText},
                           {text("ninjianghuode"), kPlainText},
                           {std::to_string(value), kValueText},
                           {text("icon2"), kValueText},
                           {"?", kPlainText}},
                  .onConfirm = [this] { menu_SaleItem_Certain(); },
                  .owner = this});
    // Hiding the tip keeps m_uniqueId, which the confirm callback still needs.
    if (CItemOverview* tab = overview())
        tab->HideAllItemTip();
}

// Sells the item whose id the tip holds at the moment of the answer, so the tip must not be filled
// with another item while the question is open.
void CItemTip::menu_SaleItem_Certain()
{
    sendAndLock(msg::SellItem{.uid = m_uniqueId});
    if (CItemOverview* tab = overview())
        tab->setSelectCellIndex(-1);
}

CItemTipReply::CItemTipReply()
{
    setTouchPriority(itemOverviewPriority::kTipReply);
    setTouchEnabled(true);
}

// Closes whichever tips are open and returns false, so the touch itself is not claimed here.
bool CItemTipReply::onTouchBegan(const Touch&)
{
    if (CItemOverview* tab = overview()) {
        if (tab->itemTip()->isVisible())
            tab->itemTip()->hideItemTip();
        if (tab->heroItemTip()->isVisible())
            tab->heroItemTip()->hideItemTip();
    }
    return false;
}

// --- an item of a page

CItemIcon::CItemIcon(int index, int uniqueId, int count) : m_index(index), m_uniqueId(uniqueId)
{
    setAnchor(kCenter);
    const PackItemInfo* item = pack().GetPackItemInfo(uniqueId);
    const GoodConfigData* goods = item ? GoodConfig::instance()->GetGoodConfigData(item->itemId) : nullptr;
    // On failure the constructor stops with no picture, badge or name. m_goodsIcon then stays
    // null, which setGrey allows for.
    if (!check(item && item->position >= 0 && goods, "CItemIcon Init failed"))
        return;
    m_goodsId = item->itemId;
    m_goodsIcon = GoodsInfo::createItemGoodsIcon(m_goodsId);
    if (!check(m_goodsIcon, "CItemIcon Init failed"))
        return;
    add(m_goodsIcon, {.anchor = kBottomLeft});
    // The size must be set before the badge and name are added, as both are placed from
    // getWidth(). At a width of 90 the badge stands at x = 85 and the name at 45.
    setContentSize(m_goodsIcon->getContentSize());
    m_badge = add(create<CItemNumNode>(), {.at = {getWidth() - 5, 5}, .z = 1});
    m_badge->setNum(item->isEquip(), count);
    m_name = add(label(goods->name, 15, ResourceData::GetColorByQua(goods->quality)), {.at = {getWidth() / 2, -8}});
}

void CItemIcon::setGrey(bool grey)
{
    // The flag is kept even when there is no picture to shade.
    m_grey = grey;
    if (!m_goodsIcon)
        return;
    if (grey)
        utilUi::setNodeGrayScale(m_goodsIcon);
    else
        utilUi::resetNodeShader(m_goodsIcon);
}

// Starts a press and two timers of 0.1 seconds. If the icon is still Pressed when callbackDragIcon
// fires, holding alone begins a drag, even with no finger movement.
void CItemIcon::selected()
{
    MenuItem::selected();
    m_state = State::Pressed;
    scheduleOnce("callbackSelectIcon", kHoldSeconds, [this] { callbackSelectIcon(); });
    scheduleOnce("callbackDragIcon", kHoldSeconds, [this] { callbackDragIcon(); });
}

void CItemIcon::callbackDragIcon()
{
    if (m_state == State::Pressed)
        ondrag(getWorldPosition());
}

// Drops the press without selecting or dropping anything. The menu calls this when the touch turns
// out to be a page scroll or a double tap; with the state Idle, neither activate nor the drag
// timer acts any more.
void CItemIcon::unselect()
{
    m_state = State::Idle;
    unschedule("callbackSelectIcon");
    unschedule("callbackDragIcon");
}

// Ends a drag if one is running. A plain press is left as Pressed, because activate acts only in
// that state. After undrag the state is Idle, so a second call does not drop the item twice.
void CItemIcon::unselected()
{
    MenuItem::unselected();
    if (m_state == State::Dragging)
        undrag();
}

void CItemIcon::activate()
{
    // Touches that became a drag, a scroll or a double tap have left Pressed by now and must not
    // select the icon as well.
    if (m_state != State::Pressed)
        return;
    unschedule("callbackSelectIcon");
    unschedule("callbackDragIcon");
    m_state = State::Idle;
    onselect();
}

void CItemIcon::onselect()
{
    debugLog("CPackIcon::onselect");
    if (CItemOverview* tab = overview())
        tab->setSelectCellIndex(m_index);
    playSound(kSelectSound);
}

// The first call begins the drag: it clears the selection, closes the tips, shows the drag icon
// and hides this one. Later calls only move the drag icon.
void CItemIcon::ondrag(Point point)
{
    CItemOverview* tab = overview();
    if (!tab)
        return;
    if (m_state != State::Dragging) {
        m_state = State::Dragging;
        tab->setSelectCellIndex(-1);
        tab->HideAllItemTip();
        tab->initDragIcon(true, m_goodsId, point);
        unschedule("callbackDragIcon");
        setVisible(false);
    }
    tab->moveDragIcon(point);
}

// Settles a drop in a fixed order: first a swap within the bag, then equipping on the hero area,
// and otherwise the icon comes back. Dragging from place 3 to place 7 on tab 0 calls swapItem with
// 3 and 7. That path does not show the icon again here.
void CItemIcon::undrag()
{
    m_state = State::Idle;
    CItemOverview* tab = overview();
    if (!tab)
        return setVisible(true);
    const Node* dragged = tab->getDragIcon();
    // The drop point and target are taken before endDragIcon, while the drag icon still marks
    // where it was let go.
    const Point at = dragged ? dragged->getWorldPosition() : getWorldPosition();
    const int target = GetPackIcon(at);
    tab->endDragIcon();
    // Dropping on its own place is no swap and falls through, so the icon is shown again. On tabs
    // other than 0 a drop inside the bag changes nothing.
    if (target >= 0 && target != m_index && tab->getCurrentTab() == 0)
        return tab->swapItem(tab->getCurrentPage(), m_index, target);
    const PackItemInfo* item = pack().GetPackItemInfo(m_uniqueId);
    // The order of the tests matters: EquipControl may send a request, so it runs only for
    // equipment dropped over the hero area. When it returns false, the icon is shown again below.
    if (item && item->isEquip() && CItemOverview::CheckHeroRect(at) && tab->EquipControl(true, m_uniqueId))
        return; // stays hidden until the pages are filled anew
    setVisible(true);
}

// Equipment is put on, anything else is used. The first tap may have opened a tip and selected the
// place, so both are cleared.
void CItemIcon::ondoubleclick()
{
    CItemOverview* tab = overview();
    if (!tab)
        return;
    const PackItemInfo* item = pack().GetPackItemInfo(m_uniqueId);
    if (item && item->isEquip())
        tab->EquipControl(true, m_uniqueId);
    else
        tab->UserItem(m_uniqueId);
    tab->HideAllItemTip();
    tab->setSelectCellIndex(-1);
}

// Finds the open place under a world point on the current page, or -1 if there is none, the place
// is closed or the page has no cell. A place reaches 46 units from its centre on each axis: with a
// centre at x = 100, it takes 54 to 146, both ends included.
int CItemIcon::GetPackIcon(Point point)
{
    const CItemOverview* tab = overview();
    const auto* cell =
        tab && tab->itemTable() ? tab->itemTable()->cellAtIndex<CItemTableCell>(tab->getCurrentPage()) : nullptr;
    if (!cell)
        return -1;
    const Point local = cell->toLocal(point);
    // The pack's cell number must not exceed 15, the size of the array isOpen reads without a
    // check.
    for (int index = 0; index < PackManager::GetPackCellNum(); ++index) {
        const Point centre = CItemTableCell::placeAt(index);
        if (std::abs(local.x - centre.x) <= 46 && std::abs(local.y - centre.y) <= 46)
            return cell->isOpen(index) ? index : -1;
    }
    return -1;
}

// --- the menu of a page

CItemMenu::CItemMenu() : Menu(itemOverviewPriority::kItemMenu) {}

// The view that scrolls the pages, or null without a tab or table. The menu uses it both as the
// touch area and as the receiver of forwarded touches.
Node* CItemMenu::pageView() const
{
    const CItemOverview* tab = overview();
    return tab && tab->itemTable() ? tab->itemTable()->getTableView() : nullptr;
}

bool CItemMenu::onTouchBegan(const Touch& touch)
{
    Node* pages = pageView();
    // The area is tested before Menu sees the touch, so an icon scrolled out of the view cannot be
    // pressed.
    if (!pages || !pages->containsWorldPoint(touch.location) || !Menu::onTouchBegan(touch))
        return false;
    // Null when the pressed item is not a CItemIcon; such items can neither be dragged nor double
    // tapped.
    auto* icon = dynamic_cast<CItemIcon*>(getPressedItem());
    m_hold = false;
    m_doubleTapped = false;
    scheduleOnce("callbackViewTouchTime", kHoldSeconds, [this] { callbackViewTouchTime(); });
    // A second touch on the same icon within the window is a double tap. Clearing m_lastTapped and
    // the window makes a third touch start afresh. m_doubleTapped then makes the rest of this
    // touch count for nothing: moves are ignored and the end is turned into a cancel.
    if (icon && m_doubleWindow && m_lastTapped.get() == icon) {
        unschedule("callbackDoubleClickTime");
        m_doubleWindow = false;
        m_lastTapped = nullptr;
        m_doubleTapped = true;
        icon->unselect();
        icon->ondoubleclick();
        return true;
    }
    schedule("callbackDoubleClickTime", kDoubleTapSeconds, [this] { callbackDoubleClickTime(); });
    m_lastTapped = icon;
    m_doubleWindow = icon != nullptr;
    // The table gets the same touch as the icon, since it is not yet known whether the player will
    // tap, drag or scroll. The answer decides whether later events are passed on.
    m_tableTook = pages->onTouchBegan(touch);
    m_moved = false;
    return true;
}

// Decides what a move means, in order: a running drag follows the finger, a held and unmoved press
// becomes a drag, and anything else may scroll the pages. Each of these closes the double tap
// window, so a tap after it starts a new count.
void CItemMenu::onTouchMoved(const Touch& touch)
{
    if (!isTracking())
        debugLog("[Menu onTouchMoved] -- invalid state");
    if (m_doubleTapped)
        return;
    auto* icon = dynamic_cast<CItemIcon*>(getPressedItem());
    if (icon && icon->getState() == CItemIcon::State::Dragging) {
        m_doubleWindow = false;
        icon->ondrag(touch.location);
        return;
    }
    if (m_hold && !m_moved && icon && icon->getState() == CItemIcon::State::Pressed) {
        m_doubleWindow = false;
        icon->ondrag(touch.location);
        return;
    }
    if (!m_tableTook)
        return;
    // Small jitters below the distance limit are not a scroll. Once the limit is passed, m_moved
    // lets all further moves through, even back near the start.
    if (!m_moved && !utilZelo::CheckDistanceFromPointToInch(touch.location - touch.start))
        return;
    if (!m_moved)
        unschedule("callbackViewTouchTime");
    m_moved = true;
    m_doubleWindow = false;
    // Releases the icon from its press, or the hold timer could start a drag in the middle of a
    // scroll.
    if (icon)
        icon->unselect();
    if (Node* pages = pageView())
        pages->onTouchMoved(touch);
}

void CItemMenu::onTouchEnded(const Touch& touch)
{
    if (!isTracking())
        debugLog("[Menu onTouchEnded] -- invalid state");
    Node* pages = pageView();
    // The table hears of the end first, whatever becomes of the icon, so that it does not go on
    // following a finished touch.
    if (m_tableTook && pages)
        pages->onTouchEnded(touch);
    m_tableTook = false;
    auto* icon = dynamic_cast<CItemIcon*>(getPressedItem());
    // After a double tap or a scroll the release must not also activate the icon.
    if (m_doubleTapped || m_moved) {
        if (icon && icon->getState() == CItemIcon::State::Dragging)
            icon->unselected();
        // Lets go of the icon without activating it, and takes the next touch.
        Menu::onTouchCancelled(touch);
        return;
    }
    Menu::onTouchEnded(touch);
}

void CItemMenu::onTouchCancelled(const Touch& touch)
{
    Node* pages = pageView();
    if (m_tableTook && pages)
        pages->onTouchCancelled(touch);
    // Cleared so that a later touch the table did not take is not forwarded to it.
    m_tableTook = false;
    Menu::onTouchCancelled(touch);
}

// --- a slot of a hero page

CEquipSetupIcon::CEquipSetupIcon()
{
    setAnchor(kCenter);
    m_background = add(sprite("t_tubiaodi_001.png"), {.anchor = kBottomLeft});
    m_icon = add(sprite("t_tubiaodi_001.png"), {.anchor = kBottomLeft});
    setContentSize(m_icon->getContentSize());
    m_name = add(label("", 15), {.at = {getWidth() / 2, -8}});
    m_badge = add(create<CItemNumNode>(), {.at = {getWidth() - 5, 5}, .z = 1});
    // Starts as an empty, hidden slot.
    SetEquipIcon(0);
}

// Shows a worn piece, or hides the whole icon when the id is below 1 or the item or its goods row
// is not found. Being hidden also keeps an empty slot from being touched, as iconUnder skips it.
void CEquipSetupIcon::SetEquipIcon(int uniqueId)
{
    m_uniqueId = uniqueId;
    const PackItemInfo* item = uniqueId >= 1 ? pack().GetPackItemInfo(uniqueId) : nullptr;
    const GoodConfigData* goods = item ? GoodConfig::instance()->GetGoodConfigData(item->itemId) : nullptr;
    const bool shown = goods != nullptr;
    for (Node* part : {static_cast<Node*>(m_background), static_cast<Node*>(m_icon), static_cast<Node*>(m_name),
                       static_cast<Node*>(m_badge)})
        part->setVisible(shown);
    setVisible(shown);
    if (!shown)
        return;
    m_icon->setPicture("itemIcon/" + goods->icon);
    m_name->setText(goods->name);
    m_name->setColor(ResourceData::GetColorByQua(goods->quality));
    m_badge->setNum(true, item->count);
}

// A tap opens the tip on the hero side with strengthening allowed. The index is -1 because the
// piece lies in no bag place.
void CEquipSetupIcon::activate()
{
    if (m_uniqueId > 0)
        if (CItemOverview* tab = overview())
            tab->ShowHeroItemTip(true, m_uniqueId, -1, true);
}

void CEquipSetupIcon::ondoubleclick()
{
    if (m_uniqueId > 0)
        if (CItemOverview* tab = overview())
            tab->EquipControl(false, m_uniqueId);
}

CEquipMenu::CEquipMenu() : Menu(itemOverviewPriority::kSlotMenu) {}

// Hidden icons are skipped, which leaves out empty slots.
CEquipSetupIcon* CEquipMenu::iconUnder(const Touch& touch) const
{
    for (Node* child : getChildren())
        if (auto* icon = dynamic_cast<CEquipSetupIcon*>(child);
            icon && icon->isVisible() && icon->containsWorldPoint(touch.location))
            return icon;
    return nullptr;
}

bool CEquipMenu::onTouchBegan(const Touch& touch)
{
    const CItemOverview* tab = overview();
    const Node* heroPages = tab ? tab->heroTable()->getTableView() : nullptr;
    // Refuses a second finger while one is tracked, and touches outside the visible hero pages, so
    // slots on a page scrolled away do not react.
    if (isTracking() || !isEnabled() || !utilUi::getIsReallyVisible(this) || !heroPages ||
        !heroPages->containsWorldPoint(touch.location))
        return false;
    CEquipSetupIcon* icon = iconUnder(touch);
    if (!icon)
        return false;
    // A second touch on the same slot takes the piece off. It returns before Menu::onTouchBegan,
    // so this touch does not also begin a press on the icon.
    if (m_doubleWindow && m_lastTouched.get() == icon) {
        unschedule("callbackDoubleClickTime");
        icon->ondoubleclick();
        m_doubleWindow = false;
        return true;
    }
    schedule("callbackDoubleClickTime", kDoubleTapSeconds, [this] { callbackDoubleClickTime(); });
    m_lastTouched = icon;
    m_doubleWindow = true;
    const PackItemInfo* item = pack().GetPackItemInfo(icon->getUniqueId());
    // The drag icon is prepared but not shown, since the touch may still be a tap. If the item is
    // gone, it gets a goods id of 0.
    if (CItemOverview* items = overview())
        items->initDragIcon(false, item ? item->itemId : 0, touch.location);
    return Menu::onTouchBegan(touch);
}

// The slot icon's visibility doubles as the drag flag. While it is visible, moves below the
// distance limit stay part of a tap. Once the limit is passed it is hidden, and from then on the
// drag icon follows each move, however close to the start.
void CEquipMenu::onTouchMoved(const Touch& touch)
{
    if (!isTracking())
        debugLog("[Menu onTouchMoved] -- invalid state");
    CEquipSetupIcon* icon = m_lastTouched.get();
    CItemOverview* tab = overview();
    if (icon && tab) {
        if (icon->isVisible() && !utilZelo::CheckDistanceFromPointToInch(touch.location - touch.start))
            return Menu::onTouchMoved(touch);
        tab->moveDragIcon(touch.location);
        icon->setVisible(false);
    }
    Menu::onTouchMoved(touch);
}

void CEquipMenu::onTouchEnded(const Touch& touch)
{
    if (!isTracking())
        debugLog("[Menu onTouchEnded] -- invalid state");
    CEquipSetupIcon* icon = m_lastTouched.get();
    CItemOverview* tab = overview();
    if (icon && tab) {
        // Must be read before the next line shows the icon again, or the drag would be forgotten.
        const bool dragged = !icon->isVisible();
        icon->setVisible(icon->getUniqueId() > 0);
        // Only a drop over the bag area takes the piece off. Let go elsewhere, it stays worn and
        // is simply shown in its slot again.
        if (dragged && CItemOverview::CheckItemRect(touch.location))
            tab->EquipControl(false, icon->getUniqueId());
        // Needed after a plain tap too, because onTouchBegan prepared a drag icon for it.
        tab->endDragIcon();
    }
    Menu::onTouchEnded(touch);
}

} // namespace wuxia
