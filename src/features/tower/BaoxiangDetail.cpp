/*
 * Lists the tower's floors with their chests, in rows that are reused for other floors. A row
 * builds its nodes once in onCreateViewCell, and onUpdateViewCell then fills them for a floor.
 * Chests come from the shared tower state; if one is missing, the row asks the server for the
 * floor and draws it when kTowerChestCellsChanged arrives. The arrow of an open floor closes the
 * list and moves the tower's scroll view to that floor.
 */
#include "features/tower/BaoxiangDetail.h"

#include "config/CampaignTables.h"
#include "data/UserInfo.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/GameShilianScrollView.h"
#include "features/tower/TowerMessages.h"
#include "features/tower/TowerRules.h"
#include "protocol/messages/Tower.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollMenu.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/CItemNumNode.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kIconTag = 99, kBadgeTag = 98;
constexpr Size kCellSize{882, 118};
constexpr std::array<float, 4> kDropX{232, 366, 499, 633};

const TowerState& tower()
{
    return user().tower;
}

} // namespace

BaoxiangDetailCell::BaoxiangDetailCell()
{
    observe(kTowerChestCellsChanged, [this] {
        // Until onCreateViewCell has run, m_floor is 0 and the node pointers are null, so showItem
        // must not be reached.
        if (isShown() && m_floor > 0)
            showItem();
    });
}

void BaoxiangDetailCell::onCreateViewCell(int index)
{
    add(nineSlice("t_zhutikuang_012.png", {882, 114}), {.at = {455, 40}});
    add(sprite("jjc_taizi_01.png"), {.at = {81, 48}, .scale = 0.5f});
    m_numeral = add(digitLabel("", "slz_shuzhi_01.png", {29, 30}, '1'),
                    {.anchor = kBottomLeft, .scale = 0.7f, .visible = false});
    m_floorSign = add(sprite("slz_cen_01.png"), {.anchor = kBottomLeft, .scale = 0.9f, .visible = false});
    m_locked = add(sprite("slz_weitiaozhan_01.png"), {.at = {81, 87}});
    m_passed = add(sprite("slz_tongguan_01.png"), {.at = {119, 53}});
    auto* buttons = add(create<ScrollMenu>(priority::kTowerChests - 3), {.at = {0, 0}});
    for (int slot = 0; slot < 4; ++slot) {
        // The button captures its slot and not a fight, so it stays right when the row is reused;
        // _clickItem looks the fight up in m_fights at the time of the click.
        m_drops[slot] =
            buttons->add(button("t_tubiaodi_001.png", [this, slot] { _clickItem(slot); }), {.at = {kDropX[slot], 71}});
        m_ticks[slot] = m_drops[slot]->add(sprite("t_duigou_001.png"), {.at = centerOf(m_drops[slot]), .z = 2});
        m_names[slot] = add(label("", 20), {.at = {kDropX[slot], 19}});
    }
    m_go = add(sprite("slz_go.png"), {.at = {750, 50}});
    m_arrow = buttons->add(button("t_jiantou_007.png", [this] { _clickJiantou(); }), {.at = {814, 50}});
    // Fills the row at once, which needs every node above to exist already.
    onUpdateViewCell(index);
}

void BaoxiangDetailCell::onUpdateViewCell(int index)
{
    // Rows count from 0 and floors from 1, so row 0 shows floor 1.
    m_floor = index + 1;
    m_arrow->setTag(m_floor);
    const std::string numeral = towerRules::floorNumeral(m_floor);
    m_numeral->setText(numeral);
    // A longer numeral starts further left, to stay over the stand: x is 65 for one character, 55
    // for two and 45 for more.
    const float x = numeral.size() == 1 ? 65.f : numeral.size() == 2 ? 55.f : 45.f;
    m_numeral->setPosition({x, 72});
    // The sign follows the scaled width of the numeral. For two characters that are 58 wide at
    // scale 0.7, its x is 55 + 58 * 0.7 * 2 / 3, about 82.
    m_floorSign->setPosition({x + m_numeral->getWidth() * m_numeral->getScale() * 2 / 3, 71});
    m_open = towerRules::isFloorOpen(m_floor, tower().highestFloor);
    m_numeral->setVisible(m_open);
    m_floorSign->setVisible(m_open);
    m_passed->setVisible(m_open);
    m_locked->setVisible(!m_open);
    m_arrow->setVisible(m_open);
    m_arrow->setEnabled(m_open);
    m_go->setVisible(m_open);
    sendData(m_floor);
}

void BaoxiangDetailCell::sendData(int floor)
{
    const TowerConfigData* row = TowerConfig::instance()->floorToShow(floor);
    if (!row)
        return;
    // Rows of floors whose fights are unknown show empty chests until the answer comes.
    for (int slot = 0; slot < 4; ++slot) {
        // The badge hangs on the button beside the icon and not on the icon, so each has to be
        // removed by its own tag.
        m_drops[slot]->removeChildByTag(kIconTag);
        m_drops[slot]->removeChildByTag(kBadgeTag);
        m_names[slot]->setText("");
        m_ticks[slot]->setVisible(false);
    }
    // One unknown fight is enough to ask for the whole floor, and the return keeps it to one
    // request. Ids of 0 or less are passed over, or a floor with such a slot would be asked for
    // each time it is shown.
    for (const int id : row->gates)
        if (id > 0 && !tower().chests.contains(id))
            return sendAndLock(msg::TowerFloorInfo{floor});
    showItem();
}

