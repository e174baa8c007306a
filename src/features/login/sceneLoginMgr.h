#pragma once

#include "base/Service.h"
#include "base/Subscription.h"

#include <vector>

namespace wuxia {

class SceneBase;

/// Makes the login scene of this build's road, and hands it the socket's events, the platform kit's answers and the
/// version errors. While there is no login scene they are dropped, but for the account road's message box.
class sceneLoginMgr : public Service<sceneLoginMgr> {
public:
    sceneLoginMgr();
    static sceneLoginMgr* GetInstance() { return instance(); }

    /// Null, and a failed check, for an unknown road.
    SceneBase* createLoginScene();

    void mainversionErr();
    void subversionErr();

private:
    std::vector<Subscription> m_subscriptions;
};

} // namespace wuxia
