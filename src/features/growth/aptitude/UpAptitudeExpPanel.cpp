/*
 * Lets the player feed pills, hero pieces and whole heroes to one hero and previews the aptitude
 * experience this gives. Touching an item in the list adds it to m_pickedHeroes or m_pickedGoods,
 * and _updateExp works the preview out again from those. Nothing leaves the player's stock until
 * _menu_ok sends the picks. When kAptitudeFed arrives, the bar runs up to the previewed value
 * while a blocker holds off input, and a full bar announces the rise and closes the panel.
 */
#include "features/growth/aptitude/UpAptitudeExpPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/growth/aptitude/AptitudeRules.h"
#include "features/heroes/HeroMessages.h"
#include "features/items/bag/GamePackPanel.h"
#include "protocol/messages/Heroes.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

#include <algorithm>
#include <climits>

namespace wuxia {
namespace {

constexpr int kButtonPriority = priority::kAptitude - 1, kListPriority = priority::kAptitude - 2;
// A lower number gets touches earlier, so the blocker comes before the list and the buttons while
// it is enabled.
constexpr int kBlockerPriority = INT_MIN + 6;
constexpr Size kListView{870, 276};
constexpr int kColumns = 7;
constexpr float kColumnWidth = 127, kRowHeight = 135;
constexpr float kHoldSeconds = 1;

int pieceExp()
{
    return AttributeLimitConfig::instance()->GetAttributeLimitConfigData().HeroPieceExp;
}

int heroWorth(int heroId)
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    // A missing record makes the hero worth 0, so it adds nothing to the preview.
    return hero && row ? heroAptitudeWorth(*row, hero->quality, hero->aptitudeExp, pieceExp()) : 0;
}

/// A hero piece is worth HeroPieceExp, a pill its own amount.
int goodsWorth(const PackItemInfo& entry)
{
    const GoodConfigData* row = GoodConfig::instance()->GetGoodConfigData(entry.itemId);
    if (!check(row, "GetGoodConfigData faild"))
        return 0;
    return row->type == GoodsType::AptitudePill ? row->aptitudeExp : pieceExp();
}

int heartsCarried(const HeroInfo& hero)
{
    // Entries below 1 are empty slots.
    return static_cast<int>(std::ranges::count_if(hero.heartUids, [](int uid) { return uid >= 1; }));
}

int equipmentWorn(const HeroInfo& hero)
{
    return static_cast<int>(std::ranges::count_if(hero.equipUids, [](int uid) { return uid >= 1; }));
}

} // namespace

// The id is a hero's id for a hero and a pack uid for goods, and the panel sorts its picks by that
// difference. m_worth is the experience of a single unit, not of the stack.
AptitudeFragmentItem::AptitudeFragmentItem(bool isHero, int id,
                                           std::function<void(AptitudeFragmentItem&, bool useAll)> pick)
    : m_isHero(isHero), m_id(id), m_pick(std::move(pick))
{
    setContentSize(kSize);
    const Point middle = kSize.center();
    if (isHero) {
        const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(id);
        const HeroInfo* hero = heroes().GetHeroByID(id);
        m_pictureId = row ? row->PieceId : 0;
        add(makePicture(), {.at = middle});
        add(label(row ? row->Hero_Name : "", 15, ResourceData::GetColorByQua(hero ? hero->quality : 0)),
            {.at = {40.5f, -10}});
        // Marks a hero that has been levelled, the same condition that makes itemTouched ask
        // before feeding it.
        if (hero && hero->level > 1)
            add(sprite("xkcz_chongfu_01.png"), {.at = {9, 75}, .z = 1});
        m_worth = heroWorth(id);
        add(label(Strprintf("%d", m_worth), 18), {.at = {40.5f, -30}});
    } else {
        const PackItemInfo* entry = pack().GetPackItemInfo(id);
        check(entry, "GetPackItemInfo failed");
        const GoodConfigData* row = entry ? GoodConfig::instance()->GetGoodConfigData(entry->itemId) : nullptr;
        m_pictureId = entry ? entry->itemId : 0;
        add(makePicture(), {.at = middle});
        add(label(row ? row->name : "", 15, ResourceData::GetColorByQua(row ? row->quality : 0)), {.at = {40.5f, -10}});
        m_count = m_left = entry ? entry->count : 0;
        m_worth = entry ? goodsWorth(*entry) : 0;
        m_badge = add(create<CItemNumNode>(), {.at = {76, 5}, .z = 1, .tag = 1});
        m_badge->setNum(false, m_left);
        if (row && row->type == GoodsType::AptitudePill)
            add(label(Strprintf("%d", row->aptitudeExp), 18), {.at = {40.5f, -30}});
    }
    // Needed for the long press, which update() times frame by frame.
    scheduleUpdate();
}