void BaoxiangDetailCell::showItem()
{
    const TowerConfigData* row = TowerConfig::instance()->GetTowerConfigData(m_floor);
    if (!row)
        return;
    for (int slot = 0; slot < 4; ++slot) {
        // The fight is kept for _clickItem, which finds the chest by this id.
        const int id = m_fights[slot] = row->gates[slot];
        MenuItem* drop = m_drops[slot];
        // A reused row forgets the chests of the floor that it showed before.
        drop->removeChildByTag(kIconTag);
        drop->removeChildByTag(kBadgeTag);
        m_names[slot]->setText("");
        m_ticks[slot]->setVisible(false);
        const auto chest = tower().chests.find(id);
        // An unknown chest leaves its slot blank, while the other slots are still drawn.
        if (chest == tower().chests.end() || !towerDropKnown(chest->second))
            continue;
        if (Node* icon = towerDropIcon(chest->second)) {
            drop->add(icon, {.at = {0, 0}, .anchor = kBottomLeft, .tag = kIconTag});
            // Three of an item get a badge; a single one gets none, and neither does a Xinfa,
            // whatever its count.
            if (chest->second.count > 1 && chest->second.kind != GoodsKind::Xinfa) {
                auto* badge = drop->add(create<CItemNumNode>(), {.at = {icon->getWidth() - 5, 5}, .tag = kBadgeTag});
                badge->setNum(false, chest->second.count);
            }
        }
        m_names[slot]->setText(towerDropName(chest->second));
        m_names[slot]->setColor(towerDropColor(chest->second));
        // The tick goes by the id of the fight, so two slots with the same drop are ticked
        // separately.
        m_ticks[slot]->setVisible(std::ranges::find(tower().wonToday, id) != tower().wonToday.end());
    }
}

Node* BaoxiangDetailCell::dropIcon(int slot) const
{
    // The slot is checked first, since an index outside 0 to 3 would read past the array.
    return slot >= 0 && slot < 4 ? m_drops[slot]->findChild<Node>(kIconTag) : nullptr;
}

void BaoxiangDetailCell::_clickItem(int slot)
{
    const auto chest = tower().chests.find(m_fights[slot]);
    CGameSystem* system = GetGameSystemPtr();
    if (chest == tower().chests.end() || !system)
        return;
    const Point at = m_drops[slot]->toWorld(centerOf(m_drops[slot]));
    // Items are shown by their id. A Value passes 0 as the item and its own id as the number type.
    // Other kinds open no tip.
    if (chest->second.kind == GoodsKind::Item)
        system->ShowItemTip(chest->second.id, at);
    else if (chest->second.kind == GoodsKind::Value)
        system->ShowItemTip(0, at, 1, PureNumType{chest->second.id});
}

void BaoxiangDetailCell::_clickJiantou()
{
    // Copied first, because removing the list may destroy this cell along with it. Nothing after
    // the removal may use the members.
    const int floor = m_floor;
    if (auto* list = findAncestor<BaoxiangDetail>())
        list->removeFromParent();
    // The tower layer may be gone by now, and then the arrow only closes the list.
    if (auto* layer = GameShilianLayer::getSingletonPtr()) {
        layer->getScrollview()->baoxiangToPingtai(floor);
        layer->setNull();
    }
}

BaoxiangDetail::BaoxiangDetail(int rows) : ModalLayer(priority::kTowerChests), m_rows(towerRules::chestListRows(rows))
{
    add(dimmer(), {.z = -1});
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {915, 512}), {.at = screenCenter() + Point{0, -30}});
    m_table = add(listView({.view = {915, 488},
                            .cell = kCellSize,
                            .count = m_rows,
                            .priority = priority::kTowerChests - 4,
                            .swallows = false,
                            .makeCell = [] { return create<BaoxiangDetailCell>(); }}),
                  {.at = fromTopLeft(23, 560)});
    add(create<CGameTopInfo>(GameTopInfoType::TreasureBox), {.z = 2});
    auto* bar = add(menu(priority::kTowerGateTopBar), {.z = 2});
    m_vigour = std::make_unique<TowerVigourBar>(bar, [this] { buyTowerVigour(this); });
    auto* buttons = add(menu(priority::kTowerChests - 3));
    buttons->add(button("t_anniu_055.png", [this] { btn_exit(); }), {.at = fromTopLeft(480 + 440, 58)});
}

// Defined here because the header only declares TowerVigourBar, and unique_ptr needs the whole
// type to delete it.
BaoxiangDetail::~BaoxiangDetail() = default;

bool BaoxiangDetail::onTouchBegan(const Touch&)
{
    // A list that cannot be seen does not claim the touch.
    return utilUi::getIsReallyVisible(this);
}

void BaoxiangDetail::updateYuanqi()
{
    m_vigour->updateYuanqi();
}

void BaoxiangDetail::btn_exit()
{
    if (auto* layer = GameShilianLayer::getSingletonPtr())
        layer->setNull();
    // Removal comes last, as the window may be destroyed by it.
    removeFromParent();
}

} // namespace wuxia
