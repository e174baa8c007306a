/*
 * Runs the bag tab of the overview window: pages of items on one side, pages of heroes with four
 * equipment slots on the other. updatePackItemInfo sorts the pack into one list of pages per
 * category, and the item cells draw from the list of the current tab. A selection passes through
 * setSelectCellIndex, which refreshes the item marks, the hero cells and the tips. Using, moving,
 * sorting and equipping send requests; while the tab is shown, the pack and equipment
 * notifications rebuild the lists and redraw the view. Cells reach the tab through its singleton
 * pointer and test it for null.
 */
#include "features/items/overview/ItemOverview.h"

#include "base/Check.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "data/Lookup.h"
#include "data/ResourceData.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "features/campaign/CampaignRules.h"
#include "features/items/ItemMessages.h"
#include "features/items/ItemsGuideSteps.h"
#include "features/items/bag/BagRules.h"
#include "features/items/bag/GamePackPanel.h"
#include "features/items/overview/ItemOverviewWidgets.h"
#include "features/items/overview/PartyLabel.h"
#include "features/mainui/SceneGame.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Items.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/CTableViewControl.h"
#include "widgets/CItemNumNode.h"
#include "widgets/HeroModelNode.h"

#include <algorithm>
#include <climits>

namespace wuxia {
namespace {

constexpr int kPutOnSound = 5021;
constexpr int kTakeOffSound = 5022;
constexpr int kSortWait = 20;
// In tab order: 0 is the whole bag, and 1 to 4 follow the numbers that categoryOf returns.
constexpr std::array kTabKeys{"quanbu", "zhuanbei", "juanzhuo", "cailiao", "qita"};
constexpr int kCells = PackManager::GetPackCellNum();

// Never returns 0, the number of the whole bag. updatePackItemInfo depends on this: it walks list
// 0 while it inserts into the list chosen here.
int categoryOf(GoodsType type)
{
    switch (type) {
    case GoodsType::Equipment: return 1;
    case GoodsType::Scroll: return 2;
    case GoodsType::Material: return 3;
    default: return 4;
    }
}

// Reports a missing row but still returns null, so the caller has to test the result.
const EquipConfigData* equipRow(int goodsId)
{
    const EquipConfigData* row = EquipConfig::instance()->GetEquipConfigData(goodsId);
    check(row, "GetEquipConfigData failed");
    return row;
}

// One number for comparing two pieces: blood counts double, the four attack and defence values
// once. Blood 100, phyAttack 30 and phyDF 20 make 250. An empty slot (uid 0) or an item no longer
// in the pack scores 0.
int equipScore(int uid)
{
    const PackItemInfo* item = uid > 0 ? pack().GetPackItemInfo(uid) : nullptr;
    if (!item)
        return 0;
    const EquipAttributeData a = EquipConfig::instance()->GetEquipAttributeData(item->itemId, item->count);
    float score = 0;
    for (const float part : {2.0f * static_cast<float>(a.blood), static_cast<float>(a.phyAttack),
                             static_cast<float>(a.phyDF), static_cast<float>(a.uniAttack), static_cast<float>(a.uniDF)})
        score = std::trunc(score + part);
    return static_cast<int>(score);
}

} // namespace

// --- the pages of the bag

Point CItemTableCell::placeAt(int index)
{
    // Five places to a row, counted from the top left. Index 7 is column 2 of row 1: 50 + 212 =
    // 262 across, 292 - 110 = 182 up.
    return {50.0f + 106.0f * static_cast<float>(index % 5), 292.0f - 110.0f * static_cast<float>(index / 5)};
}

// The place sprites, the selection mark and the menu are made on the first call and kept. The
// icons and tap areas in the menu are thrown away and built anew on every call, since the page,
// the tab and the items may all have changed.
void CItemTableCell::onUpdateViewCell(int page)
{
    CItemOverview* tab = CItemOverview::getSingletonPtr();
    if (!m_menu) {
        for (int index = 0; index < kCells; ++index)
            m_places[index] = add(sprite("t_tubiaokuang_001.png"), {.at = placeAt(index)});
        m_selection = add(sprite("t_tubiaoxuanze_001.png"), {.z = 10, .visible = false});
        m_menu = add(create<CItemMenu>(), {.z = 1});
    }
    m_page = page;
    m_menu->removeAllChildren();
    // Its keys are pointers to the icons just removed, so it must be emptied along with the menu.
    m_icons.clear();
    m_occupied.fill(false);
    // How many places of this page are unlocked. It is 0 or less on a page past the last unlocked
    // place, and then the loop locks all of them.
    const int open = std::min(kCells, pack().GetPackTotalGridNum() - page * kCells);
    // Frames and locks belong to the whole bag, where an index stands for a real place. The other
    // tabs pack their items together, so their indexes say nothing about locked places.
    const bool placesShown = tab && tab->getCurrentTab() == 0;
    for (int index = 0; index < kCells; ++index) {
        m_open[index] = index < open;
        m_places[index]->setPicture(m_open[index] ? "t_tubiaokuang_001.png" : "t_tubiaosuo_001.png");
        m_places[index]->setVisible(placesShown);
        // The tap passes just the index within the page; OpenItemGrad adds the page.
        if (!m_open[index] && placesShown)
            m_menu->add(tapArea(m_places[index]->getContentSize(),
                                [index] {
                                    if (CItemOverview* overview = CItemOverview::getSingletonPtr())
                                        overview->OpenItemGrad(index);
                                }),
                        {.at = placeAt(index)});
    }
    if (!tab)
        return;
    const auto found = tab->currentPages().find(page);
    if (found != tab->currentPages().end())
        for (const auto& [index, item] : found->second) {
            if (item.uniqueId == 0 || item.count == 0)
                continue;
            auto* icon = m_menu->add(create<CItemIcon>(index, item.uniqueId, item.count), {.at = placeAt(index)});
            m_icons[icon] = index;
            m_occupied[index] = true;
            if (page == 0 && item.goodsId == kEquipGuideItemId)
                guide().registerButton(kEquipFirstPiece, icon);
        }
    updateSelectFlag();
    updateEquipAssign();
}

CItemIcon* CItemTableCell::iconAt(int index) const
{
    for (const auto& [icon, at] : m_icons)
        if (at == index)
            return icon;
    return nullptr;
}

void CItemTableCell::updateSelectFlag()
{
    const CItemOverview* tab = CItemOverview::getSingletonPtr();
    const bool shown = tab && tab->getCurrentPage() == m_page && tab->getSelectIndex() >= 0;
    m_selection->setVisible(shown);
    if (shown)
        m_selection->setPosition(placeAt(tab->getSelectIndex()));
}

void CItemTableCell::updateEquipAssign()
{
    const CItemOverview* tab = CItemOverview::getSingletonPtr();
    if (!tab)
        return;
    for (const auto& [icon, index] : m_icons) {
        const PackItemInfo* item = pack().GetPackItemInfo(icon->getUniqueId());
        // Grey means the current hero cannot put the piece on. The check runs silently, and it
        // also fails when there is no current hero, which greys all equipment.
        const bool grey = (tab->getCurrentTab() == 0 || tab->getCurrentTab() == 1) && item && item->isEquip() &&
                          !tab->CheckEquipAssign(false, item->itemId, tab->getCurrentHero());
        icon->setGrey(grey);
    }
}

CItemTableView::CItemTableView()
{
    init({.view = CItemTableCell::kPage,
          .cell = CItemTableCell::kPage,
          .count = pack().GetPackPageNum(),
          .priority = itemOverviewPriority::kItemTable,
          .swallows = false,
          .paged = true,
          .makeCell = [] { return create<CItemTableCell>(); }});
    getPageView()->SetScrollOffset(100);
}

int CItemTableView::getPageIndex() const
{
    return getPageView()->GetPageIndex();
}

void CItemTableView::UpdateEquipAssign()
{
    for (int page = 0; page < getCellCount(); ++page)
        if (auto* cell = cellAtIndex<CItemTableCell>(page))
            cell->updateEquipAssign();
}

void CItemTableView::updateSelectFlags()
{
    for (int page = 0; page < getCellCount(); ++page)
        if (auto* cell = cellAtIndex<CItemTableCell>(page))
            cell->updateSelectFlag();
}

// --- the hero pages

Point CItemOverview::heroSlotAt(int slot)
{
    // Offsets from the top-left corner of a hero page, so y is negative. Slot 0 is for pieces with
    // Pos 1.
    static constexpr std::array<Point, 4> kSlots{Point{53, -150}, Point{300, -150}, Point{53, -320}, Point{300, -320}};
    return kSlots[slot];
}

// Makes the four slots and the marks before the base class builds the hero's part. The base call
// can end in the virtual onUpdateViewCell, which lands in this class's override and writes to
// m_slots, m_selection, m_better and m_worse; with the base called first they would not exist yet.
void CEquipOverviewCell::onCreateViewCell(int index)
{
    const Point corner{0, OverviewBaseTable::kPage.height};
    for (int slot = 0; slot < 4; ++slot) {
        Slot& s = m_slots[slot];
        const Point at = corner + CItemOverview::heroSlotAt(slot);
        s.frame = add(sprite("t_tubiaokuang_001.png"), {.at = at});
        s.background = add(sprite("t_tubiaodi_001.png"), {.at = at, .z = 1});
        s.redPoint = s.background->add(sprite("zhujiemian_hongdian_001.png"), {.at = {65, 65}});
        s.menu = add(create<CEquipMenu>(), {.z = 2});
        s.icon = s.menu->add(create<CEquipSetupIcon>(), {.at = at});
        auto* empty = add(menu(itemOverviewPriority::kSlotMenu), {.z = 1});
        empty->add(tapArea(s.frame->getContentSize(),
                           [this, slot] {
                               if (m_slots[slot].icon->getUniqueId() > 0)
                                   return;
                               if (CItemOverview* tab = CItemOverview::getSingletonPtr())
                                   tab->TraceEquip(slot);
                           }),
                   {.at = at});
    }
    m_selection = add(sprite("t_tubiaoxuanze_001.png"), {.z = 4, .visible = false});
    m_better = add(sprite("t_zhanlixiajiang_001.png"), {.at = corner + Point{242, -384}, .z = 4, .visible = false});
    m_worse = add(sprite("t_zhanlishangsheng_001.png"), {.at = corner + Point{242, -384}, .z = 4, .visible = false});
    m_worse->setFlipY(true);
    HeroInfoBaseCell::onCreateViewCell(index);
    setHeroModelPriority(itemOverviewPriority::kHeroTable);
    // The sect badge keeps clear of the name under the first slot.
    if (Node* badge = partyBadge())
        badge->setX(12);
}

void CEquipOverviewCell::onUpdateViewCell(int index)
{
    HeroInfoBaseCell::onUpdateViewCell(index);
    const std::vector<HeroInfo*> active = heroes().GetActiveHeros();
    if (index < 0 || index >= static_cast<int>(active.size()))
        return;
    const HeroInfo* hero = active[index];
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(hero->heroId);
    if (!check(row, "GetHeroConfig failed"))
        return;
    const HoldMethodInfo* formation = methods().GetCurMethod();
    const bool placed = formation && formation->contains(hero->heroId);
    for (int slot = 0; slot < 4; ++slot) {
        Slot& s = m_slots[slot];
        const int uid = hero->equipUids[slot];
        s.icon->SetEquipIcon(uid);
        // Slots are counted from 0 here, but isEquipSlotOpen and Pos count from 1.
        const bool open = hero->isEquipSlotOpen(slot + 1);
        s.background->setPicture(open ? ResourceData::GetEquipIconBg(slot, row->Hero_Type) : "t_tubiaosuo_001.png");
        s.background->setVisible(uid < 1);
        // The red point is a child of the background and disappears with it, so in effect it marks
        // an open, empty slot of a hero in the formation.
        s.redPoint->setVisible(open && placed);
    }
    const CItemOverview* tab = CItemOverview::getSingletonPtr();
    const int selected = tab ? tab->getSelectEquip() : 0;
    const PackItemInfo* item = selected ? pack().GetPackItemInfo(selected) : nullptr;
    const EquipConfigData* piece = item ? EquipConfig::instance()->GetEquipConfigData(item->itemId) : nullptr;
    // Pos becomes an array index below, so a value outside 1 to 4 shows neither mark nor arrow.
    const bool shown = piece && piece->Pos >= 1 && piece->Pos <= 4;
    m_selection->setVisible(shown);
    m_better->setVisible(false);
    m_worse->setVisible(false);
    if (!shown)
        return;
    m_selection->setPosition(Point{0, OverviewBaseTable::kPage.height} + CItemOverview::heroSlotAt(piece->Pos - 1));
    // A piece this hero already wears is not compared with itself.
    if (item->heroId != hero->heroId) {
        // One arrow or the other for each comparison: better when the selected piece scores more.
        const bool better = equipScore(selected) > equipScore(hero->equipUids[piece->Pos - 1]);
        m_better->setVisible(better);
        m_worse->setVisible(!better);
    }
}

CEquipOverviewTable::CEquipOverviewTable()
    : OverviewBaseTable([] { return create<CEquipOverviewCell>(); }, itemOverviewPriority::kHeroTable)
{}

// --- the tab

CItemOverview::CItemOverview() : OverviewBaseLayer(true)
{
    loadAtlas("icon_equip.plist");
    add(nineSlice("t_zhutikuang_002.png", {542, 484}), {.at = fromTopLeft(393, 75), .anchor = kTopLeft, .z = -1});
    m_heroTable = static_cast<CEquipOverviewTable*>(setTable(create<CEquipOverviewTable>(), fromTopLeft(25, 559)));
    add(nineSlice("t_ditufengexian_001.png", {535, 4}), {.at = fromTopLeft(664, 134)});
    add(nineSlice("t_ditufengexian_001.png", {535, 4}), {.at = fromTopLeft(664, 495)});
    auto* buttons = add(menu(itemOverviewPriority::kTabMenu), {.z = 1});
    buttons->add(button("t_yemaanniu_001.png",
                        [this] { m_itemTable->getPageView()->SetPageIndex(std::max(0, m_currentPage - 1), true); }),
                 {.at = fromTopLeft(612, 528)});
    auto* right = button("t_yemaanniu_001.png", [this] {
        m_itemTable->getPageView()->SetPageIndex(std::min(m_itemTable->getCellCount() - 1, m_currentPage + 1), true);
    });
    right->setNormalImage(mirroredSprite("t_yemaanniu_001.png"));
    buttons->add(right, {.at = fromTopLeft(714, 528)});
    add(sprite("t_yemadi_001.png"), {.at = fromTopLeft(664, 528)});
    m_pageLabel = add(label("", 15), {.at = fromTopLeft(664, 528), .z = 1});

    for (int tab = 0; tab < kItemCategories; ++tab) {
        auto* item = CControlTools::GetButton(
            "t_xiaobiaoqian_002.png", "t_xiaobiaoqian_003.png", [this, tab] { menu_LabelItem(tab); }, Press::Still);
        item->getNormalImage()->add(label(text(kTabKeys[tab]), 20, kPaleText),
                                    {.at = centerOf(item->getNormalImage())});
        item->getSelectedImage()->add(label(text(kTabKeys[tab]), 20, kHeaderText),
                                      {.at = centerOf(item->getSelectedImage())});
        m_tabs[tab] = buttons->add(item, {.at = fromTopLeft(445 + 110.0f * tab, 108)});
    }
    m_sort = buttons->add(CControlTools::GetButton3("t_anniu_047.png", [this] { menu_SortItem(); }),
                          {.at = fromTopLeft(850, 526)});
    m_sortLabel = m_sort->add(label(text("zhenli_"), 20, kPlainText), {.at = centerOf(m_sort) + Point{0, 2}, .z = 1});

    m_itemTip = add(create<CItemTip>(), {.z = 10, .visible = false});
    m_heroTip = add(create<CItemTip>(), {.z = 10, .visible = false});
    add(create<CItemTipReply>());

    // A hidden tab skips the rebuild, because showPanel lists the pack afresh.
    observe(kPackPlacesChanged, [this] {
        if (isShown()) {
            updatePackItemInfo();
            updatePackItemView();
        }
    });
    observe(kPackChanged, [this] {
        if (isShown()) {
            updatePackItemInfo();
            updatePackItemView();
        }
    });
    observe(kEquipChanged, [this] {
        if (isShown()) {
            updatePackItemInfo();
            updatePackItemView();
            m_heroTable->UpdateCellUsed();
        }
    });
    schedule("callbackSortItem", 0, [this] { callbackSortItem(); });
}

// The order matters: the list and the tab are set before the table is created, because its cells
// read both when they fill. A table left from an earlier showing is removed first.
void CItemOverview::showPanel()
{
    setSelectCellIndex(-1);
    updatePackItemInfo();
    menu_LabelItem(0);
    if (m_itemTable)
        m_itemTable->removeFromParent();
    m_itemTable = create<CItemTableView>();
    add(m_itemTable.get(), {.at = fromTopLeft(400, 482)});
    UpdateSortItem();
    OverviewBaseLayer::showPanel();
    m_heroTable->setTouchEnabled(true);
}

// Drops the item table altogether. A null m_itemTable is how the other methods know that there is
// nothing to redraw, so it is cleared with the removal.
void CItemOverview::hidePanel()
{
    if (m_itemTable) {
        m_itemTable->removeFromParent();
        m_itemTable = nullptr;
    }
    m_heroTable->setTouchEnabled(false);
    HideAllItemTip();
    OverviewBaseLayer::hidePanel();
}

void CItemOverview::update(float dt)
{
    OverviewBaseLayer::update(dt);
    UpdateEquipOverview();
}

// Polls on each update: the pack's change counter, the page in view and the hero in view are
// compared with what was last seen, and a difference triggers the matching refresh.
void CItemOverview::UpdateEquipOverview()
{
    if (!utilUi::getIsReallyVisible(this) || !m_itemTable)
        return;
    // Rewards, draws and a hero's growth change the pack without a word to the overview.
    if (pack().entriesChanged() != m_listedChanges) {
        updatePackItemInfo();
        updatePackItemView();
        // The item behind the open tip may be gone, for example used up; then tip and selection go
        // too.
        if (m_itemTip->isVisible() && !pack().GetPackItemInfo(m_itemTip->getUniqueId())) {
            ShowPackItemTip(false, 0, -1);
            setSelectCellIndex(-1);
        }
    }
    updateSelectPage(m_itemTable->getPageIndex());
    updateCurrentHero(m_heroTable->getCurrentHeroID());
}

void CItemOverview::updateSelectPage(int page)
{
    if (page != m_currentPage) {
        m_currentPage = page;
        // The selected index counts within a page and would point at another item after turning.
        setSelectCellIndex(-1);
    }
    m_pageLabel->setText(Strprintf("%d/%d", page + 1, pack().GetPackPageNum()));
}

void CItemOverview::updateCurrentHero(int heroId)
{
    if (heroId == m_currentHero)
        return;
    m_currentHero = heroId;
    if (m_itemTable)
        m_itemTable->UpdateEquipAssign();
}

// Fills list 0 with the items at their real places and lists 1 to 4 with the same items packed
// without gaps. Items with position -1 or a negative count are left out. The change counter is
// noted too, so UpdateEquipOverview does not rebuild again for the same change.
void CItemOverview::updatePackItemInfo()
{
    m_listedChanges = pack().entriesChanged();
    for (ItemPages& pages : m_pages)
        pages.clear();
    for (const auto& [uid, item] : pack().GetPackItemInfoPtr()) {
        if (item.position == -1 || item.count < 0)
            continue;
        const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(item.itemId);
        const GoodsType type = goods ? goods->type : item.type;
        m_pages[0][item.position / kCells][item.position % kCells] = {.place = item.position,
                                                                      .page = item.position / kCells,
                                                                      .index = item.position % kCells,
                                                                      .goodsId = item.itemId,
                                                                      .uniqueId = uid,
                                                                      .kind = static_cast<int>(type),
                                                                      .count = item.count};
    }
    // Counts what each category already holds, which gives the following item its page and index:
    // with three scrolls placed, the fourth gets position 3. The copy's place still names the real
    // place in the bag.
    std::array<int, kItemCategories> next{};
    for (const auto& [page, places] : m_pages[0])
        for (const auto& [index, item] : places) {
            const int category = categoryOf(static_cast<GoodsType>(item.kind));
            sPackItemInfo packed = item;
            packed.page = next[category] / kCells;
            packed.index = next[category] % kCells;
            m_pages[category][packed.page][packed.index] = packed;
            ++next[category];
        }
}

void CItemOverview::updatePackItemView()
{
    if (!m_itemTable)
        return;
    if (!m_itemTable->SetTableViewCellNum(pack().GetPackPageNum(), true))
        m_itemTable->getPageView()->reloadDataRevert();
}

void CItemOverview::setSelectCellIndex(int index)
{
    m_selectIndex = index;
    updateSelectIndex();
}

// Takes an index counted through all pages. One that lies on another page than the current is
// ignored; the view does not turn to it.
void CItemOverview::setSelectDataIndex(int index)
{
    if (index / kCells == m_currentPage)
        setSelectCellIndex(index % kCells);
}

// Brings the marks, the hero cells and the tips in line with m_selectIndex. With -1, or an index
// that holds no item, m_selectEquip becomes 0 and the method stops before the tips.
void CItemOverview::updateSelectIndex()
{
    if (m_itemTable)
        m_itemTable->updateSelectFlags();
    if (m_selectIndex == -1) {
        m_selectEquip = 0;
        m_heroTable->UpdateCellUsed();
        return;
    }
    const sPackItemInfo* found = nullptr;
    if (const auto page = currentPages().find(m_currentPage); page != currentPages().end())
        if (const auto entry = page->second.find(m_selectIndex); entry != page->second.end())
            found = &entry->second;
    if (!check(found, "GetPackItem failed")) {
        m_selectEquip = 0;
        m_heroTable->UpdateCellUsed();
        return;
    }
    const sPackItemInfo& item = *found;
    m_selectId = item.uniqueId;
    // Set before UpdateCellUsed, because the hero cells read it to place their mark and arrow.
    // Anything but equipment gives 0, which clears them.
    m_selectEquip = item.kind == static_cast<int>(GoodsType::Equipment) ? item.uniqueId : 0;
    m_heroTable->UpdateCellUsed();
    ShowPackItemTip(true, item.uniqueId, m_selectIndex);
    // For equipment, what the hero in view wears in the same slot is shown as well, for
    // comparison.
    if (m_selectEquip != 0) {
        const EquipConfigData* piece = EquipConfig::instance()->GetEquipConfigData(item.goodsId);
        const HeroInfo* hero = heroes().GetHeroByID(m_currentHero);
        if (piece && hero && piece->Pos >= 1 && piece->Pos <= 4 && hero->equipUids[piece->Pos - 1] > 0)
            ShowHeroItemTip(true, hero->equipUids[piece->Pos - 1], m_selectIndex, false);
    }
    if (item.goodsId == kEquipGuideItemId)
        guide().advance(kEquipFirstPiece);
}

void CItemOverview::menu_LabelItem(int tab)
{
    if (!check(tab >= 0 && tab < kItemCategories, "menu_LabelItem Failed") || tab == m_currentTab)
        return;
    // The index belongs to the old tab's list, so it is dropped before m_currentTab changes.
    setSelectCellIndex(-1);
    // Only the frame of the normal image changes; its words stay.
    const auto frame = [this](int index, std::string_view picture) {
        if (auto* normal = dynamic_cast<Sprite*>(m_tabs[index]->getNormalImage()))
            normal->setPicture(picture);
    };
    if (m_currentTab >= 0)
        frame(m_currentTab, "t_xiaobiaoqian_002.png");
    frame(tab, "t_xiaobiaoqian_003.png");
    m_currentTab = tab;
    if (m_itemTable)
        m_itemTable->getPageView()->reloadDataRevert();
}

void CItemOverview::menu_SortItem()
{
    SendSortMsg();
    // The end of the wait is kept in the pack, and UpdateSortItem reads it back from there.
    pack().SetSortItemTime(unixTime() + kSortWait);
    UpdateSortItem();
}

void CItemOverview::SendSortMsg()
{
    sendAndLock(msg::SortBag{});
}

void CItemOverview::UpdateSortItem()
{
    // Pressed at 1000, the wait ends at 1020; at 1005 the label counts 15 and the button is off,
    // and from 1020 on it is usable again.
    const std::int64_t left = pack().GetSortItemTime() - unixTime();
    m_sort->setEnabled(left <= 0);
    m_sortLabel->setText(left > 0 ? Strprintf("%s(%d)", text("zhenli"), static_cast<int>(left)) : text("zhenli_"));
}

void CItemOverview::callbackSortItem()
{
    if (isShown())
        UpdateSortItem();
}

// An experience pill needs a hero in view to receive it. tellPlayer controls the messages given
// here, so a caller can also ask silently.
bool CItemOverview::CheckUseItem(bool tellPlayer, int goodsId)
{
    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(goodsId);
    if (!check(goods, "GetGoodConfigData failed"))
        return false;
    if (goods->type == GoodsType::ExpPill) {
        if (m_currentHero > 0)
            return true;
        if (tellPlayer)
            showMessage("qingxuanzexiake");
        return false;
    }
    // A cauldron passes experience from the hero screen or the bag.
    if (goods->type == GoodsType::ExpCauldron) {
        if (tellPlayer)
            showMessage("wupingbunengshiyong");
        return false;
    }
    // The rest as the bag decides.
    return CGamePackPanel::CheckUseItem(tellPlayer, goodsId);
}

// A conversion item opens its own panel with the uid and sends nothing from here. For other goods
// a request goes out, naming the hero in view for a pill and 0 otherwise.
void CItemOverview::UserItem(int uniqueId)
{
    const PackItemInfo* item = pack().GetPackItemInfo(uniqueId);
    if (!check(item, "GetPackItemInfo failed") || !CheckUseItem(true, item->itemId))
        return;
    // The row exists, as CheckUseItem has already refused goods without one.
    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(item->itemId);
    if (goods->type == GoodsType::Conversion)
        wuxia::showPanel(RecordId::EquipChange, uniqueId);
    else
        sendAndLock(
            msg::UseItem{.uid = uniqueId, .heroOrWeapon = goods->type == GoodsType::ExpPill ? m_currentHero : 0});
    setSelectCellIndex(-1);
}

// The slot comes from the piece's own row, so callers need not know it. A piece without a row or
// an unknown hero gives false, without a message even when tellPlayer is set.
bool CItemOverview::CheckEquipAssign(bool tellPlayer, int goodsId, int heroId) const
{
    const EquipConfigData* piece = EquipConfig::instance()->GetEquipConfigData(goodsId);
    if (!piece || !heroes().GetHeroByID(heroId))
        return false;
    return pack().CheckEquipAssign(tellPlayer, goodsId, heroId, piece->Pos);
}

// Puts a piece on the hero in view or takes it off. The request carries the hero's whole set, so
// the current uids are copied and just the piece's own slot is changed: 11, 12, 0, 0 becomes 11,
// 40, 0, 0 when piece 40 with Pos 2 goes on. Returns false, with nothing sent, when a check fails.
bool CItemOverview::EquipControl(bool putOn, int uniqueId)
{
    HeroInfo* hero = heroes().GetHeroByID(m_currentHero);
    const PackItemInfo* item = pack().GetPackItemInfo(uniqueId);
    if (!check(hero, "GetHeroByID failed") || !check(item, "GetPackItemInfo failed"))
        return false;
    const EquipConfigData* piece = equipRow(item->itemId);
    if (!piece || piece->Pos < 1 || piece->Pos > 4)
        return false;
    msg::SetEquipment request{.heroId = hero->heroId, .bagPosition = -1};
    std::ranges::copy(hero->equipUids, request.equipment.begin());
    if (putOn) {
        if (!CheckEquipAssign(true, item->itemId, hero->heroId))
            return false;
        request.equipment[piece->Pos - 1] = uniqueId;
        playSound(kPutOnSound);
    } else {
        // A piece dragged off the hero goes to the place under the drag point, which has to be
        // unlocked and free; otherwise bagPosition stays -1. The sum below is a real place because
        // such a drag counts on the whole-bag tab alone.
        if (isDragToUnAssianEquip()) {
            const int index = getDragCellIndex(true);
            if (index < 0)
                return false;
            request.bagPosition = m_currentPage * kCells + index;
        }
        request.equipment[piece->Pos - 1] = 0;
        playSound(kTakeOffSound);
    }
    sendAndLock(request);
    setSelectCellIndex(-1);
    return true;
}

// The indexes must come from the whole-bag tab, as they are looked up in list 0. An empty target
// has no entry, so its place is computed from page and index.
void CItemOverview::swapItem(int page, int fromIndex, int toIndex)
{
    const auto found = m_pages[0].find(page);
    if (!check(found != m_pages[0].end(), "swapItem find page faild"))
        return;
    const auto from = found->second.find(fromIndex);
    if (!check(from != found->second.end(), "onswap find index_1 faild"))
        return;
    const auto to = found->second.find(toIndex);
    const int place = to != found->second.end() ? to->second.place : page * kCells + toIndex;
    sendAndLock(msg::MoveItem{.uid = from->second.uniqueId, .position = place});
}

// Opening a locked place also opens the locked ones before it. With 30 places unlocked, a tap on
// place 32 (counted from 0) gives 32 - 30 + 1 = 3 to open: 30, 31 and 32. An unlocked place gives
// 0 or less and is refused.
void CItemOverview::OpenItemGrad(int index)
{
    const int n = index + kCells * m_currentPage - pack().GetPackTotalGridNum() + 1;
    if (!check(n > 0, "OpenItemGrad failed"))
        return;
    const std::int64_t cost = GetPackGrildLockOpenCostIngot(n);
    if (cost < 0)
        return;
    // Stored ahead of the dialog, whose confirm callback passes no count.
    m_openNum = n;
    auto* dialog = create<GameCommonDialog>(Question{.text = {{text("buypackgridlock_1"), kPaleText},
                                                              {std::to_string(cost), kValueText},
                                                              {text("buypackgridlock_2"), kPaleText},
                                                              {std::to_string(n), kValueText},
                                                              {text("buypackgridlock_3"), kPaleText}},
                                                     .onConfirm = [this] { menu_PackGridLock_Certain(); }});
    add(dialog, {.z = INT_MAX});
}

// Adds up the price rows of the next n places, numbered on from the extra ones the player has:
// with 3 extra and n = 2, rows 4 and 5. A missing row makes the whole result -1, so callers must
// test for a negative value before using it.
std::int64_t CItemOverview::GetPackGrildLockOpenCostIngot(int n) const
{
    std::int64_t cost = 0;
    for (int cell = user().extraBagCells + 1; cell <= user().extraBagCells + n; ++cell) {
        const OpenGradConfigData* row = OpenGradConfig::instance()->find(cell);
        if (!check(row, "GetOpenGradConfigData failed"))
            return -1;
        cost += row->NeedYuanBao;
    }
    return cost;
}

void CItemOverview::SendPackGridLockOpen(int n)
{
    const std::int64_t cost = GetPackGrildLockOpenCostIngot(n);
    if (cost >= 0 && user().checkResouceEnough(true, cost, 0, 0, 0))
        sendAndLock(msg::OpenBagCells{.count = n});
}

void CItemOverview::menu_BuyHeroNum_Certain()
{
    heroes().buyHeroPlace();
}

// Offers to lead the player to the stage where a piece for an empty slot can be found. Slots 0 and
// 1 take that stage from the career's row; for slots 2 and 3 no stage is offered, and a tap just
// says at which level a locked one opens.
void CItemOverview::TraceEquip(int slot)
{
    const HeroInfo* hero = heroes().GetHeroByID(m_currentHero);
    if (!check(hero, "GetHeroByID failed"))
        return;
    if (slot >= 2) {
        if (!hero->isEquipSlotOpen(slot + 1))
            showText(Strprintf("%s%d%s", text("gaizhuanbeiweizhi"), equipSlotOpenLevel(slot + 1), text("jikaiqi")));
        return;
    }
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(m_currentHero);
    const ProfessInfoConfigData* career =
        row ? ProfessInfoConfig::instance()->GetProfessInfoConfigData(row->Hero_Type) : nullptr;
    if (!check(career, "GetProfessInfoConfigData failed"))
        return;
    // Kept in a member because callbackTraceEquip takes no argument and looks the stage up again.
    m_traceCopyId = slot == 0 ? career->WeaponFindRoadID : career->DefEquipFindRoadID;
    const CopyConfigData* copy = copyRow(m_traceCopyId);
    if (!check(copy, "GetCopyConfigData failed"))
        return;
    // The colour codes are passed as arguments, since a percent sign in the format string itself
    // would be read as a directive.
    const std::string words = Strprintf("%s%s %s%s %s%s?", "%cffffff", text("qianwang"), "%cffea00", copy->CopyName,
                                        "%cffffff", text("huoquzhuanbei"));
    CGameMessageDlg::create(
        true, [this] { callbackTraceEquip(); }, this)
        ->ShowGameMessageDlg(words, true);
}

void CItemOverview::callbackTraceEquip()
{
    const CopyConfigData* copy = copyRow(m_traceCopyId);
    if (!check(copy, "GetCopyConfigData failed"))
        return;
    if (!CheckOpenMap({copy->LocatedMap, copy->CopyType}))
        return showText(text("dituweikaifang"));
    // The event is registered before kTraceBuilding goes out, so a listener can already find it.
    traceEvents().registerEvent(eTraceEventType::Gate)->id = m_traceCopyId;
    notify(kTraceBuilding, building::kCampaign);
    if (OverviewPanel* window = OverviewPanel::getSingletonPtr())
        window->HideOverviewPanel();
}

// Floats one line for each attribute that differs between two pieces. A uid of 0, or one not in
// the pack, counts as a piece without attributes, so going from none to a piece with blood 120
// shows +120.
void CItemOverview::ShowLevelUpAttribute(int oldId, int newId)
{
    const auto attributes = [](int uid) {
        const PackItemInfo* item = uid > 0 ? pack().GetPackItemInfo(uid) : nullptr;
        return item ? EquipConfig::instance()->GetEquipAttributeData(item->itemId, item->count) : EquipAttributeData{};
    };
    const EquipAttributeData before = attributes(oldId), after = attributes(newId);
    const std::array<std::pair<int EquipAttributeData::*, std::string_view>, 5> rows{{
        {&EquipAttributeData::blood, "qixue"},
        {&EquipAttributeData::phyAttack, "wugong"},
        {&EquipAttributeData::phyDF, "wufang"},
        {&EquipAttributeData::uniAttack, "juegong"},
        {&EquipAttributeData::uniDF, "juefang"},
    }};
    int shown = 0;
    for (const auto& [value, key] : rows) {
        const int change = after.*value - before.*value;
        if (change == 0)
            continue;
        auto* line =
            add(label(change < 0 ? Strprintf("%s-%d", text(key), -change) : Strprintf("%s+%d", text(key), change), 25,
                      change < 0 ? kLackText : kGainText),
                {.at = fromTopLeft(275, 435), .anchor = kLeft, .z = 20});
        line->setOpacity(0);
        // The lines start at one spot and would cover each other, so each waits 0.3 seconds longer
        // than the one before: 0, 0.3, 0.6. Unchanged attributes do not raise the count and leave
        // no pause.
        line->run(act::sequence(act::delay(0.3f * static_cast<float>(shown++)), act::fadeIn(0.02f),
                                act::moveBy(1, {0, 120}), act::spawn(act::moveBy(0.2f, {0, 20}), act::fadeOut(0.2f)),
                                act::removeSelf()));
    }
}

// An icon left from an earlier drag is removed first. m_dragPoint keeps the point as given, not
// the local one, and getDragCellIndex later hands it to GetPackIcon in that form.
void CItemOverview::initDragIcon(bool visible, int goodsId, Point point)
{
    if (m_dragIcon)
        m_dragIcon->removeFromParent();
    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(goodsId);
    m_dragIcon = add(sprite(goods ? "itemIcon/" + goods->icon : std::string()),
                     {.at = toLocal(point), .z = 10, .scale = 1.2f, .visible = visible});
    m_dragIcon->add(sprite("t_tubiaoxuanzhong_001.png"), {.at = centerOf(m_dragIcon), .z = INT_MAX});
    m_dragPoint = point;
}

void CItemOverview::moveDragIcon(Point point)
{
    if (!m_dragIcon)
        return;
    m_dragIcon->setVisible(true);
    m_dragIcon->setPosition(toLocal(point));
    m_dragPoint = point;
}

// Hides the icon without removing it. isDragToUnAssianEquip reads the visibility and turns false
// from here on, so a drop that depends on it has to be handled before this call.
void CItemOverview::endDragIcon()
{
    if (m_dragIcon)
        m_dragIcon->setVisible(false);
}

// The free, unlocked place under the last drag point, counted within the page, or -1 for anything
// else. Just the occupied case has a message, and that only when tellPlayer is set.
int CItemOverview::getDragCellIndex(bool tellPlayer)
{
    const int index = CItemIcon::GetPackIcon(m_dragPoint);
    if (index < 0)
        return -1;
    const auto* cell = m_itemTable ? m_itemTable->cellAtIndex<CItemTableCell>(m_currentPage) : nullptr;
    if (!cell || !cell->isOpen(index))
        return -1;
    if (cell->isOccupied(index)) {
        if (tellPlayer)
            showMessage("qingtuodaokonggezi");
        return -1;
    }
    return index;
}

bool CItemOverview::isDragToUnAssianEquip() const
{
    return m_dragIcon && m_dragIcon->isVisible() && m_currentTab == 0;
}

bool CItemOverview::CheckHeroRect(Point point)
{
    // The corner given is the lower left: 484 up from 560 reaches 76 below the top, and x runs
    // from 20 to 384.
    return Rect(fromTopLeft(20, 560), Size{364, 484}).contains(point);
}

bool CItemOverview::CheckItemRect(Point point)
{
    return Rect(fromTopLeft(392, 560), Size{542, 484}).contains(point);
}

// Places a tip to the right of the item at the index, or to its left when the right side has no
// room. The tip must be filled already, since its content size decides this. Index 7 (column 2,
// row 1) starts from o.x + 452 + 212 + 40 and o.y - 190 - 110.
void CItemOverview::placeTip(CItemTip* tip, int index) const
{
    const Point o = fromTopLeft(0, 0);
    const Size visible = director().getVisibleSize();
    float x = o.x + 452 + 106.0f * static_cast<float>(index % 5) + 40;
    float y = o.y - 190 - 110.0f * static_cast<float>(index / 5);
    const Size size = tip->getContentSize();
    // A tip taller than the room below is raised by its own height, others by 80: y 250 becomes
    // 550 for height 300 and 330 for height 200.
    y += y - size.height < 0 ? size.height : 80;
    if (y + 50 > visible.height)
        y = visible.height - 50;
    if (x + size.width > visible.width)
        x = x - 80 - size.width;
    tip->setPosition(toLocal({x, y}));
}

void CItemOverview::ShowPackItemTip(bool show, int uniqueId, int index)
{
    if (!show)
        return m_itemTip->hideItemTip();
    m_itemTip->showItemTip(uniqueId, {}, true);
    placeTip(m_itemTip, index);
}

// With index -1 the tip stands at a fixed spot chosen by the piece's Pos. A real index puts it
// next to the pack tip for that index.
void CItemOverview::ShowHeroItemTip(bool show, int uniqueId, int index, bool allowStrengthen)
{
    if (!show)
        return m_heroTip->hideItemTip();
    m_heroTip->showItemTip(uniqueId, {}, allowStrengthen);
    const float height = m_heroTip->getContentSize().height;
    if (index == -1) {
        const PackItemInfo* item = pack().GetPackItemInfo(uniqueId);
        const EquipConfigData* piece = item ? equipRow(item->itemId) : nullptr;
        const int pos = piece ? piece->Pos : 1;
        const std::array<Point, 4> places{fromTopLeft(115, 150), fromTopLeft(20, 150), fromTopLeft(115, 410 - height),
                                          fromTopLeft(20, 410 - height)};
        m_heroTip->setPosition(toLocal(places[std::clamp(pos, 1, 4) - 1]));
        return;
    }
    placeTip(m_heroTip, index);
    // Shifted by its own width, to keep it off the pack tip placed from the same index.
    m_heroTip->setPosition(m_heroTip->getPosition() - Point{m_heroTip->getContentSize().width, 0});
}

void CItemOverview::HideAllItemTip()
{
    m_itemTip->hideItemTip();
    m_heroTip->hideItemTip();
}

} // namespace wuxia
