/*
 * Builds two tabs on the same kind of scrolling board: one lists the friends with a column of
 * bouquets beside them, the other merges conversations, friend requests and flower gifts into one
 * list ordered by time. Both get their board from addList, rebuild their rows when their
 * notification arrives and place them with stack. A tapped friend row reports to its tab, whose
 * selection then serves the delete button and the bouquets, with 0 for nobody. The message tiles
 * share a base class with two buttons and supply what those buttons do. Dialogs are hung on the
 * layer that friendsLayer picks.
 */
#include "features/social/friends/RetiredFriendTabs.h"

#include "base/Format.h"
#include "config/LimitTables.h"
#include "data/GameData.h"
#include "data/social/FriendManager.h"
#include "features/social/FriendMessages.h"
#include "features/social/friends/FriendChatPanel.h"
#include "features/social/friends/FriendsRules.h"
#include "features/social/friends/GameFriendPanel.h"
#include "features/social/friends/RecommendFriendDialog.h"
#include "protocol/messages/Friends.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kViewPriority = 135;
constexpr int kMenuPriority = 136;
constexpr int kRowPriority = 137;
constexpr int kDialogPriority = priority::kSmallDialog;
/// The tabs stood in the friends window, and swallow with it after their own lists, rows and buttons.
constexpr int kTabPriority = priority::kFriends;
constexpr float kTapReach = 5;
constexpr Size kRow{560, 90};
constexpr Size kTile{560, 100};
constexpr Size kList{580, 330};
constexpr Color kAskText = kPlainText;
constexpr Color kAskName = kAmberText;
constexpr int kFriendBoardPage = 2;
constexpr float kFlowerPitch = 131;

int friendLimit()
{
    return AttributeLimitConfig::instance()->record().MaxFriend;
}

void openMessages(int playerId)
{
    friendsLayer()->add(create<MessageDialog>(playerId), {.z = 9});
}

void openFlowers(int playerId, const std::string& nickname)
{
    friendsLayer()->add(create<GiveFlowerDialog>(playerId, nickname), {.z = 9});
}

// `before` and `after` are text keys and get looked up; the nickname goes in as it is, in its own
// colour.
std::vector<SegmentAndColor> words(std::string_view before, const std::string& nickname, std::string_view after)
{
    return {{text(before), kAskText}, {nickname, kAskName}, {text(after), kAskText}};
}

/// The board of a tab, with its count line, its close button and a list whose rows go into its scroll menu.
ScrollView* addList(Node* tab, float shift)
{
    const Point middle = screenCenter();
    tab->add(dimmer(kDeepDim), {.z = -3});
    tab->add(nineSlice("t_zhutikuang_011.png", {900, 500}), {.at = middle, .z = -2});
    // The backdrop is 20 larger than the list both ways, which leaves a rim of 10 on each side.
    tab->add(nineSlice("t_zhutikuang_002.png", {kList.width + 20, kList.height + 20}),
             {.at = middle + Point{shift, 10}, .z = -1});
    // The view is placed by its lower left corner, hence the half sizes taken off. With a shift of
    // -140 the corner lies 140 + 290 = 430 to the left of the screen's middle and 165 - 10 = 155
    // below it.
    auto* view = tab->add(create<ScrollView>(kList, ScrollDirection::Vertical, kViewPriority),
                          {.at = middle + Point{shift - kList.width / 2, 10 - kList.height / 2}});
    // This menu has to stay the first child in the view's container, because rowsOf finds it by
    // that place.
    auto* rows = view->add(create<ScrollMenu>(kMenuPriority));
    rows->setIgnoresAnchorForPosition(true);
    rows->setPosition({0, 0});
    // The button lives inside the tab it removes, so the captured pointer is good whenever the
    // button can be tapped.
    tab->add(menu(kMenuPriority - 1), {.z = 2})
        ->add(button("t_anniu_055.png", [tab] { tab->removeFromParent(); }), {.at = middle + Point{430, 230}});
    return view;
}

Label* addCount(Node* tab)
{
    return tab->add(label("", 20, kPaleText), {.at = screenCenter() + Point{-420, 212}, .anchor = kLeft});
}

/// The buttons along the foot of a tab.
Point footAt(float x)
{
    return screenCenter() + Point{x, -205};
}

// The cast is unchecked. It holds for views made by addList, which puts a ScrollMenu in first;
// with an empty container, front() would be undefined.
Menu* rowsOf(ScrollView* view)
{
    return static_cast<Menu*>(view->getContainer()->getChildren().front().get());
}