Node* AptitudeFragmentItem::makePicture() const
{
    return ResourceData::GetGoodItemSprite(m_pictureId, m_isHero);
}

void AptitudeFragmentItem::setLeft(int left)
{
    m_left = std::max(0, left);
    // Only goods have a badge; a hero's item leaves it unset.
    if (m_badge) {
        m_badge->setVisible(m_left > 0);
        m_badge->setNum(false, m_left);
    }
}

void AptitudeFragmentItem::useAll(int remaining)
{
    // `remaining` is the room left in the bar. With room for 250, units of 100 and 8 left, 3 are
    // taken and 5 stay.
    setLeft(m_left - unitsToFill(remaining, m_worth, m_left));
}

void AptitudeFragmentItem::activate()
{
    if (m_left > 0)
        m_pick(*this, false);
}

void AptitudeFragmentItem::update(float dt)
{
    // Time adds up only while the item is pressed, and letting go starts it again from 0.
    m_held = isSelected() ? m_held + dt : 0;
    // The pick comes last because it may take this item out of its parent.
    if (m_held > kHoldSeconds && m_left > 0)
        m_pick(*this, true);
}

// Draws two bars over each other: the solid one shows what the hero has, and the half-transparent
// one behind it shows what the picks would bring. Both are capped at the maximum, and a maximum of
// 0 leaves them empty.
AptitudeExpProgress::AptitudeExpProgress(int max) : m_max(max)
{
    Sprite* back = add(sprite("xiakecaoz_xinfa_01.png"));
    const auto bar = [&](int z, int tag, std::uint8_t opacity) {
        auto* bar = add(create<ProgressTimer>("xiakecaoz_xinfa_02.png"),
                        {.at = {-back->getWidth() / 2, 0}, .anchor = kLeft, .z = z, .tag = tag});
        // Together with the change rate below, this makes the bar grow from left to right only.
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        bar->setOpacity(opacity);
        bar->setPercentage(0);
        return bar;
    };
    m_bar = bar(4, 1, 255);
    m_preview = bar(3, 2, 127);
}

void AptitudeExpProgress::setNowExp(int now)
{
    m_now = now;
    m_bar->setPercentage(m_max > 0 ? 100.f * static_cast<float>(std::min(now, m_max)) / static_cast<float>(m_max) : 0);
}

void AptitudeExpProgress::setNewExp(int next)
{
    m_new = next;
    m_preview->setPercentage(m_max > 0 ? 100.f * static_cast<float>(std::min(next, m_max)) / static_cast<float>(m_max)
                                       : 0);
}

void AptitudeExpProgress::actionToNewExp()
{
    if (m_max <= 0)
        return;
    m_running = true;
    const int target = std::min(m_max, m_new);
    // The speed is constant, a whole bar taking one second: from 30 to 80 of 100 takes half a
    // second. This must be worked out before m_now is overwritten.
    const float seconds = static_cast<float>(std::max(0, target - m_now)) / static_cast<float>(m_max);
    m_now = m_new;
    m_bar->run(act::sequence(act::progressTo(seconds, 100.f * static_cast<float>(target) / static_cast<float>(m_max)),
                             act::call(this, [this] {
                                 // The flag is cleared before the callback, so that the bar no
                                 // longer counts as running when the panel reacts.
                                 m_running = false;
                                 // m_now already holds the uncapped new value, so overshooting the
                                 // maximum counts as full too.
                                 if (m_now >= m_max && m_onFull)
                                     m_onFull();
                             })));
}

