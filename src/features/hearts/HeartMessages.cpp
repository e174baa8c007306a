/*
 * Applies the server's answers about hearts to the local data and tells the panels. Most handlers
 * run the same path: settle judges the reply and releases the input hold, the new state goes into
 * the heart manager, the user or the pack, and notify goes out last, so that listeners read data
 * already updated. The server's figures replace the local ones and are not added to them. Handlers
 * do not call each other; registerHeartMessages connects them to the network layer.
 */
#include "features/hearts/HeartMessages.h"

#include "base/Check.h"
#include "base/Format.h"
#include "base/Text.h"
#include "data/UserInfo.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "protocol/messages/Hearts.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

/// Every reply of the family releases the hold of its request, whatever it says.
const ReplyRule kReleaseAlways{.unlock = Unlock::Always};

// Gates some of the notices to panels; the handlers store their data before they ask, so it is
// kept in other scenes too.
bool inCity()
{
    return GetCurSceneState() == sceneState::City;
}

// Both numbers are new totals and overwrite what is held. The tag names the request that caused
// the change.
void storeTotals(std::int64_t copper, int fragments, std::string_view tag)
{
    user().setCoin2(copper, tag);
    hearts().setXinfaFragment(fragments);
}

XinfaManager::Positions positionsOf(const std::vector<msg::HeartPosition>& list)
{
    XinfaManager::Positions positions;
    for (const msg::HeartPosition& heart : list)
        positions[heart.uid] = heart.position;
    return positions;
}

// A hero id of 0 marks a heart that lies in the bag.
bool isWorn(const XinfaBagItem& heart)
{
    return heart.heroId != 0;
}

void OnSUB_S_FIND_XINFA(const msg::FindHeartReply& reply)
{
    // Adds a text of its own for a full hunting bag, which the shared rule does not have; the hold
    // is released in either case.
    const ReplyRule rule{.soft = {{msg::kHuntBagFull, "xinfabeibaoyiman"}}, .unlock = Unlock::Always};
    if (!settle(reply, __func__, rule))
        return;
    storeTotals(reply.copper, reply.fragments, "FIND_XINFA");
    hearts().updatePlaceInfo(reply.usedPlace, reply.openedPlace, reply.cashMode);
    const msg::HeartFind& found = reply.found;
    // The kind field has two uses: two reserved values mean copper or a fragment, and any other
    // value is the id of the heart found, which is why it is passed to gainXinfa as such.
    if (found.kind == msg::kFoundCopper) {
        notify(kRubbishFound, {reply.usedPlace, found.copper});
    } else if (found.kind == msg::kFoundFragment) {
        notify(kFragmentFound, reply.usedPlace);
    } else {
        // The heart is stored before the notice, which carries its uid for listeners to look up.
        hearts().gainXinfa(found.uid, found.kind, found.position);
        notify(kHeartFound, {reply.usedPlace, found.kind, reply.openedPlace, reply.cashMode, found.uid});
    }
    notify(kHuntPlacesChanged);
}

void OnSUB_S_AUTO_FIND_XINFA(const msg::AutoFindHeartsReply& reply)
{
    if (!settle(reply, __func__, kReleaseAlways))
        return;
    HeartsAutoFound result{.stopReason = reply.stopReason, .openedPlace = reply.openedPlace};
    // Summed for the message alone. Finds of 200 and 300 copper show 500, while the purse is set
    // from the total in the reply; adding the sum there would count it twice.
    std::int64_t copperBack = 0;
    for (const msg::HeartFind& found : reply.finds) {
        if (found.kind == msg::kFoundCopper) {
            copperBack += found.copper;
        } else if (found.kind == msg::kFoundFragment) {
            // Several fragments in one run end up as a single flag; their number shows in the
            // stored total.
            result.fragmentFound = true;
        } else {
            hearts().gainXinfa(found.uid, found.kind, found.position);
            result.items.push_back({0, found.uid});
        }
    }
    storeTotals(reply.copper, reply.fragments, "AUTO_FIND_XINFA");
    // A one-key hunt stores false for the cash mode, where a single hunt stores what the reply
    // says.
    hearts().updatePlaceInfo(reply.usedPlace, reply.openedPlace, false);
    if (copperBack > 0)
        showText(Strprintf("%s%d", text("bencizhaohuangongfanhuantongbi"), copperBack));
    notify(kHeartsAutoFound, result);
    notify(kHuntPlacesChanged);
}

