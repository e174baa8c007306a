#pragma once

#include "features/login/LoginScene.h"

namespace wuxia {

class EditTextField;

/// The login with a typed account and password.
class SceneLogIn : public LoginScene {
public:
    SceneLogIn();

    void showSubVersionErr() override;

private:
    EditTextField* addField(std::string_view placeholder, float up);
    void fillInRememberedAccount();

    void onStartPressed() override;
    msg::LoginRequest credentials() override;

    EditTextField* m_account;
    EditTextField* m_password;
};

} // namespace wuxia
