/*
 * Shows the player's weapons in a scrolling list and asks the server to convert a chosen one into
 * one of up to four targets. A tap on the list goes through tapRow to SetSelectEquipIdOne, which
 * fills the target slots; menu_EquipItem marks a target and menu_ChangeItem sends the request. The
 * answer comes back as kWeaponConverted, which plays the effect and then closes the panel. Zero
 * stands for no choice in both the selected weapon and the selected target, and a new weapon
 * clears the target.
 */
#include "features/items/equipment/CEquipChangePanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "features/items/ItemMessages.h"
#include "features/items/equipment/EquipmentParts.h"
#include "protocol/messages/Items.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/effects/ParticleRun.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollBar.h"

namespace wuxia {

using namespace act;
namespace {

// Lower numbers are asked first: the blocker before the menu, and the menu before the list. Keep
// that order, because the blocker has to take the taps ahead of the others while the effect plays.
constexpr int kList = CEquipChangePanel::kTraits.touchPriority - 1;
constexpr int kMenu = CEquipChangePanel::kTraits.touchPriority - 2;
constexpr int kBlocker = CEquipChangePanel::kTraits.touchPriority - 3;
constexpr Size kCell{530, 240};
// Centres of the four target boxes in the frame. The index is shared with m_slots, m_icons,
// m_names, m_levels and m_targetIds.
constexpr std::array<Point, 4> kTargets{{{652, 371}, {829, 371}, {652, 208}, {829, 208}}};
constexpr int kSelectionTag = 7;

// Returns null after a failed check, so callers must test the row before they use it.
const GoodConfigData* goodsRow(int id)
{
    const auto* row = GoodConfig::instance()->GetGoodConfigData(id);
    check(row, "GetGoodConfigData failed");
    return row;
}

} // namespace

void CEquipChangeCell::onUpdateViewCell(int row)
{
    // fillRow just adds nodes, so without this a cell filled a second time would show the new
    // weapons over the old ones.
    removeAllChildren();
    m_panel.fillRow(*this, row);
}

CEquipChangeView::CEquipChangeView(CEquipChangePanel& panel, int rows)
{
    init({.view = {530, 480},
          .cell = kCell,
          .count = rows,
          .priority = kList,
          .makeCell = [&panel] { return create<CEquipChangeCell>(panel); },
          .onTap = [&panel](int row) { panel.tapRow(row); }});
}

CEquipChangePanel::CEquipChangePanel()
{
    loadAtlases({equipParts::kAtlas, "game_shop_panel.plist"});
    add(dimmer(), {.z = -2});
    m_frame = addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", {917, 529}), {.at = fromCenter(-10, -15), .tag = 1});
    m_frame->add(nineSlice("dikuang_008.png", {321, 483}), {.at = {573, 506}, .anchor = {0, 1}});
    auto* plate = m_frame->add(sprite("smsd_di_01.png"), {.at = {738, 475}, .z = 1});
    // Stretches the plate to 302 wide whatever its picture measures; the floor of 1 keeps a
    // picture of no width from dividing by zero.
    plate->setScaleX(302 / std::max(plate->getWidth(), 1.f));
    m_frame->add(label(text("shengbingzhuanghuan"), 20, kSilverText), {.at = {738, 475}, .z = 2});
    Menu* buttons = m_frame->add(menu(kMenu), {.z = 6});
    buttons->add(button("t_anniu_055.png", [this] { HideEquipChangePanel(); }), {.at = {903, 529}});
    buttons->add(captionButton("t_anniu_054.png", {"querenzhuanhua", 20, kIvoryText}, [this] { menu_ChangeItem(); }),
                 {.at = {739, 69}});
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        Node* box = m_frame->add(nineSlice("t_xinxikuang_001.png", {111, 153}), {.at = kTargets[i], .z = 2});
        box->add(sprite("t_tubiaokuang_001.png"), {.at = {55.5f, 103}});
        // The slot lies over a box that stays visible, so hiding the slot leaves an empty frame in
        // its place.
        MenuItem* slot = buttons->add(tapArea({111, 153}, [this, i] { menu_EquipItem(static_cast<int>(i)); }),
                                      {.at = kTargets[i], .visible = false});
        slot->add(sprite("t_tubiaodi_001.png"), {.at = {55.5f, 103}});
        m_icons[i] = slot->add(sprite(), {.at = {55.5f, 103}, .z = 1});
        m_names[i] = slot->add(label("", 18), {.at = {55.5f, 41}});
        m_levels[i] = slot->add(label("", 18), {.at = {55.5f, 19}});
        m_slots[i] = slot;
    }
    m_marker = m_frame->add(create<ParticleRun>(), {.z = 6, .visible = false});
    m_marker->runEffect({80, 80});
    // The empty tap area covers the screen and does nothing with a tap; showing or hiding this
    // menu turns the blocking on or off.
    m_blocker = add(menu(kBlocker), {.z = 10, .visible = false});
    m_blocker->add(tapArea(director().getVisibleSize(), [] {}), {.at = screenCenter()});

