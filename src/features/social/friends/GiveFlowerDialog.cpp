/*
 * Offers one player three bouquets and sends the one that is chosen. A bouquet takes its picture,
 * price and reward from the flower table; a tap checks the time lock and the funds, asks for
 * confirmation and ends in giveFlowers. A draft of the gift is put into the friend manager before
 * the message leaves. The tap handler is virtual and the receiver can be replaced, so a subclass
 * can pick the player at the moment of the tap.
 */
#include "features/social/friends/GiveFlowerDialog.h"

#include "base/Format.h"
#include "config/SocialTables.h"
#include "data/GameData.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/social/FriendManager.h"
#include "features/social/friends/FriendsRules.h"
#include "protocol/messages/Friends.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/utilUi.h"

namespace wuxia {
namespace {

constexpr int kPriority = priority::kSmallDialog;
constexpr Size kButton{147, 276};
constexpr Color kAskText = kPlainText;
constexpr Color kAskName = kAmberText;
constexpr int kIngotCounter = 4;

} // namespace

// Stores the gift before sending it, marked as sent by this player and stamped with the server's
// time, so the record is already in place when the answer arrives.
void giveFlowers(int playerId, const std::string& nickname, int flowerId)
{
    const std::int64_t now = gameData().GetServerTime();
    friends().setTempFlowerMsgInfo({friends().createFlowerMsgId(), true, playerId, nickname, flowerId, now});
    sendAndLock(msg::GiveFlowers{playerId, flowerId});
    friends().setTempSendFlowerId(flowerId);
}

GiveFlowerItem::GiveFlowerItem(int flowerId, int playerId, std::string nickname, std::string_view confirmWords)
    : m_flowerId(flowerId), m_playerId(playerId), m_nickname(std::move(nickname)), m_confirmWords(confirmWords)
{
    setContentSize(kButton);
    setTouchPriority(kPriority);
    setTouchEnabled(true);
    const FlowerConfigData* row = FlowerConfig::instance()->GetFlowerConfigData(flowerId);
    auto* buttons = add(menu(kPriority - 1));
    auto* item =
        buttons->add(create<MenuItemScale>(nineSlice("t_anniu_034.png", kButton), nineSlice("t_anniu_034.png", kButton),
                                           nullptr, [this] { _giveFlower(); }),
                     {.at = {0, 0}, .anchor = kBottomLeft});
    // An unknown flower leaves a bare button that can still be tapped; _giveFlower looks the row
    // up again and refuses.
    if (!row)
        return;
    item->add(sprite(row->Icon), {.at = {kButton.width / 2, 163}});
    item->add(label(Strprintf("%s%d", text("zengsongxianhua"), row->FlowerNum), 20, kGoldText),
              {.at = {kButton.width / 2, 247}});
    const auto paid = static_cast<PureNumType>(row->CostValue.id);
    item->add(sprite(smallIconWithPureNumType(paid)), {.at = {45, 79}});
    // A price in the counter with id 4 is drawn in quality colour 5, any other price in colour 1.
    item->add(label(std::to_string(row->CostValue.count), 20,
                    ResourceData::GetColorByQua(row->CostValue.id == kIngotCounter ? 5 : 1)),
              {.at = {67, 79}, .anchor = kLeft});
    // The caption ends at x 52 and the gain begins there, so the two meet whatever the length of
    // their texts.
    item->add(label(text("huode"), 18, ResourceData::GetColorByQua(1)), {.at = {52, 40}, .anchor = kRight});
    const SegmentAndColor gain = friendsRules::flowerGain(row->RewardValue);
    item->add(label(gain.text, 18, gain.color), {.at = {52, 40}, .anchor = kLeft});
}

void GiveFlowerItem::setReceiver(int playerId, std::string nickname)
{
    m_playerId = playerId;
    m_nickname = std::move(nickname);
}

// Where the touch lands is not looked at: while visible, the bouquet claims touches anywhere on
// the screen.
bool GiveFlowerItem::onTouchBegan(const Touch&)
{
    return utilUi::getIsReallyVisible(this);
}

// The time lock comes before the funds, so a player held back by both is told about the lock. With
// a price of 100, holding 99 is refused and holding 100 goes on to the question. A flower with no
// table row is refused in the same way as one that costs too much.
void GiveFlowerItem::_giveFlower()
{
    // The lock is compared with the server's clock, not the device's.
    const std::int64_t now = gameData().GetServerTime();
    if (!friendsRules::mayGiveFlowers(user().flowerLockTime, now))
        return showMessage("already_give_flower");
    const FlowerConfigData* row = FlowerConfig::instance()->GetFlowerConfigData(m_flowerId);
    if (!row || getPureNumTypeCount(static_cast<PureNumType>(row->CostValue.id)) < row->CostValue.count)
        return showMessage("cailiaobuzu");
    askToConfirm(
        {.text = {{text(m_confirmWords), kAskText}, {m_nickname, kAskName}, {text("zengsongxianhuama?"), kAskText}},
         .onConfirm = [this] { _confirmGiveFlower(); },
         .owner = this});
}

void GiveFlowerItem::_confirmGiveFlower()
{
    giveFlowers(m_playerId, m_nickname, m_flowerId);
}

GiveFlowerDialog::GiveFlowerDialog(int playerId, const std::string& nickname)
{
    setTouchPriority(kPriority);
    setTouchEnabled(true);
    add(dimmer(kDeepDim), {.z = -2});
    const Point middle = screenCenter();
    // The border lies at z 5, over the bouquets at z 1, and the close button's menu at z 6, over
    // the border.
    add(nineSlice("t_zhutikuang_007.png", {538, 343}, {48, 48, 4, 4}), {.at = middle, .z = 5});
    add(nineSlice("t_zhutikuang_001.png", {538, 343}), {.at = middle, .z = -1});
    add(nineSlice("t_zhutikuang_002.png", {507, 309}), {.at = middle});
    // The dividers are horizontal strips turned upright. At 83 either side of the middle they are
    // 166 apart, the same as the distance between bouquets below.
    for (const float x : {-83.f, 83.f})
        add(nineSlice("t_fengexian_001.png", {306, 4}), {.at = middle + Point{x, 0}, .rotation = 90});
    auto* closing = add(menu(kPriority - 1), {.z = 6});
    closing->add(button("t_anniu_020.png", [this] { removeFromParent(); }), {.at = middle + Point{255, 158}});
    // Flower ids run from 1 to 3, with the bouquets at x 238, 404 and 570. A button is 147 wide,
    // which leaves a gap of 19.
    for (int i = 0; i < 3; ++i)
        add(create<GiveFlowerItem>(i + 1, playerId, nickname),
            {.at = fromTopLeft(238 + static_cast<float>(i) * 166, 428), .z = 1});
}

} // namespace wuxia
