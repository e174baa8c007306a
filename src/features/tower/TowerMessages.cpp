/*
 * Applies the server's tower replies to the stored TowerState and the player's goods, then tells
 * the tower screens through notifications. Apart from the daily renewal, a handler passes its
 * reply through settle first and changes nothing when that returns false. State is written before
 * the notifications go out, so observers read the new values. An attack reply leads into the
 * loading of the battle; the verdict on that fight and a sweep round both end in applyGains and
 * showResult. The handlers are private to this unit and take effect once registerTowerMessages has
 * run.
 */
#include "features/tower/TowerMessages.h"

#include "base/Check.h"
#include "base/Log.h"
#include "config/CampaignTables.h"
#include "config/LimitTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "features/battle/PerFightLoading.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "protocol/messages/Tower.h"
#include "shell/net/Messages.h"
#include "shell/window/WindowsShowManager.h"

#include <algorithm>
#include <numeric>

namespace wuxia {
namespace {

// Gives a reference into the user's data, so writes through it change the stored state directly.
TowerState& tower()
{
    return user().tower;
}

// Keeps the list free of duplicates: a fight won again or swept after a win is listed once.
void addOnce(std::vector<int>& ids, int id)
{
    if (std::ranges::find(ids, id) == ids.end())
        ids.push_back(id);
}

/// The full blood of the fight's monsters, by slot; 0 where nobody stands.
TowerState::EnemyBlood fullBlood(int towerCopyId)
{
    // Starts at all zeros, which is also what a missing fight returns and what a slot with an
    // unknown monster keeps.
    TowerState::EnemyBlood blood{};
    const TowerCopyConfigData* fight = TowerCopyConfig::instance()->GetTowerCopyConfigData(towerCopyId);
    if (!check(fight, "TowerCopyConfig has no fight %d", towerCopyId))
        return blood;
    // Only the first wave is read, and its slots match the slots of the blood array.
    for (std::size_t slot = 0; slot < blood.size(); ++slot)
        if (const int id = fight->waves[0].monsters[slot]; id != 0)
            if (const MonsterConfigData* monster = MonsterConfig::instance()->GetMonsterConfigData(id);
                check(monster, "MonsterConfig has no monster %d", id))
                blood[slot] = monster->attributes.blood;
    return blood;
}

// Fight i of the reply belongs to gate i of the configured floor; a gate with an id of 0 or less
// has no fight and is skipped.
void OnSUB_S_GET_REWARD(const msg::TowerFloorInfoReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    const TowerConfigData* floor = TowerConfig::instance()->GetTowerConfigData(reply.floor);
    if (!check(floor, "TowerConfig has no floor %d", reply.floor))
        return;
    for (std::size_t i = 0; i < reply.fights.size(); ++i) {
        const int id = floor->gates[i];
        if (id <= 0)
            continue;
        const msg::TowerFightState& fight = reply.fights[i];
        // Stored before the chest is looked at, so a fight without a chest keeps the blood exactly
        // as sent. The reference lets the full blood replace the stored entry further down.
        TowerState::EnemyBlood& blood = tower().enemyBlood[id] = fight.blood;
        if (fight.chest.kind == GoodsKind::None)
            continue;
        tower().chests[id] = {fight.chest.kind, fight.chest.id, fight.chest.count};
        // A fight that nobody has attacked yet comes with nothing left: its monsters stand at full blood.
        if (std::accumulate(blood.begin(), blood.end(), std::int64_t{0}) == 0)
            blood = fullBlood(id);
    }
    notify(kTowerFightsChanged);
    notify(kTowerChestCellsChanged);
}

// Stores the fight's floor, id and blood before the loading starts, so that code run from there
// finds this fight's values and not the last one's.
void OnSUB_S_REQ_TOWER_START(const msg::AttackTowerReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    tower().fightFloor = reply.floor;
    tower().fightId = reply.towerCopyId;
    tower().vigour = reply.vigour;
    tower().fightBlood = reply.blood;
    user().fightType = FightType::Tower;
    PerFightLoading::start();
    notify(kTowerFightStarting);
}

/// Heroes, currencies, goods and hearts in the order of the message, each group logged when stored.
void applyGains(const msg::TowerGains& gains, std::string_view goodsLine)
{
    for (const msg::HeroGrowth& growth : gains.heroes) {
        writeLog(LogLevel::Exception, "getheroinfo");
        HeroInfo* hero = heroes().GetHeroByID(growth.heroId);
        // An unknown hero is skipped alone; the other heroes and the rest of the gains are still
        // stored.
        if (!check(hero, "heroInfo invalide"))
            continue;
        hero->level = growth.level;
        hero->exp = growth.exp;
        if (growth.levelledUp)
            upgradeMessages().addHeroUpgradeMsg(growth.heroId, growth.level);
    }
    for (const msg::ValueGoods& value : gains.values)
        setPureNumTypeCount(PureNumType{value.type}, value.amount);
    writeLog(LogLevel::Exception, "finish PureNumType");
    GoodsManager::handleItemGoods(gains.items);
    // The text is the caller's, which lets the log tell a fight ("finish goods") from a sweep
    // ("finish GOODs").
    writeLog(LogLevel::Exception, goodsLine);
    for (const msg::TowerHeart& heart : gains.hearts)
        hearts().gainXinfa(heart.uid, heart.heartId, heart.position);
    writeLog(LogLevel::Exception, "finish xinfa");
    // Assigned, not added: the message carries the new total.
    user().dragonCoins = gains.dragonCoins;
}

// Called after applyGains by both the verdict and the sweep, so the gains are already stored when
// the board learns of the result.
void showResult(int towerCopyId, const msg::TowerGains& gains)
{
    notify(kTowerResult, {towerCopyId, gains.rating, {gains.reward.kind, gains.reward.id, gains.reward.count}});
    writeLog(LogLevel::Exception, "finish result");
}

/// The answer to the result that the battle sent, which took no hold on the locker.
void OnSUB_S_REQ_TOWER_FINISH(const msg::TowerFightVerdict& verdict)
{
    if (!settle(verdict, __func__, {.unlock = Unlock::Never}))
        return;
    TowerState& state = tower();
    const bool won = verdict.isWon();
    if (won) {
        // The renewal and a reset clear wonToday but leave won, which canSweep reads, so a fight
        // once won still counts for sweeping.
        addOnce(state.wonToday, verdict.towerCopyId);
        addOnce(state.won, verdict.towerCopyId);
        // The last floor is never counted as cleared, so that it stays open.
        const auto floors = static_cast<int>(TowerConfig::instance()->GetTowerConfigDatas().size());
        // Moves up one floor at a time: with 5 as the highest, a win on floor 6 makes it 6, while
        // a win on floor 3 changes nothing.
        if (verdict.floor == state.highestFloor + 1 && verdict.floor != floors)
            state.highestFloor = verdict.floor;
        state.currentFloor = verdict.floor;
    }
    // From here on a lost fight takes the same path as a won one: it is recorded with won as
    // false, and the vigour, copper and gains of the message are stored.
    gameData().addTowerInfo({verdict.floor, verdict.towerCopyId, won});
    state.vigour = verdict.vigour;
    user().setCoin2(verdict.copper, "REQ_TOWER_FINISH");
    applyGains(verdict.gains, "finish goods");
    showResult(verdict.towerCopyId, verdict.gains);
}

void OnSUB_S_REQ_TOWER_BUY(const msg::BuyVigourReply& reply)
{
    // The purchase took a hold wherever the tower was opened, in the city too, so the answer always releases it.
    if (!settle(reply, __func__))
        return;
    tower().vigour = reply.vigour;
    user().setCoin1(reply.ingots, "TOWER_BUY");
    // Raised before the notification, so observers see the new vigour and the new count together.
    // The renewal sets it back to 0.
    ++tower().vigourPurchases;
    notify(kVigourChanged);
}

// Nothing is read from the message: the vigour comes from the config and the current floor from
// the highest one. With enemyBlood emptied, bloodLeft gives 0 until floor info arrives again.
void OnSUB_S_TOWER_INFO_SYNC(const msg::TowerRenewed&)
{
    TowerState& state = tower();
    state.vigour = AttributeLimitConfig::instance()->GetAttributeLimitConfigData().YuanQiBase;
    state.vigourPurchases = 0;
    state.currentFloor = state.highestFloor;
    state.resetsToday = 0;
    state.wonToday.clear();
    state.chests.clear();
    state.enemyBlood.clear();
    notify(kVigourChanged);
}

void OnSUB_S_RESET_TOWER_INFO(const msg::ResetTowerReply& reply)
{
    if (!settle(reply, __func__, {.soft = {{reply.result, "CopyResetTip_1"}}, .unlock = Unlock::Always}))
        return;
    // The reset is the tower layer's, which sent it: without the layer nothing is applied.
    if (!windows().findWindow(EWindowShowId::Tower))
        return;
    // Unlike the renewal, this leaves vigour, chests and enemyBlood as they are.
    tower().resetsToday = reply.resetsToday;
    tower().wonToday.clear();
    notify(kTowerFightsChanged);
    notify(kTowerHeroModel, 1);
    notify(kTowerCurrentFloor, 1);
    notify(kTowerFloorWanted, 1);
    notify(kTowerScrolledToStart);
}

void OnSUB_S_GET_AWARED_BY_VIGOUR(const msg::SweepTowerReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    // Neither won nor highestFloor changes here, since canSweep asks for a fight that is already
    // won.
    addOnce(tower().wonToday, reply.towerCopyId);
    tower().vigour = reply.vigour;
    // A sweep round is logged as the tower fight that it stands for.
    user().setCoin2(reply.copper, "REQ_TOWER_FINISH");
    applyGains(reply.gains, "finish GOODs");
    showResult(reply.towerCopyId, reply.gains);
    notify(kTowerSwept);
    writeLog(LogLevel::Exception, "finish callback");
}

} // namespace

// onMessage is given just the handler, so its parameter type selects the message. A new reply
// needs its own handler and a line here.
void registerTowerMessages()
{
    onMessage(OnSUB_S_GET_REWARD);
    onMessage(OnSUB_S_REQ_TOWER_START);
    onMessage(OnSUB_S_REQ_TOWER_FINISH);
    onMessage(OnSUB_S_REQ_TOWER_BUY);
    onMessage(OnSUB_S_TOWER_INFO_SYNC);
    onMessage(OnSUB_S_RESET_TOWER_INFO);
    onMessage(OnSUB_S_GET_AWARED_BY_VIGOUR);
}

} // namespace wuxia
