/*
 * Turns the server's replies and pushes about buildings, hills and stock into changes of the
 * player's records. A reply has to pass settle() before its result is taken over, while a push is
 * applied as it comes. Records are written before listeners are notified, so that the map reads
 * the new state. An upgrade that ran its time and one that was bought off end in the same helpers,
 * which keeps the level, the upgrading flag and the upgrade messages in step.
 */
#include "features/city/CityMessages.h"

#include "base/Check.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "features/city/CityGuideSteps.h"
#include "features/city/harvest/CollectResManager.h"
#include "features/city/map/BulidScene.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "protocol/messages/Build.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

// May hand back null after the check has spoken, which is why each caller tests the result.
BuildInfo* ownedBuilding(int id)
{
    BuildInfo* info = gameData().GetBuildInfo(id);
    check(info, "GetBuildInfo failed");
    return info;
}

ResourceInfo* ownedHill(int id)
{
    ResourceInfo* info = gameData().GetResourceInfo(id);
    check(info, "GetResourceInfo failed");
    return info;
}

// Takes a message that has both `stone` and `lumber`. They are totals that replace the player's,
// not gains to be added.
void storeStock(const auto& message, std::string_view tag)
{
    user().setStone(message.stone, tag);
    user().setLumber(message.lumber, tag);
}

// Replaces the whole total at once, so a member not listed here falls back to its default. The
// peasants at work are kept apart from it, on the records of stone and lumber.
void storePeasants(const msg::PeasantCounts& counts)
{
    gameData().GetTotalResourceInfo() = {.idlePeasants = counts.idle,
                                         .allPeasants = counts.all,
                                         .peasantPurchasesLeft = counts.purchasesLeft,
                                         .secondValue = counts.secondValue,
                                         .fifthValue = counts.fifthValue};
    gameData().CreateRescourceInfo(ResourceInfo::kStone).peasants = counts.atQuarry;
    gameData().CreateRescourceInfo(ResourceInfo::kLumber).peasants = counts.atLumberYard;
}

// Clears `upgrading` along with the new level: while it is set, the upgrade window keeps its
// button disabled and time left is still counted. The level is written before autoAppearElement(),
// which is given only the id.
void reachLevel(BuildInfo& info, int level)
{
    info.level = level;
    info.upgrading = false;
    gameData().autoAppearElement(info.buildId);
}

/// False for a building that the player does not have.
bool finishBuilding(int id, int level)
{
    BuildInfo* info = ownedBuilding(id);
    if (!info)
        return false;
    reachLevel(*info, level);
    upgradeMessages().setBuildingLevelInfo(id, level);
    return true;
}

// The level goes to the upgrade messages even if the hill has no record, whereas finishBuilding()
// passes it on only for a building that the player has.
void finishHillTechnique(int id, int level)
{
    upgradeMessages().setResTecLevelInfo(id, level);
    if (ResourceInfo* hill = ownedHill(id))
        check(hill->setLevel(level), "GetHillTecData failed");
}

// The first match wins. A guide at the hearts' operate button is shown again whichever building
// has finished; the other two need their own building and one of three steps, since the player may
// have waited, come to the finish-now button or opened the cooling dialog. A forge that finishes
// at kSkillUpgradeFinishNowButton thus leads to kSkillUpgradeForgeReady.
void guideOnAfterUpgrade(int buildingId)
{
    const auto isAtAny = [](std::initializer_list<GuideStep> steps) {
        return std::ranges::any_of(steps, [](GuideStep at) { return guide().isAt(at); });
    };
    if (guide().isAt(kHeartsOperateButton))
        guide().showNewbieGuidePanel(kHeartsOperateButton);
    else if (buildingId == building::kForge &&
             isAtAny({kSkillUpgradeUpgrading, kSkillUpgradeFinishNowButton, kSkillUpgradeCoolingDialog}))
        guide().showNewbieGuidePanel(kSkillUpgradeForgeReady);
    else if (buildingId == building::kMethodHall &&
             isAtAny({kBuyStaminaUpgrading, kBuyStaminaFinishNowButton, kBuyStaminaCoolingDialog}))
        guide().showNewbieGuidePanel(kBuyStaminaMethodHallReady);
}

// Outside the city scene the notification is dropped, not kept for later.
void tellTheCity(Notification<> notification)
{
    if (GetCurSceneState() == sceneState::City)
        notify(notification);
}

void OnSUB_S_BUY_UPGRADE_BUILD_COUNT(const msg::BuyBuildQueueReply& reply)
{
    if (!settle(reply, __func__))
        return;
    user().buildQueues = reply.queues;
    user().ingots = reply.ingots;
}

/// The work was asked for on the city map's panels: its answer releases their hold where the map stands.
void releaseOnTheMap()
{
    if (BulidScene::getSingletonPtr())
        unlockInput();
}