void OnSUB_S_PICK_XINFA(const msg::PickHeartReply& reply)
{
    // Updates the totals and nothing else: no heart is moved and no notice is sent from here.
    if (settle(reply, __func__, kReleaseAlways))
        storeTotals(reply.copper, reply.fragments, "PICK_XINFA");
}

void OnSUB_S_PICK_ALL_XINFA(const msg::PickAllHeartsReply& reply)
{
    if (settle(reply, __func__, kReleaseAlways))
        storeTotals(reply.copper, reply.fragments, "PICK_ALL_XINFA");
}

void OnSUB_S_SET_CASH_MODE(const msg::CallXiangruiReply& reply)
{
    if (!settle(reply, __func__, kReleaseAlways))
        return;
    // Without a token uid the pack is left alone. Otherwise the reply gives the count that
    // remains, not the number spent.
    if (reply.tokenUid > 0)
        pack().ReceivePackItemInfo(reply.tokenUid, msg::kSummonTokenId, reply.tokenCount, reply.tokenPosition);
    // Despite its name, the field counts free calls already used, so the reset handler below puts
    // it back to 0.
    hearts().getXinfafindInfo().freeHunts = reply.freeCallsUsed;
    user().setCoin1(reply.ingots, "SET_CASH_MODE");
    // The call has opened the place on the server whether or not the hunting panel is there to hear it.
    hearts().callXiangrui(reply.place);
    if (inCity())
        notify(kXiangruiCalled, reply.place);
}

void OnSUB_S_SELL_RUBBISH(const msg::SellRubbishReply& reply)
{
    if (settle(reply, __func__, kReleaseAlways))
        user().setCoin2(reply.copper, "SELL_RUBBISH");
}

void OnSUB_S_DRAG_TO_BAG_POS(const msg::DragToBagPosReply& reply)
{
    if (!settle(reply, __func__, kReleaseAlways))
        return;
    const XinfaBagItem* moved = hearts().getXinfaBagItem(reply.movedUid);
    if (!check(moved, "%s: no heart %d", __func__, reply.movedUid))
        return;
    const XinfaBagItem* target = hearts().getXinfaBagItem(reply.targetUid);
    // The case is chosen by where the moved heart was and whether a target was hit, so it must be
    // read before the manager changes either heart. For a merge, the surviving heart's id, level
    // and experience come from the reply and not from the dialog's forecast.
    if (reply.targetUid == 0 && !isWorn(*moved))
        hearts().bagToEmptyBag(reply.movedUid, reply.position, reply.locked);
    else if (reply.targetUid == 0)
        hearts().equipToEmptyBag(reply.movedUid, reply.position, reply.locked);
    else if (target && !isWorn(*target) && !isWorn(*moved))
        hearts().bagToNonEmptyBag(reply.targetUid, reply.movedUid, reply.heartId, reply.position, reply.level,
                                  reply.exp, reply.locked);
    else
        hearts().equipToNonEmptyBag(reply.targetUid, reply.movedUid, reply.heartId, reply.position, reply.level,
                                    reply.exp, reply.locked);
    notify(kHeartInfoDirty);
}

void OnSUB_S_DRAG_TO_EQUIP_POS(const msg::DragToEquipPosReply& reply)
{
    if (!settle(reply, __func__, kReleaseAlways))
        return;
    // Any accepted equip finishes this guide, even if the lookup below then fails; the test keeps
    // it from being finished again.
    if (!guide().getIsIdPassed(GuideId::Hearts))
        guide().finishId(GuideId::Hearts);
    const XinfaBagItem* moved = hearts().getXinfaBagItem(reply.movedUid);
    if (!check(moved, "%s: no heart %d", __func__, reply.movedUid))
        return;
    // Two questions choose among four moves: was the heart worn, and does it push another out.
    // Just the worn heart that displaces one passes otherPosition, because it leaves no bag cell
    // behind for the other to take.
    const bool displaces = reply.otherUid != 0;
    if (isWorn(*moved) && displaces)
        hearts().equipToNonEmptyEquip(reply.movedUid, reply.otherUid, reply.heroId, reply.slot, reply.otherPosition);
    else if (isWorn(*moved))
        hearts().equipToEmptyEquip(reply.movedUid, reply.heroId, reply.slot);
    else if (displaces)
        hearts().bagToNonEmptyEquip(reply.movedUid, reply.otherUid, reply.heroId, reply.slot);
    else
        hearts().bagToEmptyEquip(reply.movedUid, reply.heroId, reply.slot);
    notify(kHeartInfoDirty);
}

