/*
 * Sells ingots and hands out the first-recharge gift, through a page of tiles, a separate product
 * card and a popup. Tile 0 stands for the gift and the tiles from 1 up for the product with that
 * id, a numbering shared by drawing and tapping. A tap only sends a request; the success events
 * make the table refill its cells, and the new tiles read prices, purchase records and gift state
 * again. The popup leads to the reward window and reports its closing through a callback.
 */
#include "features/rewards/window/RechargePage.h"

#include "base/Check.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "config/GuideTables.h"
#include "config/PlayerTables.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsInfo.h"
#include "features/rewards/window/RewardRules.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "widgets/HeroModelNode.h"

#include <algorithm>

namespace wuxia {

namespace {

constexpr int kListPriority = priority::kRewards - 2;
constexpr int kTileMenuPriority = priority::kRewards - 1;
constexpr Size kTileSize{440, 118};
constexpr float kLockSeconds = 2.0f;
constexpr Rect kFrameInsets{114, 48, 2, 3};
constexpr Color kTileText = kBlack;
constexpr Rect kStripInsets{71, 19, 3, 2};
constexpr int kFirstRechargeHero = 120003;
constexpr int kGiftHeroQuality = 5;
constexpr Color kRechargeItemText = kAmberText;

// Product ids are expected to run from 1 to this count without gaps, since fillRow counts through
// them and each tile looks its product up by id.
int productCount()
{
    return YuanBaoShopConfig::instance()->size();
}

Sprite* stamp(Picture picture)
{
    auto* mark = sprite(std::move(picture));
    mark->setRotation(-45);
    return mark;
}

} // namespace

// Draws only the face of a tile; the tap is handled by the menu item around it. State is read
// once, during construction, so a changed gift or purchase record shows only on a newly built
// tile.
RechargeItemShow::RechargeItemShow(int id)
{
    setContentSize(kTileSize);
    add(nineSlice("renwu_dikuang_001.png", kTileSize, kFrameInsets), {.at = centerOf(this)});
    auto* strip = add(nineSlice("renwu_xinxidi_001.png", {250, 42}, kStripInsets), {.at = {225, 88}});
    const RewardManager::Gift& gift = rewards().firstRechargeGift();
    if (id == 0) {
        add(sprite("chongzhi_yuanbao_008.png"), {.at = {53, 60}});
        strip->add(label(text("chongzhirenyijinemianfeihuode"), 20, kGoldText), {.at = centerOf(strip)});
        add(sprite("chongzhi_wenzi_mianfei.png"), {.at = {390, 85}});
        std::string names;
        for (const SGoods& goods : gift.goods)
            names += (names.empty() ? "" : ", ") + GoodsInfo::getGoodsShowName(goods, true);
        // Removes the spaces inside names as well as those after the commas: "Iron Sword, Gold"
        // becomes "IronSword,Gold".
        std::erase(names, ' ');
        add(boxLabel(names, 15, kTileText, {275, 62}), {.at = {102, 64}, .anchor = kTopLeft});
        if (gift.state == GiftState::Taken)
            add(stamp("t_yigoumai_001.png"), {.at = {200, 59}});
        else
            add(stamp("t_tuijian_001.png"), {.at = {4, 37}, .anchor = kBottomLeft});
        if (gift.state == GiftState::Ready)
            add(sprite("zhujiemian_hongdian_001.png"), {.at = {420, 104}});
        // The gift has no entry in the product table, so the lookup below must not be reached with
        // id 0.
        return;
    }
    const YuanBaoShopConfigData* product = YuanBaoShopConfig::instance()->find(id);
    // An unknown product leaves a tile with its background and an empty strip.
    if (!check(product, "RechargeItem2::init"))
        return;
    add(sprite(product->Icon), {.at = {53, 60}});
    auto* got =
        label(Strprintf("%s%s", text("huode"), utilString::resourcenumTostring(product->CashCount)), 20, kGoldText);
    // The line is centred 10 points left of the strip's middle, and the ingot follows it.
    add(got, {.at = {225 - 10, 88}});
    // Half the text's width leads from its centre to its right end, then comes a gap of 20: a text
    // 100 wide puts the ingot at 215 + 50 + 20 = 285.
    add(sprite(smallIconWithPureNumType(PureNumType::Ingots)),
        {.at = {225 - 10 + got->getWidth() / 2 + 20, 88}, .anchor = kLeft});
    add(digitLabel(Strprintf("%d", product->Price), "font/chongzhi_shuzi_001.png", {18, 24}),
        {.at = {380, 50}, .anchor = kBottomRight});
    add(sprite("chongzhi_wenzi_yuan.png"), {.at = {384, 47}, .anchor = kBottomLeft});
    const bool boughtBefore = rewards().getRechargeRecord(id);
    // The first-time bonus needs both an unbought product and a bonus other than zero. With a
    // first gift of 60 and a normal gift of 10, a new buyer sees 60 and the one-time note, a
    // returning one sees 10. With a first gift of 0, both see 10.
    const bool firstOffer = !boughtBefore && product->FirstGift != 0;
    add(label(Strprintf("%s%d%s", text("zengsong2"), firstOffer ? product->FirstGift : product->NormalGift,
                        text("yuanbao")),
              18, kTileText),
        {.at = {133, 39}, .anchor = kBottomLeft});
    if (firstOffer) {
        add(label(text("zhixianyici"), 18, kTileText), {.at = {137, 12}, .anchor = kBottomLeft});
        add(stamp("t_tuijian_001.png"), {.at = {4, 37}, .anchor = kBottomLeft});
    }
}

// A self-contained card with its own buy menu. For an unknown product it stops after the
// background, so the card then has no menu.
RechargeItem::RechargeItem(int productId, int menuPriority) : m_productId(productId)
{
    // Its button's face is the one the older entrance list uses.
    loadAtlases({"reward_panel.plist", "activity_entrance.plist"});
    setContentSize(kSize);
    add(sprite("vip_beijing_yuanbao.jpg"), {.at = centerOf(this)});
    const YuanBaoShopConfigData* product = YuanBaoShopConfig::instance()->find(productId);
    if (!check(product, "RechargeItem::init"))
        return;
    add(sprite(product->Icon), {.at = {kSize.width / 2, 125}, .anchor = {0.5f, 0.3f}});
    add(create<StrokeLabel>(Strprintf("%d%s", product->CashCount, text("icon1")), 20, kRechargeItemText, 1),
        {.at = {kSize.width / 2, 85}});
    auto* buy = button("t_anniu_048.png", [this] { menu_buy(); });
    // The digit sheet begins at '/', the character just before '0', so the leading slash draws the
    // sheet's first picture in front of the price.
    buy->add(digitLabel(Strprintf("/%d", product->Price), "font/t_wenzi_jiage.png", {28, 39}, '/'),
             {.at = centerOf(buy), .anchor = {0.5f, 0.5f}});
    add(create<Menu>(buy, menuPriority), {.at = {kSize.width / 2, 32}, .tag = kMenuTag});
}

void RechargeItem::menu_buy()
{
    recharge().sendRepPayMsg(m_productId);
}

void RechargeItem::setMenuPriority(int priority)
{
    // The menu is looked up by tag because a card without a product never got one.
    if (Node* buttons = findChild(kMenuTag))
        buttons->setTouchPriority(priority);
}

RechargePage::RechargePage()
{
    m_table = add(listView({.view = {914, 360},
                            .cell = {898, 127},
                            .count = rowCount(),
                            .priority = kListPriority,
                            .swallows = false,
                            .fill = [this](Node& cell, int row) { fillRow(cell, row); }}),
                  {.at = {screenCenter().x - 914.f / 2, fromBottomLeft(0, 20).y}});
    add(create<ScrollBar>(fromBottomLeft(928, 368), 340.f))->follow(m_table->getTableView());
    // These subscriptions are made with the page, not on each showing, so purchases are also
    // reported while another page or no window is open.
    m_rechargeListening = recharge().addListener(*this);
    m_rewardListening = rewards().addListener(*this);
}

// The rows must hold the gift tile as well as the products: 6 products make 7 tiles, which need 4
// rows, the last one half filled.
int RechargePage::rowCount() const
{
    return rewardRules::rechargeRowCount(productCount());
}

void RechargePage::fillRow(Node& cell, int row)
{
    auto* tiles = cell.add(create<ScrollMenu>(kTileMenuPriority));
    // Two tiles a row: row 0 holds the gift and product 1, row 3 holds ids 6 and 7. Ids run up to
    // and including productCount(), hence the test with > and not >=.
    for (const int id : {2 * row, 2 * row + 1}) {
        if (id > productCount())
            break;
        // The normal and pressed faces are two separate nodes, since one node cannot have two
        // parents.
        auto* tile = create<MenuItemScale>(create<RechargeItemShow>(id), create<RechargeItemShow>(id), nullptr,
                                           [this, id] { menu_itemClicked(id); });
        tiles->add(tile, {.at = {id % 2 == 0 ? 224.f : 675.f, 58}, .tag = id});
    }
}

void RechargePage::menu_itemClicked(int tileId)
{
    if (tileId >= 1) {
        // One lock serves the whole page, so after an order a tap on any product is dropped until
        // the timer fires two seconds later. The gift tile is not affected.
        if (m_locked)
            return;
        recharge().sendRepPayMsg(tileId);
        m_locked = true;
        scheduleOnce("unlock", kLockSeconds, [this] { calbackUnLock(); });
        return;
    }
    // Only a gift that is ready sends a request; a taken one and one not yet earned each get their
    // own message.
    switch (rewards().firstRechargeGift().state) {
    case GiftState::Ready: rewards().sendReceiveRewardMsg_FirstRecharge(); break;
    case GiftState::Taken: showMessage("libaoyijinglingquguole"); break;
    default: showMessage("chongzhirenyijinejikehuodeshouchonglibao"); break;
    }
}

// Returns an empty text for an unknown product, which onAddMoneySuccess takes as nothing to say.
std::string RechargePage::purchaseText(int productId, bool firstTime)
{
    const YuanBaoShopConfigData* product = YuanBaoShopConfig::instance()->find(productId);
    if (!product)
        return {};
    // The rule asks whether the product was bought before, the opposite of firstTime, hence the
    // negation.
    const int bonus = rewardRules::rechargeBonus(product->FirstGift, product->NormalGift, !firstTime);
    return Strprintf("%s%d%s, %s:\n%d%s\n%d%s (%s)", text("nichonzhile"), product->Price, text("yuan"), text("huodele"),
                     product->CashCount, text("yuanbao"), bonus, text("yuanbao"), text("zengsong2"));
}

void RechargePage::onAddMoneySuccess(int productId, bool firstTime)
{
    // Refilling the cells lets the bought product change from its first-time offer to the normal
    // one.
    m_table->UpdateCellUsed();
    const std::string said = purchaseText(productId, firstTime);
    if (CGameSystem* system = GetGameSystemPtr(); system && !said.empty())
        system->ShowConfirmMessage(said, 0);
}

void RechargePage::onTakeFirstRechargeRewardSuccess()
{
    // Rebuilds the gift tile, which then carries the bought stamp and loses its red dot.
    m_table->UpdateCellUsed();
}

FirstRechageGift::FirstRechageGift()
{
    loadAtlas("FirstRechargeGift.plist");
    add(dimmer(200));
    auto* frame = add(nineSlice("t_waikuang_001.png", {947, 528}), {.at = screenCenter()});
    frame->add(sprite("czzs_ditu.png"), {.at = {267, 274}});
    auto* buttons = frame->add(menu(priority::kFirstRechargeGift), {.z = 2});
    buttons->add(button("czzs_chongzhi.png", [this] { btn_Recharge(); }), {.at = {264, 42}});
    buttons->add(button("t_anniu_055.png", [this] { btn_exit(); }), {.at = {914, 517}});
    frame->add(sprite("czzs_01.png"), {.at = {583, 493}});
    frame->add(boxLabel(text("qiaobangzhumiaosu"), 20, kWhite, {360, 0}), {.at = {715, 449}, .anchor = kTop});
    frame->add(sprite("czzs_jzm_01.png"), {.at = {606, 381}});
    frame->add(create<CColorLabel>(text("xianglongshibazhang"), 20), {.at = {546, 355}, .anchor = kLeft});
    frame->add(sprite("czzs_jzm_02.png"), {.at = {606, 306}});
    frame->add(create<CColorLabel>(text("shipotianjingquan"), 20, 340), {.at = {546, 285}, .anchor = kLeft});
    frame->add(sprite("czzs_di.png"), {.at = {713, 190}});
    frame->add(sprite("czzs_02.png"), {.at = {713, 190}});
    std::string description{text("shouchongmiaoshu")};
    // Each space in the text marks a line break: "a b" is shown as two lines.
    std::ranges::replace(description, ' ', '\n');
    frame->add(richLabel(NewStepTextConfig::getVecSegByString(description), 20, 265),
               {.at = {546, 150}, .anchor = kLeft});
    auto* hero = frame->add(create<HeroModelNode>(), {.at = {380, 345}, .z = 1});
    hero->setTouchPriority(priority::kFirstRechargeGift);
    hero->setTouchCallbackRunSkill(HeroModelNode::Cast::Hero);
    hero->setHeroInfo(kFirstRechargeHero, kGiftHeroQuality, false, false);
    setTouchPriority(priority::kFirstRechargeGift);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void FirstRechageGift::btn_Recharge()
{
    // The reward window is opened first, because close() may destroy this popup and nothing of it
    // may be used afterwards.
    showPanel(RecordId::Rewards, kOpenRecharge);
    close();
}

void FirstRechageGift::btn_exit()
{
    close();
}

void FirstRechageGift::close()
{
    // The callback is moved into a local before the removal, which can destroy this object along
    // with m_closed. Emptying the member also means that the callback runs at most once, even if
    // it leads back to close().
    const std::function<void()> closed = std::exchange(m_closed, {});
    removeFromParent();
    if (closed)
        closed();
}

bool FirstRechageGift::onTouchBegan(const Touch&)
{
    // Accepts the touch while visible and does nothing more with it; since the layer swallows
    // touches, what lies beneath does not react.
    return utilUi::getIsReallyVisible(this);
}

} // namespace wuxia
