/*
 * Fills a table with the pieces that fit the slot chosen on the hero screen and sends the request
 * to put one on when its row is tapped. The panel's updateData refills the view's list of unique
 * ids; the rows read that list by index and look the piece up in the pack again, so the ids must
 * be refilled before the rows are redrawn. A tap on a free piece goes straight to EquipControl,
 * while a worn piece passes through a question first. Both ways end in one SetEquipment request,
 * and nothing here changes the pack or the hero itself.
 */
#include "features/heroes/screen/HeroLeftPanelEquip.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroScreenParts.h"
#include "protocol/messages/Heroes.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {

using namespace heroParts;
namespace {

constexpr Size kView{272, 492};
constexpr Size kCell{272, 130};
constexpr int kWearSound = 5021;

/// The message dialog writes its colours after "%c".
std::string colorCode(Color color)
{
    return "%c" + CColorLabel::colorByteToString(color);
}

} // namespace

// The ids are fetched before init because the row count is taken from them. Each cell gets its
// view pointer before it is handed to the table, since onUpdateViewCell reads the list through it.
CHeroEquipView::CHeroEquipView()
{
    updateEquipList();
    init({.view = kView,
          .cell = kCell,
          .count = static_cast<int>(m_equips.size()),
          .priority = heroScreen::kTables,
          .makeCell = [this] {
              auto* cell = create<CHeroEquipCell>();
              cell->setViewPtr(this);
              return cell;
          }});
    m_bar = add(create<ScrollBar>(Point{kView.width, kView.height}, 484), {.z = 1});
    m_bar->follow(getTableView());
}

// Replaces the ids only; the table learns of a new length when the panel calls
// SetTableViewCellNum. With no hero screen open the list becomes empty.
void CHeroEquipView::updateEquipList()
{
    const GameHeroPanel* panel = screen();
    m_equips =
        panel ? pack().GetEquipAssignList(panel->getHeroId(), panel->m_selectEquipPos, panel->GetEquipRemove(), true)
              : std::vector<int>{};
}

CHeroEquipCell::CHeroEquipCell()
{
    // The badge and the worn mark hang on this fixed group, so they stay when the goods picture is
    // swapped. Their z of 1 keeps them above a picture that is added later.
    m_icon = add(group({81, 81}), {.at = {50, 65}, .anchor = {0.5f, 0.5f}});
    m_badge = m_icon->add(create<CItemNumNode>(), {.at = {76, 5}, .z = 1});
    m_worn = m_icon->add(sprite("xinfa_xuanze_01.png"), {.at = {5, 76}, .z = 1, .visible = false});
    m_name = add(label("", 20), {.at = {90, 110}, .anchor = kLeft});
    m_wearer = add(label("", 20), {.at = {190, 110}, .anchor = kLeft});
    m_rows = add(group());
    add(nineSlice("t_fengexian_007.png", {316, 4}), {.at = {136, 0}, .anchor = {0.5f, 0}});
}

// Compares the piece with what the row last drew and redoes only the parts that differ, since a
// row is reused for other pieces and refilled often.
void CHeroEquipCell::onUpdateViewCell(int index)
{
    const std::vector<int>& list = m_view->equipList();
    if (!check(index >= 0 && index < static_cast<int>(list.size()), "onUpdateViewCell"))
        return;
    m_uniqueId = list[static_cast<std::size_t>(index)];
    const PackItemInfo* item = pack().GetPackItemInfo(m_uniqueId);
    if (!check(item, "GetPackItemInfo failed"))
        return;
    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(item->itemId);
    if (!check(goods, "GetGoodConfigData failed"))
        return;
    // The count of an equipment item serves as its level here: it goes to the badge and into the
    // attribute lookup.
    const bool goodsChanged = item->itemId != m_goodsId, levelChanged = item->count != m_level;
    if (goodsChanged) {
        if (m_goods)
            m_goods->removeFromParent();
        m_goods = m_icon->add(ResourceData::GetGoodItemSprite(item->itemId), {.at = {40.5f, 40.5f}});
        m_name->setText(goods->name);
        m_name->setColor(ResourceData::GetColorByQua(goods->quality));
    }
    if (levelChanged)
        m_badge->setNum(true, item->count);
    // The remembered wearer starts at -1, so even a piece that nobody wears (heroId 0) differs on
    // the first fill and sets up this part.
    if (item->heroId != m_wearerId) {
        m_worn->setVisible(item->heroId > 0);
        const HeroInfo* wearer = item->heroId > 0 ? heroes().GetHeroByID(item->heroId) : nullptr;
        const HeroConfigData* row = wearer ? HeroConfig::instance()->GetHeroConfig(wearer->heroId) : nullptr;
        m_wearer->setText(row ? row->Hero_Name : "");
        m_wearer->setColor(ResourceData::GetColorByQua(wearer ? wearer->quality : 1));
    }
    // The attributes depend on both the piece and its level, so a change of either rebuilds all
    // the rows. They start at a height of 130 - 60 = 70.
    if (goodsChanged || levelChanged) {
        m_rows->removeAllChildren();
        if (const EquipConfigData* equip = EquipConfig::instance()->GetEquipConfigData(item->itemId);
            check(equip, "GetEquipConfigData failed"))
            addAttributeRows(m_rows,
                             equipmentRows(EquipConfig::instance()->GetEquipAttributeData(item->itemId, item->count),
                                           equip->rates, false),
                             {135, kCell.height - 60}, 90, 30);
    }
    // Stored only after the lookups above have passed, so a fill that returned early is compared
    // with the old values and drawn in full next time.
    m_goodsId = item->itemId;
    m_level = item->count;
    m_wearerId = item->heroId;

    // The guide points at whichever cell currently shows row 0. A cell reused for another row must
    // drop the mark, or it would scroll away with the wrong piece.
    if (index == 0) {
        guide().registerButton(kEquipListFirst, this);
        if (Node* mark = findChild(NewbieGuideHelper::kMarkTag))
            NewbieGuideHelper::circleRunAction(mark);
    } else {
        removeChildByTag(NewbieGuideHelper::kMarkTag);
    }
}

