/*
 * Shows the hearts a hero wears as a grid of slots, with a popup for the chosen one. A new hero
 * only marks the panel dirty; the frame update then reads the hero through viewHero once the panel
 * is really visible and hands each icon its state. A click on a worn heart goes from the icon to
 * selectIndex, which lights the ring and opens the popup. The popup's buttons open windows through
 * heroScreenHooks or send a request, and then close it. The slot index kept by the panel is what
 * the popup later uses to say which slot is being changed.
 */
#include "features/heroes/screen/HeroRightPanelHeart.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/XinfaTables.h"
#include "data/ResourceData.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/XinfaManager.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/screen/HeroScreenHooks.h"
#include "features/heroes/screen/HeroScreenParts.h"
#include "protocol/messages/Hearts.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"
#include "widgets/hearts/HeartBook.h"
#include "widgets/hearts/HeartIcon.h"

namespace wuxia {

using namespace act;
using namespace heroParts;
namespace {

constexpr Color kEmptyWord{183, 168, 147};
using heroScreen::kButtonText;
constexpr int kContentTag = 1;
constexpr int kRingTag = 2;
constexpr int kTakeOffSound = 5022;
constexpr Size kDialog{342, 301};

HeroRightPanelHeart* heartPanel()
{
    // The side panels are children of the screen tagged with their type plus one. The result is
    // null when the screen is closed or that child is not this panel, so callers test it.
    GameHeroPanel* panel = screen();
    return panel ? dynamic_cast<HeroRightPanelHeart*>(
                       panel->findChild(static_cast<int>(HeroRightPanelType::HRPT_HEART) + 1))
                 : nullptr;
}

int openLevelOf(int index)
{
    // Slots count from 0 here and from 1 in the table, so slot 0 asks for the level that opens 1
    // heart.
    return XinFaOpenCount::instance()->getMinOpenLevel(index + 1);
}

} // namespace

HeroRightPanelHeartIcon::HeroRightPanelHeartIcon(int index) : m_index(index)
{
    m_ring = add(sprite("zhandou_guangquan_001.png"), {.tag = kRingTag, .scale = 0.9f, .visible = false});
    m_ring->setOpacity(204);
    // The ring turns without end even while hidden; choosing a slot only switches its visibility.
    m_ring->run(forever(rotateBy(3, 360)));
    auto* pressed = sprite("xkcz_xinfadi_007.png");
    pressed->setColor(kPressedTint);
    m_button =
        add(menu(heroScreen::kMenus))
            ->add(create<MenuItemScale>(sprite("xkcz_xinfadi_007.png"), pressed, nullptr, [this] { _menu_click(); }),
                  {.at = {-4, -10}});
    if (index == 0)
        guide().registerButton(kHeartsFirstSlot, m_button);
}

void HeroRightPanelHeartIcon::setHeartId(bool locked, int uniqueId, int heartId, int level)
{
    m_locked = locked;
    m_uniqueId = uniqueId;
    m_heartId = heartId;
    // Everything that depends on the slot's state hangs under this one tagged node, so a refresh
    // replaces it whole and leaves the ring and the button alone.
    removeChildByTag(kContentTag);
    Node* content = add(group(), {.z = 1, .tag = kContentTag});
    if (locked) {
        content->add(sprite("jianzhuming_suoding.png"));
        content->add(create<StrokeLabel>(Strprintf("lv%d%s", openLevelOf(m_index), text("kaiqi")), 15, kEmptyWord),
                     {.at = {0, -43}});
        return;
    }
    if (heartId > 0) {
        content->add(create<HeartIcon>(heartId), {.scale = 0.95f});
        content->add(create<StrokeLabel>(Strprintf("lv%d", level), 18), {.at = {30, -26}, .z = 2});
        content->add(sprite("xiakecaoz_xinfa_03.png"), {.at = {0, -43}, .z = 1});
        const XinFaConfigData* heart = XinFaConfig::instance()->GetXinFaConfigData(heartId);
        // A heart without a config row still gets its icon and level, with an empty name in the
        // colour of quality 1.
        content->add(label(heart ? heart->XinfaName : "", 15, ResourceData::GetColorByQua(heart ? heart->XinfaQua : 1)),
                     {.at = {0, -43}, .z = 2});
        return;
    }
    // An empty slot of another player gets only a note, without the plus sign that invites a
    // click.
    if (viewType() == HeroViewing::Type::OtherPlayer) {
        content->add(create<StrokeLabel>(text("weizhuanbei"), 15, kEmptyWord), {.at = {0, -43}});
        return;
    }
    content->add(sprite("zhujiemian_zengjia_003.png"));
    content->add(create<StrokeLabel>(text("kezhuangbei"), 15, kEmptyWord), {.at = {0, -43}});
}

void HeroRightPanelHeartIcon::setIsChoose(bool chosen)
{
    m_ring->setVisible(chosen);
}

void HeroRightPanelHeartIcon::_menu_click()
{
    // Another player's slots do nothing, and this comes before the guide so that such a click
    // cannot advance it.
    if (viewType() == HeroViewing::Type::OtherPlayer)
        return;
    guide().advance(kHeartsFirstSlot);
    if (m_locked)
        return showText(Strprintf("%s%d%s", text("xiake"), openLevelOf(m_index), text("jikaiqi")));
    HeroRightPanelHeart* panel = heartPanel();
    if (m_uniqueId > 0) {
        if (panel)
            panel->selectIndex(m_index);
        return;
    }
    // The change lists every heart the player has, those that other heroes wear too.
    if (!hearts().getMapXinfaBagItem().empty()) {
        // The 0 tells the chooser that no heart is being replaced. Without a hook, or with the
        // screen gone, nothing opens.
        if (const auto& make = heroScreenHooks().makeHeartChangePanel)
            if (GameHeroPanel* hero = screen())
                if (Node* change = make(m_index, 0))
                    hero->addWindow(change);
        return;
    }
    // Reached only with no hearts at all. The callback captures nothing and looks the screen up
    // again, so it does not depend on this icon still existing when the player confirms.
    askToConfirm({.text = {{text("qianwanghuoquxinfa"), kWhite}}, .onConfirm = [] {
                      if (GameHeroPanel* hero = screen())
                          hero->HideHeroPanel();
                      openPanel(RecordId::FindHeart);
                  }});
}

HeroRightPanelHeartDialog::HeroRightPanelHeartDialog(int uniqueId, Point at, bool fromHeartHunt)
    : m_uniqueId(uniqueId), m_fromHeartHunt(fromHeartHunt)
{
    // The board is 342 by 301 and placed by its bottom left, so its right edge ends 41 left of
    // `at` and its top 48 above it. The next line lifts it when a low slot would push it under the
    // design area.
    Point corner = at + Point{-383, -253};
    corner.y = std::max(corner.y, fromTopLeft(0, 576).y);
    Node* board =
        add(nineSlice("t_zhutikuang_013.png", kDialog), {.at = corner, .anchor = kBottomLeft, .tag = kBackgroundTag});
    const XinfaBagItem* heart = hearts().getXinfaBagItem(uniqueId);
    const XinFaConfigData* row = heart ? XinFaConfig::instance()->GetXinFaConfigData(heart->xinfaId) : nullptr;
    if (!check(heart && row, "getXinfaBagItem failed"))
        return;
    const XinFaExp& steps = *XinFaExp::instance();
    const int top = steps.getMaxLevel(row->XinfaQua);
    auto* name = board->add(label(row->XinfaName, 20, ResourceData::GetColorByQua(row->XinfaQua)), {.at = {171, 276}});
    // The ornaments follow the width of the name: for a name 80 wide the left one ends at 84 and
    // the right one starts at 258.
    const float half = name->getWidth() / 2;
    board->add(sprite("xiakecaoz_xiaotiao_01.png"), {.at = {171 - half - 47, 276}, .anchor = {1, 0.5f}});
    board->add(mirroredSprite("xiakecaoz_xiaotiao_01.png"), {.at = {171 + half + 47, 276}, .anchor = {0, 0.5f}});
    // The bar counts towards the next level. At the top there is no next row, so the heart's own
    // level is asked for: with a top of 10, levels 9 and 10 both read row 10.
    const XinFaExpData* next =
        steps.GetXinFaExpData(row->XinfaQua, heart->level < top ? heart->level + 1 : heart->level);
    const auto line = [&](std::string_view key, std::string value, Point at) {
        board->add(richLabel({{Strprintf("%s: ", text(key)), kGoldText}, {std::move(value), kWhite}}, 20, 1000),
                   {.at = at, .anchor = kLeft});
    };
    line("dengji", Strprintf("%d", heart->level), {31, 247});
    line("jingyan",
         Strprintf("%d/%d", steps.getCurrentExp(row->XinfaQua, heart->level, heart->exp), next ? next->LevelUpExp : 0),
         {145, 247});
    line("shuxing2", HeartBook::getAddxxxString(heart->xinfaId, heart->level, false, false), {31, 213});
    board->add(nineSlice("t_fengexian_007.png", {318, 4}), {.at = {171, 171}});

    auto* buttons = board->add(menu(heroScreen::kPopupMenu), {.z = 2});
    const auto make = [&](std::string_view key, MenuItem::Callback callback) {
        auto* disabled = sprite("t_anniu_054.png");
        utilUi::setNodeGrayScale(disabled);
        auto* item = create<MenuItemScale>(sprite("t_anniu_054.png"), nullptr, disabled, std::move(callback));
        item->setScale(0.88f);
        // The label undoes the button's 0.88 scale, so its text keeps the full size of 22.
        item->add(label(text(key), 22, kButtonText), {.at = centerOf(item), .z = 2, .scale = 1 / 0.88f});
        return item;
    };
    const bool atTop = heart->level >= top;
    MenuItem* upgrade = buttons->add(make(atTop ? "yimanji" : "shengji", [this] { _menu_combine(); }),
                                     {.at = {174, 149}, .anchor = {0.5f, 1}});
    upgrade->setEnabled(!atTop);
    guide().registerButton(kHeartUpgradeButton, upgrade);
    if (!fromHeartHunt) {
        buttons->add(make("xinfagenghuan", [this] { _menu_change(); }), {.at = {27, 77}, .anchor = kTopLeft});
        buttons->add(make("xiexia_", [this] { _menu_pickDown(); }), {.at = {321, 77}, .anchor = kTopRight});
    }
    setTouchPriority(heroScreen::kPopup);
    setTouchEnabled(true);
}

bool HeroRightPanelHeartDialog::onTouchBegan(const Touch& touch)
{
    Node* board = findChild(kBackgroundTag);
    if (board && board->getWorldBounds().contains(touch.location))
        return true;
    // A touch outside closes the popup through an action, not inside this handler, and returning
    // false leaves the touch unclaimed.
    run(sequence(delay(0), removeSelf()));
    return false;
}

void HeroRightPanelHeartDialog::_menu_combine()
{
    // Over the hunt the upgrade is added to the popup's parent, so it must be placed before the
    // popup is removed. The popup closes and the guide advances even when no hook made a panel. No
    // member is used after the removal, which may destroy this object.
    if (const auto& make = heroScreenHooks().makeHeartUpgradePanel)
        if (Node* upgrade = make(m_uniqueId, m_fromHeartHunt)) {
            if (!m_fromHeartHunt) {
                if (GameHeroPanel* hero = screen())
                    hero->addWindow(upgrade);
            } else if (Node* hunt = getParent()) {
                hunt->add(upgrade, {.z = 9});
            }
        }
    removeFromParent();
    guide().advance(kHeartUpgradeButton);
}

void HeroRightPanelHeartDialog::_menu_change()
{
    const HeroRightPanelHeart* panel = heartPanel();
    // The slot comes from the panel's selection, set by selectIndex before it created this popup;
    // the uid names the heart to be replaced.
    if (const auto& make = heroScreenHooks().makeHeartChangePanel; make && panel)
        if (GameHeroPanel* hero = screen())
            if (Node* change = make(panel->getIndex(), m_uniqueId))
                hero->addWindow(change);
    removeFromParent();
}

void HeroRightPanelHeartDialog::_menu_pickDown()
{
    // Taking off means moving the heart to a free bag place, and -1 means there is none. Only the
    // request is sent here; the slot keeps its picture until updateData runs again.
    const int place = hearts().findBlankBagPos();
    if (place == -1) {
        showText(text("beibaoyimanqingqingli"));
    } else {
        sendAndLock(msg::DragToBagPos{.uid = m_uniqueId, .position = place});
        playSound(kTakeOffSound);
    }
    removeFromParent();
}

HeroRightPanelHeart::HeroRightPanelHeart()
{
    add(nineSlice("dikuang_008.png", {253, 424}), {.at = fromTopLeft(650, 61), .anchor = kTopLeft, .z = -1});
    for (std::size_t i = 0; i < m_icons.size(); ++i)
        m_icons[i] =
            add(create<HeroRightPanelHeartIcon>(static_cast<int>(i)),
                {.at = fromTopLeft(712 + static_cast<float>(i % 2) * 129, 107 + static_cast<float>(i / 2) * 105)});
    scheduleUpdate();
}

void HeroRightPanelHeart::setHeroId(int heroId)
{
    m_heroId = heroId;
    m_dirty = true;
    // Closes the popup of the previous hero, whose heart it would still act on.
    selectIndex(-1);
}

void HeroRightPanelHeart::update(float /*dt*/)
{
    // While the panel is hidden the flag stays set, so several changes cost one rebuild when it is
    // shown.
    if (m_dirty && utilUi::getIsReallyVisible(this)) {
        updateData();
        m_dirty = false;
    }
}

void HeroRightPanelHeart::updateData()
{
    // The screen's current hero takes precedence over the id given to setHeroId.
    if (const GameHeroPanel* panel = screen())
        m_heroId = panel->getHeroId();
    const std::optional<HeroView> hero = viewHero(m_heroId);
    if (!hero)
        return;
    const XinFaOpenCountData* open = XinFaOpenCount::instance()->GetXinFaOpenCountData(hero->level);
    // Without a row for the hero's level the count is 0, and slots without a heart show as locked.
    const int openCount = open ? open->OpenCount : 0;
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        HeroRightPanelHeartIcon* icon = m_icons[i];
        if (hero->other) {
            const msg::WornHeart& worn = hero->other->hearts[i];
            if (worn.id > 0) {
                // Uid 0 keeps selectIndex from opening a popup for a heart the player does not
                // own.
                icon->setHeartId(false, 0, worn.id, worn.level);
                continue;
            }
        } else if (hero->own && hero->own->heartUids[i] > 0) {
            if (const XinfaBagItem* heart = hearts().getXinfaBagItem(hero->own->heartUids[i])) {
                icon->setHeartId(false, heart->uid, heart->xinfaId, heart->level);
                continue;
            }
        }
        // Reached only when no heart was found for the slot, so a worn heart is never drawn as
        // locked. With an open count of 3, empty slots 0 to 2 are open and 3 to 7 locked.
        icon->setHeartId(static_cast<int>(i) >= openCount, 0, 0, 0);
    }
}

void HeroRightPanelHeart::selectIndex(int index)
{
    m_index = index;
    removeChildByTag(kDialogTag);
    for (HeroRightPanelHeartIcon* icon : m_icons)
        icon->setIsChoose(icon->getIndex() == index);
    // An index of -1 matches no icon, so it clears the rings and the old popup and stops here.
    if (index < 0 || index >= static_cast<int>(m_icons.size()))
        return;
    HeroRightPanelHeartIcon* chosen = m_icons[static_cast<std::size_t>(index)];
    if (chosen->getHeartUniId() > 0)
        add(create<HeroRightPanelHeartDialog>(chosen->getHeartUniId(), chosen->getWorldPosition(), false),
            {.z = 6, .tag = kDialogTag});
}

} // namespace wuxia
