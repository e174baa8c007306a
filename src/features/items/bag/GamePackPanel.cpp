/*
 * Draws the bag as a grid of four tabs with a slide-out frame for the selected entry, and turns
 * taps there into messages to the server or into other panels. The pack is listed by uid into one
 * sorted list per tab; the grid's cells read the current list back from the panel through its
 * singleton, and a tapped icon reports its uid to setSelectIdOne, which redraws the frame and the
 * markers. The selected uid is the state that the buttons act on, and 0 means that nothing is
 * selected. Lists must be rebuilt before the grid is refreshed, since the row count comes from
 * them. Selling and buying cells keep their own pending uid and count until the player confirms.
 */
#include "features/items/bag/GamePackPanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "config/ConfigTables.h"
#include "config/GoodsTables.h"
#include "config/LimitTables.h"
#include "data/Lookup.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "features/items/ItemMessages.h"
#include "features/items/bag/BagHooks.h"
#include "features/items/bag/OpenBagGrad.h"
#include "features/items/bag/SaleItemDialog.h"
#include "features/items/equipment/CEquipCombineLayer.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Items.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowIds.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/effects/ParticleRun.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "widgets/CItemNumNode.h"
#include "widgets/HeroModelNode.h"
#include "widgets/goods/GoodsIcons.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kSelectSound = 5051;
constexpr float kUseWidth = 304;
constexpr float kUseHeight = 528;
constexpr Color kAttributeName = kGoldText;
// Indexed by the numeric value of BagTab, so the order here has to follow the enum.
constexpr std::array kTabTitles{"wupin_wenzi_cailiao_001.png", "wupin_wenzi_zhuangbei_001.png",
                                "wupin_wenzi_suipian_001.png", "wupin_wenzi_qita_001.png"};

// Both points are centres measured from the top left. At x 518 the 304 wide frame spans 366 to 670
// and lies behind the grid's board, which spans 363 to 841; at x 203 it spans 51 to 355, just left
// of that board. Sliding between the two makes it come out from behind the grid.
const Point kUseHidden{518, 307};
const Point kUseShown{203, 307};

// A missing row is reported through check, but null is still returned, so callers have to test the
// result.
const GoodConfigData* goodsOf(int itemId)
{
    const GoodConfigData* row = GoodConfig::instance()->GetGoodConfigData(itemId);
    check(row, "GetGoodConfigData failed");
    return row;
}

const PackItemInfo* entryOf(int uid)
{
    const PackItemInfo* item = pack().GetPackItemInfo(uid);
    check(item, "GetPackItemInfo failed");
    return item;
}

// A count of 0 still passes, because for equipment the count field holds the strengthening level
// and a piece at level 0 is a real entry. updatePackData and updateUseLayer both use this test, so
// an entry that drops out of the lists also loses its selection.
bool inBag(const PackItemInfo& item)
{
    return item.position != -1 && item.count >= 0;
}

// Looks the entry up without check, so a uid that has left the pack gives a key with just its uid
// instead of a report for each comparison. Without a goods row the type falls back to the entry's
// own and the quality to 0.
PackSortKey sortKeyOf(int uid)
{
    const PackItemInfo* item = pack().GetPackItemInfo(uid);
    if (!item)
        return {.uid = uid};
    const GoodConfigData* row = GoodConfig::instance()->GetGoodConfigData(item->itemId);
    return {.type = static_cast<int>(row ? row->type : item->type),
            .quality = row ? row->quality : 0,
            .itemId = item->itemId,
            .count = item->count,
            .uid = uid};
}

// For hero fragments the icon field holds the hero's id as text, and it is the link from a
// fragment to its hero here.
int heroOfFragment(const GoodConfigData& goods)
{
    return utilString::ToInt(goods.icon);
}

bool ownsHero(int heroId)
{
    return heroes().GetHeroByID(heroId) != nullptr;
}

std::vector<SegmentAndColor> saleQuestion(const GoodConfigData& goods, std::int64_t value)
{
    return {{text("querenchushou"), kPlainText}, {goods.name, ResourceData::GetColorByQua(goods.quality)},
            {text("ninjianghuode"), kPlainText}, {std::to_string(value), kValueText},
            {text("icon2"), kValueText},         {"?", kPlainText}};
}

