/*
 * Shows the latest chat lines for a while in a small strip, and opens the chat panel from a
 * button. A ticker message is parsed by GameChatPanel, cut by tickerRuns and added at the bottom
 * of the strip while earlier lines rise. The panel passes its stored world lines through
 * syncMessage, which doesn't force the strip to show. registerChatPrompt installs the function
 * that makes the prompt for a scene.
 */
#include "features/social/chat/GameChatPrompt.h"

#include "data/ResourceData.h"
#include "features/mainui/MainUiHooks.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/social/ChatMessages.h"
#include "features/social/chat/ChatRules.h"
#include "features/social/chat/GameChatPanel.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/text/FaceLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr int kButtonMenuTag = 3;
constexpr int kShowAction = 0x7e1;
constexpr float kRiseSeconds = 0.2f;
constexpr int kChatButtonSound = 5012;
constexpr Size kStripView{450, 60};

} // namespace

GameChatPrompt_2::GameChatPrompt_2() : m_view(create<ScrollView>(kStripView, ScrollDirection::Vertical))
{
    auto* ground =
        add(nineSlice("under_di_04.png", {673, 75}), {.at = {0, 100}, .anchor = kBottomLeft, .z = -1, .tag = 1});
    ground->setOpacity(150);
    ground->add(m_view, {.at = {20, 10}, .z = 2});
    // The lines are moved by actions, not by the player's finger.
    m_view->setTouchEnabled(false);
    setVisible(false);
}

std::vector<Node*> GameChatPrompt_2::lines() const
{
    // A separate list, so that a caller can remove lines while going through it.
    std::vector<Node*> lines;
    for (const auto& line : m_view->getContainer()->getChildren())
        lines.push_back(line.get());
    return lines;
}

void GameChatPrompt_2::addMessage(const Segments& runs, bool show, std::string_view name)
{
    const Segments shown = chatRules::tickerRuns(runs, name, ResourceData::GetColorByQua(5), text("shengluehao"));
    auto* line = create<FaceLabel>(shown, 20, 430);
    line->setFontName("font/DFYuanW7-GB2312.ttf");
    // The new line is added after this loop, so it makes room for itself without rising too.
    for (const auto& earlier : m_view->getContainer()->getChildren())
        earlier->run(act::moveBy(kRiseSeconds, {0, line->getHeight()}));
    m_view->add(line, {.at = {0, line->getHeight()}});
    // Waits for the rise to end, because only then is it clear which lines have left the view.
    scheduleOnce("removeInvisible", kRiseSeconds, [this] { _removeInvisibleLabel(); });

    const auto* bar = CGameUiButton::getSingletonPtr();
    // While the left part of the bar is unfolded the line is stored in the strip, but the strip
    // isn't brought up.
    if (bar && bar->isLeftUnfolded())
        return;
    float seconds = 0;
    if (show)
        seconds = kShowSeconds;
    else if (chat().getHasNotReadPlayerMsg()) {
        // The unread mark is used up by one showing. When syncMessage passes two lines, the first
        // clears it and starts the showing; the second gets 0 seconds and leaves that showing
        // alone.
        chat().setHasNotReadPlayerMsg(false);
        seconds = kShowSeconds;
    }
    if (seconds <= 0)
        return;
    // Otherwise the hide of an earlier showing would cut this one short.
    stopAction(kShowAction);
    run(act::sequence(act::show(), act::delay(seconds), act::hide()), kShowAction);
}

void GameChatPrompt_2::_removeInvisibleLabel()
{
    const Rect view = m_view->getViewRect();
    // Bounds and view are both in world coordinates, so they can be compared directly.
    for (Node* line : lines())
        if (!line->getWorldBounds().intersects(view))
            line->removeFromParent();
}

GameChatPrompt::GameChatPrompt(sceneState scene)
{
    const int touchPriority = scene == sceneState::City ? priority::kCityBar : priority::kCampaignHud;
    auto* buttons = add(menu(touchPriority), {.z = 0});
    buttons->setTag(kButtonMenuTag);
    m_button = buttons->add(button("zhujiemian_liaotian_001.png", [this] { _chatButtonCallback(); }), {.at = {45, 48}});
    m_strip = add(create<GameChatPrompt_2>());
    observe(kTickerMessage, [this](const PlayerMsg& line) {
        if (utilUi::getIsReallyVisible(this))
            addMessage(GameChatPanel::parsePlayerMsg(line), true, line.nickname);
    });
}

void GameChatPrompt::showchatPrompt(bool show, bool)
{
    // Touches the button's menu alone; the strip keeps its own visibility.
    if (Node* buttons = findChild(kButtonMenuTag))
        buttons->setVisible(show);
}

Node* GameChatPrompt::getChatButton() const
{
    return m_button;
}

void GameChatPrompt::addMessage(const Segments& runs, bool show, std::string_view name)
{
    m_strip->addMessage(runs, show, name);
}

void GameChatPrompt::syncMessage(const std::vector<Segments>& runLists, const std::vector<std::string>& names)
{
    // Stops at the end of the shorter list, so a run list without a name is left out.
    for (std::size_t i = 0; i < runLists.size() && i < names.size(); ++i)
        addMessage(runLists[i], false, names[i]);
}

void GameChatPrompt::_chatButtonCallback()
{
    playSound(kChatButtonSound);
    if (auto* panel = GameChatPanel::getSingletonPtr(true))
        panel->ShowChatPanel();
}

void registerChatPrompt()
{
    // The hook hands back the button along with the prompt, so its user needs no knowledge of this
    // class.
    mainUiHooks().makeChatPrompt = [](sceneState scene) {
        auto* prompt = create<GameChatPrompt>(scene);
        prompt->showchatPrompt(true, false);
        return ChatStrip{prompt, prompt->getChatButton()};
    };
}

} // namespace wuxia
