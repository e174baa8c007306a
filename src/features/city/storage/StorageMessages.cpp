/*
 * Takes the server's messages about peasants and writes their counts into the resource records and
 * totals. Replies to a purchase, an assignment or a loan go through settle first and change
 * nothing when it returns false. Purchases and freed peasants also notify the storage panel of the
 * change in idle ones.
 */
#include "features/city/storage/StorageMessages.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "protocol/messages/User.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"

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
    // The exchange stores the new count and yields the old one, so going from 3 idle to 5 returns
    // 5 - 3 = 2.
    return idle - std::exchange(totals.idlePeasants, idle);
}

void OnSUB_S_BUY_PEASANT_RESULT(const msg::BuyPeasantReply& reply)
{
    if (!settle(reply, __func__))
        return;
    user().setCoin1(reply.ingots, "BUY_PEASANT_RESULT");
    setPeasantTotals(reply.idlePeasants, reply.allPeasants);
    gameData().GetTotalResourceInfo().peasantPurchasesLeft = reply.purchasesLeft;
    notify(kIdlePeasantsChanged, 1);
}

void OnSUB_S_ASSIGN_PEASANT_RESULT(const msg::AssignPeasantsReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // The returned change is not passed on, because the panel adjusts its figures itself as part
    // of the drag and the walk; a notification would count the same farmer twice.
    setPeasantTotals(reply.idlePeasants, reply.allPeasants);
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
    notify(kIdlePeasantsChanged, setPeasantTotals(freed.idlePeasants, freed.allPeasants));
    unlockInput();
}

} // namespace

void registerStorageMessages()
{
    onMessage(OnSUB_S_BUY_PEASANT_RESULT);
    onMessage(OnSUB_S_ASSIGN_PEASANT_RESULT);
    onMessage(OnSUB_S_BORROW_PEASANT);
    onMessage(OnSUB_S_FREE_PEASANT);
}

} // namespace wuxia