MenuItemScale* useButton(std::string_view key, Size size, MenuItem::Callback callback)
{
    return CControlTools::GetLabelButton2({"t_anniu_054.png", size}, {.key = key, .size = 20, .color = kWhite},
                                          std::move(callback));
}

} // namespace

// One shared instance, built on the first call and handed out by reference, so a hook set by any
// caller is seen by UserItem. A hook may be unset and has to be tested before it is called.
BagHooks& bagHooks()
{
    static BagHooks hooks;
    return hooks;
}

// --- an item of the grid

CGamePackItem::CGamePackItem(int uniqueId) : m_uniqueId(uniqueId)
{
    setContentSize(kSize);
    setAnchor(kCenter);
    const PackItemInfo* item = entryOf(uniqueId);
    const GoodConfigData* goods = item ? goodsOf(item->itemId) : nullptr;
    if (!goods)
        return;
    add(GoodsInfo::createItemGoodsIcon(item->itemId), {.at = centerOf(this)});
    auto* badge = add(create<CItemNumNode>(), {.at = {kSize.width - 5, 5}, .z = 1});
    badge->setNum(item->isEquip(), item->count);
    add(label(goods->name, 15, ResourceData::GetColorByQua(goods->quality)), {.at = {40.5f, -10}});
    // The arrow means that equipment can be combined now or that enough fragments are held for the
    // hero. The combine button's red dot and the scrap button's enabled state ask the same
    // questions, so a change to one condition belongs in the others too.
    const bool canMake = (item->isEquip() && pack().IsEquipCombine(item->itemId) == CombineState::Possible) ||
                         (goods->type == GoodsType::HeroFragment && pack().IsHeroPieceEnough(item->itemId));
    if (canMake) {
        auto* arrow =
            add(sprite("t_jiantou_0007.png"), {.at = {kSize.width, kSize.height}, .anchor = kTopRight, .z = INT_MAX});
        arrow->run(act::forever(act::sequence(act::moveBy(0.5f, {0, 5}), act::moveBy(0.5f, {0, -5}))));
    }
}

void CGamePackItem::activate()
{
    if (CGamePackPanel* panel = CGamePackPanel::getSingletonPtr())
        panel->setSelectIdOne(m_uniqueId);
    playSound(kSelectSound);
}

// --- a row of the grid

CGamePackCell::CGamePackCell()
    : m_menu(add(create<ScrollMenu>(bagPriority::kCellMenu))),
      m_marker(add(create<ParticleRun>(), {.z = 2, .visible = false}))
{}

// Cells are filled again for different rows, so the old icons and uids go first. Entry index is
// row * 4 + place: row 2, place 1 shows the tenth entry, index 9. The last row may be partly
// filled, and its unused places keep uid 0.
void CGamePackCell::onUpdateViewCell(int row)
{
    m_menu->removeAllChildren();
    m_ids.fill(0);
    const CGamePackPanel* panel = CGamePackPanel::getSingletonPtr();
    const std::vector<int> ids = panel ? panel->GetPackItem() : std::vector<int>{};
    const float top = CGamePackView::kRow.height - 45;
    for (int place = 0; place < 4; ++place) {
        const std::size_t at = static_cast<std::size_t>(row) * 4 + place;
        if (at >= ids.size())
            break;
        m_ids[place] = ids[at];
        m_menu->add(create<CGamePackItem>(ids[at]), {.at = {62.0f + 108.0f * place, top}});
    }
    updateSelect();
}

// Moves the marker without rebuilding the icons, so a change of selection stays cheap. The x
// formula must match the one in onUpdateViewCell: places 0 to 3 stand at 62, 170, 278 and 386.
void CGamePackCell::updateSelect()
{
    const CGamePackPanel* panel = CGamePackPanel::getSingletonPtr();
    const int selected = panel ? panel->getSelectId() : 0;
    const auto found = std::ranges::find(m_ids, selected);
    // Empty places hold 0, which is also the value for no selection. Without the test for 0, an
    // unselected bag would put the marker on the first empty place of a partly filled row.
    if (selected == 0 || found == m_ids.end()) {
        m_marker->setVisible(false);
        return;
    }
    const int place = static_cast<int>(found - m_ids.begin());
    m_marker->setPosition({62.0f + 108.0f * place, CGamePackView::kRow.height - 45});
    m_marker->setVisible(true);
    if (!m_marker->isRunEffect())
        m_marker->runEffect({80, 80});
}

