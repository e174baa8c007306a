/*
 * Drives a panel with a paged list on the left, showing either heroes with their worn pieces or
 * the equipment itself, and two tabs on the right that strengthen or combine the selected piece.
 * Both sides share m_selected: a tap goes through tapPage to EquipControl, which stores the unique
 * id, redraws the cells and refills both tabs. A tab's button runs a check, which may ask about
 * ingots, and then a send; the results come back as notifications that end in UpdateEquipPanel. At
 * most one list view exists at a time, and showList replaces it.
 */
#include "features/items/equipment/CGameEquipPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/HeroTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/OpenUiButtonManager.h"
#include "data/ResourceData.h"
#include "data/SettingInfo.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/goods/Currency.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "features/items/ItemMessages.h"
#include "features/items/equipment/EquipmentParts.h"
#include "features/items/equipment/EquipmentRules.h"
#include "protocol/messages/Items.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/controls/CStatusSlider.h"
#include "toolkit/views/CTableViewControl.h"
#include "toolkit/views/CTableViewLayer.h"
#include "widgets/CItemNumNode.h"
#include "widgets/HeroModelNode.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {

using namespace act;
namespace {

// Buttons, hero list, equipment list and touch watcher each get a priority of their own, counted
// down from the window's.
constexpr int kMenu = CGameEquipPanel::kTraits.touchPriority - 1;
constexpr int kHeroListPriority = CGameEquipPanel::kTraits.touchPriority - 2;
constexpr int kEquipListPriority = CGameEquipPanel::kTraits.touchPriority - 3;
// tapPage reads the point this watcher stores, so the watcher must see a touch before a list
// reports it as a tap.
constexpr int kTouchWatch = CGameEquipPanel::kTraits.touchPriority - 4;
constexpr Size kPageSize{531, 411};
constexpr Color kTabCaption{186, 181, 148};
constexpr int kButtonSound = 5054;
constexpr std::string_view kSelection = "t_tubiaoxuanze_001.png";
constexpr std::string_view kListOn = "qilianchi_biaoqian_001.png";
constexpr std::string_view kListOff = "qilianchi_biaoqian_002.png";
constexpr std::string_view kTabOn = "t_cibiaoti_004.png";
constexpr std::string_view kTabOff = "t_cibiaoti_003.png";
/// The tab areas stand right of the lists.
constexpr float kAreaX = 750;

/// "Spend this many ingots to ...?", for a strengthening or a combining that lacks what it takes.
void askForIngots(Node& owner, int ingots, std::string_view purpose, std::function<void()> onConfirm)
{
    askToConfirm({.text = {{text("ninquedinghuafei"), kPlainText},
                           {std::to_string(ingots), kValueText},
                           {text(purpose), kPlainText}},
                  .onConfirm = std::move(onConfirm),
                  .cost = ingots,
                  .owner = &owner});
}

/// The page's top-left, as the page layout measures from it.
constexpr Point kPageCorner{265.5f - 265, 205.5f + 205};

// Two columns by two rows: odd slots stand right, slots 2 and 3 stand lower. Slot 3 lands at
// {398.5, 130.5}.
Point slotOfHero(int slot)
{
    return kPageCorner + Point{slot % 2 == 1 ? 398.f : 122.f, slot >= 2 ? -280.f : -140.f};
}

// Five to a row, 106 apart, with rows 125 apart. Slot 7 is column 2 of row 1 and lands at {262.5,
// 221.5}.
Point slotOfPage(int slot)
{
    return kPageCorner +
           Point{50.f + 106.f * static_cast<float>(slot % 5), -64.f - 125.f * static_cast<float>(slot / 5)};
}

// The position in this vector is the hero's page number. Filling a page, finding a wearer and
// reading the current hero all rely on that same order.
std::vector<HeroInfo*> activeHeroes()
{
    return heroes().GetActiveHeros();
}

/// A worn piece's wearer's index among the active heroes, -1 for none.
int wearerIndex(const PackItemInfo& piece)
{
    const std::vector<HeroInfo*> all = activeHeroes();
    const auto found = std::ranges::find(all, piece.heroId, &HeroInfo::heroId);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void setFace(MenuItemScale* button, std::string_view picture)
{
    // A button whose normal image is not a sprite is left as it is.
    if (auto* face = dynamic_cast<Sprite*>(button->getNormalImage()))
        face->setPicture(Picture(picture));
}

} // namespace

CGameEquipPanel::CGameEquipPanel()
{
    buildFrame();
    buildTabs();
    Node* watch = add(group());
    // The lists report only which page was tapped, so this node records where the finger went
    // down. It does not swallow touches, which leaves them to the lists and buttons.
    watch->listenToTouches({.priority = kTouchWatch,
                            .swallows = false,
                            .began =
                                [this](const Touch& touch) {
                                    if (isShown()) {
                                        m_touchAt = touch.location;
                                        // Counts the fingers that are down, so that tapPage can
                                        // ignore touches with several. Ending and cancelling count
                                        // back, never below 0.
                                        ++m_fingers;
                                    }
                                    return isShown();
                                },
                            .ended = [this](const Touch&) { m_fingers = std::max(m_fingers - 1, 0); },
                            .cancelled = [this](const Touch&) { m_fingers = std::max(m_fingers - 1, 0); }});
    observe(kStrengthened, [this](int kind) {
        ShowIntensifySuccess(kind);
        UpdateEquipPanel();
    });
    observe(kCombined, [this](const CombinedEquip& combined) {
        ShowCombineSuccess(combined.takenOff);
        UpdateEquipPanel();
    });
    // A hidden panel can skip this, because opening it builds the list and both tabs afresh.
    observe(kPackChanged, [this] {
        if (isVisible())
            UpdateEquipPanel();
    });
    // The page is polled: onScrolled compares it with the label and returns early while nothing
    // has changed.
    schedule("pages", 0, [this] {
        if (isVisible())
            onScrolled();
    });
}

void CGameEquipPanel::buildFrame()
{
    loadAtlas(equipParts::kAtlas);
    add(nineSlice("t_zhutikuang_001.png", {960, 576}), {.at = screenCenter()});
    add(sprite("t_zhubiaoti_001.png"), {.at = fromTopLeft(79, 34)});
    add(sprite("t_wenzi_qilianchi.png"), {.at = fromTopLeft(79, 32)});
    add(nineSlice("t_zhutikuang_002.png", {542, 484}), {.at = fromTopLeft(291, 315)});
    add(nineSlice("t_ditufengexian_001.png", {535, 4}), {.at = fromTopLeft(291, 492)});
    add(sprite("t_yemadi_001.png"), {.at = fromTopLeft(290, 527), .z = 2});
    add(sprite("t_yemaanniu_001.png"), {.at = fromTopLeft(239, 527), .z = 2});
    add(mirroredSprite("t_yemaanniu_001.png"), {.at = fromTopLeft(340, 527), .z = 2});
    m_pageLabel = add(label("1/1", 15, kPlainText), {.at = fromTopLeft(290, 527), .z = 2});
    m_leftArrow = add(mirroredSprite("t_jiantou_003.png"), {.at = fromTopLeft(69, 304), .z = 2});
    // The two moves cancel out, so the arrow swings without drifting from its place.
    m_leftArrow->run(forever(sequence(moveBy(0.5f, {-20, 0}), moveBy(0.5f, {20, 0}))));
    m_rightArrow = add(sprite("t_jiantou_003.png"), {.at = fromTopLeft(511, 304), .z = 2});
    m_rightArrow->run(forever(sequence(moveBy(0.5f, {20, 0}), moveBy(0.5f, {-20, 0}))));

    Menu* buttons = add(menu(kMenu), {.z = 3});
    buttons->add(button("t_guanbi_001.png", [this] { menu_CloseItem(); }), {.at = fromTopLeft(900, 42)});
    const auto tab = [&](std::string_view key, float x, std::function<void()> pick) {
        return buttons->add(CControlTools::GetLabelButton2(Picture(kTabOff), Picture(kTabOn),
                                                           {key, 25, kTabCaption, {0, 2}}, std::move(pick)),
                            {.at = fromTopLeft(x, 42)});
    };
    // Both tabs start with the unselected picture; menu_IntensifyItem and menu_CompoundItem swap
    // the pictures later.
    m_strengthenButton = tab("qianghua", 500, [this] { menu_IntensifyItem(); });
    m_combineButton = tab("hecheng", 688, [this] { menu_CompoundItem(); });
    const auto listButton = [&](std::string_view icon, float x, std::function<void()> pick) {
        auto* item = buttons->add(CControlTools::GetButton(Picture(kListOff), Picture(kListOn), std::move(pick)),
                                  {.at = fromTopLeft(x, 524)});
        // The icon is a child of the button, so setFace can exchange the background without
        // touching it.
        item->add(sprite(icon), {.at = centerOf(item)});
        return item;
    };
    m_equipListButton = listButton("qilianchi_zhuangbeitubiao_001.png", 90, [this] { menu_EquipItem(); });
    m_heroListButton = listButton("qilianchi_xiaketubiao_001.png", 492, [this] { menu_HeroItem(); });
    add(nineSlice("t_zhutikuang_007.png", {960, 576}), {.at = screenCenter(), .z = 4});
}

void CGameEquipPanel::buildTabs()
{
    // Both areas share one place and start hidden; choosing a tab shows one and hides the other.
    m_strengthenArea = add(group(), {.at = fromTopLeft(kAreaX, 300), .z = 3, .visible = false});
    m_combineArea = add(group(), {.at = fromTopLeft(kAreaX, 300), .z = 3, .visible = false});
    buildStrengthenTab();
    buildCombineTab();
}

void CGameEquipPanel::buildStrengthenTab()
{
    m_strengthenArea->add(nineSlice("t_xinxikuang_001.png", {360, 420}), {.at = {0, -10}});
    // Only this group is emptied by refreshTabs, so the box behind it and the button above it
    // stay. The button reads m_selected when it is tapped, not when it is built.
    m_strengthenContent = m_strengthenArea->add(group(), {.z = 1});
    m_strengthenArea->add(menu(kMenu), {.z = 2})
        ->add(captionButton("t_anniu_054.png", {"qianghua", 25, kValueText}, [this] { EquipIntensify(m_selected); }),
              {.at = {0, -180}});
}

void CGameEquipPanel::buildCombineTab()
{
    m_combineArea->add(nineSlice("t_xinxikuang_001.png", {360, 420}), {.at = {0, -10}});
    m_combineContent = m_combineArea->add(group(), {.z = 1});
    m_combineArea->add(menu(kMenu), {.z = 2})
        ->add(captionButton("t_anniu_054.png", {"hecheng", 25, kValueText}, [this] { EquipCombine(m_selected); }),
              {.at = {0, -180}});
}

/// The piece at the top of both tabs: its picture, its name and its level.
static const PackItemInfo* addSelected(Node* content, int uid)
{
    // Ids below 1 mean that nothing is selected and are not looked up.
    const PackItemInfo* piece = uid > 0 ? pack().GetPackItemInfo(uid) : nullptr;
    // No selection and a piece that has left the pack both end in the prompt, and the null tells
    // the caller to add nothing more.
    if (!piece) {
        content->add(boxLabel(text("equip_choose_piece"), 20, kPlainText, {300, 0}, HAlign::Center), {.at = {0, 60}});
        return nullptr;
    }
    content->add(nineSlice("t_xinxikuang_001.png", {100, 97}), {.at = {0, 140}});
    content->add(ResourceData::GetGoodItemSprite(piece->itemId), {.at = {0, 140}});
    if (const auto* row = GoodConfig::instance()->GetGoodConfigData(piece->itemId))
        content->add(label(row->name, 20, ResourceData::GetColorByQua(row->quality)), {.at = {0, 75}});
    content->add(label(equipParts::levelLine(piece->count), 18, ResourceData::GetEquipColorByLv(piece->count)),
                 {.at = {0, 48}});
    return piece;
}

// Fills both tabs, whichever is showing, so that switching tabs needs no more than a change of
// visibility.
void CGameEquipPanel::refreshTabs()
{
    m_strengthenContent->removeAllChildren();
    if (const PackItemInfo* piece = addSelected(m_strengthenContent, m_selected)) {
        const int level = piece->count;
        const auto* row = EquipConfig::instance()->GetEquipConfigData(piece->itemId);
        // At the top level only the piece itself is shown, since no next level is left to preview
        // or price.
        if (row && level < equipRules::kTopLevel) {
            m_strengthenContent->add(label(text("equip_next_level"), 18, kGoldText), {.at = {0, 15}});
            // Previews the level to come: a piece at level 4 shows its attributes at level 5.
            equipParts::addAttributeGrid(m_strengthenContent,
                                         EquipConfig::instance()->GetEquipAttributeData(piece->itemId, level + 1), {},
                                         {-60, -20}, 150);
            const std::int64_t cost = equipRules::GetIntensifyCost(piece->itemId, level, 1);
            addRow(m_strengthenContent, {-80, -130},
                   {label(text("equip_cost"), 18, kPlainText), sprite("ico_tongbi_003.png"),
                    label(utilString::resourcenumTostring(cost), 18, user().copper < cost ? kLackText : kValueText)},
                   5);
        }
    }

    m_combineContent->removeAllChildren();
    if (const PackItemInfo* piece = addSelected(m_combineContent, m_selected)) {
        const auto* recipe = EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(piece->itemId);
        // Returning here skips only the rest of the combine tab, because that tab is filled last.
        // Anything added after it would be skipped too.
        if (!recipe) {
            m_combineContent->add(label(text("strong_string_2"), 20, kGoldText), {.at = {0, -20}});
            return;
        }
        const std::vector<equipRules::Material> materials = equipRules::materialsOf(*recipe, pack());
        // The scroll comes first and one is needed; the materials follow with their own counts.
        std::vector<std::pair<int, std::pair<int, int>>> lines{
            {recipe->Good_ID, {pack().GetPackItemNum(recipe->Good_ID), 1}}};
        // Entry 0 is left out of the list, as are places with id 0, yet combineShortfall below
        // still gets the whole vector.
        for (std::size_t k = 1; k < materials.size(); ++k)
            if (materials[k].id != 0)
                lines.push_back({materials[k].id, {materials[k].have, materials[k].need}});
        float y = 15;
        for (const auto& [id, counts] : lines) {
            const auto* row = GoodConfig::instance()->GetGoodConfigData(id);
            const auto [have, need] = counts;
            m_combineContent->add(
                label(row ? row->name : std::string(), 18, row ? ResourceData::GetColorByQua(row->quality) : kWhite),
                {.at = {-150, y}, .anchor = kLeft});
            // Holding 2 of 5 reads 2/5 in the colour for lacking; 5 of 5 already takes the other
            // colour.
            m_combineContent->add(label(Strprintf("%d/%d", have, need), 18, have < need ? kLackText : kGainText),
                                  {.at = {150, y}, .anchor = kRight});
            y -= 28;
        }
        // The price in ingots of what is missing; the row appears only when it is above 0.
        const int shortfall = equipRules::combineShortfall(materials);
        if (shortfall > 0)
            addRow(m_combineContent, {-150, -140},
                   {label(text("equip_shortfall"), 18, kPlainText), label(std::to_string(shortfall), 18, kValueText),
                    sprite(smallIconWithPureNumType(PureNumType::Ingots))},
                   5);
    }
}

void CGameEquipPanel::ShowEquipPanel(int uid)
{
    // While the forge is closed the call ends here and the panel does not open.
    if (!gameData().CheckBuildOpen(building::kForge))
        return;
    open([this, uid] {
        // The tab methods return early when their tab is already chosen, so the choice is cleared
        // first to make one of them run in full.
        m_tab = kNoTab;
        m_list = kNoList;
        int chosen = uid;
        // During this guide step the caller's id is overridden: a worn piece is preferred, and one
        // from the pack is taken when there is none.
        if (IsNewGuideToEquip()) {
            const int worn = heroes().GetHeroEquipToNewGuide();
            chosen = worn >= 1 ? worn : pack().GetPackEquipToNewGuide();
            check(chosen > 0, "GetNewGuideEquipIdOne failed");
        }
        m_selected = chosen;
        // While this is not 0, onScrolled selects nothing by itself, so the piece the panel opens
        // with is kept. SetEquipToSelect clears it at its end.
        m_openedWith = chosen;
        // A running combine trace opens the combine tab; otherwise the panel starts with
        // strengthening.
        if (traceEvents().isEventRunning(eTraceEventType::EquipCombine))
            menu_CompoundItem();
        else
            menu_IntensifyItem();
        SetEquipToSelect();
        EquipSystemOpen();
    });
}

void CGameEquipPanel::HideEquipPanel()
{
    if (m_heroView)
        m_heroView->removeFromParent();
    if (m_equipView)
        m_equipView->removeFromParent();
    // Cleared together with the removal, since other methods test these pointers to learn which
    // list is up.
    m_heroView = nullptr;
    m_equipView = nullptr;
    m_list = kNoList;
    notify(kPackPlacesChanged);
    close();
}

void CGameEquipPanel::menu_CloseItem()
{
    guide().showGuidePanelWithLevel(true, false, true);
    HideEquipPanel();
}

void CGameEquipPanel::SetEquipToSelect()
{
    const PackItemInfo* piece = m_selected > 0 ? pack().GetPackItemInfo(m_selected) : nullptr;
    // A worn piece is found on its wearer's page, a loose one in the equipment list. With no piece
    // the hero list is shown.
    showList(!piece || piece->heroId > 0 ? kHeroList : kEquipmentList);
    // Needs the view that showList has just made; EquipControl then redraws the cells with the
    // selection marked.
    MoveViewToSelect();
    EquipControl(m_selected);
    m_openedWith = 0;
}

void CGameEquipPanel::MoveViewToSelect()
{
    const PackItemInfo* piece = m_selected > 0 ? pack().GetPackItemInfo(m_selected) : nullptr;
    if (!piece)
        return;
    if (piece->heroId > 0 && m_heroView) {
        // A wearer who is not among the active heroes gives -1, and the list stays on its page.
        if (const int index = wearerIndex(*piece); index >= 0)
            m_heroView->getPageView()->SetPageIndex(index, false);
    } else if (m_equipView) {
        // m_pages was filled by showList just before the view was made, so its keys match the
        // view's pages.
        for (const auto& [page, slots] : m_pages)
            for (const auto& [slot, entry] : slots)
                if (entry.uid == m_selected)
                    m_equipView->getPageView()->SetPageIndex(page, false);
    }
}

void CGameEquipPanel::EquipControl(int uid)
{
    // Must be set before the redraw, because addPiece marks the piece that equals m_selected while
    // the cells are filled. An id of 0 clears the selection.
    m_selected = uid;
    if (CTableViewLayer* view = shownView())
        view->UpdateCellUsed();
    refreshTabs();
}

void CGameEquipPanel::menu_HeroItem()
{
    // A second tap on the list already shown is ignored, so its page is not lost to a rebuild.
    if (m_list != kHeroList)
        showList(kHeroList);
}

void CGameEquipPanel::menu_EquipItem()
{
    if (m_list != kEquipmentList)
        showList(kEquipmentList);
}

void CGameEquipPanel::showList(int list)
{
    m_list = list;
    setFace(m_heroListButton, list == kHeroList ? kListOn : kListOff);
    setFace(m_equipListButton, list == kEquipmentList ? kListOn : kListOff);
    // Whichever view is up goes first, even when the same list is asked for again.
    if (m_heroView)
        m_heroView->removeFromParent();
    if (m_equipView)
        m_equipView->removeFromParent();
    m_heroView = nullptr;
    m_equipView = nullptr;
    const Point at = fromTopLeft(26, 489);
    if (list == kHeroList) {
        m_heroView = add(create<CEquipHeroView>(*this), {.at = at, .z = 1});
        m_heroView->add(sprite("qilianchi_xiakekuang_001.jpg"), {.at = {0, 0}, .anchor = {0, 0}, .z = -1});
    } else {
        // The new view takes its page count from m_pages, so the pages have to be rebuilt before
        // it.
        updateEquipItem();
        m_equipView = add(create<CEquipItemView>(*this, static_cast<int>(m_pages.size())), {.at = at, .z = 1});
    }
    UpdatePageIndex();
}

void CGameEquipPanel::updateEquipItem()
{
    // Holds the pieces by page and then by slot, as copies taken now. After a change in the pack
    // they are out of date until this runs again.
    m_pages.clear();
    const std::vector<PackItemInfo> all = pack().GetEquipItemInfo();
    const auto pages = equipRules::equipmentPages(all);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        auto& slots = m_pages[static_cast<int>(page)];
        for (std::size_t slot = 0; slot < pages[page].size(); ++slot)
            slots[static_cast<int>(slot)] = pages[page][slot];
    }
}

