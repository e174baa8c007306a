/*
 * Runs the friends window as a strip that slides in from the left, holding a scrolling list of
 * friends, add and delete buttons, an envelope for pending requests and, behind the strip, a chat
 * page. Rows and envelope poll the friend manager every frame; the list is rebuilt, laid out again
 * or shortened when a notification arrives. A tap on a row goes to chooseFriend, which records the
 * id in m_selected, where 0 means nobody, and deletion reads it from there. Deleting merely sends
 * a message, and the row goes when kFriendDeleted comes back. Request dialogs hang on the game
 * system, and the prompt keeps them in a stack.
 */
#include "features/social/friends/GameFriendPanel.h"

#include "config/LimitTables.h"
#include "data/ResourceData.h"
#include "data/social/FriendManager.h"
#include "features/social/FriendMessages.h"
#include "features/social/friends/FlowerBoards.h"
#include "features/social/friends/FriendChatPanel.h"
#include "features/social/friends/FriendsRules.h"
#include "features/social/friends/RecommendFriendDialog.h"
#include "protocol/messages/Friends.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

// The controls are offset from the window's own touch priority, so a change in kTraits moves them
// along with it.
constexpr int kMenuPriority = GameFriendPanel::kTraits.touchPriority - 3;
constexpr int kViewPriority = GameFriendPanel::kTraits.touchPriority - 4;
constexpr int kDialogPriority = priority::kSmallDialog;
// Used twice: as the distance the strip travels off the left edge, and as the x beyond which a tap
// counts as outside the list.
constexpr float kListWidth = 443;
// A finger that strays further than this from where it went down is dragging, and no longer closes
// the window.
constexpr float kTapReach = 10;
constexpr Size kView{311, 423};
constexpr Size kRow{287, 133};
constexpr Color kNameColor = kSilverText;
constexpr Color kAskText = kPlainText;
constexpr Color kAskName = kAmberText;

int friendLimit()
{
    return AttributeLimitConfig::instance()->record().MaxFriend;
}

} // namespace

// The row hands its own id to onTap and decides nothing itself; the panel marks the chosen row and
// opens the chat. Text and portrait start blank, because update fills them from the friend's data.
FriendItem::FriendItem(int playerId, std::function<void(int)> onTap)
    : MenuItemScale(nineSlice("yingxiongbang_dengjidi_01.png", kRow), nullptr, nullptr,
                    [this, onTap = std::move(onTap)] { onTap(m_playerId); }),
      m_playerId(playerId)
{
    getNormalImage()->setTag(1);
    m_choice =
        add(nineSlice("haoyou_kuangxuan_01.png", kRow), {.at = centerOf(this), .z = 1, .tag = 2, .visible = false});
    add(sprite("zhujiemian_touxiang_001.png"), {.at = {16, 20}, .anchor = kBottomLeft, .z = 1});
    add(nineSlice("t_xinxikuang_001.png", {197, 93}), {.at = {267, 20}, .anchor = kBottomRight, .z = 1});
    m_level = add(strokeLabel("", 20), {.at = {36, 101}, .z = 3, .tag = 3});
    m_portrait = add(sprite(), {.at = {72, 67}, .z = 2, .tag = 4, .scale = 0.68f});
    add(sprite("zhujiemian_vip_001.png"), {.at = {87, 26}, .anchor = kRight, .z = 3});
    m_vip =
        add(digitLabel("0", "zhujiemian_shuzi_001.png", {17, 25}), {.at = {87, 26}, .anchor = kLeft, .z = 3, .tag = 5});
    m_nickname = add(label("", 22, kNameColor), {.at = {131, 83}, .anchor = kLeft, .z = 3, .tag = 6});
    add(sprite("xkcz_zhanli_02.png"), {.at = {152, 48}, .z = 3});
    m_fight = add(label("", 20, kValueText), {.at = {177, 48}, .anchor = kLeft, .z = 3, .tag = 7});
    m_newMessage = add(sprite("zhujiemian_liaotian_001.png"),
                       {.at = {276, 116}, .z = 4, .tag = 8, .scale = 0.7f, .visible = false});
    // Fills the row at once, so it is not blank until the first scheduled frame. It writes through
    // the child pointers set above, so it has to come after them.
    update(0);
    scheduleUpdate();
}

void FriendItem::setIsChoose(bool chosen)
{
    m_choice->setVisible(chosen);
}