// --- the grid

CGamePackView::CGamePackView()
{
    // Starts with no rows; updatePackView sets the real number once the lists have been made.
    init({.view = kView, .cell = kRow, .count = 0, .priority = bagPriority::kTable, .swallows = false, .makeCell = [] {
              return create<CGamePackCell>();
          }});
}

void CGamePackView::UpdateSelect()
{
    for (int row = 0; row < getCellCount(); ++row)
        if (auto* cell = cellAtIndex<CGamePackCell>(row))
            cell->updateSelect();
}

void CGamePackView::scrollViewDidScroll(ScrollCore& view)
{
    if (CGamePackPanel* panel = CGamePackPanel::getSingletonPtr())
        panel->scrollBar()->scrollViewDidScroll(view);
}

// --- the panel

CGamePackPanel::CGamePackPanel()
{
    const RecordingScope recording(kTraits.record);
    loadAtlas("pack_panel.plist");
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {478, 528}), {.at = fromTopLeft(602, 305)});
    // Made before the grid, because the grid's scroll callback reaches for this pointer and the
    // member has no default value.
    m_scrollBar = add(create<ScrollBar>(fromTopLeft(816, 72), 472, false), {.z = 1});
    m_view = add(create<CGamePackView>(), {.at = fromTopLeft(374, 546)});

    auto* buttons = add(menu(bagPriority::kMenu), {.z = 2});
    buttons->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = fromTopLeft(835, 41)});
    // Each tab has two buttons at the same spot, one per look, and updateTypeItem shows just one
    // of them. Both call menu_ItemType, which ignores a tap on the tab that is already open.
    for (int tab = 0; tab < kBagTabs; ++tab) {
        const auto choose = [this, tab] { menu_ItemType(static_cast<BagTab>(tab)); };
        const Point at = fromTopLeft(930, 156 + 100.0f * tab);
        m_selectedTabs[tab] = buttons->add(
            CControlTools::GetSpriteButton2("wupin_xuanzhong_01.png", kTabTitles[tab], choose, Press::Shrinks, {8, 0}),
            {.at = at, .anchor = kRight});
        auto* other = CControlTools::GetSpriteButton2("wupin_weixuanzhong_01.png", kTabTitles[tab], choose);
        // Only the title turns grey; the tab's own picture keeps its colours.
        for (Node* image : {other->getNormalImage(), other->getSelectedImage()})
            for (Node* title : image->getChildren())
                utilUi::setNodeGrayScale(title);
        m_unselectedTabs[tab] = buttons->add(other, {.at = at, .anchor = kRight});
    }

    // Starts hidden at its resting place, with z -1 to keep it behind the grid's board.
    // m_useContent is a separate group inside it, so updateUseLayer can clear the entry's rows and
    // buttons while the frame and its divider stay.
    m_useFrame = add(nineSlice("wupin_zuiditoumingkuang_01.png", {kUseWidth, kUseHeight}),
                     {.at = fromTopLeft(kUseHidden.x, kUseHidden.y), .z = -1, .visible = false});
    m_useFrame->add(nineSlice("t_fengexian_007.png", {272, 4}), {.at = {kUseWidth / 2, kUseHeight - 328}});
    m_useContent = m_useFrame->add(group());

    // The count and its "+" stand beside the grid, over what the city shows there: they get a board of their own.
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {100, 72}), {.at = fromTopLeft(892, 532)});
    m_cellCount = add(label("", 25), {.at = fromTopLeft(850, 510), .anchor = kLeft, .z = 1});
    buttons->add(button("wup_fuzhong_01.png", [this] { menu_PlusItem(); }),
                 {.at = fromTopLeft(885, 525), .anchor = kTop});

    observe(kPackChanged, [this] { UpdatePackPanel(); });
    // Rewards, draws and a hero's growth change the pack without a word to the bag, which may stand open beneath.
    scheduleUpdate();
    observe(kHidePackForTrace, [this] {
        if (isVisible())
            hidePackPanel();
    });
}

void CGamePackPanel::showPanelPerUiLoading()
{
    Panel::showPanelPerUiLoading();
}

