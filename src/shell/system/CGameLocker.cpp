/*
 * Counts holds and stays visible while at least one is left. At first nothing is seen; after a
 * second showColor() brings up the dimmer and starts the repeating showLabel(), which animates the
 * dots. The last release stops both timers.
 */
#include "shell/system/CGameLocker.h"

#include "base/Log.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr float kSilentSeconds = 1;
constexpr int kMostDots = 5;
/// Every locker goes on from where the last one left off, in this scene or an earlier one.
int dots = 0;

} // namespace

CGameLocker::CGameLocker() : m_dim(add(dimmer(kLightDim))), m_label(m_dim->add(label("", 30), {.at = screenCenter()}))
{
    listenToTouches({.priority = priority::kLocker, .ended = [](const Touch&) { debugLog("GameLocker Enable"); }});
    setVisible(false);
}

void CGameLocker::ShowGameLocker()
{
    ++m_holds;
    setVisible(true);
    m_dim->setVisible(false);
    // A wait already under way is not restarted, so holds in quick succession do not put the
    // dimmer off.
    if (!isScheduled("showColor"))
        scheduleOnce("showColor", kSilentSeconds, [this] { showColor(); });
}

void CGameLocker::HideGameLocker()
{
    // Kept from going below 0: at -1, two new holds would count as 1, and the first release would
    // unlock too early.
    m_holds = std::max(m_holds - 1, 0);
    if (m_holds == 0) {
        unscheduleAll();
        setVisible(false);
    }
}

void CGameLocker::showColor()
{
    m_dim->setVisible(true);
    schedule("showLabel", 0.2f, [this] { showLabel(); });
}

void CGameLocker::showLabel()
{
    m_label->setText(text("zhengzaihuoqushuju") + std::string(dots, '.'));
    // Runs from 0 to 5 dots and then starts again at 0.
    dots = (dots + 1) % (kMostDots + 1);
}

} // namespace wuxia
