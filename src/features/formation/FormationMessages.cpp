/*
 * Takes the server's messages about methods and spirits, stores what they carry in the player's
 * data and notifies the panels. Most replies pass through settle first, which is told the errors
 * to tolerate and whether to unlock. Some handlers stop when it fails, while others go on whenever
 * the reply has a body, so that the amounts sent along are stored even then. Data is stored before
 * the notifications go out, as their observers read it.
 */
#include "features/formation/FormationMessages.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "protocol/messages/Spirits.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

// The reply carries totals, so they replace the player's amounts and are not added to them.
void storeMaterials(const msg::Materials& materials, std::string_view tag)
{
    user().setStone(materials.stone, tag);
    user().setLumber(materials.lumber, tag);
    user().setCoin2(materials.copper, tag);
}

/// Here and below, a record that the player does not hold is a failed check under the handler's name.
void finishLevelUp(const msg::NewMethodLevel& reached, const char* handler)
{
    HoldMethodInfo* method = methods().GetMethod(reached.methodId);
    if (!check(method, handler))
        return;
    method->level = reached.level;
    // An end time of 0 means that no level-up is running.
    method->levelUpEndTime = 0;
    notify(kMethodLevelledUp, reached.methodId);
}

// Returns the store, or null if the player has none for this spirit, so that a caller can fill in
// the rest after a single lookup.
MetaInfo* storeStock(const msg::SpiritStock& stock, const char* handler)
{
    MetaInfo* store = gameData().GetMetaInfo(stock.spiritId);
    if (check(store, handler))
        store->stock = stock.stock;
    return store;
}

void storeProduction(const msg::SpiritProduction& made, const char* handler)
{
    if (MetaInfo* store = storeStock(made.store, handler)) {
        store->produceTime = made.productionTime;
        store->coolEndTime = made.coolingEndTime;
    }
}

void endCoolDown(int spiritId, const char* handler)
{
    if (MetaInfo* store = gameData().GetMetaInfo(spiritId); check(store, handler))
        store->coolEndTime = 0;
}

// Replaces spirit and count together. With only a hero id given, the other fields keep their
// defaults, which is how a removed spirit is cleared.
void storeCarried(const msg::HeroSpirits& carried, const char* handler)
{
    if (HeroInfo* hero = heroes().GetHeroByID(carried.heroId); check(hero, handler)) {
        hero->metaId = carried.spiritId;
        hero->metaCount = carried.count;
    }
}

void OnSUB_S_REQ_METHOD_UP_LEVEL(const msg::LevelUpMethodReply& reply)
{
    // Always unlocks, also after a refusal. The result is kept because the materials are stored
    // with any body, but the end time only after a true start.
    const bool started = check(settle(reply, __func__, tolerating({msg::kMethodTooDear}, Unlock::Always)), __func__);
    if (reply.hasBody())
        storeMaterials(reply.materials, "REQ_METHOD_UP_LEVEL");
    if (HoldMethodInfo* method = methods().GetMethod(reply.methodId); started && check(method, __func__))
        method->levelUpEndTime = reply.endTime;
}

void OnSUB_S_METHOD_UP_LEVEL_FINISH(const msg::MethodsLevelledUp& push)
{
    // One push may report several methods, each with its own notification.
    for (const msg::NewMethodLevel& reached : push.methods)
        finishLevelUp(reached, __func__);
}

void OnSUB_S_SET_BATCH_METHOD(const msg::SaveMethodsReply& reply)
{
    // The lineups are sent without a lock, so this reply must not release one that another request
    // holds. The same goes for the chosen method below.
    settle(reply, __func__, {.unlock = Unlock::Never});
}

void OnSUB_S_SET_LAST_METHOD(const msg::ChooseMethodReply& reply)
{
    settle(reply, __func__, {.unlock = Unlock::Never});
}

void OnSUB_S_KILL_METHOD_LEVEL_UP_TIME(const msg::ClearMethodCoolDownReply& reply)
{
    // The clock is set before the result is judged, so a refusal that carries the time still
    // corrects it.
    if (reply.hasTime())
        gameData().SetSeverTime(reply.serverTime);
    if (!settle(reply, __func__, tolerating({msg::kCoolDownOver, msg::kMethodNotLevellingUp})))
        return;
    user().ingots = reply.ingots;
    // The same path as the server's own push, so observers hear of a paid finish in the same way.
    finishLevelUp(reply.method, __func__);
}

void OnSUB_S_REQ_PRODUCE_META(const msg::ProduceSpiritsReply& reply)
{
    // The result is not used: whether there is a body decides if anything is stored.
    settle(reply, __func__, tolerating({msg::kSpiritsTooDear}));
    if (!reply.hasBody())
        return;
    storeProduction(reply.made, __func__);
    storeMaterials(reply.materials, "REQ_PRODUCE_META");
    notify(kSpiritsChanged);
}