UpAptitudeExpPanel::UpAptitudeExpPanel(int heroId) : ModalLayer(priority::kAptitude), m_heroId(heroId)
{
    setTouchEnabled(true);
    add(dimmer(kDeepDim), {.z = -2});
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {898, 528}), {.at = fromTopLeft(21, 41), .anchor = kTopLeft});
    add(nineSlice("renwu_dikuang_001.png", {859, 110}, {114, 48, 2, 3}),
        {.at = fromTopLeft(40, 59), .anchor = kTopLeft, .z = 1});
    for (const float down : {174.f, 456.f})
        add(nineSlice("t_fengexian_007.png", {854, 4}), {.at = fromTopLeft(36, down), .anchor = kTopLeft, .z = 1});
    Menu* buttons = add(menu(kButtonPriority), {.z = 6});
    buttons->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = fromTopLeft(868, 1), .anchor = kTopLeft});
    buttons->add(captionButton("t_anniu_054.png", {"quxiao", 25, kIvoryText}, [this] { _menu_cancel(); }),
                 {.at = fromTopLeft(210, 472), .anchor = kTopLeft});
    buttons->add(captionButton("t_anniu_054.png", {"queren", 25, kValueText}, [this] { _menu_ok(); }),
                 {.at = fromTopLeft(592, 472), .anchor = kTopLeft});
    add(label(text("changankechidiaozhengduisuipian"), 18), {.at = {screenCenter().x - 10, fromTopLeft(0, 505).y}});
    m_list = add(create<ScrollView>(kListView, ScrollDirection::Vertical, kListPriority),
                 {.at = fromTopLeft(37, 456), .tag = 1});
    m_content = group(kListView);
    m_list->setContainer(m_content);
    add(create<ScrollBar>(fromTopLeft(894, 176), 280))->follow(m_list);
    // The header makes the bar, the label and the stars that _updateExp writes to, so it has to be
    // built before that call.
    buildHeader();
    Menu* blocking = add(menu(kBlockerPriority), {.tag = 2});
    // Covers the whole screen and does nothing when tapped, which swallows the touches. update()
    // enables it while the bar is running.
    m_blocker = blocking->add(tapArea(visibleSize(), [] {}), {.at = screenCenter(), .tag = 3});
    m_blocker->setEnabled(false);

    _updateScrollview();
    _updateExp();
    observe(kAptitudeFed, [this] { _upExpCallback(); });
    scheduleUpdate();
}

void UpAptitudeExpPanel::buildHeader()
{
    const HeroInfo* hero = heroes().GetHeroByID(m_heroId);
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(m_heroId);
    add(ResourceData::GetGoodItemSprite(row ? row->PieceId : 0, true), {.at = fromTopLeft(148, 113), .z = 2});
    add(nineSlice("t_xinxikuang_001.png", {283, 88}), {.at = fromTopLeft(208, 68), .anchor = kTopLeft, .z = 2});
    add(label(row ? row->Hero_Name : "", 20, ResourceData::GetColorByQua(hero ? hero->quality : 0)),
        {.at = fromTopLeft(243, 93), .anchor = kLeft, .z = 3});
    add(label(Strprintf("lv%d", hero ? hero->level : 0), 20), {.at = fromTopLeft(340, 93), .anchor = kLeft, .z = 3});
    add(label(text("zizhijingyan"), 20), {.at = fromTopLeft(243, 132), .anchor = kLeft, .z = 3});
    m_expLabel = add(create<CColorLabel>("", 20, 0, 0, "#"), {.at = fromTopLeft(345, 122), .z = 3, .tag = 4});

    const auto* levels = AptitudeExpConfig::instance();
    const int level = hero ? hero->aptitudeLevel : 0;
    const auto* start = levels->GetAptitudeExpConfigData(level);
    const auto* next = levels->GetAptitudeExpConfigData(level + 1);
    // The marks are cumulative: 120 experience between marks of 100 and 250 gives 20 of 150.
    // Without a row for the next level the maximum becomes 0, which the checks below treat as
    // full.
    const AptitudeSpan span =
        aptitudeSpan(hero ? hero->aptitudeExp : 0, start ? start->ExpNeed : 0, next ? next->ExpNeed : 0);
    m_max = span.max;
    m_now = m_new = span.now;
    m_bar = add(create<AptitudeExpProgress>(m_max), {.at = fromTopLeft(686, 134), .z = 2, .tag = 5});
    m_bar->setNowExp(m_now);
    // Called when the bar has run to its end and is full. The short delay leaves the full bar in
    // view before the panel goes.
    m_bar->setFinishCallback([this] {
        run(act::after(0.2f, [this] {
            notify(kHeroUpAptitude);
            removeFromParent();
        }));
    });
    buildStars();
}

