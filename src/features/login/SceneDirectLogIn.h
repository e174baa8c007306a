#pragma once

#include "features/login/LoginScene.h"

namespace wuxia {

/// The login through the platform's account kit, which the host runs when start is pressed.
class SceneDirectLogIn : public LoginScene {
public:
    SceneDirectLogIn() : LoginScene({0, 70}) {}

    void cooperationLoginResult(int userId, std::string_view account);
    void cooperationFailResult() { offerStartAgain(); }
    void cooperationCancelResult() { offerStartAgain(); }

    void socketConnectFailed() override;
    void socketDisconnect() override;
    /// Blocks the scene for good: only a new package helps.
    void showSubVersionErr();

private:
    void onStartPressed() override;
    msg::LoginRequest credentials() override;
    void offerStartAgain() { enableStart(!m_outdated); }

    int m_userId = 0;
    std::string m_account;
    bool m_outdated = false;
};

} // namespace wuxia