void FriendItem::update(float)
{
    // Looked up anew each frame rather than kept, so no pointer into the friend list outlives a
    // change to it. When the friend is no longer found, the row keeps the values it last showed
    // until the panel removes it.
    const FriendshipInfo* info = friends().getFriendshipInfo(m_playerId);
    if (!info)
        return;
    m_level->setString(std::to_string(info->level));
    m_portrait->setPicture(ResourceData::GetUserIcon(info->sex != 0, info->head));
    m_vip->setText(std::to_string(info->vip));
    m_nickname->setText(info->nickname);
    m_fight->setText(std::to_string(info->fightNum));
    m_newMessage->setVisible(friends().getHasNewMessageWithId(m_playerId));
}

RequestDialog::RequestDialog(int playerId, const std::string& nickname) : m_playerId(playerId)
{
    loadAtlas("chat_panel.plist");
    setTouchPriority(kDialogPriority);
    setTouchEnabled(true);
    auto* frame = add(nineSlice("t_zhutikuang_013.png", {416, 258}), {.at = screenCenter() + Point{78, -44}});
    frame->add(richLabel(friendsRules::requestRuns(nickname), 22, 377, 50), {.at = {20, 220}});
    auto* buttons = frame->add(menu(kDialogPriority - 1));
    buttons->add(captionButton("t_anniu_001.png", {"hulue", 22, kIvoryText}, [this] { _menu_ignore(); }),
                 {.at = {78, 49}});
    buttons->add(captionButton("t_anniu_001.png", {"queding", 22, kIvoryText}, [this] { _menu_ok(); }),
                 {.at = {340, 49}});
}

void RequestDialog::_menu_ignore()
{
    // The prompt drops its Ref to the dialog here, matching it by address. This goes before
    // removeFromParent so that the dialog is still attached while the observer runs.
    notify(kRemoveRequestDialog, static_cast<Node*>(this));
    removeFromParent();
}

// Accepts only while there is room: with a limit of 50, for example, 49 friends let the message go
// out and 50 bring up the notice instead. The dialog closes either way. The request left the
// pending map when the dialog was opened, so there is nothing to delete here.
void RequestDialog::_menu_ok()
{
    if (std::ssize(friends().getVecFriendshipInfo()) < friendLimit())
        sendAndLock(msg::AcceptFriend{m_playerId});
    else
        showMessage("friend_count_full");
    notify(kRemoveRequestDialog, static_cast<Node*>(this));
    removeFromParent();
}

RequestMsgPrompt::RequestMsgPrompt()
{
    auto* buttons = add(menu(0));
    auto* base = buttons->add(button("richang_yuandi_001.png", [this] { _menu_button(); }));
    m_envelope = base;
    base->add(sprite("haoyou_xinfeng_01.png"), {.at = centerOf(base), .z = 1});
    m_count = base->add(strokeLabel("", 20), {.at = centerOf(base) + Point{25, -23}, .z = 2, .tag = 1});
    // The pointer that arrives is compared and never dereferenced, so a dialog that is not in the
    // list is simply ignored.
    observe(kRemoveRequestDialog, [this](Node* dialog) {
        std::erase_if(m_dialogs, [dialog](const Ref<RequestDialog>& open) { return open.get() == dialog; });
    });
    scheduleUpdate();
}

void RequestMsgPrompt::update(float)
{
    const auto pending = friends().getMapFriendRequestInfo().size();
    // The envelope needs at least one pending request and no forced hiding. Dialogs already open
    // are not affected by m_forceHide.
    m_envelope->setVisible(pending > 0 && !m_forceHide);
    m_count->setString(std::to_string(pending));
    // Shows the newest dialog and hides those beneath it. With three open, index 2 is visible;
    // once it is erased from the vector, the next frame finds index 1 last and shows that one.
    for (std::size_t i = 0; i < m_dialogs.size(); ++i)
        m_dialogs[i]->setVisible(i + 1 == m_dialogs.size());
}

// Opens the last request in the map's order. Several taps open several dialogs, which update then
// shows one at a time.
void RequestMsgPrompt::_menu_button()
{
    const auto& requests = friends().getMapFriendRequestInfo();
    if (requests.empty())
        return;
    // A copy, because deleteFriendRequest below removes the map entry that a reference would point
    // to.
    const FriendRequestInfo request = requests.rbegin()->second;
    auto* dialog = GetGameSystemPtr()->add(create<RequestDialog>(request.playerId, request.nickname));
    m_dialogs.emplace_back(dialog);
    // Deleted on opening, not on answering: the count drops at once, and the next tap reaches the
    // next request instead of opening this one again.
    friends().deleteFriendRequest(request.playerId);
}