// The steps run in this order because the grid counts its rows from the lists and the tab chosen
// before it.
void CGamePackPanel::showPackPanel()
{
    open([this] {
        m_currentTab = BagTab::Others;
        updateTypeItem();
        updatePackData();
        updatePackView(false);
        // setSelectIdOne returns early when the id is unchanged. Setting -1 first makes the call
        // with 0 go through, so the use frame and the markers are reset even if nothing was
        // selected before.
        m_selectId = -1;
        setSelectIdOne(0);
    });
}

void CGamePackPanel::hidePackPanel()
{
    close();
}

// The close button's path: it also brings the guide back. Code that closes the bag to open another
// panel calls hidePackPanel directly and leaves the guide alone.
void CGamePackPanel::menu_CloseItem()
{
    hidePackPanel();
    guide().showGuidePanelWithLevel(true, false, true);
}

// The use frame comes last and drops the selection if its entry is gone. The grid goes back to its
// start, since the offset is not kept.
void CGamePackPanel::UpdatePackPanel()
{
    updatePackData();
    updatePackView(false);
    updateUseLayer();
}

// Compares the pack's change counter with the value noted by updatePackData, so a change costs one
// rebuild rather than one per frame. A hidden bag is left as it is, because showPackPanel rebuilds
// the lists on opening.
void CGamePackPanel::update(float /*dt*/)
{
    if (isVisible() && pack().entriesChanged() != m_listedChanges)
        UpdatePackPanel();
}

void CGamePackPanel::setSelectIdOne(int uniqueId)
{
    if (uniqueId == m_selectId)
        return;
    // Stored before the redraws, since both updateUseLayer and the cells read m_selectId.
    // updateUseLayer may set it back to 0 if the entry is not in the bag, and the markers are
    // updated after that.
    m_selectId = uniqueId;
    updateUseLayer();
    m_view->UpdateSelect();
}

// Returns a copy of the current tab's list, so a caller's list is not disturbed when
// updatePackData clears and refills the originals.
std::vector<int> CGamePackPanel::GetPackItem() const
{
    return m_lists[static_cast<int>(m_currentTab)];
}

bool CGamePackPanel::sortPackItem(int a, int b)
{
    return packSortsBefore(sortKeyOf(a), sortKeyOf(b));
}

MenuItemScale* CGamePackPanel::tabButton(BagTab tab) const
{
    const int index = static_cast<int>(tab);
    return m_selectedTabs[index]->isVisible() ? m_selectedTabs[index] : m_unselectedTabs[index];
}

OpenBagGrad* CGamePackPanel::bagGradDialog() const
{
    return m_gradDialog.get();
}

void CGamePackPanel::updateTypeItem()
{
    for (int tab = 0; tab < kBagTabs; ++tab) {
        const bool current = tab == static_cast<int>(m_currentTab);
        m_selectedTabs[tab]->setVisible(current);
        m_unselectedTabs[tab]->setVisible(!current);
    }
}

void CGamePackPanel::menu_ItemType(BagTab tab)
{
    if (tab == m_currentTab)
        return;
    // The tab changes before the grid is refreshed, because GetPackItem picks its list by
    // m_currentTab. The lists themselves cover all tabs already and need no rebuild.
    m_currentTab = tab;
    setSelectIdOne(0);
    updateTypeItem();
    updatePackView(false);
}

void CGamePackPanel::updatePackData()
{
    // Notes the counter that these lists stand for. Leaving this out would make update rebuild the
    // bag on each frame after the first change.
    m_listedChanges = pack().entriesChanged();
    for (std::vector<int>& list : m_lists)
        list.clear();
    for (const auto& [uid, item] : pack().GetPackItemInfoPtr())
        if (inBag(item))
            m_lists[static_cast<int>(bagTabOf(item.type))].push_back(uid);
    for (std::vector<int>& list : m_lists)
        std::ranges::sort(list, sortPackItem);
    m_cellCount->setText(Strprintf("%d/%d", pack().GetUsePackNum(), pack().GetPackTotalGridNum()));
}

void CGamePackPanel::updatePackView(bool keepOffset)
{
    const int count = static_cast<int>(GetPackItem().size());
    // Rounds up to whole rows of four: 8 entries give 2 rows, 9 give 3, and an empty tab gives 0.
    m_view->refresh((count + 3) / 4, keepOffset);
}

