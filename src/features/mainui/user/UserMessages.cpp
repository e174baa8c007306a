/*
 * Copies what the server says about salary, prestige and money into the shared user record. Each
 * handler is connected to its message type by registerUserMessages(). Only the salary reply can be
 * refused, so it alone passes through settle() first.
 */
#include "features/mainui/user/UserMessages.h"

#include "data/GameData.h"
#include "data/UserInfo.h"
#include "protocol/messages/User.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"

#include <ranges>

namespace wuxia {
namespace {

void OnSUB_S_TAKE_SALARY(const msg::TakeSalaryReply& reply)
{
    if (!settle(reply, __func__))
        return;
    user().copper = reply.copper;
    user().salaryTime = reply.salaryTime;
    // Posted after the copper and salary time are stored, so observers that read user() find the
    // new values.
    notify(kSalaryTaken);
}

void OnSUB_S_ADD_PRESTIGE(const msg::PrestigeChanged& change)
{
    user().setPrestige(change.prestige, "ADD_PRESTIGE");
    user().setBanneret(change.level, "ADD_PRESTIGE");
    // Runs once the new prestige and level are in place, so that anything consulted here sees
    // them.
    for (const int buildingId : std::views::keys(gameData().GetBuildInfos()))
        gameData().autoAppearElement(buildingId);
}

void OnSUB_S_SET_COIN(const msg::SetCoinReply& reply)
{
    user().setCoin2(reply.copper, "SET_COIN");
    user().setCoin1(reply.ingots, "SET_COIN");
    user().level = reply.level;
    user().setVipLevel(reply.vipLevel);
    user().prestige = reply.prestige;
    // This handler does not go through settle(), so it releases the input itself.
    unlockInput();
}

} // namespace

void registerUserMessages()
{
    onMessage(OnSUB_S_TAKE_SALARY);
    onMessage(OnSUB_S_ADD_PRESTIGE);
    onMessage(OnSUB_S_SET_COIN);
}

} // namespace wuxia
