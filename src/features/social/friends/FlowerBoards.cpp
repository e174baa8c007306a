/*
 * Builds the two flower rankings, one for the world by day or week and one for friends, as panels
 * over a shared base. Showing a board or picking a tab sends a request; when the matching
 * notification arrives, the scroll view rebuilds its rows from the lists FriendManager holds. A
 * tap on a row goes to each visible board, and the board that contains the row copies its player
 * into m_selected and frames it. That selection decides whether the give and chat buttons work, so
 * each rebuild has to clear it along with the rows.
 */
#include "features/social/friends/FlowerBoards.h"

#include "base/Format.h"
#include "base/Text.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "features/social/FriendMessages.h"
#include "features/social/friends/FriendChatPanel.h"
#include "features/social/friends/GiveFlowerDialog.h"
#include "protocol/messages/Friends.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/buttons/CControlTools.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/utilUi.h"

#include <cmath>

namespace wuxia {
namespace {

constexpr Color kNameColor = kGoldText;
constexpr Color kCountColor = kValueText;
constexpr Color kButtonColor = kPaleText;
constexpr Color kTabColor = kPlainText;
constexpr float kPortraitScale = 0.73758864f;
/// A finger that moves less than this between down and up taps a row.
constexpr float kTapSlack = 5;

// A rank of 0 or a flower count of 0 counts as unranked, whatever the other value is. For rank 7
// the friend board puts 7 between two words, while the day and week boards show the bare number.
std::string rankText(const FlowerBoardInfo& info, int board)
{
    if (info.rank == 0 || info.flowers == 0)
        return text("baimingzhihou");
    if (board == kFriendFlowerBoard)
        return text("di") + std::to_string(info.rank) + text("ming");
    return std::to_string(info.rank);
}

/// Every board that exists and shows.
template <class F>
void forEachVisibleBoard(F&& use)
{
    if (FlowerBoardBase* world = WorldFlowerBoard::ifVisible())
        use(*world);
    if (FlowerBoardBase* friends = FriendFlowerBoard::ifVisible())
        use(*friends);
}

} // namespace

// The row keeps its own copy of the info, because the list it was built from is a local of
// updateToSyncData and is gone once the rows stand.
FlowerBoardItem::FlowerBoardItem(const FlowerBoardInfo& info, int board) : m_info(info)
{
    setContentSize(kSize);
    // The rank sits in a different column per board: left of the portrait here, right of the
    // flower count on the friend board.
    if (board != kFriendFlowerBoard)
        add(label(rankText(info, board), 18, kNameColor), {.at = {44, 63}});
    auto* frame = add(sprite("t_touxiangkuang_002.png"), {.at = {137, 63}, .z = 1});
    frame->add(sprite(ResourceData::GetUserIcon(info.sex != 0, info.head)),
               {.at = frame->getContentSize().center(), .z = 1, .scale = kPortraitScale});
    add(label(info.nickname, 18, kNameColor), {.at = {258, 63}});
    add(sprite("haoyou_meigui_001.png"), {.at = {377, 63}});
    add(label(std::to_string(info.flowers), 20, kCountColor), {.at = {395, 63}, .anchor = kLeft});
    if (board == kFriendFlowerBoard)
        add(label(rankText(info, board), 20, kCountColor), {.at = {557, 63}});

    listenToTouches({.priority = priority::kFlowerBoardRow,
                     .began =
                         [this](const Touch& touch) {
                             // Returning false leaves the touch unclaimed, so the ended handler
                             // runs just for touches that began on this row while it could be
                             // seen.
                             if (!utilUi::getIsReallyVisible(this) || !containsWorldPoint(touch.location))
                                 return false;
                             const ScrollView* list = findAncestor<ScrollView>();
                             // A row scrolled partly or wholly out of the list still has its
                             // bounds there, so the finger must also lie inside the list's own
                             // rectangle.
                             if (list && !list->getWorldBounds().contains(touch.location))
                                 return false;
                             // Height alone is kept, since the list scrolls vertically; sideways
                             // movement does not turn a tap into a drag.
                             m_touchY = touch.location.y;
                             return true;
                         },
                     .ended =
                         [this](const Touch& touch) {
                             // With a slack of 5, going down at 300 and up at 304 is a tap, while
                             // up at 305 is already a drag and selects nothing.
                             if (std::abs(touch.location.y - m_touchY) >= kTapSlack)
                                 return;
                             // The row does not know its board. It offers itself to each visible
                             // one, and selectItem turns away rows that are not its own.
                             forEachVisibleBoard([this](FlowerBoardBase& shown) { shown.selectItem(this); });
                         }});
    setSwallowsTouches(true);
}

FlowerBoardScroll::FlowerBoardScroll() : ScrollView({905, 476}, ScrollDirection::Vertical, priority::kFlowerBoardList)
{
    setAutoAdapt(true, kRowHeight);
}

// Any board number other than the friends' and the day's falls through to the week's list.
void FlowerBoardScroll::updateToSyncData(int board)
{
    Node* container = getContainer();
    // This removes the stripes and the selection frame as well as the rows, since all of them are
    // children of the container.
    container->removeAllChildren();
    const FriendManager& manager = friends();
    const std::vector<FlowerBoardInfo> list = board == kFriendFlowerBoard ? manager.getVecFriendFlowerBoardInfo()
                                              : board == static_cast<int>(FlowerBoardType::Day)
                                                  ? manager.getVecDayFlowerBoardInfo()
                                                  : manager.getVecWeekFlowerBoardInfo();
    const auto n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        // Heights count up from the bottom, so the first entry gets the largest one: with three
        // rows they stand at 236, 118 and 0.
        const Point at{0, static_cast<float>(n - 1 - i) * kRowHeight};
        // Every second row gets a backing strip of the row's size; z -1 keeps it beneath the row's
        // content.
        if (i % 2 == 1)
            container->add(nineSlice("xinfaduihuan_beijing_002.png", FlowerBoardItem::kSize),
                           {.at = at, .anchor = kBottomLeft, .z = -1});
        container->add(create<FlowerBoardItem>(list[static_cast<std::size_t>(i)], board),
                       {.at = at, .anchor = kBottomLeft});
    }
    setContentSize({getViewSize().width, n * kRowHeight});
    // Lines the top of the content up with the top of the 476 high view. Ten rows are 1180 high
    // and give an offset of -704; two rows are 236 high and give 240.
    setContentOffset({0, getViewSize().height - n * kRowHeight});
    // The selected row no longer exists, so the selection and the buttons that act on it are reset
    // too.
    forEachVisibleBoard([](FlowerBoardBase& shown) { shown.notSelectAnyItem(); });
}