// For equipment the count is the strengthening level, and the copper that level stands for is
// passed on as a refund; other goods have none. The same value appears on the use frame and in the
// confirm question, so both agree.
std::int64_t CGamePackPanel::saleValueOf(const PackItemInfo& item, const GoodConfigData& goods) const
{
    const std::int64_t refund =
        item.isEquip() ? EquipStrongConfig::instance()->GetEquipStrongCopper(item.itemId, item.count) : 0;
    return saleValue(goods.type, goods.salePrice, item.count, refund);
}

void CGamePackPanel::updateUseLayer()
{
    m_useContent->removeAllChildren();
    const PackItemInfo* item = m_selectId != 0 ? pack().GetPackItemInfo(m_selectId) : nullptr;
    // Sets the field directly instead of calling setSelectIdOne, which would call back into this
    // method. From here on a non-zero m_selectId guarantees that item is not null, which the next
    // lookup relies on.
    if (!item || !inBag(*item))
        m_selectId = 0;
    const GoodConfigData* goods = m_selectId != 0 ? goodsOf(item->itemId) : nullptr;
    if (!goods) {
        if (m_useFrame->isVisible()) {
            // Stops a slide that may still be running, which would otherwise go on moving the
            // hidden frame, then puts it back at its start so that the next selection slides out
            // in full.
            m_useFrame->stopAllActions();
            m_useFrame->run(act::sequence(act::hide(), act::place(fromTopLeft(kUseHidden.x, kUseHidden.y))));
        }
        return;
    }
    // Slides just when the frame was hidden. Going from one entry to another swaps the content in
    // place.
    if (!m_useFrame->isVisible()) {
        m_useFrame->stopAllActions();
        m_useFrame->run(
            act::sequence(act::show(), act::easeBackOut(act::moveTo(0.4f, fromTopLeft(kUseShown.x, kUseShown.y)))));
    }

    m_useContent->add(create<CGamePackItem>(m_selectId), {.at = {kUseWidth / 2, kUseHeight - 70}});
    int rows = 0;
    float descriptionDown = 152;
    if (item->isEquip()) {
        addEquipmentRows(*item, m_useContent, rows);
        // Pushes the description below the attribute rows, two to a line and 35 high: 3 rows give
        // (2 / 2 + 1) * 35 + 152 = 222. With 0 rows, -1 / 2 truncates to 0, so the space of one
        // line is still kept.
        descriptionDown = static_cast<float>(((rows - 1) / 2 + 1) * 35 + 152);
    }
    m_useContent->add(create<CColorLabel>(goods->description, 18.f, 270.f, 25.f),
                      {.at = {20, kUseHeight - descriptionDown}});
    addUseButtons(*item, *goods, m_useContent);
}

// Fills a two-column table and counts the filled places in rows, which the caller needs to place
// the description. If the configuration row is missing, rows stays as it was.
void CGamePackPanel::addEquipmentRows(const PackItemInfo& item, Node* content, int& rows)
{
    const EquipConfigData* row = EquipConfig::instance()->GetEquipConfigData(item.itemId);
    if (!check(row, "GetEquipConfigData failed"))
        return;
    const EquipAttributeData flat = EquipConfig::instance()->GetEquipAttributeData(item.itemId, item.count);
    // Zero values are skipped and take no place, so the table has no gaps. The name ends and the
    // value begins at the same point: with rows at 3 that is x 218, y 528 - 160 - 35 = 333. Rates
    // are stored in hundredths of a percent, so 250 shows as +2.5%.
    const auto addRow = [&](int value, bool rate, std::string_view key) {
        if (value == 0)
            return;
        const Point at{94.0f + 124.0f * static_cast<float>(rows % 2), kUseHeight - 160 - 35.0f * (rows / 2)};
        content->add(label(Strprintf("%s:", text(key)), 18, kAttributeName), {.at = at, .anchor = kRight});
        content->add(label(rate ? Strprintf("+%g%s", value / 100.0, "%") : Strprintf("+%d", value), 18),
                     {.at = at, .anchor = kLeft});
        ++rows;
    };
    addRow(flat.blood, false, "qixue");
    addRow(flat.phyAttack, false, "wugong");
    addRow(flat.phyDF, false, "wufang");
    addRow(flat.uniAttack, false, "juegong");
    addRow(flat.uniDF, false, "juefang");
    addRow(row->rates.blood, true, "qixue");
    addRow(row->rates.phyAttack, true, "wugong");
    addRow(row->rates.uniAttack, true, "juegong");
    addRow(row->rates.phyDF, true, "wufang");
    addRow(row->rates.uniDF, true, "juefang");
}

