/*
 * Runs a window whose tabs are made by registered functions and share one scroll position, so a
 * change of tab keeps the same hero in view. Opening the window makes a layer per registered tab,
 * and selecting one hides the others before showing it; closing removes the layers again. The
 * offset lives on the window: the table in view writes it as it scrolls, and a tab's table reads
 * it back when shown. Page number, hero id and arrows all derive from that offset and the list of
 * active heroes, so page order is the order of that list.
 */
#include "features/items/overview/OverviewPanel.h"

#include "base/Format.h"
#include "config/HeroTables.h"
#include "config/SpiritTables.h"
#include "data/GameData.h"
#include "data/OpenUiButtonManager.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/items/ItemsGuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace wuxia {
namespace {

// A tab layer's tag is this base plus its item number, so item 2 is found under 10002. The tab
// buttons carry the bare number.
constexpr int kTabTagBase = 10000;
constexpr int kMetaZ = 7;
constexpr int kProfessionChartTag = 2;

// The map is a local static, built on the first call, so a registration made during static
// initialisation would find it ready whichever source file runs first.
std::map<OverviewPanelItem, std::function<OverviewBaseLayer*()>>& tabMakers()
{
    static std::map<OverviewPanelItem, std::function<OverviewBaseLayer*()>> makers;
    return makers;
}

std::function<Node*()>& professionChartMaker()
{
    static std::function<Node*()> make;
    return make;
}

// The count is signed because callers subtract from it: with no heroes, count - 1 must give -1 and
// not wrap to a huge value.
int activeHeroCount()
{
    return static_cast<int>(heroes().GetActiveHeros().size());
}

// Without a window the offset reads as 0, which is the first page. Offsets run negative to the
// right, one page width per page.
float sharedOffset()
{
    const OverviewPanel* window = OverviewPanel::getSingletonPtr();
    return window ? window->getCurrentOffset() : 0;
}

void storeOffset(float x)
{
    if (OverviewPanel* window = OverviewPanel::getSingletonPtr())
        window->setCurrentOffset(x);
}

// Both pictures are replaced after the button is built, each with its own mirrored sprite, since
// normal and pressed images are separate nodes. The tint marks the pressed one.
MenuItemScale* mirroredButton(std::string_view picture, MenuItem::Callback callback)
{
    auto* item = button(picture, std::move(callback), Press::Still);
    item->setNormalImage(mirroredSprite(picture));
    Sprite* pressed = mirroredSprite(picture);
    pressed->setColor(kPressedTint);
    item->setSelectedImage(pressed);
    return item;
}

/// Sways out and back while fading, for ever.
void sway(Node* arrow, float dx)
{
    // The two moves cancel out, so the arrow doesn't drift however long it runs. Each half lasts 1
    // second, as the fade outlives the 0.8 second move and the sequence waits for both. Opacity
    // swings between 51 and 255, a fifth and full.
    arrow->run(act::forever(act::sequence({
        act::spawn({act::moveBy(0.8f, {dx, 0}), act::fadeTo(1, 51)}),
        act::spawn({act::moveBy(0.8f, {-dx, 0}), act::fadeTo(1, 255)}),
    })));
}

} // namespace

// Registering the same item again replaces its maker. Makers are called each time the window
// opens, so a change shows at the next opening.
void registerOverviewTab(OverviewPanelItem item, std::function<OverviewBaseLayer*()> make)
{
    tabMakers()[item] = std::move(make);
}

// Read only by the window's constructor, so it must be set before the window is built. Left unset,
// the window has no chart.
void registerOverviewProfessionChart(std::function<Node*()> make)
{
    professionChartMaker() = std::move(make);
}

// --- the paged table

OverviewBaseTable::OverviewBaseTable(std::function<CTableViewCell*()> makeCell, int priority)
{
    // View and cell have the same size, so one cell fills one page. The hero count is taken once
    // here; the tab's update passes on later changes.
    init({.view = kPage,
          .cell = kPage,
          .count = activeHeroCount(),
          .priority = priority,
          .swallows = false,
          .paged = true,
          .makeCell = std::move(makeCell)});
}