CEquipPackItem::CEquipPackItem(const PackItemInfo& piece, bool withName)
    : Sprite("t_tubiaodi_001.png"), m_uid(piece.uid)
{
    // The tag carries the unique id, by which tapPage tells pieces from the other nodes of a page.
    setTag(piece.uid);
    const auto* row = GoodConfig::instance()->GetGoodConfigData(piece.itemId);
    // Without a table row the item keeps the plain background and gets no badge or name, but the
    // tag is already set, so it can still be tapped.
    if (!check(row, "GetGoodConfigData failed"))
        return;
    setPicture(Picture("itemIcon/" + row->icon));
    auto* badge = add(create<CItemNumNode>(), {.at = {getWidth() - 5, 5}, .z = 2});
    badge->setNum(true, piece.count);
    m_badge = badge;
    if (withName)
        m_name = add(label(row->name, 15, ResourceData::GetColorByQua(row->quality)), {.at = {getWidth() / 2, -10}});
}

void CEquipHeroCell::onUpdateViewCell(int index)
{
    // A cell can be filled more than once, and without this the earlier content would remain
    // beneath the new.
    removeAllChildren();
    m_window.fillHeroPage(*this, index);
}

void CEquipItemCell::onUpdateViewCell(int index)
{
    removeAllChildren();
    m_window.fillEquipPage(*this, index);
}