/// Stacks the rows from the top of the list.
void stack(ScrollView* view, const std::vector<Node*>& rows, float pitch)
{
    // The content is never lower than the view, so a few rows hang from the top instead of sitting
    // at the bottom. At a pitch of 96, two rows keep the height at 330 and stand at 234 and 138.
    // Five rows make it 480 and run from 384 down to 0, and the offset of 330 - 480 = -150 shows
    // the first of them. The positions are lower left corners, so callers add the rows with that
    // anchor.
    const float height = std::max(kList.height, pitch * static_cast<float>(rows.size()));
    view->setContentSize({kList.width, height});
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->setPosition({0, height - pitch * static_cast<float>(i + 1)});
    view->setContentOffset({0, kList.height - height});
}

} // namespace

// Dialogs belong to the friends window when there is one, and otherwise to the current scene's
// panel, so the tabs work without the window.
Node* friendsLayer()
{
    if (auto* window = GameFriendPanel::getSingletonPtr())
        return window;
    return GetCurScenePanel();
}

FriendInfoLayer::FriendInfoLayer(const FriendshipInfo& info, std::function<void(int)> onSelect)
    : m_playerId(info.playerId), m_onSelect(std::move(onSelect))
{
    setContentSize(kRow);
    setTouchPriority(kRowPriority);
    // A touch on a row must also reach the scroll view, or the list could not be dragged by its
    // rows. onTouchEnded then tells a tap from a drag.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    add(nineSlice("yingxiongbang_dengjidi_01.png", kRow), {.at = centerOf(this), .z = -1});
    m_selection = add(nineSlice("haoyou_kuangxuan_01.png", kRow), {.at = centerOf(this), .visible = false});
    add(label(info.nickname, 22, kPaleText), {.at = {20, 64}, .anchor = kLeft});
    add(label(Strprintf("lv%d", info.level), 20, kGoldText), {.at = {200, 64}, .anchor = kLeft});
    add(sprite("ico_dao_001.png"), {.at = {32, 28}});
    add(label(std::to_string(info.fightNum), 20, kValueText), {.at = {52, 28}, .anchor = kLeft});
    add(sprite("haoyou_meigui_001.png"), {.at = {172, 28}});
    add(label(std::to_string(info.flowers), 20, kValueText), {.at = {192, 28}, .anchor = kLeft});
    add(label(friendsRules::presenceText(info.online, gameData().GetServerTime(), info.lastTime), 20,
              info.online ? kGainText : kAshText),
        {.at = {290, 64}, .anchor = kLeft});
    auto* buttons = add(menu(kMenuPriority - 1));
    auto* visit = buttons->add(captionButton("t_anniu_001.png", {"baifang", 20, kIvoryText}, [] {}),
                               {.at = {400, 45}, .scale = 0.8f});
    visit->setEnabled(false);
    // The button keeps the id by value and does not need the row when it is tapped.
    auto* write = buttons->add(
        captionButton("t_anniu_001.png", {"fasongxinxi", 20, kIvoryText}, [id = m_playerId] { openMessages(id); }),
        {.at = {500, 45}, .scale = 0.8f});
    // Grey is just the look of a friend who is offline; the write button remains enabled.
    if (!info.online) {
        visit->getNormalImage()->setGray(true);
        write->getNormalImage()->setGray(true);
    }
}

void FriendInfoLayer::setSelected(bool selected)
{
    m_selection->setVisible(selected);
}

// Remembers the height at which the finger went down, and takes the touch only if it lies on this
// row.
bool FriendInfoLayer::onTouchBegan(const Touch& touch)
{
    m_touchY = touch.location.y;
    return isShown() && containsWorldPoint(touch.location);
}

// Only the vertical distance counts, as that is the way the list scrolls. From y 200 to 204 is a
// tap and selects the friend; from 200 to 210 is a drag and selects nobody.
void FriendInfoLayer::onTouchEnded(const Touch& touch)
{
    if (std::abs(touch.location.y - m_touchY) <= kTapReach)
        m_onSelect(m_playerId);
}

// The receiver starts as id 0 with an empty name, because the friend is not known until a bouquet
// is tapped.
FlowerKindNode::FlowerKindNode(int flowerId) : GiveFlowerItem(flowerId, 0, "", "querenweihaoyou")
{
    // The tab swallows for it: a bouquet that swallowed every touch, as the flower dialog's do, would stop the rows.
    setTouchEnabled(false);
}

