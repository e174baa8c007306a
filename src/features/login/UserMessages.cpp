/*
 * Applies the server's messages about peasants, salary, prestige, names, coins and play time to
 * the player's data and screens. Handlers that call settle() change that data only when it accepts
 * the reply; the others apply their message at once. Other parts of the game learn of changes
 * through notifications, while the role layer is called directly. Nothing is handled until
 * registerUserMessages() has run.
 */
#include "features/login/UserMessages.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "features/login/role/SelectRole.h"
#include "protocol/messages/User.h"
#include "shell/net/Messages.h"
#include "shell/net/Network.h"

namespace wuxia {
namespace {

/// False when the player has no such resource building.
bool setPeasants(int resourceId, int peasants)
{
    ResourceInfo* resource = gameData().GetResourceInfo(resourceId);
    if (resource)
        resource->peasants = peasants;
    return resource != nullptr;
}

/// Returns the change in the number of idle peasants.
int setPeasantTotals(int idle, int all)
{
    TotalResourceInfo& totals = gameData().GetTotalResourceInfo();
    totals.allPeasants = all;
    // std::exchange stores the new count and returns the old one: with 5 idle before and 8 now the
    // result is 3, and it is negative when the count falls.
    return idle - std::exchange(totals.idlePeasants, idle);
}

void OnSUB_S_BUY_PEASANT_RESULT(const msg::BuyPeasantReply& reply)
{
    if (!settle(reply, __func__))
        return;
    user().setCoin1(reply.premium, "BUY_PEASANT_RESULT");
    setPeasantTotals(reply.idlePeasants, reply.allPeasants);
    gameData().GetTotalResourceInfo().peasantPurchasesLeft = reply.purchasesLeft;
    notify(kIdlePeasantsChanged, 1);
}

void OnSUB_S_ASSIGN_PEASANT_RESULT(const msg::AssignPeasantsReply& reply)
{
    if (!settle(reply, __func__))
        return;
    setPeasantTotals(reply.idlePeasants, reply.allPeasants);
    // A player may lack either building; setPeasants() then changes nothing, and its result is
    // ignored here.
    setPeasants(ResourceInfo::kStone, reply.quarryPeasants);
    setPeasants(ResourceInfo::kLumber, reply.lumberPeasants);
}

void OnSUB_S_BORROW_PEASANT(const msg::BorrowPeasantReply& reply)
{
    if (!settle(reply, __func__))
        return;
    check(setPeasants(ResourceInfo::kStone, reply.quarryPeasants), "GetResourceInfo failed");
    check(setPeasants(ResourceInfo::kLumber, reply.lumberPeasants), "GetResourceInfo failed");
}

void OnSUB_S_FREE_PEASANT(const msg::PeasantsFreed& freed)
{
    // The totals are stored while the argument is evaluated, so listeners already find the new
    // numbers in the game data.
    notify(kIdlePeasantsChanged, setPeasantTotals(freed.idlePeasants, freed.allPeasants));
    unlockInput();
}

void OnSUB_S_TAKE_SALARY(const msg::TakeSalaryReply& reply)
{
    if (!settle(reply, __func__))
        return;
    user().copper = reply.copper;
    user().salaryTime = reply.salaryTime;
    notify(kSalaryTaken);
}

void OnSUB_S_ADD_PRESTIGE(const msg::PrestigeChanged& change)
{
    user().setPrestige(change.prestige, "ADD_PRESTIGE");
    user().setBanneret(change.level, "ADD_PRESTIGE");
    // Runs after the new prestige and level are stored, so whatever autoAppearElement() reads of
    // them is current.
    for (const int buildingId : std::views::keys(gameData().GetBuildInfos()))
        gameData().autoAppearElement(buildingId);
}

void OnSUB_S_SERVER_TIME(const msg::ServerTime& time)
{
    gameData().SetSeverTime(time.seconds);
}

void OnSUB_S_UPDATE_NAME(const msg::RandomNameReply& reply)
{
    SelectRole* layer = SelectRole::getSingletonPtr();
    // settle() stands first in the condition, so the reply is settled even when the layer has
    // gone.
    if (settle(reply, __func__, {.unlock = Unlock::Never}) && layer)
        layer->onResponseUpdateNameSuccess(reply.role);
}

void OnSUB_S_SET_NAME(const msg::CreateRoleReply& reply)
{
    // The branches below rely on accepted being false for the two tolerated results, and tell them
    // apart by reply.result.
    const bool accepted = settle(reply, __func__, tolerating({msg::kNameInvalid, msg::kNameTaken}, Unlock::Always));
    SelectRole* layer = SelectRole::getSingletonPtr();
    // The layer may have closed before the reply came; by now the reply has been settled all the
    // same.
    if (!layer)
        return;
    if (accepted)
        layer->onResponseEnterGameSuccess(reply.role);
    else if (reply.result == msg::kNameInvalid)
        layer->onResponseNameIsInvalid();
    else if (reply.result == msg::kNameTaken)
        layer->onResponseNameRepeated();
}

// This reply does not go through settle(), so the handler unlocks the input itself. Copper is coin
// 2 and the premium currency coin 1.
void OnSUB_S_SET_COIN(const msg::SetCoinReply& reply)
{
    user().setCoin2(reply.copper, "SET_COIN");
    user().setCoin1(reply.premium, "SET_COIN");
    user().level = reply.level;
    user().setVipLevel(reply.vipLevel);
    user().prestige = reply.prestige;
    unlockInput();
}

void OnSUB_S_DE_MAD(const msg::PlayTimeLimitReached&)
{
    network().TurnDown(false);
    showMessage("fangchenmi_tip", kLongNotice);
}

void onSUB_S_ACCOUNT_CLOSE(const msg::AccountClosed&)
{
    showMessage("fenghao_prompt", kLongNotice);
    network().TurnDown(false);
}

} // namespace

// Only the handler is passed to onMessage(), so its parameter type is what ties it to a message.
void registerUserMessages()
{
    onMessage(OnSUB_S_BUY_PEASANT_RESULT);
    onMessage(OnSUB_S_ASSIGN_PEASANT_RESULT);
    onMessage(OnSUB_S_BORROW_PEASANT);
    onMessage(OnSUB_S_FREE_PEASANT);
    onMessage(OnSUB_S_TAKE_SALARY);
    onMessage(OnSUB_S_ADD_PRESTIGE);
    onMessage(OnSUB_S_SERVER_TIME);
    onMessage(OnSUB_S_UPDATE_NAME);
    onMessage(OnSUB_S_SET_NAME);
    onMessage(OnSUB_S_SET_COIN);
    onMessage(OnSUB_S_DE_MAD);
    onMessage(onSUB_S_ACCOUNT_CLOSE);
}

} // namespace wuxia