    // Where a finger lands, for a tap on a row of the list to find its column.
    add(group())->listenToTouches({.priority = kList - 1, .swallows = false, .began = [this](const Touch& touch) {
                                       m_touchAt = touch.location;
                                       // Declining the touch, with swallows off, lets it go on to
                                       // the list, which still scrolls and reports the row.
                                       return false;
                                   }});
    // The conversion's answer takes the converted weapon out of the pack, and the list must not offer it.
    observe(kPackChanged, [this] {
        // A hidden panel can skip the change, as ShowEquipChangePanel reads the weapons from the
        // pack again.
        if (isVisible())
            refreshWeapons();
    });
    observe(kWeaponConverted, [this](int goodsId) {
        if (isVisible())
            ShowChangeEffect(goodsId);
    });
}

const Node* CEquipChangePanel::marker() const
{
    return m_marker;
}

void CEquipChangePanel::ShowEquipChangePanel(int goodsUid)
{
    open([this, goodsUid] {
        m_goodsUid = goodsUid;
        m_selectedWeapon = m_selectedTarget = 0;
        m_weapons = pack().GetEquipWeaponItemInfo();
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            m_slots[i]->setVisible(false);
            m_targetIds[i] = 0;
        }
        m_marker->setVisible(false);
        m_blocker->setVisible(false);
        // A list or bar from an earlier opening is taken away first, so that two never lie over
        // each other.
        if (m_scrollBar)
            m_scrollBar->removeFromParent();
        if (m_list)
            m_list->removeFromParent();
        // Rounds up, so a part-filled row still counts: 7 weapons give (7 + 2) / 3 = 3 rows, and
        // none give 0.
        const int rows = static_cast<int>((m_weapons.size() + kColumns - 1) / kColumns);
        m_list = m_frame->add(create<CEquipChangeView>(*this, rows), {.at = {24, 23}, .z = 1});
        m_scrollBar = m_frame->add(create<ScrollBar>(Point{551, 486}, 448), {.z = 1, .tag = 2});
        static_cast<ScrollBar*>(m_scrollBar)->follow(m_list->getTableView());
        popIn();
    });
}

// The choice is held as a uid and not as a list index, so it stays on the same weapon when others
// leave the pack and the indices shift.
void CEquipChangePanel::refreshWeapons()
{
    m_weapons = pack().GetEquipWeaponItemInfo();
    // Outside the effect, a chosen weapon that has gone takes its targets with it.
    if (m_selectedWeapon != 0 && !m_blocker->isVisible() && !pack().GetPackItemInfo(m_selectedWeapon)) {
        m_selectedWeapon = m_selectedTarget = 0;
        for (MenuItem* slot : m_slots)
            slot->setVisible(false);
        m_targetIds.fill(0);
        m_marker->setVisible(false);
    }
    if (m_list)
        m_list->refresh(static_cast<int>((m_weapons.size() + kColumns - 1) / kColumns));
}