namespace {

/// Both lists turn page by page, and a tap on a page goes to the window.
template <class Cell>
ListOptions pagesOf(CGameEquipPanel& window, int count, int priority)
{
    // Cell and view have the same size, so one cell is one page and the index given to tapPage is
    // the page number. The callbacks hold the window by reference, so it has to outlive the view.
    return {.view = kPageSize,
            .cell = kPageSize,
            .direction = ScrollDirection::Horizontal,
            .count = count,
            .priority = priority,
            .paged = true,
            .makeCell = [&window] { return create<Cell>(window); },
            .onTap = [&window](int index) { window.tapPage(index); }};
}

} // namespace

CEquipHeroView::CEquipHeroView(CGameEquipPanel& window)
{
    init(pagesOf<CEquipHeroCell>(window, static_cast<int>(activeHeroes().size()), kHeroListPriority));
}

int CEquipHeroView::GetCurHeroId() const
{
    const std::vector<HeroInfo*> all = activeHeroes();
    const int index = getPageView()->GetPageIndex();
    // An index outside the heroes, as with an empty list, gives id 0.
    return index >= 0 && index < std::ssize(all) ? all[static_cast<std::size_t>(index)]->heroId : 0;
}

CEquipItemView::CEquipItemView(CGameEquipPanel& window, int pages)
{
    // At least one page even without any equipment, so the player sees a page of empty frames.
    init(pagesOf<CEquipItemCell>(window, std::max(pages, 1), kEquipListPriority));
}