// The button callbacks capture just the panel and read m_selectId when tapped, not the item
// reference, which need not outlive this call. Types without a case get no use button, but may
// still get the sale part below.
void CGamePackPanel::addUseButtons(const PackItemInfo& item, const GoodConfigData& goods, Node* content)
{
    auto* buttons = content->add(menu(bagPriority::kMenu));
    const float h = kUseHeight;
    // Goods that cannot be sold have no price line or sale button beneath, so their buttons sit 32
    // lower to fill the space.
    const float buttonsDown = goods.salePrice < 1 ? 408 : 376;
    switch (goods.type) {
    case GoodsType::Equipment: {
        buttons->add(useButton("pack_string_1", {115, 60}, [this] { menu_StrongItem(); }), {.at = {80, h - 376}});
        auto* combine =
            buttons->add(useButton("pack_string_2", {115, 60}, [this] { menu_CombineItem(); }), {.at = {224, h - 376}});
        combine->add(sprite("zhujiemian_hongdian_001.png"),
                     {.at = {combine->getWidth() - 10, combine->getHeight() - 10},
                      .visible = pack().IsEquipCombine(item.itemId) == CombineState::Possible});
        break;
    }
    case GoodsType::HeroFragment: {
        const std::string_view key = ownsHero(heroOfFragment(goods)) ? "pack_string_13" : "pack_string_12";
        auto* scrap = buttons->add(CControlTools::GetLabelButton3({"t_anniu_054.png", {115, 60}},
                                                                  {.key = key, .size = 20, .color = kWhite},
                                                                  kSilverText, [this] { menu_Scrap(); }),
                                   {.at = {80, h - buttonsDown}});
        scrap->setEnabled(pack().IsHeroPieceEnough(item.itemId));
        buttons->add(useButton("pack_string_14", {115, 60}, [this] { menu_InfoItem(); }),
                     {.at = {224, h - buttonsDown}});
        break;
    }
    case GoodsType::GiftBag:
    case GoodsType::ExpPill:
    case GoodsType::Conversion:
    case GoodsType::HeroCard:
    case GoodsType::ExpCauldron:
        buttons->add(useButton("pack_string_4", {254, 60}, [this] { menu_UseItem(); }), {.at = {152, h - buttonsDown}});
        break;
    default: break;
    }
    if (goods.salePrice > 0) {
        content->add(sprite("ico_tongbi_003.png"), {.at = {65, h - 440}, .anchor = kRight});
        content->add(label(std::to_string(saleValueOf(item, goods)), 18), {.at = {65, h - 440}, .anchor = kLeft});
        buttons->add(useButton("pack_string_3", {254, 60}, [this] { menu_SaleItem(); }),
                     {.at = {kUseWidth / 2, h - 480}});
    }
}

// Gathers what the rules need into UseFacts, leaves the verdict to checkUseItem and turns that
// verdict into a message if asked. It is static and changes nothing in the panel, so it can be
// called without a bag.
bool CGamePackPanel::CheckUseItem(bool tellPlayer, int goodsId)
{
    const GoodConfigData* goods = goodsOf(goodsId);
    if (!goods)
        return false;
    UseFacts facts{.type = goods->type, .playerRank = user().level};
    if (goods->type == GoodsType::GiftBag) {
        const GiftBagConfigData* gift = GiftBagConfig::instance()->GetGiftBagConfigData(goodsId);
        if (!check(gift, "GetGiftBagConfigData failed"))
            return false;
        facts.giftRank = gift->Cond_banneret;
    }
    if (goods->type == GoodsType::HeroCard) {
        if (heroes().IsTotalHeroFull() || heroes().IsActiveHeroFull())
            return false;
        // tellPlayer is passed on here, which is why the AllHeroesOwned verdict below adds no
        // message of its own.
        facts.allCardHeroesOwned = heroes().IsHeroAllHave(tellPlayer, goods->heroes);
    }
    switch (checkUseItem(facts)) {
    case UseVerdict::Usable: return true;
    case UseVerdict::NotUsable:
        if (tellPlayer)
            showMessage("wupingbunengshiyong");
        return false;
    case UseVerdict::RankTooLow:
        // giftRank is filled in for gift bags alone, so this dereference relies on checkUseItem
        // giving RankTooLow just when a rank was supplied.
        if (tellPlayer)
            showText(Strprintf("%sLv%d", text("jueweidaoda"), *facts.giftRank));
        return false;
    case UseVerdict::AllHeroesOwned: return false;
    case UseVerdict::Unknown: check(false, "CheckUseItem failed"); return false;
    }
    return false;
}

