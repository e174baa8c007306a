/*
 * Applies the server's answers about elite attempts, chapter awards and sweeps. Each handler that
 * gets a reply lets settle judge it first and leaves the data alone when settle turns it down.
 * After that it writes the new values to the shared game data and the player, and then notifies
 * the screens, which read that data again when they redraw.
 */
#include "features/campaign/CampaignMessages.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/contests/CampaignProgress.h"
#include "data/heroes/PackManager.h"
#include "features/mainui/MainUiHooks.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

// Call this after the stored attempts have changed. The gates are refreshed before one is
// selected, so the selection falls on up-to-date items.
void showRenewedAttempts()
{
    notify(kResetsChanged);
    notify(kEliteAttemptsChanged);
    notify(kSelectAfterReset);
    notify(kCampaignMapChanged);
}

void OnSUB_S_REQ_DAY_COPY_CREAM_INFO(const msg::EliteCopiesRenewed&)
{
    gameData().GetCreamCopyInfos().clear();
    showRenewedAttempts();
}

void OnSUB_S_REP_CREAM_COPY_RESET(const msg::ResetEliteCopyReply& reply)
{
    // Unlock::Never leaves the input lock to this handler, which lifts it itself further down.
    if (!settle(reply, __func__, {.unlock = Unlock::Never}))
        return;
    if (CreamCopyInfo* today = gameData().GetCreamCopyInfo(reply.copyId); check(today, "GetCreamCopyInfo failed")) {
        // A reset counts against the copy and wipes today's attempts at all of its gates together.
        ++today->resets;
        today->attempts = {};
    }
    user().setCoin1(reply.ingots, __func__);
    showRenewedAttempts();
    // The reset is asked for on the campaign's screens; elsewhere the answer leaves the locker as it is.
    if (GetCurSceneState() == sceneState::Campaign)
        unlockInput();
    if (const auto& againCopy = mainUiHooks().againCopy)
        againCopy();
}

void OnSUB_S_REQ_TWELFTH(const msg::TakeChapterAwardReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    // The recorded id is what makes isChapterAwardWaiting turn false for this chapter. The amounts
    // that follow are passed on as new balances; nothing is added up here.
    user().twelfthRewards.push_back(reply.chapter);
    user().setCoin1(reply.ingots, __func__);
    user().setCoin2(reply.copper, __func__);
    user().setLumber(reply.lumber, __func__);
    user().setStone(reply.stone, __func__);
    for (const msg::ItemGoods& item : reply.items)
        pack().CreatePackItemInfo(item.uid, item.itemId, item.count, item.position);
    showMessage("lingquchenggong");
}

// Entries with a count of 0 are left out, and the count itself is not kept: an item won three
// times in one entry is listed once.
sFBRaidInfo roundOf(const msg::GateWin& win)
{
    sFBRaidInfo round{win.gateId, win.prestigeGained, win.expGained, win.copperGained};
    for (const msg::ItemGoods& item : win.items)
        if (item.count > 0)
            round.itemIds.push_back(item.itemId);
    return round;
}

void OnSUB_S_REQ_SWEEP(const msg::SweepGateReply& reply)
{
    if (!settle(reply, "OnSUB_S_REP_SWEEP"))
        return;
    check(reply.ok, "OnSUB_S_REP_SWEEP failed");
    // The win goes into the data before the notifications below, so that what they redraw already
    // includes it.
    applyGateWin(reply.win);
    for (const msg::HeroGrowth& hero : reply.win.heroes)
        if (hero.levelledUp)
            upgradeMessages().addHeroUpgradeMsg(hero.heroId, hero.level);

    const sFBRaidInfo round = roundOf(reply.win);
    notify(kSweepRound, round);
    notify(kSweepWaiting, false);
    notify(kCampaignMapChanged);
}

} // namespace

void registerCampaignMessages()
{
    onMessage(OnSUB_S_REQ_DAY_COPY_CREAM_INFO);
    onMessage(OnSUB_S_REP_CREAM_COPY_RESET);
    onMessage(OnSUB_S_REQ_TWELFTH);
    onMessage(OnSUB_S_REQ_SWEEP);
}

} // namespace wuxia