// Works in two steps: touches and the scroll bar go at once, while the list stays in the frame
// until the popping out ends. Both pointers are set to null, so the next opening and
// refreshWeapons don't reach for removed nodes.
void CEquipChangePanel::HideEquipChangePanel()
{
    setTouchEnabled(false);
    if (m_scrollBar)
        m_scrollBar->removeFromParent();
    m_scrollBar = nullptr;
    popOut([this] {
        if (m_list)
            m_list->removeFromParent();
        m_list = nullptr;
        close();
    });
}

void CEquipChangePanel::fillRow(Node& cell, int row)
{
    const float third = kCell.width / kColumns;
    for (int column = 0; column < kColumns; ++column) {
        // Row 2, column 1 is weapon 2 * 3 + 1 = 7. The last row may run out of weapons before its
        // third column.
        const std::size_t index = static_cast<std::size_t>(row * kColumns + column);
        if (index >= m_weapons.size())
            break;
        const PackItemInfo& weapon = m_weapons[index];
        Node* node = cell.add(group(), {.at = {third * static_cast<float>(column), 0}});
        // Half a column, 530 / 6 or about 88.3, which is the middle of a column in its node's own
        // coordinates.
        const float x = kCell.width / 6;
        node->add(nineSlice("yingxiongbang_dengjidi_01.png", {167, 221}), {.at = {x, kCell.height / 2}});
        node->add(sprite("smsd_di_01.png"), {.at = {x, 204}});
        node->add(sprite("t_tubiaodi_001.png"), {.at = {x, 143}});
        node->add(nineSlice("t_xinxikuang_001.png", {129, 73}), {.at = {x, 62}});
        if (const GoodConfigData* goods = goodsRow(weapon.itemId)) {
            node->add(label(goods->name, 18, ResourceData::GetColorByQua(goods->quality)), {.at = {x, 204}, .z = 1});
            node->add(sprite("itemIcon/" + goods->icon), {.at = {x, 143}, .z = 1});
        }
        // A weapon's count in the pack is its level here, not a number of pieces.
        node->add(label(equipParts::levelLine(weapon.count, false), 20, ResourceData::GetEquipColorByLv(weapon.count)),
                  {.at = {x, 75}});
        std::string wearer;
        Color color = kWhite;
        // A weapon that no hero wears gets an empty label.
        if (const HeroInfo* hero = weapon.heroId > 0 ? heroes().GetHeroByID(weapon.heroId) : nullptr) {
            if (const auto* row = HeroConfig::instance()->GetHeroConfig(hero->heroId);
                check(row, "GetHeroConfig failed"))
                wearer = row->Hero_Name;
            color = ResourceData::GetColorByQua(hero->quality);
        }
        node->add(label(wearer, 20, color), {.at = {x, 47}});
        // The frame is added to the cell and not to the column's node, so its x counts from the
        // row's left edge: column 1 gives 3 * 88.3, about 265.
        if (weapon.uid == m_selectedWeapon)
            cell.add(nineSlice("t_tubiaoxuanze_006.png", {175, 229}),
                     {.at = {static_cast<float>(2 * column + 1) * x, kCell.height / 2}, .z = 2, .tag = kSelectionTag});
    }
}

void CEquipChangePanel::tapRow(int row)
{
    Node* cell = m_list ? m_list->cellAtIndex(row) : nullptr;
    if (!cell)
        return;
    // The list reports just the row, so the column comes from the point noted when the finger went
    // down. An x of 400 over a width of 176.7 gives column 2; the clamp keeps an x of 530, which
    // would give 3, in the last column.
    const float x = cell->toLocal(m_touchAt).x;
    const int column = std::clamp(static_cast<int>(x / (kCell.width / kColumns)), 0, kColumns - 1);
    const std::size_t index = static_cast<std::size_t>(row * kColumns + column);
    // A tap on the empty part of the last row chooses nothing.
    if (index < m_weapons.size())
        SetSelectEquipIdOne(m_weapons[index].uid);
}

