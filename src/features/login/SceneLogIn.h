#pragma once

#include "features/login/LoginScene.h"

namespace wuxia {

class EditTextField;

/// The login with a typed account and password.
class SceneLogIn : public LoginScene {
public:
    SceneLogIn();

    /// The server has refused this build's minor version: the system's message box says so, whatever scene runs.
    static void showSubVersionErr();

private:
    EditTextField* addField(std::string_view placeholder, float up);
    void fillInRememberedAccount();

    void onStartPressed() override;
    msg::LoginRequest credentials() override;

    EditTextField* m_account;
    EditTextField* m_password;
};

} // namespace wuxia
