#pragma once

#include "base/Service.h"
#include "data/Observable.h"

namespace wuxia {

enum class BossState { Unset = -1, NotRunning, Announced, Attackable };

class IBossFightInfoListener {
public:
    virtual ~IBossFightInfoListener() = default;

    virtual void onUpdateBossFightState() {}
};

/// The phase of the world boss.
class BossFightInfo : public Service<BossFightInfo>, public Observable<IBossFightInfoListener> {
public:
    /// Listeners are told even of a state that is refused as unknown.
    void onNetworkSetState(int state);
    BossState getState() const { return m_state; }
    void Reset() { m_state = BossState::Unset; }

private:
    BossState m_state = BossState::Unset;
};

inline BossFightInfo& bossFight()
{
    return *BossFightInfo::instance();
}

} // namespace wuxia