void CEquipChangePanel::SetSelectEquipIdOne(int uid)
{
    // Stored before the cells are redrawn, because fillRow reads it to place the selection frame.
    m_selectedWeapon = uid;
    if (m_list)
        m_list->UpdateCellUsed();
    const PackItemInfo* weapon = pack().GetPackItemInfo(uid);
    if (!check(weapon, "GetPackItemInfo failed"))
        return;
    m_targetIds = EquipConfig::instance()->GetEquipChangeItem(weapon->itemId);
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // An id of zero or one without a goods row hides its slot, so a weapon may offer fewer
        // than four targets.
        const GoodConfigData* goods = m_targetIds[i] > 0 ? goodsRow(m_targetIds[i]) : nullptr;
        m_slots[i]->setVisible(goods != nullptr);
        if (!goods)
            continue;
        m_icons[i]->setPicture(Picture("itemIcon/" + goods->icon));
        m_names[i]->setText(goods->name);
        m_names[i]->setColor(ResourceData::GetColorByQua(goods->quality));
        // The targets carry the chosen weapon's level, as the conversion keeps it.
        m_levels[i]->setText(equipParts::levelLine(weapon->count, false));
        m_levels[i]->setColor(ResourceData::GetEquipColorByLv(weapon->count));
    }
    m_marker->setVisible(false);
    // A target picked for the former weapon must not be sent with this one.
    m_selectedTarget = 0;
}

void CEquipChangePanel::menu_EquipItem(int slot)
{
    // The icon sits at 103 in a box 153 high, about 26 above its middle, and the marker goes over
    // the icon.
    const Point at = kTargets[static_cast<std::size_t>(slot)] + Point{0, 26};
    m_marker->setPosition(at);
    m_marker->setVisible(true);
    m_selectedTarget = m_targetIds[static_cast<std::size_t>(slot)];
    const PackItemInfo* weapon = pack().GetPackItemInfo(m_selectedWeapon);
    if (CGameSystem* system = GetGameSystemPtr())
        system->ShowItemTip(m_selectedTarget, m_frame->toWorld(at), weapon ? weapon->count : 1);
}

void CEquipChangePanel::menu_ChangeItem()
{
    // Both choices are needed; the message is shown and nothing is sent while either is zero.
    if (m_selectedWeapon == 0 || m_selectedTarget == 0)
        return showMessage("equipchangetip_1");
    SendUserItem(m_goodsUid, m_selectedWeapon, m_selectedTarget);
}

void CEquipChangePanel::SendUserItem(int goodsUid, int weaponUid, int targetId) const
{
    sendAndLock(msg::UseItem{.uid = goodsUid, .heroOrWeapon = weaponUid, .targetItemId = targetId});
}

// Leaves just the slot of the weapon that was made, then plays the success animation with the word
// above it. The blocker stays up until callbackChangeEquip, so nothing can be chosen or closed in
// between.
void CEquipChangePanel::ShowChangeEffect(int goodsId)
{
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_targetIds[i] != goodsId) {
            m_slots[i]->setVisible(false);
            m_targetIds[i] = 0;
        }
    m_selectedTarget = 0;
    m_blocker->setVisible(true);
    add(playOnce(equipParts::kSuccessAnimation), {.at = screenCenter(), .z = 11});
    Node* word = add(sprite("img/zhuanhuan1.png"), {.at = screenCenter(), .z = 12, .visible = false});
    // The word waits 0.4 s, swells and settles in 0.16 s, holds for 0.4 s and fades in 0.25 s, so
    // the panel starts to close about 1.21 s after the answer.
    word->run(sequence(delay(0.4f), act::show(), scaleTo(0.08f, 1.2f), scaleTo(0.08f, 1.0f), delay(0.4f),
                       fadeOut(0.25f), call(this, [this, word] {
                           word->removeFromParent();
                           callbackChangeEquip();
                       })));
}

void CEquipChangePanel::callbackChangeEquip()
{
    // Popping out stills the window's controls, so nothing is touched while it goes.
    m_blocker->setVisible(false);
    HideEquipChangePanel();
}

} // namespace wuxia