void CGameEquipPanel::addPiece(Node& page, const PackItemInfo& piece, Point at, bool withName)
{
    page.add(sprite("t_tubiaodi_001.png"), {.at = at});
    page.add(create<CEquipPackItem>(piece, withName), {.at = at});
    // The mark is drawn at z 3 so that it lies over the piece.
    if (piece.uid == m_selected)
        page.add(sprite(kSelection), {.at = at, .z = 3});
}

void CGameEquipPanel::fillHeroPage(Node& page, int index)
{
    const std::vector<HeroInfo*> all = activeHeroes();
    // Guards the access below against a page number that the current list of heroes no longer
    // covers.
    if (index < 0 || index >= std::ssize(all))
        return;
    const HeroInfo& hero = *all[static_cast<std::size_t>(index)];
    const auto* row = HeroConfig::instance()->GetHeroConfig(hero.heroId);
    if (!check(row, "GetHeroConfig failed"))
        return;
    const Point p = kPageCorner;
    const float middle = kPageSize.width / 2;
    auto* name =
        page.add(label(row->Hero_Name, 20, ResourceData::GetColorByQua(hero.quality)), {.at = {middle, p.y - 30}});
    // Follows the width of the name: if that is 60 wide, the icon sits 55 right of the middle.
    page.add(sprite(Strprintf("icon_dingwei/word_dingwei_%02d.png", row->Hero_Dir)),
             {.at = {middle + name->getWidth() / 2 + 25, p.y - 30}});
    // This label ends at the middle and the level begins there, so the pair meets at one line
    // whatever their widths.
    page.add(label(text("dengji"), 20, kPlainText), {.at = {middle, p.y - 50}, .anchor = {1, 1}});
    page.add(label(Strprintf("%d%s", hero.level, text("ji")), 20, kValueText),
             {.at = {middle, p.y - 50}, .anchor = {0, 1}});
    auto* bar =
        page.add(create<CStatusSlider>("t_xuetiaokuang_001.png", "t_xuetiao_001.png"), {.at = {middle, p.y - 90}});
    const auto* exp = HeroExpConfig::instance()->GetHeroExpConfigData(hero.level);
    if (check(exp, "GetHeroExpConfigData failed"))
        bar->UpdateStatusSlider({exp->Hero_Exp, hero.exp});
    page.add(create<HeroModelNode>(), {.at = {middle, p.y - 265}, .z = 3})
        ->setHeroInfo(hero.heroId, hero.quality, true);
    page.add(sprite("t_wenzi_zhandouli.png"), {.at = p + Point{220, -350}, .z = 2});
    page.add(sprite("t_shuzhiditu_001.png"), {.at = p + Point{285, -350}});
    page.add(label(std::to_string(hero.getFightNum()), 18, kValueText),
             {.at = p + Point{270, -338}, .anchor = {0, 1}, .z = 2});

    const AttributeLimitConfigData& limits = gameLimits();
    for (int slot = 0; slot < HeroInfo::kEquipSlots; ++slot) {
        const Point at = slotOfHero(slot);
        page.add(sprite("t_tubiaokuang_001.png"), {.at = at});
        // An empty or a locked slot keeps the icon's background.
        if (!equipRules::slotOpen(slot, hero.level, limits.EquipPos3OpenLevel, limits.EquipPos4OpenLevel)) {
            // A locked slot shows the lock and is skipped, whatever the hero's data holds for it.
            page.add(sprite("t_tubiaodi_001.png"), {.at = at});
            page.add(sprite("t_tubiaosuo_001.png"), {.at = at});
            continue;
        }
        const int uid = hero.equipUids[static_cast<std::size_t>(slot)];
        // An id of 0 and an id the pack does not know are both drawn as an empty slot.
        if (const PackItemInfo* piece = uid > 0 ? pack().GetPackItemInfo(uid) : nullptr)
            addPiece(page, *piece, at, false);
        else
            page.add(sprite("t_tubiaodi_001.png"), {.at = at});
    }
}

