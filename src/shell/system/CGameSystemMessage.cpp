#include "shell/system/CGameSystemMessage.h"

#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"

#include <deque>

namespace wuxia {
namespace {

struct SystemMessageInfo {
    std::string text;
    float seconds = 0;
};

struct MessageQueue : Service<MessageQueue> {
    std::deque<SystemMessageInfo> texts;
    bool taskComplete = false;
};

MessageQueue& queue()
{
    return *MessageQueue::instance();
}

} // namespace

Action floatingNoticePass(float seconds)
{
    constexpr float kFadeSeconds = 0.2f;
    const Action rise = act::moveBy(kFadeSeconds, {0, 40});
    return act::sequence(act::spawn(act::fadeIn(kFadeSeconds), rise), act::delay(seconds),
                         act::spawn(act::fadeOut(kFadeSeconds), rise));
}

CGameSystemMessage::CGameSystemMessage()
    : m_strip(add(nineSlice("t_tishixinxi_001.png"), {.visible = false})),
      m_label(m_strip->add(boxLabel("", 25, kValueText, {}, HAlign::Center)))
{
    m_strip->setCascadeOpacityEnabled(true);
    scheduleUpdate();
}

void CGameSystemMessage::ShowSystemMessage(std::string_view text, float seconds)
{
    auto& texts = queue().texts;
    if (text != (texts.empty() ? m_label->getText() : texts.back().text))
        texts.push_back({std::string(text), seconds});
}

void CGameSystemMessage::ShowTaskComplete()
{
    queue().taskComplete = true;
}

bool CGameSystemMessage::isHaveTaskComplete() const
{
    return queue().taskComplete;
}

void CGameSystemMessage::update(float)
{
    if (!m_enabled)
        return;
    if (auto& texts = queue().texts; !texts.empty()) {
        _showSystemMsg(texts.front().text, texts.front().seconds);
        texts.pop_front();
    } else if (isHaveTaskComplete() && findAncestor<SystemLayerScene>()->allowsTaskEffect()) {
        _showTaskComplete();
        queue().taskComplete = false;
    }
}

void CGameSystemMessage::_showSystemMsg(std::string_view text, float seconds)
{
    m_enabled = false;
    m_label->setText(text);
    m_strip->setContentSize({m_label->getWidth() + 80, m_strip->getHeight()});
    m_label->setPosition(centerOf(m_strip));

    m_strip->setPosition(fromCenter(0, -40));
    m_strip->setOpacity(0);
    m_strip->setVisible(true);
    m_strip->stopAllActions();
    m_strip->run(act::sequence(floatingNoticePass(seconds), act::hide(), act::call([this] {
                                   m_label->setText("");
                                   m_enabled = true;
                               })));
}

void CGameSystemMessage::_showTaskComplete()
{
    m_enabled = false;
    playSound(sound::kSuccess);
    loadAtlas("gameSystem.plist");
    add(playOnce("texiao/ui/chenggong_tx_01/chenggong_tx_01.ani"), {.at = screenCenter()});

    auto* words = add(sprite("renwuwancheng_2_tx.png"), {.at = screenCenter(), .visible = false});
    words->run(act::sequence(act::delay(0.4f), act::show(), act::scaleTo(0.08f, 1.2f), act::scaleTo(0.08f, 1),
                             act::delay(0.4f), act::fadeOut(0.25f), act::call([this] { m_enabled = true; }),
                             act::removeSelf()));
}

} // namespace wuxia