void CHeroEquipCell::onSelectViewCell()
{
    CTableViewCell::onSelectViewCell();
    const PackItemInfo* item = pack().GetPackItemInfo(m_uniqueId);
    if (!check(item, "onSelectViewCell"))
        return;
    // A heroId of 0 or less means that nobody wears the piece, so there is nobody to take it from
    // and no question to ask.
    if (item->heroId <= 0)
        return EquipControl(m_uniqueId);
    const GameHeroPanel* panel = screen();
    const HeroInfo* viewed = panel ? heroes().GetHeroByID(panel->getHeroId()) : nullptr;
    const HeroInfo* wearer = heroes().GetHeroByID(item->heroId);
    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(item->itemId);
    const HeroConfigData* viewedRow = viewed ? HeroConfig::instance()->GetHeroConfig(viewed->heroId) : nullptr;
    const HeroConfigData* wearerRow = wearer ? HeroConfig::instance()->GetHeroConfig(wearer->heroId) : nullptr;
    // A config row is found only for a hero that exists, so this check also covers the viewed and
    // wearer pointers read below.
    if (!check(viewedRow && wearerRow && goods, "onSelectViewCell"))
        return;
    const std::string words =
        text("equip_tip_2", colorCode(ResourceData::GetColorByQua(viewed->quality)), viewedRow->Hero_Name,
             colorCode(ResourceData::GetColorByQua(wearer->quality)), wearerRow->Hero_Name,
             colorCode(ResourceData::GetColorByQua(goods->quality)), goods->name);
    CGameMessageDlg::create(
        true, [this] { EquipControl_Certain(); }, this)
        ->ShowGameMessageDlg(words, true);
}

void CHeroEquipCell::EquipControl_Certain()
{
    EquipControl(m_uniqueId);
}

// Sends the viewed hero's complete set of equipment with one slot replaced. The hero and the piece
// are looked up afresh, as this may run after the dialog was answered.
void CHeroEquipCell::EquipControl(int uniqueId)
{
    if (guide().isAt(kEquipListFirst)) {
        guide().finishId(GuideId::Equip, true, false);
        guide().showNewbieGuidePanel(kStrengthenSlot);
    }
    const GameHeroPanel* panel = screen();
    const HeroInfo* hero = panel ? heroes().GetHeroByID(panel->getHeroId()) : nullptr;
    const PackItemInfo* item = pack().GetPackItemInfo(uniqueId);
    if (!check(hero, "GetHeroByID failed") || !check(item, "GetPackItemInfo failed"))
        return;
    const EquipConfigData* equip = EquipConfig::instance()->GetEquipConfigData(item->itemId);
    // Pos counts from 1 and the array from 0, so Pos 3 writes index 2. Without the lower bound a
    // Pos of 0 would turn into a huge index.
    if (!check(equip, "GetEquipConfigData failed") || equip->Pos < 1 || equip->Pos > HeroInfo::kEquipSlots)
        return;
    // The piece goes where it belongs, whichever slot was chosen.
    msg::SetEquipment request{.heroId = hero->heroId, .equipment = hero->equipUids};
    request.equipment[static_cast<std::size_t>(equip->Pos - 1)] = uniqueId;
    flyIcon(item->itemId, m_icon->getWorldPosition());
    sendAndLock(request);
    playSound(kWearSound);
}

// The text for an empty list must exist before updateData, which sets its visibility.
HeroLeftPanelEquip::HeroLeftPanelEquip() : HeroLeftBasePanel(HeroLeftPanelType::HLPT_EQUIP)
{
    m_empty = add(label(text("pack_string_8"), 20), {.at = fromTopLeft(168, 308)});
    updateData();
}

// The view is created the first time this runs while the panel is current; until then view()
// returns null.
void HeroLeftPanelEquip::updateData()
{
    if (!isCurrent())
        return;
    if (!m_view)
        m_view = add(create<CHeroEquipView>(), {.at = fromTopLeft(31, 558)});
    m_view->updateEquipList();
    const int count = static_cast<int>(m_view->equipList().size());
    // Visible rows are refilled by hand only when SetTableViewCellNum returns false.
    if (!m_view->SetTableViewCellNum(count, false))
        m_view->UpdateCellUsed();
    m_view->setVisible(count > 0);
    m_empty->setVisible(count == 0);
}

} // namespace wuxia
