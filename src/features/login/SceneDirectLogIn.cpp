/*
 * Logs in through the host's account kit. Pressing start disables the button and starts the kit;
 * its result brings a user id and an account, which are kept here until credentials() puts them
 * into the request for the new connection. A failed or cancelled attempt gives the button back,
 * unless the version has been refused.
 */
#include "features/login/SceneDirectLogIn.h"

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "protocol/messages/Login.h"
#include "shell/host/Cooperation.h"
#include "shell/system/Prompts.h"

namespace wuxia {

void SceneDirectLogIn::onStartPressed()
{
    enableStart(false);
    Cooperation::instance()->CooperationLogin();
}

void SceneDirectLogIn::cooperationLoginResult(int userId, std::string_view account)
{
    // Both are stored before connect(), since credentials() reads them for the connection it
    // opens.
    m_userId = userId;
    m_account = account;
    if (!connect()) {
        showText("connect server failed");
        offerStartAgain();
    }
}

msg::LoginRequest SceneDirectLogIn::credentials()
{
    const int platformCode = utilString::ToInt(host().getCotype());
    debugLog("Cotype:%d", platformCode);
    return {.account = m_account,
            .password = std::string(buildSettings::kKitPassword),
            .platformUserId = m_userId,
            .platformCode = platformCode};
}

void SceneDirectLogIn::socketConnectFailed()
{
    offerStartAgain();
    socketDisconnect();
}

void SceneDirectLogIn::socketDisconnect()
{
    // The refusal of an old version ends the connection too, and its text must stay.
    if (!m_outdated)
        setStatus({});
}

void SceneDirectLogIn::showSubVersionErr()
{
    m_outdated = true;
    enableStart(false);
    setStatus(text("banbengengxin2"));
}

} // namespace wuxia