void OverviewBaseTable::syncOffset()
{
    if (CTableViewPage* pages = getPageView())
        pages->SetTableViewOffset(sharedOffset(), false);
}

void OverviewBaseTable::setTableViewVisible(bool visible)
{
    getTableView()->setVisible(visible);
}

// Truncation moves on only once a full page has passed: at 1.5 widths to the left the index is
// still 1. A pull of less than a width past the first page also gives 0.
int OverviewBaseTable::getPageIndex() const
{
    return static_cast<int>(std::trunc(-sharedOffset() / kPage.width));
}

void OverviewBaseTable::moveLeft()
{
    CTableViewPage* pages = getPageView();
    const float x = pages->getContentOffset().x;
    // Turns only from rest on an exact page boundary, so a tap during a scroll is ignored and
    // cannot leave the table between pages. Were pages 300 wide, -600 would pass and go to -300,
    // while -450 would be refused.
    if (getPageIndex() > 0 && x == std::trunc(x / kPage.width) * kPage.width)
        pages->SetTableViewOffset(x + kPage.width, true);
}

void OverviewBaseTable::moveRight()
{
    CTableViewPage* pages = getPageView();
    const float x = pages->getContentOffset().x;
    if (getPageIndex() < getCellCount() - 1 && x == std::trunc(x / kPage.width) * kPage.width)
        pages->SetTableViewOffset(x - kPage.width, true);
}

// Returns 0 when the page has no hero, as with an empty list or after the list has shrunk below
// the current page.
int OverviewBaseTable::getCurrentHeroID() const
{
    const std::vector<HeroInfo*> active = heroes().GetActiveHeros();
    const int page = getPageIndex();
    return page >= 0 && page < static_cast<int>(active.size()) ? active[page]->heroId : 0;
}

// The offset is stored first because syncOffset reads it back from the window. Page 2 is stored as
// minus two widths.
void OverviewBaseTable::showPage(int page)
{
    storeOffset(-kPage.width * static_cast<float>(page));
    syncOffset();
}

// Touches go to the inner view while the layer's own touch stays off. The same switch decides
// whether this table may write the shared offset, so a hidden table must be disabled here or it
// could move the page of the tab in view.
void OverviewBaseTable::setTouchEnabled(bool enabled)
{
    m_follows = enabled;
    CTableViewLayer::setTouchEnabled(false);
    getTableView()->setTouchEnabled(enabled);
}

void OverviewBaseTable::scrollViewDidScroll(ScrollCore& view)
{
    // Only the table of the tab in view moves the window's page: a new table starts at its first.
    if (m_follows)
        storeOffset(view.getContentOffset().x);
}

// --- the spirit details

void MetaInfoNode::setHeroId(int heroId)
{
    // Old children go first, so the node can be reused for another hero without stacking labels.
    // With an unknown hero it stays empty.
    removeAllChildren();
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    if (!check(hero, "GetHeroByID failed"))
        return;
    const int most = XuanRankConfig::instance()->Get_meta_Num(hero->xuanRank);
    const MetaConfigData* spirit = MetaConfig::instance()->GetMetaData(hero->metaId);
    const MetaInfo* held = gameData().GetMetaInfo(hero->metaId);

    auto* frame = add(sprite("t_zhutikuang_005.png"), {.anchor = kBottomLeft, .z = -1});
    setContentSize(frame->getContentSize());
    const float middle = getWidth() / 2;
    add(label(spirit ? spirit->Name : "", 18, kHeaderText), {.at = {middle, 162}});
    add(label(text("dengji"), 18, kPlainText), {.at = {84, 108}});
    add(label(Strprintf("Lv%d", held ? held->level : 0), 18, kValueText), {.at = {181, 108}});
    add(sprite("t_yuanshentiaodi_001.png"), {.at = {middle, 59}});
    auto* bar = add(create<ProgressTimer>("t_yuanshentiao_001.png"), {.at = {middle, 59}, .z = 1});
    // The test for a positive maximum prevents a division by zero. With 15 held of 60 the bar
    // stands at 25 percent.
    bar->setPercentage(most > 0 ? 100.0f * static_cast<float>(hero->metaCount) / static_cast<float>(most) : 0);
    add(label(Strprintf("%s %d/%d", text("shengyu"), hero->metaCount, most), 15, kPlainText),
        {.at = {middle, 59}, .z = 2});
}