void OnSUB_S_BUILD_CREATE(const msg::CreateBuildingReply& reply)
{
    // Unlocking is left to releaseOnTheMap() below, so that input stays held until the records are
    // written and the map has been told.
    if (!settle(reply, __func__, {.unlock = Unlock::Never}))
        return;
    storeStock(reply, "BUILD_CREATE");
    if (reply.buildingId == building::kStorage)
        storePeasants(reply.peasants);
    if (BuildInfo* info = ownedBuilding(reply.buildingId)) {
        const BuildConfigData* row = info->GetBuildConfigData();
        // A building that can be levelled starts at 1; one that cannot, or that has no table row,
        // stands at 0.
        info->level = row && row->CanLevelUp() ? 1 : 0;
        gameData().autoAppearElement(reply.buildingId);
        notify(kBuildingChanged, reply.buildingId);
    }
    releaseOnTheMap();
}

void OnSUB_S_BUILD_LEVEL_UP(const msg::UpgradeBuildingReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Never}))
        return;
    // The stock in the reply replaces the player's, so the cost is not subtracted here.
    storeStock(reply, "BUILD_LEVEL_UP");
    if (BuildInfo* info = ownedBuilding(reply.buildingId)) {
        info->startUpgrade(reply.endTime);
        info->usesQueue = reply.queued > 0;
        notify(kBuildingChanged, reply.buildingId);
    }
    releaseOnTheMap();
}

// One push may bring several buildings. An id without a record is passed over, with neither
// notification nor guide step, and the city hears of the end once, not once per building.
void OnSUB_S_BUILD_LEVEL_UP_FINISH(const msg::BuildingsUpgraded& push)
{
    for (const auto& [id, level] : push.buildings) {
        if (finishBuilding(id, level)) {
            notify(kBuildingChanged, id);
            guideOnAfterUpgrade(id);
        }
    }
    tellTheCity(kBuildingWorkFinished);
}

void OnSUB_S_SYNC_VOLATILE_DATA(const msg::VolatileAmounts& push)
{
    constexpr std::string_view kTag = "SYNC_VOLATILE_DATA";
    storeStock(push, kTag);
    user().setThew(push.stamina, kTag);
}

void OnSUB_S_HILL_TEC_LEVEL_UP(const msg::RaiseHillTechniqueReply& reply)
{
    if (settle(reply, __func__, tolerating({reply.kStockShort})))
        if (ResourceInfo* hill = ownedHill(reply.resourceId))
            hill->startUpgrade(reply.endTime);
    // Stands outside the success branch on purpose: carriesAmounts() decides, not settle(), so a
    // refusal for want of stock can still put the player's amounts right.
    if (reply.carriesAmounts())
        storeStock(reply, "HILL_TEC_LEVEL_UP");
}

void OnSUB_S_HILL_TEC_LEVEL_UP_FINISH(const msg::HillTechniquesRaised& push)
{
    for (const auto& [id, level] : push.hills)
        finishHillTechnique(id, level);
}

void OnSUB_S_NEW_BUILD_BY_BANNERET(const msg::BuildingsOpened& push)
{
    for (const auto& [id, level] : push.buildings) {
        // These buildings may have no record yet, so one is asked for with CreateBuildInfo() where
        // the other handlers look up an owned one.
        BuildInfo& info = gameData().CreateBuildInfo(id);
        reachLevel(info, level);
        notify(kBuildingGranted, info);
    }
    if (push.namesStorage()) {
        // The new counts are in place before resetUpdate(), so the collecting starts over with
        // them.
        storePeasants(push.peasants);
        CollectResManager::instance()->resetUpdate();
    }
}

// A success takes over the clock, the ingots and the new level. When the clocks disagree, the time
// is put right first and the city told after it, so that whatever opens in answer counts with the
// corrected time.
void OnSUB_S_KILL_LEVEL_UP_TIME(const msg::FinishWorkReply& reply)
{
    const bool finished = settle(reply, __func__, tolerating({reply.kWrongPrice, reply.kWrongTime}, Unlock::Always));
    if (finished || reply.clocksDisagree())
        gameData().SetSeverTime(reply.serverTime);
    if (reply.clocksDisagree())
        tellTheCity(kWrongFinishPrice);
    if (!finished)
        return;

    user().setCoin1(reply.ingots, "KILL_LEVEL_UP_TIME");
    // For a kind of work other than these two, only the clock and the ingots change.
    if (reply.kind == msg::WorkKind::Building)
        finishBuilding(reply.id, reply.level);
    else if (reply.kind == msg::WorkKind::HillTechnique)
        finishHillTechnique(reply.id, reply.level);
}

} // namespace

// The handlers are local to this file, so one left off this list would never be called.
void registerCityMessages()
{
    onMessage(OnSUB_S_BUY_UPGRADE_BUILD_COUNT);
    onMessage(OnSUB_S_BUILD_CREATE);
    onMessage(OnSUB_S_BUILD_LEVEL_UP);
    onMessage(OnSUB_S_BUILD_LEVEL_UP_FINISH);
    onMessage(OnSUB_S_SYNC_VOLATILE_DATA);
    onMessage(OnSUB_S_HILL_TEC_LEVEL_UP);
    onMessage(OnSUB_S_HILL_TEC_LEVEL_UP_FINISH);
    onMessage(OnSUB_S_NEW_BUILD_BY_BANNERET);
    onMessage(OnSUB_S_KILL_LEVEL_UP_TIME);
}

} // namespace wuxia