void CGameEquipPanel::fillEquipPage(Node& page, int index)
{
    // The frames are drawn for the whole page first, so places without a piece still show as empty
    // ones.
    for (int slot = 0; slot < equipRules::kPiecesPerPage; ++slot)
        page.add(sprite("t_tubiaokuang_001.png"), {.at = slotOfPage(slot)});
    const auto found = m_pages.find(index);
    if (found == m_pages.end())
        return;
    for (const auto& [slot, piece] : found->second)
        addPiece(page, piece, slotOfPage(slot), true);
}

void CGameEquipPanel::tapPage(int index)
{
    // m_touchAt holds just the latest touch, so with several fingers down it may not belong to
    // this tap.
    if (m_fingers > 1)
        return;
    CTableViewLayer* view = shownView();
    Node* page = view ? view->cellAtIndex(index) : nullptr;
    if (!check(page, "onSelectViewCell failed"))
        return;
    Node* hit = nullptr;
    // A piece takes the taps on its icon and on the name below it.
    for (Node* child : page->getChildren()) {
        const Point local = child->toLocal(m_touchAt);
        // Only pieces have a tag above 0. The lower bound of -20 reaches past the name, which is
        // centred 10 below the icon.
        if (child->getTag() > 0 && local.x >= 0 && local.x <= child->getWidth() && local.y >= -20 &&
            local.y <= child->getHeight())
            hit = child;
    }
    // A tap beside the pieces leaves the selection as it was.
    if (hit)
        EquipControl(hit->getTag());
}