// The container also holds stripes and perhaps a selection frame, which the cast filters out.
// Sorting by falling height then gives the order of the ranking, independent of the order of the
// children.
std::vector<FlowerBoardItem*> FlowerBoardScroll::rows() const
{
    std::vector<FlowerBoardItem*> rows;
    for (const auto& child : getContainer()->getChildren())
        if (auto* row = dynamic_cast<FlowerBoardItem*>(child.get()))
            rows.push_back(row);
    std::ranges::sort(rows, [](const Node* a, const Node* b) { return a->getPosition().y > b->getPosition().y; });
    return rows;
}

FlowerBoardBase::FlowerBoardBase(const PanelTraits& traits, FlowerBoardLook look) : PanelBase(traits)
{
    loadAtlas("friend_flower_panel.plist");
    add(nineSlice("t_zhutikuang_007.png", kDesignSize, {48, 48, 4, 4}), {.at = screenCenter()});
    add(nineSlice("t_zhutikuang_001.png", kDesignSize), {.at = screenCenter(), .z = 1});
    // Right of the world board's tabs.
    add(sprite("t_zhubiaoti_001.png"), {.at = fromTopLeft(680, 0), .anchor = kTop, .z = 2});
    add(sprite(look.titlePicture), {.at = fromTopLeft(680, 28), .z = 3});
    add(menu(priority::kFlowerBoardMenu), {.at = {0, 0}, .z = 5})
        ->add(button("t_guanbi_001.png", [this] { closeBoard(); }), {.at = fromTopLeft(952, 8), .anchor = kTopRight});
    add(nineSlice("t_zhutikuang_002.png", {911, 484}), {.at = fromTopLeft(24, 74), .anchor = kTopLeft, .z = 2});
    add(sprite("haoyou_renwu_001.png"), {.at = fromTopLeft(609, 54), .anchor = kTopLeft, .z = 2});
    m_scroll = add(create<FlowerBoardScroll>(), {.at = fromTopLeft(27, 555), .z = 3});
    m_give = addBoardButton("songhua", 593, [this] {
        // A playerId of 0 stands for no selection, the state notSelectAnyItem leaves behind.
        if (m_selected.playerId != 0)
            add(create<GiveFlowerDialog>(m_selected.playerId, m_selected.nickname), {.z = 9});
    });
    m_give->setEnabled(false);
    // The first fill uses what FriendManager already holds, so there can be rows before an answer
    // to a request arrives.
    m_scroll->updateToSyncData(look.board);
}

