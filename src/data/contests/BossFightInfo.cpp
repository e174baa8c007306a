/*
 * Keeps the last valid boss phase from the server: 0 to 2 are stored, anything else leaves it
 * unchanged.
 */
#include "data/contests/BossFightInfo.h"

#include "base/Check.h"

namespace wuxia {

void BossFightInfo::onNetworkSetState(int state)
{
    const BossState sent{state};
    if (check(sent >= BossState::NotRunning && sent <= BossState::Attackable, "BossFightInfo::setState err"))
        m_state = sent;
    tell(&IBossFightInfoListener::onUpdateBossFightState);
}

} // namespace wuxia
