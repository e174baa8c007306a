/*
 * Adds an account field and a password field to the shared login scene and logs in with what they
 * hold. The constructor fills them from the latest remembered account. Start only opens the
 * connection; credentials() later reads the fields and remembers the account.
 */
#include "features/login/SceneLogIn.h"

#include "features/login/accounts/AccountSaveManager.h"
#include "protocol/messages/Login.h"
#include "shell/host/Cooperation.h"
#include "toolkit/Layout.h"
#include "toolkit/text/EditTextField.h"

namespace wuxia {
namespace {

constexpr int kLongestEntry = 12;

} // namespace

SceneLogIn::SceneLogIn()
    : LoginScene({50, 90}), m_account(addField("input account", -180)), m_password(addField("input password", -220))
{
    m_account->setFilter(true, FilterType::Account);
    m_password->setFilter(true, FilterType::Digits);
    m_password->setPassword(true);
    fillInRememberedAccount();
}

// A negative up lies below the centre: the account frame sits at -180 and the password frame 40
// lower, at -220.
EditTextField* SceneLogIn::addField(std::string_view placeholder, float up)
{
    auto* frame = form()->add(sprite("denglu_xuanqulan_001.png"), {.at = fromCenter(-180, up), .anchor = kRight});
    auto* field = frame->add(create<EditTextField>(placeholder, 21), {.at = centerOf(frame), .z = 4});
    field->setTapArea(frame);
    field->setPlaceholderColor(kPlainText);
    field->setLenghtLimit(kLongestEntry);
    field->setTouchPriority(kControlPriority);
    return field;
}

void SceneLogIn::fillInRememberedAccount()
{
    const AccountSaveManager& saved = *AccountSaveManager::instance();
    if (saved.getVecAccountData().empty())
        return;
    // The list runs from oldest to latest, so after logins as A and then B the field shows B.
    const AccountData& latest = saved.getVecAccountData().back();
    m_account->setString(latest.account);
    if (saved.getIsSavePassword())
        m_password->setString(latest.password);
}

void SceneLogIn::onStartPressed()
{
    if (connect())
        setStatus(text("login_prompt"));
}

msg::LoginRequest SceneLogIn::credentials()
{
    const msg::LoginRequest typed{.account = m_account->getString(), .password = m_password->getString()};
    AccountSaveManager& saved = *AccountSaveManager::instance();
    // With the switch off an empty password is saved, while the request still carries the typed
    // one.
    saved.saveAccountData({typed.account, saved.getIsSavePassword() ? typed.password : ""});
    return typed;
}

void SceneLogIn::showSubVersionErr()
{
    host().showMessageBox("版本更新", "子版本号不对请联系开发人员更新");
}

} // namespace wuxia