// Runs the common check first, then branches by type: some goods are used up by a message at once,
// others open a panel or chooser where the player decides further.
void CGamePackPanel::UserItem(int uniqueId)
{
    const PackItemInfo* item = entryOf(uniqueId);
    const GoodConfigData* goods = item ? goodsOf(item->itemId) : nullptr;
    if (!goods || !CheckUseItem(true, item->itemId))
        return;
    const auto sendUse = [this, item, uniqueId] {
        // The count is read before the message goes out. Using the last piece clears the selection
        // at once; with 3 held, the entry stays selected for another use.
        const bool lastPiece = item->count == 1;
        sendAndLock(msg::UseItem{.uid = uniqueId});
        if (lastPiece)
            setSelectIdOne(0);
    };
    switch (goods->type) {
    case GoodsType::GiftBag:
    case GoodsType::HeroCard: return sendUse();
    // A pill that carries experience needs a hero to take it, so the bag closes and the hero panel
    // opens on its experience page. One without is sent like a gift bag.
    case GoodsType::ExpPill:
        if (goods->exp > 0) {
            hidePackPanel();
            return showPanel(RecordId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_EXP));
        }
        return sendUse();
    case GoodsType::Conversion: return showPanel(RecordId::EquipChange, uniqueId);
    // Two gates share one level: the player must have reached it, and so must at least one active
    // hero. Each failure has its own message. The chooser comes from a hook, and nothing opens if
    // the hook is unset or returns null.
    case GoodsType::ExpCauldron: {
        const int openLevel = gameLimits().SendPowerOpenLevel;
        if (user().level < openLevel)
            return showText(Strprintf("%sLv%d", text("jueweidaoda"), openLevel));
        const std::vector<HeroInfo*> active = heroes().GetActiveHeros();
        if (std::ranges::any_of(active, [openLevel](const HeroInfo* hero) { return hero->level >= openLevel; })) {
            if (const auto& make = bagHooks().makePassExpChooser; make && GetGameSystemPtr())
                if (Node* chooser = make(uniqueId))
                    GetGameSystemPtr()->add(chooser);
            return;
        }
        return showText(Strprintf("%s%d%s", text("xuyaoyou"), openLevel, text("jihuoyishangdexiakecainengchuangong")));
    }
    default: return;
    }
}

void CGamePackPanel::UserScrap(int uniqueId)
{
    const PackItemInfo* item = entryOf(uniqueId);
    const GoodConfigData* goods = item ? goodsOf(item->itemId) : nullptr;
    if (!goods)
        return;
    const int heroId = heroOfFragment(*goods);
    hidePackPanel();
    // An owned hero is opened by adding its id to OHPT_HERO_ID_BASE, so one integer carries both
    // the kind of page and the hero. For a hero not yet owned the fragment page opens instead.
    showPanel(RecordId::Hero, ownsHero(heroId) ? static_cast<int>(OpenHeroPanelType::OHPT_HERO_ID_BASE) + heroId
                                               : static_cast<int>(OpenHeroPanelType::OHPT_FRAGMENT));
}