// --- the touch catcher

OverviewReplyLayer::OverviewReplyLayer(std::function<void()> onTouch) : m_onTouch(std::move(onTouch))
{
    setTouchPriority(priority::kItemTip);
    setTouchEnabled(true);
}

bool OverviewReplyLayer::onTouchBegan(const Touch&)
{
    // The callback runs, yet the touch is refused, so whatever lies beneath can still answer the
    // same tap.
    if (m_onTouch)
        m_onTouch();
    return false;
}

// --- a tab

OverviewBaseLayer::OverviewBaseLayer(bool hasTable) : m_hasTable(hasTable)
{
    setTouchPriority(overviewPriority::kTab);
    auto* buttons = add(menu(overviewPriority::kMenu), {.z = 1, .tag = 10003});
    if (hasTable) {
        add(sprite("under_zhujuedi_01.png"), {.at = fromTopLeft(21, 75), .anchor = kTopLeft, .z = -1});
        add(sprite("t_fengexian_002.png"), {.at = fromTopLeft(206, 509), .rotation = 90});
        add(sprite("t_yemadi_001.png"), {.at = fromTopLeft(164, 518), .anchor = kTopLeft});
        m_pageLabel = add(label("", 15, kPlainText), {.at = fromTopLeft(203, 529), .z = 1, .tag = 10001});
        buttons->add(button(
                         "t_yemaanniu_001.png", [this] { _leftPage(); }, Press::Still),
                     {.at = fromTopLeft(143, 519), .anchor = kTopLeft});
        buttons->add(mirroredButton("t_yemaanniu_001.png", [this] { _rightPage(); }),
                     {.at = fromTopLeft(244, 519), .anchor = kTopLeft});
    }
    m_leftArrow = buttons->add(mirroredButton("t_jiantou_003.png", [this] { _leftPage(); }),
                               {.at = fromTopLeft(22, 279), .anchor = kTopLeft, .tag = 10004});
    m_rightArrow = buttons->add(button(
                                    "t_jiantou_003.png", [this] { _rightPage(); }, Press::Still),
                                {.at = fromTopLeft(333, 279), .anchor = kTopLeft, .tag = 10005});
    sway(m_leftArrow, -5);
    sway(m_rightArrow, 5);
    m_meta = add(create<MetaInfoNode>(), {.at = fromTopLeft(378, 409), .z = kMetaZ, .tag = 10002, .visible = false});
    add(create<OverviewReplyLayer>([this] { hideMetaInfoNode(); }));
    setVisible(false);
}

// The table starts disabled, so it neither takes touches nor writes the shared offset until
// showPanel enables it.
OverviewBaseTable* OverviewBaseLayer::setTable(OverviewBaseTable* table, Point at)
{
    m_table = add(table, {.at = at});
    m_table->setTouchEnabled(false);
    return m_table;
}

void OverviewBaseLayer::showPanel()
{
    setVisible(true);
    setTouchEnabled(true);
    if (!m_table)
        return;
    scheduleUpdate();
    // The table takes over the shared page before it is enabled. In the other order it could write
    // its own old offset over the page the previous tab left.
    m_table->syncOffset();
    m_table->setVisible(true);
    m_table->setTableViewVisible(true);
    m_table->setTouchEnabled(true);
    m_table->UpdateCellUsed();
}

void OverviewBaseLayer::hidePanel()
{
    setVisible(false);
    setTouchEnabled(false);
    if (!m_table)
        return;
    unscheduleUpdate();
    m_table->setVisible(false);
    m_table->setTableViewVisible(false);
    m_table->setTouchEnabled(false);
}