// Everything except the chat page goes under m_slide, so the slide animation moves the list with
// its buttons and leaves the chat page where it is. The strip starts hidden and is made visible by
// ShowFriendPanel.
GameFriendPanel::GameFriendPanel() : m_slide(add(group(), {.tag = 1, .visible = false}))
{
    loadAtlases({"chat_panel.plist", "hero_panel.plist", "commonResource.plist"});
    auto* frame = m_slide->add(nineSlice("wupin_zuiditoumingkuang_01.png", {342, 529}),
                               {.at = fromTopLeft(2, 33), .anchor = kTopLeft});
    frame->add(nineSlice("t_fengexian_007.png", {303, 4}), {.at = {16, 82}, .anchor = kBottomLeft});
    auto* buttons = frame->add(menu(kMenuPriority), {.z = 5});
    buttons->add(captionButton("t_anniu_054.png", {"tianjia", 25, kIvoryText}, [this] { _add(); }),
                 {.at = {78, 49}, .scale = 0.83f});
    buttons->add(captionButton("t_anniu_054.png", {"shanchu", 25, kIvoryText}, [this] { _delete(); }),
                 {.at = {265, 49}, .scale = 0.83f});
    m_closeButton = buttons->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = {382, 491}});
    // The friends' flower board, which comes back here on closing.
    m_boardButton = buttons->add(button("richang_yuandi_001.png", [this] { _showFlowerBoard(); }), {.at = {393, 160}});
    m_boardButton->add(sprite("haoyou_meigui_001.png"), {.at = centerOf(m_boardButton) + Point{0, 8}});
    m_boardButton->add(strokeLabel(text("xianhuabang"), 18), {.at = centerOf(m_boardButton) + Point{0, -22}});
    m_requests = frame->add(create<RequestMsgPrompt>(), {.at = {393, 50}, .z = 5});
    m_view = frame->add(create<ScrollView>(kView, ScrollDirection::Vertical, kViewPriority), {.at = {16, 88}});
    m_view->setIsHideInvisibleNodes(true);
    frame->add(create<ScrollBar>(Point{319, 504}, 413), {.z = 5})->follow(m_view);
    m_list = m_view->add(create<ScrollMenu>(kMenuPriority));
    // Rows are placed by coordinates counted from the content's lower left corner, so the menu
    // must start exactly there, with no shift from an anchor.
    m_list->setIgnoresAnchorForPosition(true);
    m_list->setPosition({0, 0});
    m_chatPage = add(create<FriendChatPanel>(), {.z = -1, .visible = false});
    m_chatPage->setTag(2);
    // Three kinds of change: the first rebuilds the whole list and drops the selection, the second
    // takes out one row and moves the selection, the third merely places the existing rows again.
    observe(kUpdateFriendScroll, [this] { updateScrollview(); });
    observe(kFriendDeleted, [this](int playerId) { _deleteFriend(playerId); });
    observe(kSortFriends, [this] { _sortScrollviewItems(); });
    updateScrollview();
    scheduleUpdate();
}

// Starts the strip at x -443, runs it 20 past its place in 0.1 seconds and settles it at 0 in
// another 0.2. Touches stay off until the slide ends, so a tap meanwhile cannot start _exit
// against the running animation.
void GameFriendPanel::ShowFriendPanel()
{
    const RecordingScope recording(kTraits.record);
    open();
    setTouchEnabled(false);
    m_slide->setVisible(true);
    m_slide->setPosition({-kListWidth, 0});
    m_slide->run(act::sequence(act::moveTo(0.1f, {20, 0}), act::moveTo(0.2f, {0, 0}),
                               act::call([this] { setTouchEnabled(true); })));
    // Rebuilt on each opening, which also clears the selection and scrolls back to the top.
    updateScrollview();
}

// Plays the opening in reverse: 20 to the right, then off the left edge. The window closes in the
// last step of the sequence, since closing sooner would cut the slide short.
void GameFriendPanel::_exit()
{
    guide().showGuidePanelWithLevel(true, false, true);
    m_slide->run(act::sequence(act::moveTo(0.1f, {20, 0}), act::moveTo(0.2f, {-kListWidth, 0}),
                               act::call([this] { HideFriendPanel(); })));
}

// Closes at once, without the slide, so the window is gone before the board opens.
void GameFriendPanel::_showFlowerBoard()
{
    HideFriendPanel();
    openWindow(EWindowShowId::FriendFlowers, static_cast<int>(FriendFlowerPrevLayer::FriendsWindow));
}

void GameFriendPanel::HideFriendPanel()
{
    close();
}