void UpAptitudeExpPanel::buildStars()
{
    const HeroInfo* hero = heroes().GetHeroByID(m_heroId);
    const int level = hero ? hero->aptitudeLevel : 0;
    for (int j = 0; j < 5; ++j) {
        const Point at = fromTopLeft(606 + 40.f * static_cast<float>(j), 95);
        // The empty outline is needed only for stars that the level has not filled yet.
        if (j >= level)
            add(sprite("ico_star_big_02.png"), {.at = at, .z = 2, .scale = 0.7f});
        const auto bar = [&](std::string_view picture, int z) {
            auto* star = add(create<ProgressTimer>(picture), {.at = at, .z = z, .scale = 0.7f});
            star->setMidpoint({0, 0.5f});
            star->setBarChangeRate({1, 0});
            return star;
        };
        // Both tiers lie on the same spot with the second on top, and aptitudeStarBars decides how
        // much of each is seen.
        m_firstTier[static_cast<std::size_t>(j)] = bar("xkcz_xingxing_09.png", 3);
        m_secondTier[static_cast<std::size_t>(j)] = bar("ico_star_big_01.png", 4);
    }
}

// Rebuilds the list from the player's current goods and heroes, which also restores whatever the
// picks had taken out of it. The order is pills, then pieces, then heroes.
void UpAptitudeExpPanel::_updateScrollview()
{
    m_content->removeAllChildren();
    // The items were children of the content just emptied, so the pointers to them must go as
    // well.
    m_items.clear();
    m_itemMenu = m_content->add(create<ScrollMenu>(kButtonPriority));
    std::vector<const PackItemInfo*> pills, pieces;
    for (const auto& [uid, entry] : pack().GetPackItemInfoPtr()) {
        if (entry.type == GoodsType::AptitudePill)
            pills.push_back(&entry);
        else if (entry.type == GoodsType::HeroFragment)
            pieces.push_back(&entry);
    }
    std::ranges::sort(pieces, CGamePackPanel::sortPackItem, &PackItemInfo::uid);
    const auto pick = [this](AptitudeFragmentItem& item, bool useAll) { itemTouched(item, useAll); };
    for (const auto* list : {&pills, &pieces})
        for (const PackItemInfo* entry : *list)
            m_items.push_back(m_itemMenu->add(create<AptitudeFragmentItem>(false, entry->uid, pick)));
    for (const HeroInfo* hero : heroes().GetActiveHeros(false)) {
        const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(hero->heroId);
        // Left out are the hero being fed, the heroes placed in a method, and those whose row has
        // a Nurturance of 0.
        if (hero->heroId != m_heroId && !methods().MethodContainHero(hero->heroId) && row && row->Nurturance != 0)
            m_items.push_back(m_itemMenu->add(create<AptitudeFragmentItem>(true, hero->heroId, pick)));
    }
    _sortItems();
    // Scrolls to the top. Three rows are 405 high in a view of 276, which makes the offset -129;
    // content that fits gives 0.
    m_list->setContentOffset({0, kListView.height - m_content->getHeight()});
}

void UpAptitudeExpPanel::_sortItems()
{
    const int count = static_cast<int>(m_items.size());
    // Rounds up: 15 items in 7 columns need (15 + 6) / 7 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    // Never lower than the view, which keeps a short list at the top and `lowest` at or below 0,
    // as std::clamp needs.
    const float height = std::max(kListView.height, kRowHeight * static_cast<float>(rows));
    m_content->setContentSize({kListView.width, height});
    m_itemMenu->setContentSize({kListView.width, height});
    for (int i = 0; i < count; ++i) {
        AptitudeFragmentItem* item = m_items[static_cast<std::size_t>(i)];
        const Size size = item->getContentSize();
        const Size half{size.width / 2, size.height / 2};
        // Rows count down from the top while y grows upwards, hence the subtraction from the
        // height.
        item->setPosition({half.width + kColumnWidth * static_cast<float>(i % kColumns) + 6,
                           half.height + height - kRowHeight * static_cast<float>(i / kColumns + 1) + 40});
    }
    // Taking an item out can remove a row. The old offset is kept as far as possible and pulled
    // back only where it would leave the content.
    const float lowest = kListView.height - height;
    const Point offset = m_list->getContentOffset();
    m_list->setContentOffset({offset.x, std::clamp(offset.y, lowest, 0.f)});
}