// An id of 0 leaves the page as it is, while an id missing from the active heroes goes to the
// first page.
void OverviewBaseLayer::selectHeroById(int heroId)
{
    if (heroId == 0 || !m_table)
        return;
    const std::vector<HeroInfo*> active = heroes().GetActiveHeros();
    const auto found = std::ranges::find(active, heroId, &HeroInfo::heroId);
    m_table->showPage(found == active.end() ? 0 : static_cast<int>(found - active.begin()));
}

void OverviewBaseLayer::showMetaInfoNode(int heroId)
{
    m_meta->setHeroId(heroId);
    m_meta->setVisible(true);
}

void OverviewBaseLayer::hideMetaInfoNode()
{
    m_meta->setVisible(false);
}

void OverviewBaseLayer::_leftPage()
{
    if (m_table)
        m_table->moveLeft();
}

void OverviewBaseLayer::_rightPage()
{
    if (m_table)
        m_table->moveRight();
}

void OverviewBaseLayer::update(float)
{
    if (!m_table || !isShown())
        return;
    const int count = activeHeroCount();
    // Page index 1 of 4 heroes reads "2 / 4" with both arrows shown. With no heroes the minimum
    // gives "0 / 0" and both arrows are hidden.
    const int page = m_table->getPageIndex();
    // Without heroes there is no page to count.
    m_pageLabel->setText(Strprintf("%d / %d", std::min(page + 1, count), count));
    m_leftArrow->setVisible(page != 0);
    m_rightArrow->setVisible(page < count - 1);
    if (m_table->SetTableViewCellNum(count, true)) {
        // Offset of the last page: with 3 heroes it is minus two widths. A smaller offset lies
        // past the end, which happens when the list shrinks while a late page is open, so the
        // table is brought back to the last hero.
        const float last = (1.0f - static_cast<float>(count)) * OverviewBaseTable::kPage.width;
        if (count > 0 && sharedOffset() < last)
            m_table->showPage(count - 1);
    }
}

bool OverviewBaseLayer::onTouchBegan(const Touch&)
{
    // Touches are claimed only while the tab is shown, so hidden tabs don't take them from the
    // visible one.
    return isShown();
}

// --- the window

OverviewPanel::OverviewPanel()
{
    add(nineSlice("t_zhutikuang_007.png", kDesignSize, {48, 48, 4, 4}), {.at = screenCenter(), .z = 4});
    add(nineSlice("t_zhutikuang_001.png", kDesignSize), {.at = screenCenter(), .z = -1});
    add(sprite("t_zhubiaoti_001.png"), {.at = fromTopLeft(8, 10), .anchor = kTopLeft});
    add(sprite("t_wenzi_xiakecaozuo.png"), {.at = fromTopLeft(26, 18), .anchor = kTopLeft, .z = 1});

    auto* buttons = add(menu(overviewPriority::kMenu), {.z = 2, .tag = 1});
    buttons->add(button("t_guanbi_001.png", [this] { _exit(); }), {.at = fromTopLeft(952, 8), .anchor = kTopRight});
    m_tabButtons = {tabButton(OverviewPanelItem::Heroes, 223, "xiake"),
                    tabButton(OverviewPanelItem::Items, 365, "wuping"),
                    tabButton(OverviewPanelItem::Hearts, 506, "xinfa")};
    for (MenuItemScale* tab : m_tabButtons)
        buttons->add(tab);
    buttons->add(button("xiangke_anniu_001.png", _detail), {.at = fromTopLeft(803, 10), .anchor = kTop});
    buttons->add(button("t_anniu_023.png", [this] { _allHeroInfo(); }),
                 {.at = fromTopLeft(658, 10), .anchor = kTopLeft});
    // The highest possible z keeps the chart above the tab layers, which are added later at z 5.
    if (const auto& makeChart = professionChartMaker())
        add(makeChart(), {.z = std::numeric_limits<int>::max(), .tag = kProfessionChartTag});
}

