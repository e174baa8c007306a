/*
 * Shows the private conversation with one friend in two forms: a page that slides in from the
 * left, and a dialog with speech bubbles. Both rebuild their scroll view from the conversation
 * stored in FriendManager and send typed text as SendPrivateLine, without adding the line to the
 * view themselves. The page appends lines as kPrivateLineAdded reports them, and starts over
 * whenever setPlayerId names a friend. The dialog belongs to one player for its whole life and
 * fills its list on construction.
 */
#include "features/social/friends/FriendChatPanel.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "features/social/FriendMessages.h"
#include "features/social/chat/ChatInput.h"
#include "features/social/chat/ChatRules.h"
#include "protocol/messages/Friends.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/text/FaceLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/FaceChooseLayer.h"

namespace wuxia {
namespace {

constexpr int kPagePriority = priority::kFriendChatPage;
constexpr float kPageWidth = 616;
constexpr Size kLineView{555, 431};
constexpr Size kMessageView{609, 304};
constexpr Color kBubbleText = kPlainText;
constexpr Color kBubbleName{247, 179, 30};
constexpr int kDialogPriority = priority::kFriendMessages;

std::string bubbleTime(std::int64_t time)
{
    // The tm fields count years from 1900 and months from 0, hence the two additions below. Hours
    // and minutes are padded, so five past nine reads 09:05.
    const std::tm at = utilString::serverLocalTime(time);
    return Strprintf("[%d.%d.%d %02d:%02d]", at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min);
}

// The player's own level comes from the user data, a friend's from the friendship record; someone
// without a record counts as level 0.
int vipOf(bool mine, int friendId)
{
    if (mine)
        return user().vipLevel;
    const FriendshipInfo* info = friends().getFriendshipInfo(friendId);
    return info ? info->vip : 0;
}

} // namespace

FriendChatPanel::FriendChatPanel()
    : m_input(create<ChatInput>(ChatInputStyle{.size = {345, 57}}, kPagePriority - 1)),
      m_view(create<ScrollView>(kLineView, ScrollDirection::Vertical, kPagePriority))
{
    loadAtlases({"biaoqing/biaoqing.plist", "chat_panel.plist"});
    const Point corner = fromTopLeft(340, 33);
    auto* frame = add(nineSlice("liaotian_kuang_03.png", {574, 529}), {.at = corner, .anchor = kTopLeft, .z = -2});
    frame->add(nineSlice("liaotian_kuang_01.png", {563, 519}), {.at = centerOf(frame), .z = -1});
    frame->add(nineSlice("liaotian_kuang_02.png", {573, 84}), {.at = {0, 0}, .anchor = kBottomLeft});
    auto* input = frame->add(nineSlice("liaotianshurukuang_01.png", {408, 58}), {.at = {8, 42}, .anchor = kLeft});
    input->add(m_input, {.at = {8, 0}});
    // The whole 408 wide frame reacts to taps, not just the 345 wide input inside it.
    m_input->setTapArea(input);
    auto* buttons = frame->add(menu(kPagePriority - 1), {.z = 2});
    m_sendButton = buttons->add(CControlTools::GetLabelButton3("t_anniu_054.png", {"fasong", 30, kIvoryText},
                                                               kPressedTint, [this] { _send(); }),
                                {.at = {519, 42}, .scale = 0.68f});
    // The face and send buttons share what the input frame leaves of the band.
    buttons->add(button("liaotian_anniu_biaoqing.png", [this] { _face(); }), {.at = {444, 42}, .scale = 0.75f});
    // On the frame's corner, right of where the lines end their times.
    buttons->add(button("xiakecaoz_fanhui_007.png", [this] { _exit(); }), {.at = {574, 520}});
    frame->add(m_view, {.at = {8, 88}});
    observe(kPrivateLineAdded, [this](const FriendChatInfo& line) { addMessageCallback(line); });
    observe(kFriendChatFacePicked, [this](int face) { addFaceCallback(face); });
    observe(kConversationFriendDeleted, [this] { deleteFriendCallback(); });
    // Starts the calls to update, which keeps the send button in step with the input.
    scheduleUpdate();
}

void FriendChatPanel::setPlayerId(int playerId)
{
    if (!isVisible()) {
        setVisible(true);
        // The page starts one page width to the left, runs 20 past its place and settles back to
        // 0. If it is already visible, the friend is swapped without any motion.
        setPosition({-kPageWidth, 0});
        run(act::sequence(act::moveTo(0.1f, {20, 0}), act::moveTo(0.2f, {0, 0})));
    }
    // Must be set before the rebuild, which looks up the conversation, nickname and level by this
    // id.
    m_playerId = playerId;
    _updateChatContent();
}

void FriendChatPanel::_updateChatContent()
{
    clearChatContents(m_view);
    // Forgets the former friend's last time, so that the date test for the first line does not
    // compare against another conversation.
    m_lastTime = chatRules::kNoLineShown;
    // Text typed for the former friend is dropped and cannot go to the new one.
    m_input->clear();
    // A null conversation means nothing is stored for this friend, and the page stays empty.
    if (const auto* conversation = friends().getMapFriendChatInfo(m_playerId))
        for (const auto& [id, line] : *conversation)
            addMessage(line.sender, line.time, line.content);
}

void FriendChatPanel::addMessage(bool mine, std::int64_t time, const std::string& text)
{
    // The test needs the time of the previous line, so m_lastTime is updated after it. The date
    // goes in as a line of its own, with an empty name and time 0.
    if (chatRules::needsDateLine(m_lastTime, time))
        addChatContent({{chatRules::dateText(time), ResourceData::GetColorByQua(5)}}, "", 0);
    m_lastTime = time;
    const std::string nickname = mine ? user().name : friends().getNicknameWithId(m_playerId);
    // The speaker's level and the player's word filter setting both go into how the text is split
    // into runs.
    addChatContent(chatRules::lineRuns(text, vipOf(mine, m_playerId), user().wordFilterOn), nickname, time);
}

void FriendChatPanel::addChatContent(const Segments& runs, const std::string& name, std::int64_t time)
{
    auto* line = create<FaceLabel>(runs, 20, 408);
    // Leaves 60 for the name and margins, with a floor of 80. Text 50 high gives a node of 110,
    // with the text placed at 72 and the name at 93; text 10 high gives 80, not 70.
    const float height = std::max(line->getHeight() + 60, 80.f);
    auto* node = group({kLineView.width, height});
    const Point at{19, height - 38};
    node->add(line, {.at = at});
    const Point nameAt{18, at.y + 21};
    node->add(label(name, 20, ResourceData::GetColorByQua(5)), {.at = nameAt, .anchor = kLeft});
    // Time 0 marks a date line, which gets no time label.
    if (time > 0)
        node->add(label(utilString::ServertimeTostring(time), 20), {.at = nameAt + Point{479, -8}});
    node->add(nineSlice("liaotian_fengexian_01.png", {kLineView.width, 2}), {.at = {0, 0}, .anchor = kBottomLeft});
    appendChatLine(m_view, node);
}

void FriendChatPanel::addMessageCallback(const FriendChatInfo& line)
{
    // Lines for other friends, or lines that come while the page is hidden, are not drawn here.
    // They are also not marked as read, and the rebuild in setPlayerId draws whatever the stored
    // conversation holds.
    if (line.playerId != m_playerId || !isVisible())
        return;
    addMessage(line.sender, line.time, line.content);
    friends().readNewMessage(m_playerId);
}

void FriendChatPanel::addFaceCallback(int face)
{
    _addFace(face);
}

void FriendChatPanel::_addFace(int face)
{
    m_input->addFace(face);
}

void FriendChatPanel::deleteFriendCallback()
{
    if (isVisible())
        _exit();
}

void FriendChatPanel::update(float)
{
    // The button follows the input on each update, so typing, picking a face and clearing after a
    // send need not touch it.
    if (utilUi::getIsReallyVisible(this))
        m_sendButton->setEnabled(!m_input->getText().empty());
}

void FriendChatPanel::_face()
{
    // No callback is handed over here; the picked face reaches the page through its
    // kFriendChatFacePicked observer.
    GetGameSystemPtr()->add(create<FaceChooseLayer>(FacePanelType::FriendChat));
}

void FriendChatPanel::_send()
{
    // Checked again because the button's state is as old as the last update.
    if (m_input->getText().empty())
        return;
    // The text is read before the input is cleared. The line shows up on the page once
    // kPrivateLineAdded brings it back.
    send(msg::SendPrivateLine{m_playerId, m_input->getText()});
    m_input->clear();
}

void FriendChatPanel::_exit()
{
    // The way in, reversed: a short move right, then out to the left. Hiding comes last so that
    // the slide can be seen.
    run(act::sequence(act::moveTo(0.1f, {20, 0}), act::moveTo(0.2f, {-kPageWidth, 0}), act::hide()));
}

MessageDialog::MessageDialog(int playerId)
    : m_playerId(playerId),
      m_input(create<ChatInput>(
          ChatInputStyle{
              .size = {350, 48}, .fontSize = 20, .limit = 35, .color = kBubbleText, .deletesFacesWhole = false},
          kDialogPriority - 1)),
      m_view(create<ScrollView>(kMessageView, ScrollDirection::Vertical, kDialogPriority - 1))
{
    loadAtlases({"biaoqing/biaoqing.plist", "chat_panel.plist", "commonResource.plist"});
    setTouchPriority(kDialogPriority);
    setTouchEnabled(true);
    add(dimmer(kDeepDim), {.z = -2});
    auto* frame = add(nineSlice("t_zhutikuang_001.png", {655, 467}), {.at = screenCenter(), .z = -1});
    add(nineSlice("t_zhutikuang_007.png", {655, 467}, {48, 48, 4, 4}), {.at = screenCenter(), .z = 5});
    frame->add(nineSlice("t_zhutikuang_002.png", {626, 379}), {.at = centerOf(frame) + Point{0, 20}});
    frame->add(nineSlice("t_fengexian_001.png", {617, 4}), {.at = {327, 84}});
    auto* title = add(sprite("t_zhubiaoti_002.png"), {.at = screenCenter() + Point{0, 233}, .z = 7, .scale = 1.15f});
    title->add(sprite("t_wenzi_liuyanchakan.png"), {.at = centerOf(title)});
    frame->add(m_view, {.at = {23, 100}});
    auto* input = frame->add(nineSlice("t_zhutikuang_003.png", {445, 45}), {.at = {16, 48}, .anchor = kLeft});
    input->add(m_input, {.at = {6, 0}});
    m_input->setTapArea(input);
    auto* buttons = add(menu(kDialogPriority - 1), {.z = 6});
    // The buttons hang in the dialog's own menu, above the border at z 5, and not in the frame.
    // Their places are therefore counted from the frame's lower left corner, worked out here from
    // its centre and size.
    const Point origin = frame->getPosition() - Point{655.f / 2, 467.f / 2};
    buttons->add(button("t_guanbi_001.png", [this] { removeFromParent(); }), {.at = origin + Point{640, 452}});
    buttons->add(captionButton("t_anniu_047.png", {"fasong", 22, kIvoryText}, [this] { _send(); }),
                 {.at = origin + Point{583, 48}, .scale = 0.9f});
    // Beside the input frame, smaller, so that both buttons find room before the frame's rim.
    buttons->add(button("liaotian_anniu_biaoqing.png", [this] { _face(); }),
                 {.at = origin + Point{494, 48}, .scale = 0.875f});
    // Last, because it fills m_view, which by now has its place in the frame.
    updateMessageData();
}

void MessageDialog::updateMessageData()
{
    clearChatContents(m_view);
    if (const auto* conversation = friends().getMapFriendChatInfo(m_playerId))
        for (const auto& [id, line] : *conversation)
            addMessage(line.sender, line.time, line.content);
}

void MessageDialog::addMessage(bool mine, std::int64_t time, const std::string& text)
{
    // Just the text of each parsed piece is kept; all of them get the bubble's colour, whatever
    // colour the message asked for.
    Segments runs;
    for (const StringItem& piece : ChatManager::parseString(text))
        runs.push_back({piece.text, kBubbleText});
    auto* words = create<FaceLabel>(runs, 18, 347);
    const float textHeight = words->getHeight();
    // The parameter text hides the function of the same name, so the call has to be qualified.
    auto* name = label(mine ? wuxia::text("wo") : friends().getNicknameWithId(m_playerId), 20, kBubbleName);
    // The bubble must hold both the words and the header with name and time. Words 300 wide and a
    // name 60 wide give 359 against 265, so 359 wins; with words 40 wide it is 99 against 265, and
    // the header decides.
    const Size bubbleSize{std::max(words->getWidth() + 59, name->getWidth() + 205), textHeight + 60};
    auto* bubble = nineSlice("t_zhutikuang_003.png", bubbleSize);
    bubble->add(words, {.at = {20, textHeight + 15}});
    bubble->add(name, {.at = {10, textHeight + 48}, .anchor = kTopLeft});
    bubble->add(label(bubbleTime(time), 18, kBubbleText),
                {.at = {name->getWidth() + 23, textHeight + 45}, .anchor = kTopLeft});
    auto* row = group({kMessageView.width, bubbleSize.height});
    // The player's own bubbles sit 10 from the right edge, the friend's 10 from the left.
    if (mine)
        row->add(bubble, {.at = {kMessageView.width - 10, bubbleSize.height}, .anchor = kTopRight});
    else
        row->add(bubble, {.at = {10, bubbleSize.height}, .anchor = kTopLeft});
    appendChatLine(m_view, row);
}

void MessageDialog::_face()
{
    // Unlike the page, the dialog hands over a callback, so the face goes straight into its own
    // input.
    add(create<FaceChooseLayer>(FacePanelType::FriendChat, [this](int face) { addFace(face); }), {.z = 9});
}

void MessageDialog::addFace(int face)
{
    m_input->addFace(face);
}

void MessageDialog::_send()
{
    if (m_input->getText().empty())
        return;
    send(msg::SendPrivateLine{m_playerId, m_input->getText()});
    m_input->clear();
}

} // namespace wuxia
