/*
 * Turns the server's replies about a random name and a new role into notifications, so the
 * handlers need no pointer to the layer that listens.
 */
#include "features/login/role/RoleMessages.h"

#include "shell/net/Messages.h"

namespace wuxia {
namespace {

void OnSUB_S_UPDATE_NAME(const msg::RandomNameReply& reply)
{
    if (settle(reply, __func__, {.unlock = Unlock::Never}))
        notify(kRandomNameCame, reply.role);
}

void OnSUB_S_SET_NAME(const msg::CreateRoleReply& reply)
{
    const bool accepted = settle(reply, __func__, tolerating({msg::kNameInvalid, msg::kNameTaken}, Unlock::Always));
    // A refusal other than the two tolerated ones sends no notification from here.
    if (accepted)
        notify(kRoleCreated, reply.role);
    else if (reply.result == msg::kNameInvalid)
        notify(kNameRefusedAsInvalid);
    else if (reply.result == msg::kNameTaken)
        notify(kNameRefusedAsTaken);
}

} // namespace

void registerRoleMessages()
{
    onMessage(OnSUB_S_UPDATE_NAME);
    onMessage(OnSUB_S_SET_NAME);
}

} // namespace wuxia