int UpAptitudeExpPanel::getToEatHeroXinfaCount() const
{
    int hearts = 0;
    for (const int id : m_pickedHeroes)
        if (const HeroInfo* hero = heroes().GetHeroByID(id))
            hearts += heartsCarried(*hero);
    return hearts;
}

// Tests whether the bags can take what the hero carries, and tells the player if they cannot. The
// third prompt is just a notice and does not stop the feeding.
bool UpAptitudeExpPanel::mayEatHero(int heroId) const
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    if (!hero)
        return false;
    // The heroes picked earlier will need room for their hearts too. With 5 free places and 3
    // hearts already picked, a hero with 2 still fits and one with 3 does not.
    if (hearts().getEmptyBagPosCount() < heartsCarried(*hero) + getToEatHeroXinfaCount()) {
        showMessage("aptitude_eat_hero_prompt_1");
        return false;
    }
    if (pack().GetLastPackNum() < equipmentWorn(*hero)) {
        showMessage("aptitude_eat_hero_prompt_2");
        return false;
    }
    if (heartsCarried(*hero) + equipmentWorn(*hero) > 0)
        showMessage("aptitude_eat_hero_prompt_3");
    return true;
}

// Takes both taps and long presses. A hero has to pass mayEatHero first, and a tap on a valuable
// one asks for confirmation; everything else goes straight on to _iconCallback.
void UpAptitudeExpPanel::itemTouched(AptitudeFragmentItem& item, bool useAll)
{
    if (item.getIsHero() && !mayEatHero(item.getId()))
        return;
    const HeroInfo* self = heroes().GetHeroByID(m_heroId);
    const HeroInfo* food = item.getIsHero() ? heroes().GetHeroByID(item.getId()) : nullptr;
    // True on the last step before the top level, or beyond it, when this item would overshoot the
    // bar.
    const bool nearTop = self && self->aptitudeLevel >= AptitudeExpConfig::instance()->getMaxLevel() - 1 &&
                         m_new + item.unitWorth() > m_max;
    if (!useAll && food && (food->level > 1 || nearTop)) {
        // The dialog answers later, so the reference keeps the item alive until then.
        Ref<AptitudeFragmentItem> kept(&item);
        CGameMessageDlg* ask = CGameMessageDlg::create(
            true, [this, kept] { _iconCallback(*kept, false); }, this);
        // If both reasons apply, the hero's level decides the wording.
        ask->ShowGameMessageDlg(text(food->level > 1 ? "eat_hero_prompt" : "aptitude_eat_hero_prompt_4"), true);
        return;
    }
    _iconCallback(item, useAll);
}

// Moves an item, or as many units as are needed, from the list into the picks. Nothing is sent
// yet.
void UpAptitudeExpPanel::_iconCallback(AptitudeFragmentItem& item, bool useAll)
{
    // The two messages tell a bar filled by the picks, which waits for confirmation, from one that
    // was full before.
    if (m_new >= m_max)
        return showMessage(m_now < m_max ? "jingyanyimanqingdianjiqueding" : "zizhijingyanyiman");
    if (item.getIsHero() && m_new + item.unitWorth() > m_max)
        showMessage("aptitude_eat_hero_prompt_5");
    // The flying picture starts from the item's place, so it is made before the item can leave the
    // list.
    Node* flying = add(item.makePicture(), {.at = toLocal(item.toWorld(centerOf(&item))), .z = 6});
    flying->run(act::sequence(act::moveTo(0.5f, fromTopLeft(369, 131)),
                              act::spawn(act::fadeOut(0.5f), act::scaleTo(0.5f, 0.2f)), act::removeSelf()));
    // The units taken are found by comparing the count before and after, which serves a single tap
    // and a long press alike.
    const int before = item.getNowNum();
    if (useAll)
        item.useAll(m_max - m_new);
    else
        item.minusOne();
    if (item.getIsHero())
        m_pickedHeroes.push_back(item.getId());
    else
        m_pickedGoods[item.getId()] += before - item.getNowNum();
    if (item.getNowNum() < 1) {
        // The pointer leaves m_items before the node is removed, and the item is not used after
        // that. Its id has been recorded by then.
        std::erase(m_items, &item);
        item.removeFromParent();
        _sortItems();
    }
    _updateExp();
}