void CGamePackPanel::menu_InfoItem()
{
    const PackItemInfo* item = entryOf(m_selectId);
    const GoodConfigData* goods = item ? goodsOf(item->itemId) : nullptr;
    if (!goods)
        return;
    const int heroId = heroOfFragment(*goods);
    if (ownsHero(heroId))
        return showPanel(RecordId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_HERO_ID_BASE) + heroId);
    // A hero that is not owned has no id the panel could look up among the player's heroes, so the
    // id travels through this shared object. It is filled before showPanel, so the panel finds it
    // when it opens.
    HeroViewing& viewing = *HeroViewing::instance();
    viewing.m_heroPanelType = HeroViewing::Type::NotRecruited;
    viewing.m_notInviteHeroId = heroId;
    showPanel(RecordId::Hero, static_cast<int>(OpenHeroPanelType::OHPT_ATTRIBUTE));
}

void CGamePackPanel::menu_StrongItem()
{
    if (m_selectId != 0)
        openWindow(EWindowShowId::EquipStrengthen, m_selectId);
}

void CGamePackPanel::menu_CombineItem()
{
    if (m_selectId != 0)
        openWindow(EWindowShowId::EquipCombine, m_selectId);
}

void CGamePackPanel::SaleItem(int uniqueId)
{
    const PackItemInfo* item = entryOf(uniqueId);
    const GoodConfigData* goods = item ? goodsOf(item->itemId) : nullptr;
    if (!goods)
        return;
    // Kept apart from m_selectId, so the confirm button sells the entry that was asked about even
    // if the selection changes while the question is open.
    m_saleId = uniqueId;
    // Confirming sells a count of 1. That suits equipment, whose count is a level: a piece at
    // level 12 is still one piece. A stack of several goes to the dialog, where the number is
    // chosen.
    if (item->isEquip() || item->count == 1) {
        askToConfirm({.text = saleQuestion(*goods, saleValueOf(*item, *goods)),
                      .onConfirm = [this] { menu_SaleItem_Certain(); },
                      .owner = this});
        return;
    }
    add(create<SaleItemDialog>(), {.z = 10})->setSaleItem(uniqueId);
}

void CGamePackPanel::SendSaleItem(int uniqueId, int count)
{
    sendAndLock(msg::SellItem{.uid = uniqueId, .count = count});
    // Clears the selection without waiting for the reply, even when part of a stack is left, so
    // the use frame closes after each sale.
    setSelectIdOne(0);
}

void CGamePackPanel::menu_BuyHeroNum_Certain()
{
    heroes().buyHeroPlace();
}

// Prices are looked up cell by cell, starting from the number of extra cells already bought, so
// the same n can cost more or less after a purchase.
std::int64_t CGamePackPanel::GetOpenGameBagGradCostIngot(int n) const
{
    const auto priceOf = [](int cell) -> std::optional<int> {
        const OpenGradConfigData* row = OpenGradConfig::instance()->find(cell);
        return row ? std::optional(row->NeedYuanBao) : std::nullopt;
    };
    return bagCellsCost(user().extraBagCells, n, priceOf).value_or(-1);
}

bool CGamePackPanel::OpenGameBagGrad(int n)
{
    // The range is tested before the price, so the price lookup never sees a count below 1 or
    // above what is left. m_openGradNum changes only when all the tests pass.
    if (n < 1 || n > cellsLeftToBuy(pack().GetPackTotalGridNum()) || GetOpenGameBagGradCostIngot(n) == -1) {
        showMessage("pack_string_10");
        return false;
    }
    m_openGradNum = n;
    return true;
}

void CGamePackPanel::menu_OpenGameBagGrad()
{
    const OpenBagGrad* dialog = bagGradDialog();
    // A count without a price stops here: the count chosen before it must not be bought in its place.
    if (!dialog || !OpenGameBagGrad(dialog->getNum()))
        return;
    // The price is worked out again for the accepted count and serves to check the player's ingots
    // here; the message carries the count alone.
    const std::int64_t cost = GetOpenGameBagGradCostIngot(m_openGradNum);
    if (cost != -1 && user().checkResouceEnough(true, cost, 0, 0, 0))
        sendAndLock(msg::OpenBagCells{.count = m_openGradNum});
}

void CGamePackPanel::menu_PlusItem()
{
    // The dialog belongs to the panel as its child, and the panel keeps just a weak reference to
    // it. That is why menu_OpenGameBagGrad tests the pointer before it reads the count.
    m_gradDialog = add(create<OpenBagGrad>(), {.z = 10});
}

} // namespace wuxia
