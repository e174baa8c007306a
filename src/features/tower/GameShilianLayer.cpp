/*
 * Runs the tower screen and supplies the vigour bar, the vigour purchase and the drop look-ups.
 * The scroller holds the current floor, and from it each slot gets a fight id, a drop icon and a
 * blood bar. Four chests fall in first, buttons replace them, and the floor's data is asked for
 * after the last one. Later changes arrive as observed events that redraw the slots. A tap on a
 * chest either sends a sweep, whose answer flies the drop to the hero, or opens the gate window.
 * The slot arrays and the user's tower state tie these steps together.
 */
#include "features/tower/GameShilianLayer.h"

#include "base/Format.h"
#include "base/Log.h"
#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "config/LimitTables.h"
#include "config/PlayerTables.h"
#include "config/XinfaTables.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsInfo.h"
#include "data/heroes/PackManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/battle/PerFightLoading.h"
#include "features/battle/result/AfterBattle.h"
#include "features/formation/CFBBuZhen.h"
#include "features/items/shops/ShopBasePanel.h"
#include "features/mainui/reminders/UpgradeRemindPanel.h"
#include "features/tower/BaoxiangDetail.h"
#include "features/tower/GameShilianGateMessage.h"
#include "features/tower/GameShilianScrollView.h"
#include "features/tower/TowerGuideSteps.h"
#include "features/tower/TowerMessages.h"
#include "features/tower/TowerRules.h"
#include "protocol/messages/Tower.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/dialogs/GameTipPanel.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/Style.h"
#include "toolkit/utilUi.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

#include <algorithm>