int CGameEquipPanel::pageCount() const
{
    const CTableViewLayer* view = shownView();
    // Never below 1, so that an empty list reads 1/1 and not 1/0.
    return view ? std::max(view->getCellCount(), 1) : 1;
}

int CGameEquipPanel::pageIndex() const
{
    const CTableViewLayer* view = shownView();
    return view ? view->getPageView()->GetPageIndex() : 0;
}

void CGameEquipPanel::UpdatePageIndex()
{
    // The index counts from 0 and the label from 1. On the first of three pages it reads 1/3, with
    // the left arrow hidden and the right one shown.
    const int page = pageIndex() + 1, count = pageCount();
    m_pageLabel->setText(Strprintf("%d/%d", page, count));
    m_leftArrow->setVisible(page > 1);
    m_rightArrow->setVisible(page < count);
}

void CGameEquipPanel::onScrolled()
{
    // The label's own text serves as the memory of the last page seen, so no extra field is
    // needed.
    const std::string before = m_pageLabel->getText();
    UpdatePageIndex();
    if (m_pageLabel->getText() == before)
        return;
    if (m_heroView && m_openedWith == 0 && m_tab == kStrengthenTab && m_heroView->getPageView()->isIdle())
        AutoSelectEquip();
}

void CGameEquipPanel::AutoSelectEquip()
{
    const int heroId = GetCurHeroId();
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    if (!hero)
        return;
    // A hero who already wears the selected piece keeps it selected. Empty slots hold 0, so
    // without the second test a selection of 0 would match one of them and nothing would be
    // chosen.
    if (holds(hero->equipUids, m_selected) && m_selected > 0)
        return;
    // Takes the first worn piece: from {0, 57, 0, 91} it picks 57. A hero who wears nothing clears
    // the selection, and the tabs ask for a piece.
    const auto worn = std::ranges::find_if(hero->equipUids, [](int uid) { return uid > 0; });
    EquipControl(worn == hero->equipUids.end() ? 0 : *worn);
}

