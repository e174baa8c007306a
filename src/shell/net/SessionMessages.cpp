/*
 * Turns three server messages into local effects: one sets the game's clock, the other two turn
 * the network down and show a long notice. registerSessionMessages() hands the handlers to
 * onMessage(), which gets nothing but the function, so the parameter type decides the message.
 */
#include "shell/net/SessionMessages.h"

#include "data/GameData.h"
#include "data/Outlets.h"
#include "protocol/messages/User.h"
#include "shell/net/Messages.h"
#include "shell/net/Network.h"

namespace wuxia {
namespace {

void OnSUB_S_SERVER_TIME(const msg::ServerTime& time)
{
    gameData().SetSeverTime(time.seconds);
}

void OnSUB_S_DE_MAD(const msg::PlayTimeLimitReached&)
{
    network().TurnDown(false);
    outlet::showMessage("fangchenmi_tip", kLongNotice);
}

void onSUB_S_ACCOUNT_CLOSE(const msg::AccountClosed&)
{
    outlet::showMessage("fenghao_prompt", kLongNotice);
    network().TurnDown(false);
}

} // namespace

void registerSessionMessages()
{
    onMessage(OnSUB_S_SERVER_TIME);
    onMessage(OnSUB_S_DE_MAD);
    onMessage(onSUB_S_ACCOUNT_CLOSE);
}

} // namespace wuxia