namespace wuxia {

using namespace act;
namespace {

// Later methods find the children of a slot again by these tags, so the numbers must differ among
// the children of one node.
constexpr int kDropIconTag = 99, kBadgeTag = 98, kDropButtonTag = 100, kBloodBarTag = 104, kBloodTextTag = 107,
              kBarFrameTag = 108, kSweepMarkTag = 111, kHintTag = 112, kBlockerTag = 110, kFrameTag = 105,
              kScrollerTag = 103;
/// The guide points at the chest of the tower's first fight.
constexpr int kGuidedFight = 40111;
constexpr Size kFrameSize{915, 512};

// Both points are in the frame's coordinates. A chest appears at start and falls to rest, where
// its buttons take its place; slot 0 goes from y 331 to y 238, with x unchanged.
struct SlotPlace {
    Point start;
    Point rest;
};
constexpr std::array<SlotPlace, GameShilianLayer::kSlots> kSlotPlaces{
    {{{112, 331}, {112, 238}}, {{329, 361}, {329, 263}}, {{225, 228}, {225, 138}}, {{447, 273}, {447, 181}}}};

TowerState& tower()
{
    return user().tower;
}

const AttributeLimitConfigData& limits()
{
    return AttributeLimitConfig::instance()->GetAttributeLimitConfigData();
}

bool doneToday(int fightId)
{
    return std::ranges::find(tower().wonToday, fightId) != tower().wonToday.end();
}

const TowerConfigData* floorRow(int floor)
{
    return TowerConfig::instance()->floorToShow(floor);
}

const TowerCopyConfigData* fightRow(int fightId)
{
    return TowerCopyConfig::instance()->fightToShow(fightId);
}

SGoods goodsOf(const Rewards& drop)
{
    return {drop.kind, drop.id, drop.count};
}

} // namespace

// An Item or a Xinfa needs a row in its own table, while a Value has no row to look for and passes
// at once. Other kinds fail, and towerDropIcon then gives null, so callers must test the pointer.
bool towerDropKnown(const Rewards& drop)
{
    switch (drop.kind) {
    case GoodsKind::Item:
        return check(GoodConfig::instance()->GetGoodConfigData(drop.id), "GoodConfig has no goods %d", drop.id);
    case GoodsKind::Xinfa:
        return check(XinFaConfig::instance()->GetXinFaConfigData(drop.id), "XinFaConfig has no heart %d", drop.id);
    case GoodsKind::Value: return true;
    default: return check(false, "a tower chest of kind %d", static_cast<int>(drop.kind));
    }
}

Node* towerDropIcon(const Rewards& drop)
{
    return towerDropKnown(drop) ? GoodsInfo::createGoodsIconSprite(goodsOf(drop)) : nullptr;
}

std::string towerDropName(const Rewards& drop)
{
    return GoodsInfo::getGoodsShowName(goodsOf(drop), false);
}

Color towerDropColor(const Rewards& drop)
{
    return GoodsInfo::getGoodsNameColor(goodsOf(drop));
}

// The bar and the label belong to nodes under the menu and are kept here as plain pointers. Both
// must exist before the closing updateYuanqi, which writes to them.
TowerVigourBar::TowerVigourBar(Node* menu, std::function<void()> onBuy)
{
    auto* item = menu->add(MenuItemScale::createWithScale9Sprite("zhujiemian_ziyuandikuang_001.png", {257, 43},
                                                                 [onBuy = std::move(onBuy)] { onBuy(); }),
                           {.at = fromBarTop(740, 28)});
    item->add(sprite("zhujiemian_zengjia_001.png"), {.at = {25, 22}});
    item->add(sprite("xiakacaoz_suip_01.png"), {.at = {53, 37}, .anchor = kTopLeft});
    m_bar = item->add(create<ProgressTimer>("xiake_jingyantiao_01.png"), {.at = {53, 37}, .anchor = kTopLeft});
    m_numbers = item->add(label("", 15), {.at = {126, 22}, .z = 2});
    m_numbers->setOutline(1);
    item->add(label(text("yuanqi"), 20), {.at = {228, 22}});
    updateYuanqi();
}

void TowerVigourBar::updateYuanqi()
{
    const int ceiling = limits().YuanQiBase;
    // The division is between integers, so the fraction is lost before the cast: vigour 37 with a
    // ceiling of 120 gives 3700 / 120 = 30. A ceiling of zero shows an empty bar instead of
    // dividing by it.
    m_bar->setPercentage(ceiling > 0 ? static_cast<float>(tower().vigour * 100 / ceiling) : 0);
    m_numbers->setText(Strprintf("%d/%d", tower().vigour, ceiling));
}

void buyTowerVigour(Node* host)
{
    if (tower().vigour == 100)
        return showMessage("yuanqiyiman");
    const VipConfigData* vip = VipConfig::instance()->GetVipConfigData(user().vipLevel);
    if (!check(vip, "VipConfig has no level %d", user().vipLevel))
        return;
    // The limit comes from the VIP level and is compared with the purchases already made: with a
    // limit of 3, counts 0 to 2 go on to the dialog and 3 is refused.
    if (tower().vigourPurchases >= vip->YuanQiBuyLimit)
        return showMessage("yidadaozuidagoumaicishu");
    const int price =
        towerRules::vigourPrice(limits().BaseYuanQiPrice, limits().AddYuanQiPrice, tower().vigourPurchases);
    auto* dialog = create<GameCommonDialog>(Question{.text = {{text("querenhuafei"), kPlainText},
                                                              {text("icon1"), kValueText},
                                                              {std::to_string(price), kValueText},
                                                              {text("buchongyuanqi?"), kPlainText}},
                                                     .onConfirm = [] { sendAndLock(msg::BuyVigour{}); },
                                                     .cost = price});
    if (host)
        host->add(dialog, {.z = 9});
    else if (CGameSystem* system = GetGameSystemPtr())
        system->add(dialog);
}

// The scroller is built in the initialiser list because createBaoxiang reads its current level.
// The observers come last: the one for vigour uses m_vigour, which createTop makes and
// updateYuanqi does not test for null.
GameShilianLayer::GameShilianLayer()
    : m_frame(add(nineSlice("wupin_zuiditoumingkuang_01.png", kFrameSize),
                  {.at = screenCenter() + Point{0, -30}, .tag = kFrameTag})),
      m_scroller(
          add(create<GameShilianScrollView>(kScrollerPriority), {.at = fromBottomLeft(518, 12), .tag = kScrollerTag}))
{
    const RecordingScope recording(kTraits.record);
    loadAtlas("shilian_panel.plist");
    auto* buttons = add(menu(kMenuPriority));
    buttons->add(button("t_anniu_055.png", [this] { btn_exit(); }), {.at = fromTopLeft(897, 59)});
    buttons->add(button("xinfa_shuoming_01.png", [this] { btn_btnIntroduce(); }), {.at = fromTopLeft(57, 114)});
    buttons->add(button("slz_xiangxi_01.png", [this] { btn_detail(); }), {.at = fromTopLeft(164, 114)});
    buttons->add(button("shilian_duihuan.png", [this] { btn_change(); }), {.at = fromTopLeft(275, 114)});
    auto* reset = buttons->add(button("slz_wenzi_shuaxin.png", [this] { btn_Reset(); }), {.at = fromTopLeft(382, 114)});
    m_resetsLeft = reset->add(label("", 18), {.at = {65, 10}});

    m_frame->add(sprite("slz_wutai_01.png"), {.at = {289, 168}});
    m_sweepHint = m_frame->add(label("", 20, kGoldText), {.at = {430, 30}, .tag = kHintTag});

    // Nothing may be touched before the first chest has landed.
    auto* blocker = m_frame->add(menu(priority::kSmallDialog), {.at = {0, 0}, .tag = kBlockerTag});
    blocker->add(tapArea(kFrameSize, [] {}), {.at = m_frame->toLocal(screenCenter())});

    createBaoxiang();
    createTop();
    scheduleUpdate();
    musicPlayer().playMusic(kTowerMusic);

    observe(kTowerFightsChanged, [this] { showItem(); });
    observe(kTowerFightStarting, [this] { scheduleOnce("removeGateMessage", 0.5f, [this] { removeGateMessage(); }); });
    observe(kVigourChanged, [this] { yuanqiBuyCallback(); });
    observe(kTowerSwept, [this] { shaodangAction(m_selectedSlot); });
    observe(kTowerHeroModel, [this](int floor) { m_scroller->updateHeroModel(floor); });
    observe(kTowerCurrentFloor, [this](int floor) { m_scroller->setCurrentFloor(floor); });
    observe(kTowerFloorWanted, [this](int floor) { m_scroller->sendUpdateData(floor); });
    observe(kTowerScrolledToStart, [this] { m_scroller->scrollToStart(); });
    observe(kHideTowerForFight, [this] { hideShilianLayer(); });
    // Another formation may have another strongest hero.
    observe(kFormationClosed, [this] { m_scroller->updateHeroModel(m_scroller->getCurrentLevel()); });
    observe(kBackToTower, [this] {
        showShilianLayer();
        updateBoold();
        showItem();
    });
}

GameShilianLayer::~GameShilianLayer()
{
    windows().clean(kTraits.window);
    unscheduleUpdate();
}

// Sets the four chests falling together for half a second. A chest whose fight is won today is
// invisible but still runs its action, because the end of that action builds the slot's buttons
// and, for the last slot, asks for the floor's data.
void GameShilianLayer::createBaoxiang()
{
    const TowerConfigData* row = floorRow(m_scroller->getCurrentLevel());
    for (int slot = 0; slot < kSlots; ++slot) {
        auto* chest = m_frame->add(sprite("slz_baoxiang_01.png"), {.at = kSlotPlaces[slot].start});
        if (row && !tower().wonToday.empty() && doneToday(row->gates[slot]))
            chest->setVisible(false);
        const Point rest = kSlotPlaces[slot].rest;
        chest->run(sequence(spawn(moveTo(0.5f, rest), scaleTo(0.5f, 1.2f)), call(this, [this, chest, slot, rest] {
                                chest->removeFromParent();
                                actionCallback(slot, rest);
                            })));
    }
}

// Builds one slot's two buttons, hidden until setItemIsVisible finds an open fight for them. The
// sweep mark and the blood parts are tagged children that showItem and showSlotBlood fill in.
void GameShilianLayer::actionCallback(int slot, Point at)
{
    auto* slotMenu = m_frame->add(menu(kMenuPriority));
    auto* gate = slotMenu->add(button("slz_baoxiang_02.png", [this, slot] { onClickBaoxiang(slot); }), {.at = at});
    gate->setVisible(false);
    gate->add(sprite("slt_lingqu_01.png"), {.at = {46, -7}, .tag = kSweepMarkTag, .visible = false});
    gate->add(sprite("xiakacaoz_suip_01.png"), {.at = {47, -6}, .tag = kBarFrameTag});
    auto* bar = gate->add(create<ProgressTimer>("xiake_jingyantiao_01.png"), {.at = {47, -6}, .tag = kBloodBarTag});
    bar->setMidpoint(kLeft);
    gate->add(label("", 15), {.at = {47, -6}, .tag = kBloodTextTag});
    auto* quality = gate->add(sprite("tx_pingzhi_01/tx_pingzhi_01_5.png"), {.at = {54, 131}, .scale = 0.8f});
    quality->run(forever(
        sequence(spawn(moveTo(1, {54, 136}), scaleTo(1, 0.9f)), spawn(moveTo(1, {54, 131}), scaleTo(1, 0.8f)))));
    // The drop is a second button in the same menu, not a child of the gate, so its place is
    // derived from the gate's: for slot 0, {112, 238} + {54, 152} = {166, 390}, less half the
    // gate's size.
    auto* drop = gate->getParent()->add(tapArea({81, 81}, [this, slot] { onClickItem(slot); }),
                                        {.at = at + Point{54, 152} - centerOf(gate), .tag = kDropButtonTag});
    drop->setVisible(false);
    const Point dropHome = drop->getPosition();
    drop->run(forever(sequence(moveTo(1, dropHome + Point{0, 5}), moveTo(1, dropHome))));
    m_gateButtons[slot] = gate;
    m_dropButtons[slot] = drop;

    m_frame->removeChildByTag(kBlockerTag);
    // Asked for when the last slot is built, so that showItem finds the buttons of all four when
    // the answer comes.
    if (slot == kSlots - 1)
        m_scroller->sendUpdateData(m_scroller->getCurrentLevel());
}

void GameShilianLayer::createTop()
{
    add(create<CGameTopInfo>(GameTopInfoType::Tower), {.z = 2});
    auto* bar = add(menu(priority::kTowerTopBar), {.z = 2});
    m_vigour = std::make_unique<TowerVigourBar>(bar, [this] { reconver(); });
}

int GameShilianLayer::getMCurrent() const
{
    return m_scroller->getCurrentLevel();
}

// The references to the gate window and the chest list are dropped on each showing, so later
// vigour changes no longer reach windows opened before it.
void GameShilianLayer::showShilianLayer()
{
    open([this] {
        loadAtlas("shilian_panel.plist");
        if (auto* reminders = UpgradeRemindPanel::getSingletonPtr())
            reminders->checkHeroUpgradeMsgList();
        setTouchEnabled(true);
        m_scroller->updateStatue();
        m_scroller->updateText();
        m_scroller->updateLuzhang();
        updateYuanqi();
        setNull();
        if (guide().isAt(GuideStep{GuideId::Tower, 1})) {
            guide().resetCurrentPanelNull();
            guide().showNewbieGuidePanel(kTowerHeroOnFloor);
        }
    });
}

void GameShilianLayer::hideShilianLayer()
{
    setTouchEnabled(false);
    close();
}

// Copies the floor's fight ids into m_slotFights, on which taps, blood and visibility rely. The
// loop ends at the first slot without a drop button, because a change may arrive while the chests
// still fall. The old icon and badge go before the chest is looked up, so a fight without a known
// chest shows nothing left over.
void GameShilianLayer::showItem()
{
    const TowerConfigData* row = floorRow(m_scroller->getCurrentLevel());
    if (!row)
        return;
    for (int slot = 0; slot < kSlots && m_dropButtons[slot]; ++slot) {
        const int fightId = m_slotFights[slot] = row->gates[slot];
        m_gateButtons[slot]
            ->findChild<Node>(kSweepMarkTag)
            ->setVisible(towerRules::canSweep(tower(), fightId, m_scroller->getCurrentLevel()));
        showSlotBlood(slot);
        MenuItem* drop = m_dropButtons[slot];
        drop->removeChildByTag(kDropIconTag);
        drop->removeChildByTag(kBadgeTag);
        const auto chest = tower().chests.find(fightId);
        if (chest == tower().chests.end())
            continue;
        if (Node* icon = towerDropIcon(chest->second)) {
            drop->add(icon, {.at = {0, 0}, .anchor = kBottomLeft, .tag = kDropIconTag});
            if (fightId == kGuidedFight)
                guide().registerButton(kTowerFirstChest, icon);
            // A count of 1 gets no badge, and neither does a Xinfa whatever its count; an Item
            // with a count of 5 gets one near the icon's lower right corner.
            if (chest->second.count > 1 && chest->second.kind != GoodsKind::Xinfa) {
                auto* badge = drop->add(create<CItemNumNode>(), {.at = {icon->getWidth() - 5, 5}, .tag = kBadgeTag});
                badge->setNum(false, chest->second.count);
            }
        }
    }
    setItemIsVisible();
}

// A slot is open when its fight id is above zero and not among today's wins. Setting enabled as
// well as visible also releases a slot that onClickBaoxiang locked, if its fight is still open.
void GameShilianLayer::setItemIsVisible()
{
    for (int slot = 0; slot < kSlots && m_dropButtons[slot]; ++slot) {
        const bool open = m_slotFights[slot] > 0 && !doneToday(m_slotFights[slot]);
        for (MenuItem* item : {m_gateButtons[slot], m_dropButtons[slot]}) {
            item->setVisible(open);
            item->setEnabled(open);
        }
    }
}

void GameShilianLayer::showSlotBlood(int slot)
{
    MenuItem* gate = m_gateButtons[slot];
    const TowerCopyConfigData* fight = m_slotFights[slot] > 0 ? fightRow(m_slotFights[slot]) : nullptr;
    if (!gate || !fight)
        return;
    const int left = towerRules::bloodLeft(tower(), fight->ID);
    const int total = fight->GetTotalBlood();
    const float percent = towerRules::percentOf(left, total);
    gate->findChild<ProgressTimer>(kBloodBarTag)->setPercentage(percent);
    gate->findChild<Label>(kBloodTextTag)->setText(Strprintf("%d/%d", left, total));
    // A fight that nobody has touched shows no bar.
    const bool whole = percent == 100;
    for (const int tag : {kBloodBarTag, kBloodTextTag, kBarFrameTag})
        gate->findChild<Node>(tag)->setVisible(!whole);
}

// Redraws the blood but leaves drops and visibility alone, so showItem has to follow when the
// player comes back. Slots without buttons need no test here, since showSlotBlood returns for
// them.
void GameShilianLayer::updateBoold()
{
    const TowerConfigData* row = floorRow(m_scroller->getCurrentLevel());
    if (!row)
        return;
    for (int slot = 0; slot < kSlots; ++slot) {
        m_slotFights[slot] = row->gates[slot];
        showSlotBlood(slot);
    }
}

// Remembers the slot and the fight for later steps: shaodangCallback sends the fight, and the
// kTowerSwept observer hands the slot to shaodangAction. A full pack stops a sweep before the
// buttons are locked.
void GameShilianLayer::onClickBaoxiang(int slot)
{
    guide().advance(kTowerFirstChest);
    m_selectedSlot = slot;
    m_selectedFight = m_slotFights[slot];
    const int floor = m_scroller->getCurrentLevel();
    if (towerRules::canSweep(tower(), m_selectedFight, floor)) {
        if (pack().IsPackFull()) {
            showMessage("beibaoyimanqingqingli");
            return;
        }
        // Locked before the request, so that a second tap cannot send another sweep.
        // shaodangCallback unlocks both if the vigour cannot pay for it.
        m_gateButtons[slot]->setEnabled(false);
        m_dropButtons[slot]->setEnabled(false);
        tower().currentFloor = floor;
        shaodangCallback();
        return;
    }
    auto* gate = create<GameShilianGateMessage>();
    m_gate = gate;
    gate->showGateMessage(m_selectedFight);
    add(gate, {.z = 5});
}

void GameShilianLayer::shaodangCallback()
{
    if (canPayTowerSweep(tower().vigour))
        return sendAndLock(msg::SweepTower{m_scroller->getCurrentLevel(), m_selectedFight});
    m_gateButtons[m_selectedSlot]->setEnabled(true);
    m_dropButtons[m_selectedSlot]->setEnabled(true);
    reconver();
}

void GameShilianLayer::shaodangAction(int slot)
{
    MenuItem* drop = slot >= 0 && slot < kSlots ? m_dropButtons[slot] : nullptr;
    if (!drop)
        return;
    const Point home = drop->getPosition();
    // The hero and the drop hang under different parents, so the goal goes through world
    // coordinates, 50 left of and 70 below the hero holder, into those of the drop's menu.
    const Point target = drop->getParent()->toLocal(m_scroller->heroHolder()->getWorldPosition() - Point{50, 70});
    drop->stopAllActions();
    // The visibility is set at the hero, before the way back, so a chest now counted as won
    // returns unseen. The endless bob must be the last part, since nothing after it in the
    // sequence would run.
    drop->run(sequence(bezierTo(0.3f, home + Point{0, 100}, target + Point{0, 30}, target), delay(0.1f),
                       call(this, [this] { setItemIsVisible(); }), moveTo(0.1f, home),
                       call(this, [this] { updateYuanqi(); }),
                       forever(sequence(moveTo(1, home + Point{0, 5}), moveTo(1, home)))));

    const int fightId = m_slotFights[slot];
    const TowerCopyConfigData* fight = fightRow(fightId);
    const auto chest = tower().chests.find(fightId);
    if (!fight || chest == tower().chests.end())
        return;
    showText(Strprintf("%s%sx%d,%s%d,%s,%s%s%d,%s%d", text("huode"), towerDropName(chest->second),
                       towerRules::shownCount(chest->second), text("longbi"), fight->dragonCoins,
                       text("kouchuyuanqi2dian"), text("zengjia"), text("jingyan"), fight->exp, text("icon2"),
                       fight->copper));
}

void GameShilianLayer::reconver()
{
    buyTowerVigour(this);
}

// Brings the layer's own bar and an open chest list or gate window to the same vigour. Either
// window may be gone, so its reference is tested first.
void GameShilianLayer::yuanqiBuyCallback()
{
    updateYuanqi();
    if (BaoxiangDetail* chests = m_chests.get())
        chests->yuanqiBuyCallback();
    if (GameShilianGateMessage* gate = m_gate.get())
        gate->updateYuanqi();
}

void GameShilianLayer::setNull()
{
    m_gate.reset();
    m_chests.reset();
}

void GameShilianLayer::removeGateMessage()
{
    if (GameShilianGateMessage* gate = m_gate.get())
        gate->removeFromParent();
    m_gate.reset();
}

// Runs each frame, so the resets left follow the state without an observer: 3 allowed with 1 used
// shows 2, and a VIP level without a row shows 0. The sweep hint keeps its empty text until the
// highest floor reaches 6.
void GameShilianLayer::update(float)
{
    const VipConfigData* vip = VipConfig::instance()->GetVipConfigData(user().vipLevel);
    m_resetsLeft->setText(std::to_string(vip ? vip->ShilianTimes - tower().resetsToday : 0));
    if (tower().highestFloor >= 6)
        m_sweepHint->setText(text("cengyixiakezhijielingqu", tower().highestFloor - towerRules::kSweepDistance));
}

void GameShilianLayer::btn_exit()
{
    if (!guide().getIsIdPassed(GuideId::Tower))
        guide().finishId(GuideId::Tower);
    TempSceneTo(sceneState::City);
}

void GameShilianLayer::btn_btnIntroduce()
{
    // Each space becomes a line break, so a phrase of the help text that should stay on one line
    // must contain none.
    std::string help = text("shilian_help");
    std::ranges::replace(help, ' ', '\n');
    if (CGameSystem* system = GetGameSystemPtr())
        system->add(create<GameTipPanel>(help));
}

void GameShilianLayer::btn_detail()
{
    auto* chests = create<BaoxiangDetail>(tower().highestFloor + 3);
    m_chests = chests;
    add(chests, {.z = 5});
}

void GameShilianLayer::btn_change()
{
    showExchangeShop(ShopType::Trial);
}

// Without a win today there is nothing to reset. From VIP level 3 up a confirmed dialog sends
// ResetTower; below that the dialog's button opens the recharge page instead.
void GameShilianLayer::btn_Reset()
{
    if (tower().wonToday.empty())
        return showMessage("shilian_reset_tips");
    if (user().vipLevel > 2) {
        CGameMessageDlg::create(true, [] {
            sendAndLock(msg::ResetTower{});
        })->ShowGameMessageDlg(text("shilian_reset"), true);
        return;
    }
    auto* dialog = CGameMessageDlg::create(true, [] { showPanel(RecordId::Rewards, kOpenRecharge); });
    dialog->setOkCaption(text("chengweivip"));
    dialog->ShowGameMessageDlg(text("shilian_reset2"), true);
}

} // namespace wuxia