// Takes the friend selected in the tab at the moment of the tap. A missing tab counts as nobody
// selected.
void FlowerKindNode::_giveFlower()
{
    const auto* tab = FriendPanelFriend::getSingletonPtr();
    const int chosen = tab ? tab->selectedFriend() : 0;
    if (chosen == 0)
        return showMessage("qingxuanzeyiweihaoyou");
    // Has to precede the base method, which puts the receiver's name into its question and later
    // sends the gift to the receiver's id.
    setReceiver(chosen, friends().getNicknameWithId(chosen));
    GiveFlowerItem::_giveFlower();
}

FriendPanelFriend::FriendPanelFriend() : m_view(addList(this, -140))
{
    loadAtlases({"chat_panel.plist", "commonResource.plist"});
    setTouchPriority(kTabPriority);
    setTouchEnabled(true);
    m_count = addCount(this);
    auto* buttons = add(menu(kMenuPriority - 1), {.z = 2});
    buttons->add(captionButton("t_anniu_001.png", {"shanchu", 20, kIvoryText}, [this] { _delete(); }),
                 {.at = footAt(-300)});
    buttons->add(captionButton("t_anniu_001.png", {"chazhaohaoyou", 20, kIvoryText},
                               [] { friendsLayer()->add(create<RecommendFriendDialog>(), {.z = 9}); }),
                 {.at = footAt(-100)});
    buttons->add(captionButton("t_anniu_001.png", {"xianhuabang", 20, kIvoryText},
                               [] {
                                   // If the friends window is there, it closes before the flower
                                   // board opens in its place.
                                   if (auto* window = GameFriendPanel::getSingletonPtr())
                                       window->HideFriendPanel();
                                   openWindow(EWindowShowId::FriendFlowers, kFriendBoardPage);
                               }),
                 {.at = footAt(100)});
    // A column beside the list, the bouquets 131 apart; a layer is scaled about its middle.
    for (int i = 0; i < 3; ++i) {
        // At 0.45 a bouquet is about 124 high, which fits the pitch of 131.
        auto* bouquet = add(create<FlowerKindNode>(i + 1), {.z = 1, .scale = 0.45f});
        // The centres come to 141, 10 and -121 from the screen's middle. setPosition takes the
        // corner of the unscaled layer, so half of its full size, 73.5 by 138, is taken off.
        bouquet->setPosition(screenCenter() + Point{305, 141 - kFlowerPitch * static_cast<float>(i)} -
                             bouquet->getContentSize().center());
    }
    observe(kUpdateOldFriendTab, [this] { updateFriendScroll(); });
    updateFriendScroll();
}

// Builds the rows anew from the friend list, then brings back the selection.
void FriendPanelFriend::updateFriendScroll()
{
    Menu* rows = rowsOf(m_view);
    // m_rows points at these children without owning them, so it is cleared along with them.
    rows->removeAllChildren();
    m_rows.clear();
    std::vector<Node*> placed;
    for (const FriendshipInfo& info : friends().getVecFriendshipInfo()) {
        auto* row = rows->add(create<FriendInfoLayer>(info, [this](int id) { select(id); }), {.anchor = kBottomLeft});
        m_rows.push_back(row);
        placed.push_back(row);
    }
    stack(m_view, placed, kRow.height + 6);
    m_count->setText(Strprintf("%s: %d/%d", text("haoyoushuliang"), static_cast<int>(m_rows.size()), friendLimit()));
    // The selection survives a rebuild if that friend is still listed, and falls back to 0
    // otherwise. The call is needed in both cases, because new rows start without their frame.
    select(std::ranges::any_of(m_rows, [this](auto* row) { return row->getPlayerId() == m_selected; }) ? m_selected
                                                                                                       : 0);
}

// Marks the matching row and clears the others; 0 is the value for nobody and clears them all.
void FriendPanelFriend::select(int playerId)
{
    m_selected = playerId;
    for (FriendInfoLayer* row : m_rows)
        row->setSelected(row->getPlayerId() == playerId);
}

void FriendPanelFriend::_delete()
{
    if (m_selected == 0)
        return showMessage("xuyaoxuanzeyiweihaoyou");
    // The id is copied when the question is put, so a new selection or a closed tab meanwhile does
    // not change who gets deleted.
    askToConfirm({.text = words("querenshanchuhaoyou", friends().getNicknameWithId(m_selected), "ma?"),
                  .onConfirm = [id = m_selected] { sendAndLock(msg::DeleteFriend{id}); }});
}

