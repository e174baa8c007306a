/*
 * Shows recommended players as tiles, with a text field for asking someone by name. The tiles are
 * drawn from the list the friend manager already holds, and drawn afresh when
 * kRecommendationsChanged arrives. A tile asks by player id after a confirmation and switches
 * itself off once the request is sent; the field asks by name straight away. Both end in the
 * friend manager's sendFriendRequest.
 */
#include "features/social/friends/RecommendFriendDialog.h"

#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "features/social/FriendMessages.h"
#include "features/social/friends/FriendsRules.h"
#include "protocol/messages/Friends.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/LayerTransiTion.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/text/StrokeLabel.h"

namespace wuxia {
namespace {

constexpr int kPriority = priority::kSmallDialog;
// With fewer recommendations than this in hand, opening the dialog asks the server for a new set.
constexpr std::size_t kEnough = 4;
constexpr Size kTile{287, 133};
constexpr Color kNameColor = kSilverText;
constexpr Color kAskText = kPlainText;
constexpr Color kAskName = kAmberText;

} // namespace

// The tile is a snapshot: its labels are filled once here and not refreshed, since a changed
// recommendation list brings new tiles. The nickname and id are kept for the question and the
// request.
RecommendFriendItem::RecommendFriendItem(const RecommendFriendInfo& player)
    : MenuItemScale(nineSlice("yingxiongbang_dengjidi_01.png", kTile), nullptr, nullptr, [this] { ask(); }),
      m_playerId(player.playerId), m_nickname(player.nickname)
{
    getNormalImage()->setTag(1);
    add(nineSlice("haoyou_kuangxuan_01.png", kTile), {.at = centerOf(this), .visible = false});
    add(sprite("zhujiemian_touxiang_001.png"), {.at = {16, 20}, .anchor = kBottomLeft, .z = 1});
    add(nineSlice("t_xinxikuang_001.png", {197, 93}), {.at = {267, 20}, .anchor = kBottomRight, .z = 1});
    add(strokeLabel(std::to_string(player.level), 20), {.at = {36, 101}, .z = 3});
    add(sprite(ResourceData::GetUserIcon(player.sex != 0, player.head)), {.at = {72, 67}, .z = 2, .scale = 0.68f});
    add(sprite("zhujiemian_vip_001.png"), {.at = {87, 26}, .anchor = kRight, .z = 3});
    add(digitLabel(std::to_string(player.vip), "zhujiemian_shuzi_001.png", {17, 25}),
        {.at = {87, 26}, .anchor = kLeft, .z = 3});
    add(label(player.nickname, 22, kNameColor), {.at = {131, 83}, .anchor = kLeft, .z = 3});
    add(sprite("xkcz_zhanli_02.png"), {.at = {152, 48}, .z = 3});
    add(label(std::to_string(player.fightNum), 20, kValueText), {.at = {177, 48}, .anchor = kLeft, .z = 3});
}

void RecommendFriendItem::ask()
{
    // A new set of recommendations replaces the tiles, and may arrive while the player is asked: the request still
    // goes to the player named.
    askToConfirm({.text = {{text("tianjia2"), kAskText}, {m_nickname, kAskName}, {text("weihaoyou"), kAskText}},
                  .onConfirm = [tile = WeakRef(this), playerId = m_playerId] { _confirmAdd(tile, playerId); }});
}

// Static, so that it can run after the tile has gone; everything the request needs comes in as
// arguments.
void RecommendFriendItem::_confirmAdd(RecommendFriendItem* tile, int playerId)
{
    // The order of the two conditions matters: the request is sent before the tile is tested, so
    // it still goes out when the tile is null. A refused request leaves the tile as it was, ready
    // for another tap.
    if (!friends().sendFriendRequest(true, playerId, "") || !tile)
        return;
    // The grey shows that the player has been asked, and the disabling is what stops a second tap.
    tile->getNormalImage()->setGray(true);
    tile->setEnabled(false);
}

RecommendFriendDialog::RecommendFriendDialog()
{
    setTouchPriority(kPriority);
    setTouchEnabled(true);
    loadAtlases({"chat_panel.plist", "hero_panel.plist", "commonResource.plist"});
    add(dimmer(kDeepDim), {.z = -2});
    m_frame = add(nineSlice("t_zhutikuang_011.png", {763, 506}), {.at = screenCenter(), .tag = 1});
    m_frame->add(nineSlice("t_zhutikuang_012.png", {686, 338}), {.at = {763.f / 2, 301}});
    m_buttons = m_frame->add(menu(kPriority - 1), {.z = 3, .tag = 2});
    m_buttons->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = {746, 490}});
    m_buttons->add(
        captionButton("t_anniu_054.png", {"suiji", 25, kIvoryText}, [] { send(msg::AskRecommendedPlayers{}); }),
        {.at = {132, 83}, .scale = 0.83f});
    m_buttons->add(captionButton("t_anniu_054.png", {"tianjia", 25, kIvoryText}, [this] { _addFriend(); }),
                   {.at = {636, 83}, .scale = 0.83f});
    auto* field = m_frame->add(nineSlice("t_xinxikuang_001.png", {351, 56}), {.at = {380, 81}});
    m_name = field->add(create<EditTextField>(text("qingshuruwanjiamingcheng"), 25), {.at = centerOf(field)});
    m_name->setTouchPriority(kPriority - 1);
    // The whole background of the field takes the tap, since the text itself may be short or
    // empty.
    m_name->setTapArea(field);
    m_name->setLenghtLimit(10);
    m_name->setColor(kNameColor);
    // Draws what is in hand first, so the player has something to look at while a new set is on
    // its way. Three players would bring a request, four would not; the button above asks
    // regardless of the number.
    updateFriendData();
    if (friends().getVecRecommendFriendInfo().size() < kEnough)
        send(msg::AskRecommendedPlayers{});
    // The frame alone is scaled, from half its size, so the dimmer covers the whole screen from
    // the start.
    m_frame->setScale(0.5f);
    m_frame->run(LayerTransiTion::LayerScaleBackIn());
    observe(kRecommendationsChanged, [this] { updateFriendData(); });
}

void RecommendFriendDialog::updateFriendData()
{
    // Removed one by one, because m_buttons also holds the close button and the two buttons at the
    // foot; clearing the menu would take those away as well.
    for (RecommendFriendItem* tile : m_tiles)
        tile->removeFromParent();
    m_tiles.clear();
    const auto& players = friends().getVecRecommendFriendInfo();
    for (std::size_t i = 0; i < players.size(); ++i)
        m_tiles.push_back(m_buttons->add(create<RecommendFriendItem>(players[i]),
                                         {.at = friendsRules::recommendationAt(static_cast<int>(i)), .z = 2}));
}

// Turns down an empty name and the player's own before asking.
void RecommendFriendDialog::_addFriend()
{
    const std::string name = m_name->getString();
    if (name.empty())
        return showMessage("qingshuruwanjiamingcheng");
    if (name == user().name)
        return showMessage("is_my_name");
    // The tiles pass true, an id and an empty name; here it is false, 0 and the typed name. The
    // dialog stays open afterwards.
    friends().sendFriendRequest(false, 0, name);
}

// The dialog goes in the last step of the sequence, because removing it sooner would take the
// frame away in the middle of its animation.
void RecommendFriendDialog::_exit()
{
    m_frame->run(act::sequence(LayerTransiTion::LayerScaleBackOut(), act::call([this] { removeFromParent(); })));
}

} // namespace wuxia