void OnSUB_S_AUTO_SYNTHE_XINFA(const msg::AutoCombineHeartsReply& reply)
{
    if (!settle(reply, __func__, kReleaseAlways))
        return;
    // The eater's level and experience and the new cells go over in one call, so the manager can
    // change the bag as a whole before the notice.
    hearts().combineAll(reply.target.uid, reply.target.level, reply.target.exp, positionsOf(reply.positions));
    if (inCity())
        notify(kHeartBagChanged);
}

void OnSUB_S_BUY_XINFA(const msg::BuyHeartReply& reply)
{
    if (!settle(reply, __func__, kReleaseAlways))
        return;
    const msg::NewHeart& heart = reply.heart;
    hearts().setXinfaFragment(reply.fragments);
    // The heart has to be in the manager before either notice, as the second names it by uid.
    hearts().loadXinfaBagInfo(
        {.uid = heart.uid, .xinfaId = heart.heartId, .level = heart.level, .exp = heart.exp, .bagPos = heart.position});
    notify(kHeartBagChanged);
    notify(kHeartBought, heart.uid);
}

void OnSUB_S_LOCK_XINFA(const msg::LockHeartReply& reply)
{
    // Locking sends without taking a hold on the locker, so its answer must not release another request's.
    if (!settle(reply, __func__, {.unlock = Unlock::Never}))
        return;
    hearts().lockXinfa(reply.uid, reply.locked);
    if (!inCity())
        return;
    notify(kHeartBagChanged);
    // Unlocking also announces a change of the slots; locking tells the bag alone.
    if (!reply.locked)
        notify(kHeartSlotsChanged);
}

// The server sends this unasked, so there is no result to settle and no hold to release. No notice
// goes out either.
void OnSUB_S_ADD_XINFA(const msg::HeartsGiven& push)
{
    for (const msg::NewHeart& heart : push.hearts)
        hearts().gainXinfaWithLevel(heart.uid, heart.heartId, heart.level, heart.exp, heart.position);
}

void OnSUB_S_CLEAN_UP(const msg::CleanUpHeartsReply& reply)
{
    // A tidy that failed leaves the bag as it was, and the game goes on.
    unlockInput();
    if (reply.result != msg::kSuccess)
        return;
    // The notice waits for the whole loop, since cells can clash halfway: when hearts in cells 1
    // and 2 swap, both stand in 2 after the first step.
    for (const msg::HeartPosition& heart : reply.positions)
        hearts().setXinfaBagPos(heart.uid, heart.position);
    notify(kHeartBagChanged);
}

void OnSUB_S_CUSTOM_SYNTHE_XINFA(const msg::CombineHeartsReply& reply)
{
    if (!settle(reply, __func__, kReleaseAlways))
        return;
    // The reply also lists the hearts eaten, which are handed over with the eater's new state and
    // the new cells.
    hearts().combinePartXinfa(reply.target.uid, reply.target.level, reply.target.exp, positionsOf(reply.positions),
                              reply.consumed);
    notify(kHeartInfoDirty);
    notify(kHeartUpgraded);
    guide().finishId(GuideId::HeartUpgrade, false, false);
}

void OnSUB_S_RESET_FREETIMES(const msg::FreeCallsReset&)
{
    hearts().getXinfafindInfo().freeHunts = 0;
}

} // namespace

// Must run before the first heart message is due. Each handler is passed alone, so its parameter
// type has to tell which message it takes; a new handler that is not listed here is never called.
void registerHeartMessages()
{
    onMessage(OnSUB_S_FIND_XINFA);
    onMessage(OnSUB_S_AUTO_FIND_XINFA);
    onMessage(OnSUB_S_PICK_XINFA);
    onMessage(OnSUB_S_PICK_ALL_XINFA);
    onMessage(OnSUB_S_SET_CASH_MODE);
    onMessage(OnSUB_S_SELL_RUBBISH);
    onMessage(OnSUB_S_DRAG_TO_BAG_POS);
    onMessage(OnSUB_S_DRAG_TO_EQUIP_POS);
    onMessage(OnSUB_S_AUTO_SYNTHE_XINFA);
    onMessage(OnSUB_S_BUY_XINFA);
    onMessage(OnSUB_S_LOCK_XINFA);
    onMessage(OnSUB_S_ADD_XINFA);
    onMessage(OnSUB_S_CLEAN_UP);
    onMessage(OnSUB_S_CUSTOM_SYNTHE_XINFA);
    onMessage(OnSUB_S_RESET_FREETIMES);
}

} // namespace wuxia