// Lays out what the tiles have in common: the sentence, a main button with its own caption, and an
// ignore button. onMain and onIgnore run on a tap, not during construction, so the calls reach the
// derived class.
BigMessageNode::BigMessageNode(BigMessageKind kind, const std::vector<SegmentAndColor>& words,
                               std::string_view mainCaption)
    : m_kind(kind)
{
    setContentSize(kTile);
    add(nineSlice("yingxiongbang_dengjidi_01.png", kTile), {.at = centerOf(this), .z = -1});
    add(richLabel(words, 20, 340), {.at = {20, 64}});
    auto* buttons = add(menu(kMenuPriority - 1));
    buttons->add(captionButton("t_anniu_001.png", {mainCaption, 20, kIvoryText}, [this] { onMain(); }),
                 {.at = {390, 50}, .scale = 0.8f});
    buttons->add(captionButton("t_anniu_001.png", {"hulue", 20, kIvoryText},
                               [this] {
                                   // The data has to go first, because the rebuild reads it again
                                   // and would bring the tile back. That rebuild takes this tile
                                   // out of the list, so nothing of the tile may be used after it;
                                   // the tab is therefore found through its singleton.
                                   onIgnore();
                                   if (auto* tab = FriendPanelMessage::getSingletonPtr())
                                       tab->updateMessageScroll();
                               }),
                 {.at = {510, 50}, .scale = 0.8f});
}

NormalMessageNode::NormalMessageNode(int friendId)
    : BigMessageNode(BigMessageKind::Chat, words("yu", friends().getNicknameWithId(friendId), "dexiaoxijilu"),
                     "chakan"),
      m_friendId(friendId)
{}

void NormalMessageNode::onMain()
{
    openMessages(m_friendId);
}

// Ignoring a conversation deletes its record, which leaves the next rebuild nothing to make a tile
// from.
void NormalMessageNode::onIgnore()
{
    friends().deleteChatInfo(m_friendId);
}

AddFriendMessageNode::AddFriendMessageNode(int playerId, const std::string& nickname)
    : BigMessageNode(BigMessageKind::Request, words("wanjia", nickname, "qingqiujianiweihaoyou!"), "jiaweihaoyou"),
      m_playerId(playerId)
{}

// Checks for room before sending: with as many friends as the limit, a notice appears instead. The
// request stays in the map and the tile in the list, as nothing is deleted or rebuilt here.
void AddFriendMessageNode::onMain()
{
    if (std::ssize(friends().getVecFriendshipInfo()) < friendLimit())
        sendAndLock(msg::AcceptFriend{m_playerId});
    else
        showMessage("friend_count_full");
}

// The server is told, and the request is also deleted here, since the rebuild that follows reads
// the local map without waiting for an answer.
void AddFriendMessageNode::onIgnore()
{
    send(msg::RefuseFriend{m_playerId});
    friends().deleteFriendRequest(m_playerId);
}

// The sender flag decides three things together: the kind of tile, its sentence and the caption of
// its main button. True means that this player gave the flowers, false that they were received.
FlowerMessageNode::FlowerMessageNode(const FlowerMsgInfo& message)
    : BigMessageNode(message.sender ? BigMessageKind::FlowerSent : BigMessageKind::FlowerReceived,
                     message.sender ? words("nidexianhuayisongdawanjia", message.nickname, "o!")
                                    : words("wanjia", message.nickname, "geinisonghualaio!"),
                     message.sender ? "zaisong" : "huizeng"),
      m_message(message)
{}

// The same dialog serves both directions, because the message names the other player in either
// case.
void FlowerMessageNode::onMain()
{
    openFlowers(m_message.playerId, m_message.nickname);
}

void FlowerMessageNode::onIgnore()
{
    // Goes by the message's own id, as the same player may appear in several gifts.
    friends().ignoreFlowerMsg(m_message.flowerMsgId);
}

// The list stands in the middle, with a shift of 0, as this tab has no column of bouquets beside
// it.
FriendPanelMessage::FriendPanelMessage() : m_view(addList(this, 0))
{
    setTouchPriority(kTabPriority);
    setTouchEnabled(true);
    m_count = addCount(this);
    auto* buttons = add(menu(kMenuPriority - 1), {.z = 2});
    buttons->add(captionButton("t_anniu_001.png", {"chazhaohaoyou", 20, kIvoryText},
                               [] { friendsLayer()->add(create<RecommendFriendDialog>(), {.z = 9}); }),
                 {.at = footAt(-100)});
    observe(kUpdateOldMessageTab, [this] { updateMessageScroll(); });
    updateMessageScroll();
}