int CGameEquipPanel::GetCurHeroId() const
{
    return m_heroView ? m_heroView->GetCurHeroId() : 0;
}

void CGameEquipPanel::EquipSystemOpen()
{
    // Decided anew each time the panel opens, from the player's level at that moment.
    m_combineButton->setVisible(user().level >= OpenUiButtonManager::getLevelWithType(OpenNewButtonType::Synthe));
}

bool CGameEquipPanel::IsNewGuideToEquip()
{
    return guide().isAt(GuideId::Strengthen);
}

void CGameEquipPanel::menu_IntensifyItem()
{
    // Nothing to do when the tab is already up; ShowEquipPanel resets m_tab for this reason.
    if (m_tab == kStrengthenTab)
        return;
    m_tab = kStrengthenTab;
    setFace(m_strengthenButton, kTabOn);
    setFace(m_combineButton, kTabOff);
    m_strengthenArea->setVisible(true);
    m_combineArea->setVisible(false);
}

void CGameEquipPanel::menu_CompoundItem()
{
    if (m_tab == kCombineTab)
        return;
    m_tab = kCombineTab;
    setFace(m_strengthenButton, kTabOff);
    setFace(m_combineButton, kTabOn);
    m_strengthenArea->setVisible(false);
    m_combineArea->setVisible(true);
}

void CGameEquipPanel::UpdateEquipPanel()
{
    if (m_equipView) {
        // The cells read m_pages while they refresh, so the pages are rebuilt first. Hero cells
        // look their pieces up in the pack and need only a redraw.
        updateEquipItem();
        m_equipView->refresh(static_cast<int>(m_pages.size()));
    } else if (m_heroView) {
        m_heroView->UpdateCellUsed();
    }
    UpdatePageIndex();
    refreshTabs();
}

bool CGameEquipPanel::CheckIntensify(int uid, bool tellPlayer)
{
    const PackItemInfo* piece = pack().GetPackItemInfo(uid);
    if (!check(piece, "GetPackItemInfo failed"))
        return false;
    // This panel strengthens one level at a time, so cost and refusal are both worked out for one.
    const std::int64_t cost = equipRules::GetIntensifyCost(piece->itemId, piece->count, 1);
    const std::string_view refusal = equipRules::strengthenRefusal(piece->count, 1, user().level, user().copper, cost);
    if (!refusal.empty()) {
        if (tellPlayer)
            showMessage(refusal);
        return false;
    }
    // With the ingot setting off, or below the level that opens it, passing the checks above is
    // enough.
    if (!settingInfo().isShowYuanbaoStrong() || user().level < gameLimits().StrongOpenLevel)
        return true;
    const int price = equipRules::strengthenTopUp(
        EquipConfig::instance()->GetEquipStrongPercent(piece->itemId, piece->count), gameLimits().StrongYuanBao);
    // A price of 0 or less needs no ingots and passes at once. Otherwise ingots the player has are
    // spent unasked, and the question comes only when they fall short.
    return price <= 0 || checkIngots(m_strengthenAsk, uid, price, tellPlayer, AffordableIngots::Spent,
                                     "qianghuazhuangbei", &CGameEquipPanel::menu_Intensify_Certain);
}