// Adds the picks up from m_now each time instead of keeping a running total, so clearing them is
// enough to bring the old preview back.
void UpAptitudeExpPanel::_updateExp()
{
    int next = m_now;
    for (const int id : m_pickedHeroes)
        next += heroWorth(id);
    for (const auto& [uid, count] : m_pickedGoods)
        if (const PackItemInfo* entry = pack().GetPackItemInfo(uid))
            next += count * goodsWorth(*entry);
    m_new = next;
    m_bar->setNewExp(m_new);
    // While the bar is running up, setting it here would disturb the animation.
    if (!m_bar->getIsRunningAction())
        m_bar->setNowExp(m_now);
    // The sum turns red once it goes past the maximum.
    m_expLabel->setString(m_new > m_max ? Strprintf("#db070e%d#ffffff/%d", m_new, m_max)
                                        : Strprintf("#ffffff%d/%d", m_new, m_max));
    const HeroInfo* hero = heroes().GetHeroByID(m_heroId);
    // The stars follow the preview, not the confirmed value, and are capped at a full bar.
    const float fill = m_max > 0 ? 100.f * static_cast<float>(std::min(m_new, m_max)) / static_cast<float>(m_max) : 0;
    const StarBars bars = aptitudeStarBars(hero ? hero->aptitudeLevel : 0, fill);
    for (std::size_t j = 0; j < 5; ++j) {
        m_firstTier[j]->setPercentage(bars.first[j]);
        m_secondTier[j]->setPercentage(bars.second[j]);
    }
}

void UpAptitudeExpPanel::_menu_ok()
{
    if (m_now >= m_max)
        return showMessage("zizhijingyanyiman");
    if (m_pickedHeroes.empty() && m_pickedGoods.empty())
        return;
    msg::FeedAptitude request{.heroId = m_heroId, .heroIds = m_pickedHeroes};
    for (const auto& [uid, count] : m_pickedGoods)
        request.goods.push_back({uid, count});
    // The picks stay in place until the reply comes, when _upExpCallback clears them.
    sendAndLock(request);
}

// Turns the preview into the real value once the feeding is confirmed. It uses m_new as last
// worked out, because the goods and heroes it was added up from may be gone by now.
void UpAptitudeExpPanel::_upExpCallback()
{
    m_bar->setNewExp(m_new);
    m_bar->actionToNewExp();
    // The bar has its own copy of the values, so the panel's can move on at once. The next picks
    // then add to this one.
    m_now = std::min(m_new, m_max);
    clearPicks();
}

void UpAptitudeExpPanel::clearPicks()
{
    m_pickedHeroes.clear();
    m_pickedGoods.clear();
}

// The first press takes the picks back, and a press with nothing picked closes the panel.
void UpAptitudeExpPanel::_menu_cancel()
{
    if (m_pickedHeroes.empty() && m_pickedGoods.empty())
        return _menu_exit();
    clearPicks();
    // The rebuilt list shows the full counts again, since picking changed only the items and not
    // the pack.
    _updateScrollview();
    _updateExp();
}

void UpAptitudeExpPanel::_menu_exit()
{
    notify(kHeroInfoDirty);
    removeFromParent();
}

bool UpAptitudeExpPanel::onTouchBegan(const Touch&)
{
    // Claims any touch that gets this far, so that nothing beneath the panel reacts to it.
    return true;
}

void UpAptitudeExpPanel::update(float)
{
    // Checked at each frame, so the blocker comes and goes with the bar's animation and needs no
    // call from whoever starts it.
    m_blocker->setEnabled(m_bar->getIsRunningAction());
}

} // namespace wuxia