void OnSUB_S_REP_PRODUCE_ALL_META(const msg::AllSpiritsProduced& reply)
{
    settle(reply, __func__, tolerating({msg::kSpiritsTooDear}));
    if (!reply.hasBody())
        return;
    // The materials come once for the whole batch, after the production of each spirit.
    for (const msg::SpiritProduction& made : reply.made)
        storeProduction(made, __func__);
    storeMaterials(reply.materials, "REP_PRODUCE_ALL_META");
}

void OnSUB_S_META_REMOVE_COOLING(const msg::ClearSpiritCoolDownReply& reply)
{
    if (reply.hasBody())
        gameData().SetSeverTime(reply.serverTime);
    // Price and cool-down change only on success, but the notification below goes out in either
    // case, since the server time may have moved too.
    if (settle(reply, __func__, tolerating({msg::kCoolDownOver}))) {
        endCoolDown(reply.spiritId, __func__);
        user().setCoin1(reply.ingots, "META_REMOVE_COOLING");
    }
    notify(kSpiritsChanged);
}

/// Comes unasked when the server's clock ends cool-downs, so it leaves the locker to the requests that hold it.
void OnSUB_S_META_COOLING_END(const msg::SpiritCoolDownsEnded& push)
{
    for (const int spiritId : push.spiritIds)
        endCoolDown(spiritId, __func__);
    notify(kSpiritsChanged);
}

void OnSUB_S_META_REMOVE_ALL_COOLING(const msg::AllSpiritCoolDownsCleared& reply)
{
    if (reply.hasBody())
        gameData().SetSeverTime(reply.serverTime);
    // A refusal ends here, with the server time stored but the cool-downs and ingots untouched.
    if (!settle(reply, __func__, tolerating({msg::kCoolDownOver})))
        return;
    for (const int spiritId : reply.spiritIds)
        endCoolDown(spiritId, __func__);
    user().setCoin1(reply.ingots, "META_REMOVE_ALL_COOLING");
}

void OnSUB_S_REQ_LEVELUP_META(const msg::LevelUpSpiritReply& reply)
{
    settle(reply, __func__, tolerating({msg::kSpiritsTooDear}));
    if (!reply.hasBody())
        return;
    // The new level is in place before the two notifications, the first of which names the spirit.
    if (MetaInfo* store = gameData().GetMetaInfo(reply.spiritId); check(store, __func__))
        store->level = reply.level;
    storeMaterials(reply.materials, "REQ_LEVELUP_META");
    notify(kSpiritLevelledUp, reply.spiritId);
    notify(kSpiritsChanged);
}

void OnSUB_S_ASSIGN_META(const msg::AssignSpiritReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // The first spirit assigned completes this guide; later ones find it passed.
    if (!guide().getIsIdPassed(GuideId::Spirits))
        guide().finishId(GuideId::Spirits);
    storeCarried({reply.heroId, reply.spiritId, reply.count}, __func__);
    for (const msg::SpiritStock& stock : reply.stocks)
        storeStock(stock, __func__);
    notify(kSpiritsChanged);
}

void OnSUB_S_ASSIGN_FULL_META(const msg::FillSpiritsReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // Heroes and stocks are all stored before anyone is told. The first notification leads a
    // waiting formation screen to drop its shown fills and open the spirit panel.
    for (const msg::HeroSpirits& carried : reply.heroes)
        storeCarried(carried, __func__);
    for (const msg::SpiritStock& stock : reply.stocks)
        storeStock(stock, __func__);
    notify(kFormationSpiritsFilled);
    notify(kSpiritsFilled);
}

void OnSUB_S_UNASSIGN_META(const msg::UnassignSpiritReply& reply)
{
    // A hero who carries no spirit is a tolerated error; what the body says is stored all the
    // same.
    settle(reply, __func__, tolerating({msg::kNoSpiritCarried}));
    if (!reply.hasBody())
        return;
    storeCarried({.heroId = reply.heroId}, __func__);
    storeStock(reply.store, __func__);
    notify(kSpiritsChanged);
}

} // namespace

// No message id is given: the parameter type of a handler is what ties it to its message, so each
// handler here takes a type of its own.
void registerFormationMessages()
{
    onMessage(OnSUB_S_REQ_METHOD_UP_LEVEL);
    onMessage(OnSUB_S_METHOD_UP_LEVEL_FINISH);
    onMessage(OnSUB_S_SET_BATCH_METHOD);
    onMessage(OnSUB_S_KILL_METHOD_LEVEL_UP_TIME);
    onMessage(OnSUB_S_SET_LAST_METHOD);
    onMessage(OnSUB_S_REQ_PRODUCE_META);
    onMessage(OnSUB_S_REP_PRODUCE_ALL_META);
    onMessage(OnSUB_S_META_REMOVE_COOLING);
    onMessage(OnSUB_S_META_COOLING_END);
    onMessage(OnSUB_S_META_REMOVE_ALL_COOLING);
    onMessage(OnSUB_S_REQ_LEVELUP_META);
    onMessage(OnSUB_S_ASSIGN_META);
    onMessage(OnSUB_S_ASSIGN_FULL_META);
    onMessage(OnSUB_S_UNASSIGN_META);
}

} // namespace wuxia