MenuItemScale* FlowerBoardBase::addBoardButton(std::string_view key, float left, std::function<void()> callback)
{
    Menu* holder = add(menu(priority::kFlowerBoardMenu), {.at = {0, 0}, .z = 6});
    // A grey copy shows while there is nobody to give flowers to or chat with.
    return holder->add(
        CControlTools::GetLabelButton3("t_anniu_047.png", {key, 20, kButtonColor}, kPressedTint, std::move(callback)),
        {.at = fromTopLeft(left, 512), .anchor = kTopLeft});
}

void FlowerBoardBase::setButtonsEnabled(bool enabled)
{
    m_give->setEnabled(enabled);
}

// Moves the selection to a row of this board. A null row, or one that belongs to another board,
// leaves the present selection as it was.
void FlowerBoardBase::selectItem(const FlowerBoardItem* row)
{
    if (!row || row->findAncestor<FlowerBoardBase>() != this)
        return;
    // Copied rather than pointed to, so the dialogs can still be opened for this player without
    // reaching back to the row.
    m_selected = row->getFlowerBoardInfo();
    if (Node* frame = m_frame.get())
        frame->removeFromParent();
    // The frame is a child of the list's container, so it scrolls with its row. At 135 high and
    // shifted down by 8, it reaches 8 below the 118 high row and 9 above it.
    m_frame = m_scroll->getContainer()->add(nineSlice("t_tiaomuwaikuang_001.png", {660, 135}),
                                            {.at = row->getPosition() + Point{-4, -8}, .anchor = kBottomLeft, .z = 2});
    // Players can select their own row and see it framed, but the buttons stay off for it.
    setButtonsEnabled(m_selected.playerId != user().userId);
}

void FlowerBoardBase::notSelectAnyItem()
{
    m_selected = {};
    // The weak reference yields null when a rebuild has already destroyed the frame; otherwise the
    // frame is still in the list and is taken out here.
    if (Node* frame = m_frame.get())
        frame->removeFromParent();
    m_frame.reset();
    setButtonsEnabled(false);
}

WorldFlowerBoard::WorldFlowerBoard() : Panel(FlowerBoardLook{"t_wenzi_xianhuabang.png"})
{
    addBoardButton("haoyoupaiming", 793, [] {
        if (WorldFlowerBoard* world = WorldFlowerBoard::getSingletonPtr())
            world->HideWorldFlowerBoard();
        // Passing WorldBoard makes the friend board's close button lead back here.
        if (FriendFlowerBoard* board = FriendFlowerBoard::getSingletonPtr(true))
            board->ShowFriendFlowerBoard(FriendFlowerPrevLayer::WorldBoard);
    });
    Menu* tabs = add(menu(priority::kFlowerBoardMenu), {.at = {0, 0}, .z = 6});
    // The captions stand on the tabs themselves, whose pictures change with the selection.
    const auto& addTab = [&](std::string_view key, float left, WorldFlowerBoardPanel panel) {
        auto* tab = tabs->add(button("t_cibiaoti_003.png", [this, panel] { selectPanel(panel); }),
                              {.at = fromTopLeft(left, 12), .anchor = kTopLeft});
        tab->add(label(text(key), 25, kTabColor), {.at = tab->getContentSize().center(), .z = 2});
        return tab;
    };
    m_day = addTab("meiri", 199, WorldFlowerBoardPanel::Day);
    m_week = addTab("meizhou", 334, WorldFlowerBoardPanel::Week);
    observe(kWorldFlowerBoardChanged, [this](int type) { updateFlowerBoardData(FlowerBoardType{type}); });
    observe(kWorldFlowerBoardAgain, [this] { askSelectedList(); });
    // Comes after both tabs exist, because selectPanel changes the picture and state of each. It
    // also sends the first request for the day's list.
    selectPanel(WorldFlowerBoardPanel::Day);
}

