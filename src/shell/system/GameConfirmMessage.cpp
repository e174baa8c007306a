/*
 * Tells queued texts one by one on a board that is built at first need. showMessage() only fills
 * the queue, which the layers of all scenes share; update() takes the front entry when nothing is
 * showing. A tap or the entry's own timer calls next(), which frees the way for the following
 * update().
 */
#include "shell/system/GameConfirmMessage.h"

#include "base/Service.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"

#include <deque>

namespace wuxia {
namespace {

struct SMsg {
    std::string text;
    float seconds = 0;
};

struct ConfirmQueue : Service<ConfirmQueue> {
    std::deque<SMsg> entries;
};

} // namespace

GameConfirmMessage::GameConfirmMessage()
{
    setVisible(false);
    listenToTouches({.priority = priority::kDialog, .ended = [this](const Touch&) { next(); }});
    scheduleUpdate();
}

void GameConfirmMessage::showMessage(std::string_view text, float seconds)
{
    auto& entries = ConfirmQueue::instance()->entries;
    // The text on screen has already left the queue, so it can be queued once more while it is
    // still showing.
    if (entries.empty() || entries.back().text != text)
        entries.push_back({std::string(text), seconds});
}

void GameConfirmMessage::update(float)
{
    if (m_showing)
        return;
    auto& entries = ConfirmQueue::instance()->entries;
    m_showing = !entries.empty();
    // Hiding is left to this line and not done in next(), so the board stays up without a gap when
    // another text is waiting.
    setVisible(m_showing);
    if (!m_showing)
        return;

    // Built late: most scenes never show one, and the login scene is spared a large atlas.
    if (!m_label)
        build();
    m_label->setText(entries.front().text);
    // At 0 or below no timer runs, and only a tap leads on.
    if (entries.front().seconds > 0)
        run(act::after(entries.front().seconds, [this] { next(); }));
    entries.pop_front();
}

void GameConfirmMessage::build()
{
    loadAtlas("commonResource.plist");
    add(create<ColorLayer>(kBlack, kDeepDim, Size{visibleSize().width, fromBottomLeft(0, 150).y}));
    add(sprite("zhiyin_xianv_001.png"), {.at = fromBottomLeft(480, 0), .anchor = kBottomRight});
    m_label = add(boxLabel("", 20, kGoldText, {350, 0}), {.at = fromBottomLeft(530, 75), .anchor = kLeft, .tag = 0});
    add(sprite("t_jiantou_005.png"), {.at = fromBottomLeft(920, 75)})->run(act::glimmer(0.5f, 1));
}

void GameConfirmMessage::next()
{
    // Stops the timer of a text that was tapped away. Otherwise a text of 5 seconds tapped after 2
    // would end its successor 3 seconds later.
    stopAllActions();
    m_showing = false;
}

} // namespace wuxia