/// Whether the player has the ingots; with `tellPlayer`, asks them to confirm the payment unless it is spent unasked.
bool CGameEquipPanel::checkIngots(IngotAsk& ask, int uid, int price, bool tellPlayer, AffordableIngots affordable,
                                  std::string_view purpose, void (CGameEquipPanel::*onConfirm)())
{
    const bool affords = user().ingots >= price;
    // Without tellPlayer this is a plain query that opens no dialog.
    if (!tellPlayer || (affords && affordable == AffordableIngots::Spent))
        return affords;
    // Price and piece are stored before asking, so the confirmation acts on what was asked about
    // even if the selection has changed since.
    ask = {price, uid};
    askForIngots(*this, price, purpose, [this, onConfirm] { (this->*onConfirm)(); });
    // False even when the player can pay, because the confirmation does the sending and the caller
    // must not send as well. At a price of 20 with 50 ingots, Spent returns true and Confirmed
    // asks.
    return false;
}

void CGameEquipPanel::payAsked(const IngotAsk& ask, void (CGameEquipPanel::*send)(int) const)
{
    // The ingots are checked again, since the amount may have changed while the question stood
    // open.
    if (user().checkResouceEnough(true, ask.ingots))
        (this->*send)(ask.uid);
}

void CGameEquipPanel::menu_Intensify_Certain()
{
    payAsked(m_strengthenAsk, &CGameEquipPanel::SendIntensifyMsg);
}

void CGameEquipPanel::SendIntensifyMsg(int uid) const
{
    // The same condition as in CheckIntensify, so ingots are offered only where that check has
    // priced them.
    const bool automatic = settingInfo().isShowYuanbaoStrong() && user().level >= gameLimits().StrongOpenLevel;
    sendAndLock(msg::StrengthenEquip{.uid = uid, .autoIngots = automatic});
}

void CGameEquipPanel::EquipIntensify(int uid)
{
    playSound(kButtonSound);
    if (uid <= 0)
        return showMessage("equip_choose_piece");
    // A false result can also mean that a question is now open; the message is then sent by
    // menu_Intensify_Certain.
    if (CheckIntensify(uid, true))
        SendIntensifyMsg(uid);
}

bool CGameEquipPanel::CheckCombine(int uid, bool tellPlayer)
{
    const PackItemInfo* piece = pack().GetPackItemInfo(uid);
    if (!check(piece, "GetPackItemInfo failed"))
        return false;
    const auto* recipe = EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(piece->itemId);
    const int scrolls = recipe ? pack().GetPackItemNum(recipe->Good_ID) : 0;
    // A missing recipe is passed on as null, and combineRefusal must refuse it, because the recipe
    // is dereferenced further down.
    const std::string_view refusal = equipRules::combineRefusal(recipe, scrolls, 0);
    if (!refusal.empty()) {
        if (tellPlayer)
            showMessage(refusal);
        return false;
    }
    const int shortfall = equipRules::combineShortfall(equipRules::materialsOf(*recipe, pack()));
    // Below 1 means that no ingots are needed to fill a gap in the materials.
    if (shortfall < 1)
        return true;
    // With the setting off, missing materials cannot be paid for and the combining is refused.
    if (!settingInfo().isShowYuanbaoCombine()) {
        if (tellPlayer)
            showMessage("hechengcailiaobuzu");
        return false;
    }
    // Unlike strengthening, combining asks even when the player has enough ingots.
    return checkIngots(m_combineAsk, uid, shortfall, tellPlayer, AffordableIngots::Confirmed, "lijihechengqueren",
                       &CGameEquipPanel::menu_Combine_Certain);
}

void CGameEquipPanel::menu_Combine_Certain()
{
    payAsked(m_combineAsk, &CGameEquipPanel::SendCombineMsg);
}

void CGameEquipPanel::SendCombineMsg(int uid) const
{
    // Looks everything up again from the id, because the call may come from a confirmation some
    // time after the check.
    const PackItemInfo* piece = pack().GetPackItemInfo(uid);
    const auto* recipe =
        piece ? EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(piece->itemId) : nullptr;
    const std::vector<PackItemInfo> scrolls =
        recipe ? pack().GetPackItemInfoById(recipe->Good_ID) : std::vector<PackItemInfo>{};
    // With the piece, the recipe or the scroll gone by now, the list is empty and nothing is sent.
    if (!check(!scrolls.empty(), "GetPackItemInfoById failed"))
        return;
    // The message names scroll and piece by unique id, so the goods id of the recipe is first
    // turned into an entry of the pack; the first one found is used.
    sendAndLock(msg::CombineEquip{
        .autoIngots = settingInfo().isShowYuanbaoCombine(), .scrollUid = scrolls.front().uid, .equipUid = uid});
}

void CGameEquipPanel::EquipCombine(int uid)
{
    playSound(kButtonSound);
    if (uid <= 0)
        return showMessage("equip_choose_piece");
    // As with strengthening, an open question returns false here and menu_Combine_Certain sends
    // the message later.
    if (CheckCombine(uid, true))
        SendCombineMsg(uid);
}

} // namespace wuxia