void WorldFlowerBoard::ShowWorldFlowerBoard()
{
    open([this] { askSelectedList(); });
}

// Serves the opening of the board, a change of tab and the kWorldFlowerBoardAgain notification, so
// each of them asks for the list of the tab selected at that moment.
void WorldFlowerBoard::askSelectedList() const
{
    if (m_panel == WorldFlowerBoardPanel::Day)
        send(msg::AskDayFlowerBoard{});
    else
        send(msg::AskWeekFlowerBoard{});
}

void WorldFlowerBoard::updateFlowerBoardData(FlowerBoardType type)
{
    // Whichever tab is selected: the list that came last is the one shown.
    m_scroll->updateToSyncData(static_cast<int>(type));
}

void WorldFlowerBoard::selectPanel(WorldFlowerBoardPanel panel)
{
    // A value outside the two tabs is ignored before anything changes.
    if (panel != WorldFlowerBoardPanel::Day && panel != WorldFlowerBoardPanel::Week)
        return;
    m_panel = panel;
    const bool day = panel == WorldFlowerBoardPanel::Day;
    m_day->setNormalImage(sprite(day ? "t_cibiaoti_004.png" : "t_cibiaoti_003.png"));
    // The selected tab is disabled, so tapping it again sends no second request.
    m_day->setEnabled(!day);
    m_week->setNormalImage(sprite(day ? "t_cibiaoti_003.png" : "t_cibiaoti_004.png"));
    m_week->setEnabled(day);
    // The old rows stay in place until the new list is announced.
    askSelectedList();
}

// Runs for the close button. The jump to the friend board calls HideWorldFlowerBoard directly and
// so skips the guide panel.
void WorldFlowerBoard::closeBoard()
{
    guide().showGuidePanelWithLevel(true, false, true);
    HideWorldFlowerBoard();
}

FriendFlowerBoard::FriendFlowerBoard() : Panel(FlowerBoardLook{"t_wenzi_haoyoubang.png", kFriendFlowerBoard})
{
    m_chat = addBoardButton("liaotian", 793, [this] {
        if (m_selected.playerId != 0)
            add(create<MessageDialog>(m_selected.playerId), {.z = 9});
    });
    m_chat->setEnabled(false);
    observe(kFriendFlowerBoardChanged, [this] { updateFlowerBoardData(); });
}

void FriendFlowerBoard::ShowFriendFlowerBoard(FriendFlowerPrevLayer previous)
{
    // Remembered for closeBoard, which picks the window to return to from it.
    m_previous = previous;
    open([] {
        send(msg::AskFriendsFlowers{});
        send(msg::AskDayFlowerBoard{});
    });
}

void FriendFlowerBoard::updateFlowerBoardData()
{
    m_scroll->updateToSyncData(kFriendFlowerBoard);
}

// Extends the base so that giving and chatting are switched together; selectItem and
// notSelectAnyItem reach the chat button through this override.
void FriendFlowerBoard::setButtonsEnabled(bool enabled)
{
    FlowerBoardBase::setButtonsEnabled(enabled);
    if (m_chat)
        m_chat->setEnabled(enabled);
}

void FriendFlowerBoard::closeBoard()
{
    // This board is hidden first, and then the one it came from is shown: the world board, or the
    // friends window for any other value.
    HideFriendFlowerBoard();
    if (m_previous == FriendFlowerPrevLayer::WorldBoard) {
        if (WorldFlowerBoard* world = WorldFlowerBoard::getSingletonPtr(true))
            world->ShowWorldFlowerBoard();
    } else {
        showPanel(RecordId::Friends);
    }
}

} // namespace wuxia