// Makes a tile for each conversation, request and gift, sorts them by time and then swaps them for
// the old ones.
void FriendPanelMessage::updateMessageScroll()
{
    // Pairs a tile with its time for the sorting, since the three sources keep their times in
    // different records.
    struct Dated {
        std::int64_t time;
        BigMessageNode* tile;
    };
    std::vector<Dated> dated;
    // A conversation is dated by its last entry. An empty one gets no tile, as it has no last
    // entry to read.
    for (const auto& [friendId, conversation] : friends().getMapMapFriendChatInfo())
        if (!conversation.empty())
            dated.push_back({conversation.rbegin()->second.time, create<NormalMessageNode>(friendId)});
    for (const auto& [id, request] : friends().getMapFriendRequestInfo())
        dated.push_back({request.time, create<AddFriendMessageNode>(id, request.nickname)});
    for (const auto& [id, message] : friends().getMapFlowerMsgInfo())
        dated.push_back({message.time, create<FlowerMessageNode>(message)});
    // The oldest comes first and so ends up at the top. Equal times keep the order of the loops
    // above: a chat at 50, a request at 30 and a gift at 50 come out as request, chat, gift.
    std::ranges::stable_sort(dated, {}, &Dated::time);

    Menu* rows = rowsOf(m_view);
    // The old tiles leave the menu together with the plain pointers to them in m_tiles.
    rows->removeAllChildren();
    m_tiles.clear();
    std::vector<Node*> placed;
    for (const Dated& entry : dated) {
        m_tiles.push_back(rows->add(entry.tile, {.anchor = kBottomLeft}));
        placed.push_back(entry.tile);
    }
    stack(m_view, placed, kTile.height + 6);
    m_count->setText(Strprintf("%s: %d/%d", text("dangqianxinxi"), static_cast<int>(m_tiles.size()), kMostTiles));
}

SendMessageDialog::SendMessageDialog(int playerId) : m_playerId(playerId)
{
    loadAtlas("chat_panel.plist");
    setTouchPriority(kDialogPriority);
    setTouchEnabled(true);
    add(dimmer(kDeepDim), {.z = -2});
    auto* frame = add(nineSlice("t_zhutikuang_011.png", {520, 260}), {.at = screenCenter()});
    frame->add(sprite("t_wenzi_liuyankuang.png"), {.at = {260, 230}});
    frame->add(label(Strprintf("%s%s", text("wanjia"), Strprintf("%s: ", friends().getNicknameWithId(playerId))), 22,
                     kPaleText),
               {.at = {40, 180}, .anchor = kLeft});
    auto* field = frame->add(nineSlice("t_xinxikuang_001.png", {440, 56}), {.at = {260, 120}});
    m_input = field->add(create<EditTextField>("", 22), {.at = centerOf(field)});
    m_input->setTouchPriority(kDialogPriority - 1);
    // A tap anywhere on the background starts the typing, which matters here because the field
    // begins empty.
    m_input->setTapArea(field);
    m_input->setLenghtLimit(35);
    auto* buttons = frame->add(menu(kDialogPriority - 1));
    m_send = buttons->add(CControlTools::GetLabelButton3("t_anniu_001.png", {"fasong", 22, kIvoryText}, kPressedTint,
                                                         [this] { _send(); }),
                          {.at = {260, 45}});
    buttons->add(button("t_anniu_020.png", [this] { removeFromParent(); }), {.at = {505, 245}});
    // Comes last because update uses m_input and m_send.
    scheduleUpdate();
}

// Looks at the text every frame, so the send button follows the typing without a callback from the
// field.
void SendMessageDialog::update(float)
{
    m_send->setEnabled(!m_input->getString().empty());
}

void SendMessageDialog::_send()
{
    // Tested again because the button's state may be a frame behind the text.
    if (m_input->getString().empty())
        return;
    send(msg::SendPrivateLine{m_playerId, m_input->getString()});
    // The conversation opens on the friends layer and not inside this dialog, so it stays when the
    // dialog goes. Removal comes last, since the lines before it still use the dialog's members.
    openMessages(m_playerId);
    removeFromParent();
}

} // namespace wuxia