void GameFriendPanel::updateScrollview()
{
    // m_items holds plain pointers to these children, so both must be emptied together.
    m_list->removeAllChildren();
    m_items.clear();
    for (const FriendshipInfo& info : friends().getVecFriendshipInfo())
        m_items.push_back(
            m_list->add(create<FriendItem>(info.playerId, [this](int playerId) { chooseFriend(playerId, true); })));
    _sortScrollviewItems();
    // The content grows upwards from its lower edge, so its top has to be brought to the top of
    // the view. A content height of 1000 gives 423 - 1000 = -577, and a short one of 300 gives
    // +123. It needs the height that _sortScrollviewItems has just set.
    m_view->setContentOffset({0, -(m_view->getContentSize().height - kView.height)});
    m_selected = 0;
}

// Places the rows in the order m_items already has; it compares nothing and reorders nothing. The
// x is 150.5, half of the row's 287 plus a margin of 7. An empty list gets a content height of 0.
void GameFriendPanel::_sortScrollviewItems()
{
    const int count = static_cast<int>(m_items.size());
    for (int i = 0; i < count; ++i)
        m_items[i]->setPosition({kRow.width / 2 + 7, friendsRules::friendRowY(count, i, kRow.height)});
    m_view->setContentSize({kView.width, count * friendsRules::kFriendRowPitch});
}

// One pass marks the matching row and clears the others, so at most one friend is framed. The
// friend's messages count as read even when `open` is false, the case used after a deletion to
// move the selection without bringing up the chat.
void GameFriendPanel::chooseFriend(int playerId, bool open)
{
    for (FriendItem* item : m_items)
        item->setIsChoose(item->getPlayerId() == playerId);
    m_selected = playerId;
    friends().readNewMessage(playerId);
    if (open)
        m_chatPage->setPlayerId(playerId);
}

void GameFriendPanel::_delete()
{
    if (m_selected == 0)
        return showMessage("xuyaoxuanzeyiweihaoyou");
    askToConfirm({.text = {{text("querenshanchuhaoyou"), kAskText},
                           {friends().getNicknameWithId(m_selected), kAskName},
                           {text("ma?"), kAskText}},
                  .onConfirm = [this] { _confirmDelete(); },
                  .owner = this});
}

// The row stays in the list for now; _deleteFriend removes it when kFriendDeleted arrives.
void GameFriendPanel::_confirmDelete()
{
    sendAndLock(msg::DeleteFriend{m_selected});
}

// Takes out one row and passes the selection on. If the second of three rows goes, rowAfterRemoval
// gets 1 and the 2 rows left; if the player had no row, it gets an empty value. The remaining rows
// are not moved here, which is left to _sortScrollviewItems.
void GameFriendPanel::_deleteFriend(int playerId)
{
    const auto found = std::ranges::find(m_items, playerId, &FriendItem::getPlayerId);
    std::optional<int> removed;
    if (found != m_items.end()) {
        // The index has to be taken before the erase, which invalidates `found`.
        removed = static_cast<int>(found - m_items.begin());
        (*found)->removeFromParent();
        m_items.erase(found);
    }
    // Cleared first, so that nobody is selected when rowAfterRemoval names no row.
    m_selected = 0;
    if (const auto next = friendsRules::rowAfterRemoval(removed, static_cast<int>(m_items.size())))
        chooseFriend(m_items[*next]->getPlayerId(), false);
}

void GameFriendPanel::_add()
{
    add(create<RecommendFriendDialog>(), {.z = 9});
}

void GameFriendPanel::update(float)
{
    if (!utilUi::getIsReallyVisible(this))
        return;
    // The chat page is polled instead of reporting its changes. These two buttons and the envelope
    // stand beyond the right edge of the 342 wide frame, and give way while the chat is open.
    m_closeButton->setVisible(!m_chatPage->isVisible());
    m_boardButton->setVisible(!m_chatPage->isVisible());
    m_requests->setForceHide(m_chatPage->isVisible());
}

// Claims any touch while the window is shown, but arms closing only for one that begins to the
// right of the list with no chat open: x 500 arms it, x 300 does not.
bool GameFriendPanel::onTouchBegan(const Touch& touch)
{
    if (!isShown())
        return false;
    m_tapOutside = touch.location.x > kListWidth && !m_chatPage->isVisible();
    m_tapStart = touch.location;
    return true;
}

// Disarms for the rest of the touch; bringing the finger back to its start does not arm it again.
void GameFriendPanel::onTouchMoved(const Touch& touch)
{
    if (distance(touch.location, m_tapStart) > kTapReach)
        m_tapOutside = false;
}

void GameFriendPanel::onTouchEnded(const Touch&)
{
    // Reads and clears the flag in one step, so a touch that ends closes the window once at most.
    if (std::exchange(m_tapOutside, false))
        _exit();
}

} // namespace wuxia
