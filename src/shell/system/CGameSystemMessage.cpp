/*
 * Plays waiting notices one at a time from a queue shared by the strips of all scenes.
 * ShowSystemMessage() and ShowTaskComplete() append to it, and update() starts an entry when
 * m_enabled is true. Starting one clears the flag and the end of its action sequence sets it
 * again, which keeps two notices from overlapping. What still waits when a scene ends is left for
 * the strip of a later one.
 */
#include "shell/system/CGameSystemMessage.h"

#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"

#include <algorithm>
#include <deque>

namespace wuxia {
namespace {

/// The entries that wait, shared by the strips of every scene.
struct MessageList : Service<MessageList> {
    std::deque<SystemMessageInfo> entries;
};

std::deque<SystemMessageInfo>& g_hMessageList()
{
    return MessageList::instance()->entries;
}

// The result points into the queue itself, so it must not be used after that entry is erased.
const SystemMessageInfo* firstOf(SystemMessageInfo::Kind kind)
{
    const auto& entries = g_hMessageList();
    const auto found = std::ranges::find(entries, kind, &SystemMessageInfo::kind);
    return found == entries.end() ? nullptr : &*found;
}

void erase(const SystemMessageInfo* entry)
{
    auto& entries = g_hMessageList();
    entries.erase(entries.begin() + (entry - &entries.front()));
}

} // namespace

Action floatingNoticePass(float seconds)
{
    constexpr float kFadeSeconds = 0.2f;
    const Action rise = act::moveBy(kFadeSeconds, {0, 40});
    // The rise is used twice: a strip that starts at -40 rests at 0 and leaves at 40. With
    // `seconds` at 1 the whole pass takes 1.4 seconds.
    return act::sequence(act::spawn(act::fadeIn(kFadeSeconds), rise), act::delay(seconds),
                         act::spawn(act::fadeOut(kFadeSeconds), rise));
}

CGameSystemMessage::CGameSystemMessage()
    : m_strip(add(nineSlice("t_tishixinxi_001.png"), {.visible = false})),
      m_label(m_strip->add(boxLabel("", 25, kValueText, {}, HAlign::Center)))
{
    // The pass fades the strip alone; cascading makes the label on it fade along.
    m_strip->setCascadeOpacityEnabled(true);
    scheduleUpdate();
}

void CGameSystemMessage::ShowSystemMessage(std::string_view text, float seconds)
{
    auto& entries = g_hMessageList();
    // Only the neighbour counts: while all of them wait, A, A, B, A is queued as A, B, A. An
    // effect at the back has an empty text, so behind it even the text now on screen is accepted
    // again.
    if (text != (entries.empty() ? m_label->getText() : entries.back().text))
        entries.push_back({SystemMessageInfo::Normal, std::string(text), seconds});
}

void CGameSystemMessage::ShowTaskComplete()
{
    // An effect leaves the queue as it starts, so another can be queued while it plays.
    if (!isHaveTaskComplete())
        g_hMessageList().push_back({.kind = SystemMessageInfo::TaskComplete});
}

bool CGameSystemMessage::isHaveTaskComplete() const
{
    return GetFirstTask() != nullptr;
}

const SystemMessageInfo* CGameSystemMessage::GetFirstNormal()
{
    return firstOf(SystemMessageInfo::Normal);
}

const SystemMessageInfo* CGameSystemMessage::GetFirstTask()
{
    return firstOf(SystemMessageInfo::TaskComplete);
}

// An effect that the scene does not allow stays queued and is asked about again at each update,
// while new texts overtake it. Once one is waiting, this layer must have a SystemLayerScene among
// its ancestors.
void CGameSystemMessage::update(float)
{
    if (!m_enabled)
        return;
    // Texts go first, whenever they were queued.
    if (const SystemMessageInfo* text = GetFirstNormal()) {
        _showSystemMsg(text->text, text->seconds);
        erase(text);
    } else if (const SystemMessageInfo* task = GetFirstTask();
               task && findAncestor<SystemLayerScene>()->allowsTaskEffect()) {
        _showTaskComplete();
        erase(task);
    }
}

void CGameSystemMessage::_showSystemMsg(std::string_view text, float seconds)
{
    m_enabled = false;
    m_label->setText(text);
    // The label needs its text first, since its width sets the strip's: 200 gives 280, a margin of
    // 40 on each side. The label is centred afterwards because the strip has changed size.
    m_strip->setContentSize({m_label->getWidth() + 80, m_strip->getHeight()});
    m_label->setPosition(centerOf(m_strip));

    m_strip->setPosition(fromCenter(0, -40));
    m_strip->setOpacity(0);
    m_strip->setVisible(true);
    m_strip->stopAllActions();
    m_strip->run(act::sequence(floatingNoticePass(seconds), act::hide(), act::call([this] {
                                   // Emptied so that the same text may be shown again;
                                   // ShowSystemMessage() compares with the label while nothing
                                   // waits.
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
    // The words appear 0.4 seconds into the effect, swell and shrink back in 0.16, stay for 0.4
    // and fade in 0.25. The next entry can therefore start after about 1.2 seconds, whether or not
    // the animation behind them has finished.
    words->run(act::sequence(act::delay(0.4f), act::show(), act::scaleTo(0.08f, 1.2f), act::scaleTo(0.08f, 1),
                             act::delay(0.4f), act::fadeOut(0.25f), act::call([this] { m_enabled = true; }),
                             act::removeSelf()));
}

} // namespace wuxia