MenuItemScale* OverviewPanel::tabButton(OverviewPanelItem item, float x, std::string_view textKey)
{
    const int number = static_cast<int>(item);
    auto* tab = button("t_cibiaoti_003.png", {}, Press::Still);
    // The callback is set after creation because it needs the button itself, whose tag tells _item
    // which tab was tapped.
    tab->setCallback([this, tab] { _item(*tab); });
    // This picture marks the open tab, since selectItem disables the button of the tab it shows.
    tab->setDisabledImage(sprite("t_cibiaoti_004.png"));
    tab->add(label(text(textKey), 25, kPlainText), {.at = centerOf(tab) + Point{0, 3}, .z = 3});
    tab->setPosition(fromTopLeft(x, 10));
    tab->setAnchor(kTopLeft);
    tab->setTag(number);
    return tab;
}

void OverviewPanel::ShowOverviewPanel(int item)
{
    open([this, item] {
        for (const auto& [tab, make] : tabMakers())
            if (OverviewBaseLayer* layer = make())
                add(layer, {.z = 5, .tag = kTabTagBase + static_cast<int>(tab)});
        if (Node* hearts = findChild(kTabTagBase + static_cast<int>(OverviewPanelItem::Hearts)))
            guide().registerFinger(kHeartsTabFinger, hearts, fromTopLeft(456, 151), fromTopLeft(70, 132));
        // Selection comes after the layers exist, as it looks them up by tag, and before any hero
        // is chosen, as that goes to the current tab.
        selectItem(item);
        // The items tab opens on the first placed hero that could wear more.
        if (item == static_cast<int>(OverviewPanelItem::Items))
            selectHeroById(methods().MethodHeroFullEquip());
    });
}

void OverviewPanel::HideOverviewPanel()
{
    // The open tab is hidden while m_currentItem still names it; clearing the number first would
    // make currentTab miss it.
    if (OverviewBaseLayer* tab = currentTab())
        tab->hidePanel();
    for (const auto& entry : tabMakers())
        if (Node* layer = findChild(kTabTagBase + static_cast<int>(entry.first)))
            layer->removeFromParent();
    m_currentItem = 0;
    close();
}

OverviewBaseLayer* OverviewPanel::currentTab() const
{
    return findChild<OverviewBaseLayer>(kTabTagBase + m_currentItem);
}

// Both early returns come before any change, so a refused or unregistered tab leaves the current
// one open with its button as it was. Items without a gate open at any level.
void OverviewPanel::selectItem(int item)
{
    const auto gate = item == 2   ? std::optional(OpenNewButtonType::Good)
                      : item == 3 ? std::optional(OpenNewButtonType::Xinfa)
                                  : std::nullopt;
    if (gate) {
        const int level = OpenUiButtonManager::getLevelWithType(*gate);
        // A level equal to the requirement passes: if 10 is needed, a user at 9 gets the message
        // and one at 10 gets the tab.
        if (user().level < level)
            return showText(Strprintf("%s%d%s", text("bengongneng"), level, text("jikaifang")));
    }
    auto* chosen = findChild<OverviewBaseLayer>(kTabTagBase + item);
    if (!chosen)
        return;
    // This loop also hides the chosen layer, so showPanel must follow it. Hiding first also stops
    // the old table from writing the offset before the new one reads it.
    for (MenuItemScale* tab : m_tabButtons) {
        tab->setEnabled(tab->getTag() != item);
        if (auto* layer = dynamic_cast<OverviewBaseLayer*>(findChild(kTabTagBase + tab->getTag())))
            layer->hidePanel();
    }
    chosen->showPanel();
    m_currentItem = item;
}

void OverviewPanel::selectHeroById(int heroId)
{
    if (OverviewBaseLayer* tab = currentTab())
        tab->selectHeroById(heroId);
}

void OverviewPanel::_exit()
{
    HideOverviewPanel();
    guide().showGuidePanelWithLevel(true, false, true);
}

void OverviewPanel::_allHeroInfo()
{
    showPanel(RecordId::AllHeroes);
}

} // namespace wuxia
