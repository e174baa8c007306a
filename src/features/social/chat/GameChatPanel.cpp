/*
 * Builds the chat window, fills one scroll view for each channel and sends what the player types.
 * The constructor makes the views, input and tabs, rebuilds the channels from the chat store and
 * only then listens for new lines; both paths end in addChatContent. Channel values count from 1,
 * and index() turns them into the slot shared by the views, the tabs and the last shown times.
 * World lines also leave their runs and names in a short queue, which the constructor hands to the
 * ticker. update() runs the send cooling and, while the panel is visible, refreshes the send
 * button and the tabs.
 */
#include "features/social/chat/GameChatPanel.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/social/FriendManager.h"
#include "data/social/GangManager.h"
#include "features/mainui/notices/GameRollingNotice.h"
#include "features/social/ChatMessages.h"
#include "features/social/chat/ChatInput.h"
#include "features/social/chat/ChatRules.h"
#include "features/social/chat/GameChatPrompt.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Guild.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/FaceLabel.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/FaceChooseLayer.h"

#include <chrono>
#include <climits>

namespace wuxia {
namespace {

// Also the distance the panel slides off to the left, and the x beyond which a tap counts as
// outside.
constexpr float kWidth = 726;
constexpr Size kView{709, 392};
constexpr float kLineWidth = 700;
constexpr float kTextWidth = 413;
constexpr float kSaveSeconds = 5;
constexpr float kTapReach = 10;
// Lower numbers are asked first, hence a value close to the smallest int; priority() subtracts for
// the same reason.
constexpr int kReplyerPriority = INT_MIN + 11;
constexpr Color kNoticeName = kLackText;
constexpr Color kNameColor = kGoldText;
constexpr const char* kChatFont = "font/DFYuanW7-GB2312.ttf";

/// The top of the chat: the visible height, less half of what it exceeds 640.
float topEdge()
{
    return director().getVisibleSize().height - barMargin();
}

Color qualityFive()
{
    return ResourceData::GetColorByQua(5);
}

} // namespace

HeadItemNode::HeadItemNode(int senderId, int iconFlag, int iconKind, int touchPriority) : m_senderId(senderId)
{
    const std::string icon = ResourceData::GetUserIcon(iconFlag != 0, iconKind);
    auto* portrait = sprite(icon);
    portrait->setScale(0.68f);
    // The normal and the pressed state each need a sprite of their own, because a node has one
    // parent.
    auto* pressed = sprite(icon);
    pressed->setScale(0.68f);
    auto* head = create<ImageMenuItem>(portrait, pressed, nullptr, [this] { _clickHead(); });
    // Must come before centerOf(this) below, which measures this node.
    setContentSize(head->getContentSize());
    auto* buttons = add(menu(touchPriority));
    buttons->setIgnoresAnchorForPosition(true);
    buttons->setPosition({0, 0});
    buttons->add(head, {.at = centerOf(this)});
    m_friendButton =
        buttons->add(captionButton("t_anniu_054.png", {"jiaweihaoyou", 20, kGoldText}, [this] { _addFriend(); }),
                     {.at = {100, -15}, .visible = false});
}

void HeadItemNode::_clickHead()
{
    // The player's own portrait offers no friend request.
    if (m_senderId != user().userId)
        m_friendButton->setVisible(true);
}

void HeadItemNode::hideAddFriendButton()
{
    m_friendButton->setVisible(false);
}

void HeadItemNode::_addFriend()
{
    friends().sendFriendRequest(true, m_senderId, "");
}

GameChatPanelReplyer::GameChatPanelReplyer(std::function<void()> onTouchEnd) : m_onTouchEnd(std::move(onTouchEnd))
{
    setTouchPriority(kReplyerPriority);
    // The touch has to go on to the buttons and views under this layer.
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

bool GameChatPanelReplyer::onTouchBegan(const Touch&)
{
    // Accepting the touch is what brings onTouchEnded later. As this layer is served before the
    // portraits, a tap on another portrait first hides the old friend button and then shows the
    // new one.
    return utilUi::getIsReallyVisible(this);
}

void GameChatPanelReplyer::onTouchEnded(const Touch&)
{
    m_onTouchEnd();
}

// The current scene may set its own chat priority; otherwise the panel's trait counts. It has to
// be known before the children are built, since priority() derives theirs from it.
GameChatPanel::GameChatPanel() : m_priority(currentScenePriorities().chat.value_or(kTraits.touchPriority))
{
    setTouchPriority(m_priority);
    // The frames and buttons below take their pictures from these atlases, so they are loaded
    // first.
    loadAtlases({"biaoqing/biaoqing.plist", "chat_panel.plist", "commonResource.plist", "login/login_scene.plist"});
    m_slide = add(group(director().getVisibleSize()));
    buildFrames();
    buildInput();
    buildTabs();
    const auto started = std::chrono::steady_clock::now();
    // Needs the views from buildFrames, and fills the queue that the ticker gets below.
    for (const ChatChannel channel : {ChatChannel::World, ChatChannel::Guild, ChatChannel::Private})
        _updateChatContent(channel);
    writeLog(LogLevel::Normal, "Total Time:%f",
             std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    add(create<GameChatPanelReplyer>([this] { hideAddFriendButton(); }));
    // All three views lie at the same place; this leaves one of them visible.
    _selectChatChannel(ChatChannel::World);
    if (auto* ticker = GameChatPrompt::getSingletonPtr())
        ticker->syncMessage({m_recentRuns.begin(), m_recentRuns.end()}, {m_recentNames.begin(), m_recentNames.end()});
    m_dim = dimmer(kDeepDim);
    schedule("save", kSaveSeconds, [this] { _saveMsg(); });
    observe(kAddPlayerMsg, [this](const PlayerMsg& line) {
        if (utilUi::getIsReallyVisible(this))
            addPlayerMsg(line, line.channel);
    });
    observe(kAddSystemMsg, [this](const SystemMsg& notice) {
        if (utilUi::getIsReallyVisible(this))
            addSystemMsg(notice);
    });
    observe(kWorldChatFacePicked, [this](int face) { addFace(face); });
    scheduleUpdate();
}

void GameChatPanel::buildFrames()
{
    const float top = topEdge();
    m_slide->add(nineSlice("liaotian_kuang_03.png", {718, 549}), {.at = {0, top}, .anchor = kTopLeft, .z = -2});
    m_slide->add(nineSlice("liaotian_kuang_01.png", {709, 485}), {.at = {4, top - 60}, .anchor = kTopLeft, .z = -1});
    m_slide->add(nineSlice("liaotian_kuang_02.png", {715, 93}), {.at = {2, top - 549}, .anchor = kBottomLeft});
    for (auto& view : m_views) {
        // Two below the panel, while texts and portraits inside the view are one below: the view
        // is asked before its content. With the top edge at 640 its bottom lies at 640 - 60 - 392
        // = 188.
        view = m_slide->add(create<ScrollView>(kView, ScrollDirection::Vertical, priority(2)),
                            {.at = {4, top - 60 - kView.height}});
        view->setBounceable(true);
    }
    // Used when no ticker button can be asked for its position.
    Point chatButton{45, 48};
    if (auto* ticker = GameChatPrompt::getSingletonPtr(); ticker && ticker->getChatButton())
        chatButton = ticker->getChatButton()->getWorldPosition();
    auto* closing = add(menu(priority(1)), {.z = 3});
    // One panel width right of the ticker's button. When the panel stands at -726 the two coincide
    // (45 + 726 - 726 = 45), so the button seems to be pulled out with the panel.
    closing->add(button("zhujiemian_liaotian_001.png", [this] { _exit(); }), {.at = chatButton + Point{kWidth, 0}});
}

void GameChatPanel::buildInput()
{
    // The middle line of the input row, 46 above the foot of the frame: 137 when the top edge is
    // 640.
    const float bottom = topEdge() - 549 + 46;
    auto* frame =
        m_slide->add(nineSlice("liaotianshurukuang_01.png", {547, 51}), {.at = {20, bottom}, .anchor = kLeft});
    m_input = frame->add(create<ChatInput>(ChatInputStyle{.size = {484, 50}}, priority(1)),
                         {.at = {10, 0}, .anchor = kBottomLeft});
    // The frame is wider than the input (547 against 484), so a tap on its margin opens the
    // keyboard too.
    m_input->setTapArea(frame);

    auto* buttons = m_slide->add(menu(priority(1)), {.z = 2});
    buttons->add(button("liaotian_anniu_biaoqing.png", [this] { _face(); }), {.at = {528, bottom}});
    m_sendButton =
        buttons->add(CControlTools::GetButton3("t_anniu_054.png", [this] { _send(); }), {.at = {640, bottom}});
    // Caption and countdown share one place; update() shows one and hides the other.
    m_caption = m_sendButton->add(label(text("fasong"), 30, kIvoryText), {.at = centerOf(m_sendButton), .z = 1});
    m_countdown =
        m_sendButton->add(label("", 30, kIvoryText), {.at = centerOf(m_sendButton), .z = 1, .visible = false});
}

void GameChatPanel::buildTabs()
{
    auto* tabs = m_slide->add(menu(priority(1)), {.z = 2});
    // Captions and callbacks are paired by position and must follow the order of index(): world,
    // guild, private.
    constexpr std::array<const char*, 3> kCaptions{"liaotian_wenzi_02.png", "liaotian_wenzi_01.png",
                                                   "liaotian_wenzi_03.png"};
    const std::array<MenuItem::Callback, 3> kCallbacks{[this] { _world(); }, [this] { _party(); },
                                                       [this] { _client(); }};
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        m_tabs[i] = tabs->add(button(ButtonFace{"chongzhi_biaoqian_001.png", {220, 56}}, kCallbacks[i]));
        m_tabs[i]->add(sprite(kCaptions[i]), {.at = centerOf(m_tabs[i]), .z = 1});
    }
    placeTabs();
}

void GameChatPanel::ShowChatPanel()
{
    const RecordingScope recording(kTraits.record);
    open();
    // Undoes what HideChatPanel switched off.
    for (auto* view : m_views)
        view->setTouchEnabled(true);
    if (!gang().getIsAskedMyGangInfo())
        sendAndLock(msg::AskMyGuild{});
    setPosition({-kWidth, 0});
    // Also cancels a slide-out that is still running; its last step would otherwise hide the panel
    // that has just been opened again.
    stopAllActions();
    // Comes in from the left, overshoots by 20 and settles at 0.
    run(act::sequence(act::moveTo(0.1f, {20, 0}), act::moveTo(0.2f, {0, 0})));
    // The parent check keeps the dimmer from being added twice when the panel is opened while
    // already shown.
    if (Node* panels = GetCurScenePanel(); panels && !m_dim->getParent())
        panels->add(m_dim.get(), {.z = -1});
    if (auto* ticker = GameChatPrompt::getSingletonPtr(); ticker && ticker->getChatButton())
        ticker->getChatButton()->setVisible(false);
}

void GameChatPanel::_exit()
{
    // The slide-out runs under tag 1, so a second tap during it doesn't start another.
    if (isRunningAction(1))
        return;
    run(act::sequence(act::moveTo(0.1f, {20, 0}), act::moveTo(0.2f, {-kWidth, 0}),
                      act::call([this] { HideChatPanel(); })),
        1);
}

void GameChatPanel::HideChatPanel()
{
    close();
    for (auto* view : m_views)
        view->setTouchEnabled(false);
    // m_dim holds its own reference, so the dimmer outlives the removal and serves the next
    // opening.
    m_dim->removeFromParent();
    if (auto* ticker = GameChatPrompt::getSingletonPtr(); ticker && ticker->getChatButton())
        ticker->getChatButton()->setVisible(true);
}

void GameChatPanel::_selectChatChannel(ChatChannel channel)
{
    const std::size_t selected = index(channel);
    // index() is unsigned, so a channel value of 0 wraps to a huge number and fails this test as
    // well.
    if (selected >= m_views.size())
        return;
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        m_views[i]->setVisible(i == selected);
        const char* face = i == selected ? "chongzhi_biaoqian_002.png" : "chongzhi_biaoqian_001.png";
        // Each tab gets a newly made picture, since one node can't serve several tabs.
        m_tabs[i]->setNormalImage(nineSlice(face, {220, 56}));
    }
    m_channel = channel;
}

void GameChatPanel::placeTabs()
{
    const float left = 0;
    const float y = topEdge() - 27;
    const bool hasGuild = gang().getHasGang();
    m_tabs[index(ChatChannel::Guild)]->setVisible(hasGuild);
    m_tabs[index(ChatChannel::Guild)]->setEnabled(hasGuild);
    if (hasGuild) {
        // 110 is half of a tab's width of 220, so the left edges lie at 12, 251 and 490, with gaps
        // of 19. Without a guild the two remaining tabs start at 34 and 338.
        m_tabs[0]->setPosition({left + 12 + 110, y});
        m_tabs[1]->setPosition({left + 251 + 110, y});
        m_tabs[2]->setPosition({left + 490 + 110, y});
        return;
    }
    m_tabs[0]->setPosition({left + 34 + 110, y});
    m_tabs[2]->setPosition({left + 338 + 110, y});
    // The guild view has no tab any more, so a player who was reading it is taken to the world
    // view.
    if (m_channel == ChatChannel::Guild)
        _selectChatChannel(ChatChannel::World);
}

void GameChatPanel::update(float dt)
{
    // Stands before the visibility test below, so the cooling also runs down while the panel is
    // hidden.
    m_cooling = std::max(0.f, m_cooling - dt);
    const bool cooling = m_cooling > 0;
    m_countdown->setVisible(cooling);
    m_caption->setVisible(!cooling);
    if (cooling)
        m_countdown->setText(Strprintf("%d%s", chatRules::coolingSeconds(m_cooling), text("second")));
    if (!utilUi::getIsReallyVisible(this))
        return;
    m_sendButton->setEnabled(chatRules::canSend(m_input->getText(), m_cooling));
    // Repeated here because the player can join or leave a guild while the panel is open.
    placeTabs();
}

void GameChatPanel::_send()
{
    if (m_cooling > 0 || m_input->getText().empty())
        return;
    // The line isn't put into a view here; new lines enter through the observers set up in the
    // constructor.
    send(msg::SendChatLine{static_cast<int>(m_channel), m_input->getText()});
    m_input->clear();
    m_cooling = chatRules::kSendCooling;
}

void GameChatPanel::_face()
{
    add(create<FaceChooseLayer>(FacePanelType::WorldChat), {.z = 9});
}

void GameChatPanel::addFace(int face)
{
    m_input->addFace(face);
}

void GameChatPanel::hideAddFriendButton()
{
    // A portrait dies with its chat line. Dropping the dead references first means that the loop
    // below meets no null.
    std::erase_if(m_heads, [](const WeakRef<HeadItemNode>& head) { return !head; });
    for (HeadItemNode* head : m_heads)
        head->hideAddFriendButton();
}

Segments GameChatPanel::parsePlayerMsg(const PlayerMsg& line)
{
    return chatRules::lineRuns(line.content, line.vip, user().wordFilterOn);
}

Segments GameChatPanel::parseSystemMsg(const SystemMsg& notice)
{
    return noticeRuns(notice, kWhite);
}

void GameChatPanel::addDateLineIfNeeded(ChatChannel channel, std::int64_t time)
{
    // A reference, so that the assignment at the end updates the channel's entry.
    std::int64_t& last = m_lastTimes[index(channel)];
    // The date line has time 0, which makes addChatContent leave out the clock text.
    if (chatRules::needsDateLine(last, time))
        addChatContent({.runs = {{chatRules::dateText(time), qualityFive()}}}, channel);
    last = time;
}

void GameChatPanel::addPlayerMsg(const PlayerMsg& line, ChatChannel channel)
{
    // Has to come before addDateLineIfNeeded, which uses the index unchecked.
    if (index(channel) >= m_views.size())
        return;
    addDateLineIfNeeded(channel, line.time);
    const Segments runs = parsePlayerMsg(line);
    // Sender 0 in the private channel stands for no player: the line gets no name, portrait or
    // level, and the sign used for notices instead.
    if (channel == ChatChannel::Private && line.playerId == 0)
        return addChatContent({.runs = runs, .time = line.time}, channel);
    // Filled by position, so the order must match Line: sex goes to iconFlag, head to iconKind,
    // banneret to level and vip to vipLevel.
    addChatContent({runs, line.nickname, line.time, true, line.sex, line.head, line.banneret, line.vip, line.playerId},
                   channel);
}

void GameChatPanel::addSystemMsg(const SystemMsg& notice)
{
    addDateLineIfNeeded(ChatChannel::World, notice.time);
    addChatContent({.runs = parseSystemMsg(notice),
                    .name = Strprintf("%s%s%s", text("["), text("xitong"), text("]")),
                    .time = notice.time},
                   ChatChannel::World);
}

void GameChatPanel::addChatContent(const Line& line, ChatChannel channel)
{
    auto* text = create<FaceLabel>(line.runs, 20, kTextWidth);
    text->setFontName(kChatFont);
    text->setTouchPriority(priority(1));
    // Leaves 60 for the name row and margins, and at least 120 for the portrait: a text 40 high
    // gives 120, one 100 high gives 160.
    const float height = std::max(text->getHeight() + 60, 120.f);
    auto* node = group({kLineWidth, height});
    // Measured from the top, so that name and portrait keep their distance to the upper edge
    // however long the text is.
    const Point at{129, height - 45};
    node->add(text, {.at = at});
    const Point name = at + Point{-1, 23};
    node->add(label(line.name, 20, line.isPlayer ? qualityFive() : kNoticeName), {.at = name, .anchor = kLeft});
    if (line.time > 0)
        node->add(label(utilString::ServertimeTostring(line.time), 20), {.at = name + Point{523, 0}});
    if (line.isPlayer) {
        node->add(sprite("zhujiemian_touxiang_001.png"), {.at = name + Point{-78, -29}, .z = 0});
        auto* head = node->add(create<HeadItemNode>(line.senderId, line.iconFlag, line.iconKind, priority(1)),
                               {.at = name + Point{-72, -31}, .anchor = kCenter, .z = 1});
        // Kept weakly: the view owns the line with its portrait and may remove it.
        m_heads.emplace_back(head);
        node->add(strokeLabel(std::to_string(line.level), 18), {.at = name + Point{-106, 0}, .z = 2});
        node->add(sprite("vip.png"), {.at = name + Point{-80, -76}, .z = 3});
        node->add(digitLabel(std::to_string(line.vipLevel), "zhujiemian_shuzi_001.png", {17, 25}),
                  {.at = name + Point{-62, -76}, .anchor = kLeft, .z = 3});
    } else {
        auto* notice = node->add(sprite("denglu_logobeijing_002.png"), {.at = name + Point{-66, -31}, .z = 2});
        // Scales the sign to a width of 100; a picture without width would mean a division by
        // zero.
        if (notice->getWidth() > 0)
            notice->setScale(100 / notice->getWidth());
    }
    node->add(nineSlice("liaotian_fengexian_01.png", {kLineWidth, 2}), {.at = {0, 5}, .anchor = kLeft});
    appendChatLine(m_views[index(channel)], node);

    if (channel != ChatChannel::World)
        return;
    // Both queues are pushed and popped together, so that a name stays at the index of its runs.
    m_recentRuns.push_back(line.runs);
    m_recentNames.push_back(line.name);
    while (m_recentRuns.size() > 2) {
        m_recentRuns.pop_front();
        m_recentNames.pop_front();
    }
}

void GameChatPanel::_updateChatContent(ChatChannel channel)
{
    clearChatContents(m_views[index(channel)]);
    // Goes with the clearing: an old time left here could keep the date line away from the first
    // rebuilt line.
    m_lastTimes[index(channel)] = chatRules::kNoLineShown;
    const std::vector<PlayerMsg> lines = chat().getVecPlayerMsg(channel);
    if (channel != ChatChannel::World) {
        for (const PlayerMsg& line : lines)
            addPlayerMsg(line, channel);
        return;
    }
    // Lines and notices are merged first because date lines depend on the times arriving in order.
    for (const auto& entry : chatRules::mergeWorld(lines, chat().getVecSystemMsg())) {
        if (const auto* line = std::get_if<PlayerMsg>(&entry))
            addPlayerMsg(*line, channel);
        else
            addSystemMsg(std::get<SystemMsg>(entry));
    }
}

void GameChatPanel::_saveMsg()
{
    if (utilUi::getIsReallyVisible(this))
        chat().saveTempMsg();
}

bool GameChatPanel::onTouchBegan(const Touch& touch)
{
    if (!isShown())
        return false;
    // The touch is taken wherever it begins, but only one that begins right of the panel can close
    // it.
    m_tapOutside = touch.location.x > kWidth && utilUi::getIsReallyVisible(this);
    m_tapStart = touch.location;
    return true;
}

void GameChatPanel::onTouchMoved(const Touch& touch)
{
    if (distance(touch.location, m_tapStart) > kTapReach)
        m_tapOutside = false;
}

void GameChatPanel::onTouchEnded(const Touch&)
{
    // The exchange uses the flag up, so one tap asks for one exit.
    if (std::exchange(m_tapOutside, false))
        _exit();
}

} // namespace wuxia
