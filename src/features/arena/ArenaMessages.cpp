/*
 * Takes in the arena's replies: a handler typically has settle() judge the result, stores the
 * data, mostly in user().arena, and then notifies the screens. A challenge goes from its reply
 * through startFight() into a battle, or straight to a reported win, and the verdict that comes
 * back updates the counters and the result board. Purchases store their new counters and then send
 * the challenge that waited for them. Several handlers settle with Unlock::Never and release the
 * input themselves once the state is in place.
 */
#include "features/arena/ArenaMessages.h"

#include "base/Check.h"
#include "base/EventSet.h"
#include "base/LogUpload.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/contests/MeleeFightInfo.h"
#include "data/contests/PvpHeroManager.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/PackManager.h"
#include "features/arena/FightDetail.h"
#include "features/battle/FightScene.h"
#include "features/battle/PerFightLoading.h"
#include "features/battle/result/FightBalancePanel2.h"
#include "fight/FightLog.h"
#include "protocol/messages/FightResults.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {
namespace {

// A reply may come after the player has left the arena. Handlers use this to leave the arena's
// board and input alone in that case.
bool inArena()
{
    return GetCurSceneState() == sceneState::Arena;
}

/// The user record mirrors the low 32 bits of the cool-down's start.
int mirrorOf(std::int64_t stamp)
{
    // A stamp of 2^32 + 5 is mirrored as 5, and one of 2^31 comes out negative, so the mirror is
    // no substitute for the full stamp.
    return static_cast<int>(static_cast<std::uint32_t>(stamp));
}

void OnSUB_S_REQ_GET_PVPINFO(const msg::ArenaInfo& info)
{
    if (!settle(info, __func__, {.unlock = Unlock::Never}) || !inArena())
        return;
    ArenaState& arena = user().arena;
    arena.attemptsLeft = info.attemptsLeft;
    arena.coolDownStamp = mirrorOf(info.coolDownStamp);
    arena.scoreRewardWaiting = info.scoreRewardWaiting;
    ArenaBoard& board = arena.board;
    board.attemptsBought = info.attemptsBought;
    board.flag = info.flag;
    board.rank = info.rank;
    board.bestRank = info.bestRank;
    board.value = info.value;
    // The board keeps all 64 bits, beside the mirror stored above. Both have to change together.
    board.coolDownStamp = info.coolDownStamp;
    board.reports = info.reports;
    board.opponents = info.opponents;
    // The state is complete before the board is told, and the board is told before touches come
    // back.
    notify(kUpdateEnemy);
    unlockInput();
}

void OnSUB_S_REP_GET_PVP_REWARD(const msg::ArenaRankReward&) {}

void OnSUB_S_REQ_NOTICE_OPEN_PVP(const msg::ArenaOpened&) {}

/// After a purchase: the challenge that waited for it goes out again.
void attackPendingTarget()
{
    // A target of 0 means that no challenge was waiting. Callers store the new counters first,
    // since the board reads them on the first notification and challenges on the second.
    if (const int target = user().arena.board.pendingTarget) {
        notify(kUpdatePvpBoard, 0.f);
        notify(kPvpAttack, target);
    }
}

void OnSUB_S_REP_BUY_PVP_ATTACK(const msg::BuyArenaAttemptsReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Never}) || !inArena())
        return;
    user().arena.attemptsLeft = reply.attemptsLeft;
    user().arena.board.attemptsBought = reply.attemptsBought;
    // The arena's purchases have always been left out of the change log.
    user().ingots = reply.ingots;
    unlockInput();
    attackPendingTarget();
}

void OnSUB_S_REP_CLEAN_PVP_ATTACK_TIME(const msg::ClearArenaCoolDownReply& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Never}) || !inArena())
        return;
    // Zero stands for no cool-down at all, which coolDownRest() answers with 0 whatever the time.
    user().arena.board.coolDownStamp = 0;
    user().arena.coolDownStamp = 0;
    user().ingots = reply.ingots;
    unlockInput();
    attackPendingTarget();
}

void startFight(const msg::AttackArenaReply& reply)
{
    gameData().SetSeverTime(reply.serverTime);
    // Nothing depends on the outcome of this check. The size test below is what keeps both indexes
    // in range, so it has to come first in its condition.
    check(reply.sideCount == 2, "playerCount invalide");
    // Without both sides, or with one misread, there is nobody to fight: no fight is better than one against the
    // remains of the last.
    if (reply.sides.size() < 2 || !takeFightSide(reply.sides[0], user().ownSide) ||
        !takeFightSide(reply.sides[1], user().opponentSide))
        return notify(kShowPvpMainPanel);

    const UserFightInfo& opponent = user().opponentSide;
    // A battle needs at least one opposing character. Otherwise the win is sent at once, and its
    // verdict, finding no fight screen in view, is announced by kShowPvpWin.
    if (opponent.GetCharacterCount() != 0) {
        user().fightType = FightType::Arena;
        return PerFightLoading::start();
    }
    // Nobody stands against the player: a win in no rounds, with nothing recorded.
    send(msg::ArenaFightResult{.won = true, .fight = {.outcome = {0, opponent.userId}}});
}

void OnSUB_S_REQ_ATTACK_PVP(const msg::AttackArenaReply& reply)
{
    const bool succeeded = settle(reply, __func__, tolerating({msg::kArenaClockDiffers}, Unlock::Never));
    // Tested before the success flag, so a challenge refused over the clock cannot reach
    // startFight(), whatever settle() returned for it.
    if (reply.result == msg::kArenaClockDiffers) {
        gameData().SetSeverTime(reply.serverTime);
        // The challenge did not go ahead: the board that it hid takes up its clock and touches again.
        notify(kShowPvpMainPanel);
    } else if (succeeded)
        startFight(reply);
    // Reached after success and refusal alike, so a failed challenge does not leave the arena's
    // input held.
    if (inArena())
        unlockInput();
}

void OnSUB_S_REP_CHECK_PVP_ATTACK(const msg::ArenaVerdict& verdict)
{
    if (!settleResult(verdict.result, verdict.hasBody(), __func__, {.unlock = Unlock::Never}))
        return;
    // A disputed fight that gets this far has its log saved and uploaded, and then goes on:
    // counters, copper and the result board are updated as for any other verdict.
    if (verdict.result == msg::kFightDisputed) {
        FightLog::instance()->Save();
        LogMgr::instance()->UploadLog("_fight_1001_");
    }
    ArenaState& arena = user().arena;
    arena.attemptsLeft = verdict.attemptsLeft;
    arena.scoreRewardWaiting = verdict.scoreRewardWaiting;
    // The fight's copper has never had a line in the change log.
    user().copper = verdict.copper;

    // The fight screen may not exist or may be hidden, as after a win without a battle. There is
    // no result board to fill then.
    FightScene* screen = FightScene::getSingletonPtr();
    if (!screen || !screen->isVisible())
        return notify(kShowPvpWin);
    FightBalancePanel2& board = screen->resultBoard();
    // The panel gets its outcome and coins before the event is fired, so that listeners find them
    // in place.
    board.SetPanelType(BalanceType::Arena, verdict.won ? BalanceResult::Won : BalanceResult::Lost);
    board.SetGetCoin(verdict.coins);
    GameEventSet::instance()->FireEvent(kEventPvpFightBalance);
}

void OnSUB_S_REP_SEE_PVP_DETAIL(const msg::ArenaFightDetail& detail)
{
    // The decoded reply is turned back into bytes, the form in which addFightDetail() takes it.
    // The size is logged for refused requests too.
    const Body whole = msg::encode(detail);
    logLine(FightLog::instance(), "GetRecord DataSize %d", static_cast<int>(whole.size()));
    if (settle(detail, __func__, {.soft = {{msg::kNoSuchFight, "zhanbaobuncunzai"}}, .unlock = Unlock::Never}))
        return meleeFight().addFightDetail(detail.reportId, whole);
    // The request's hold goes with the refusal, or the locker would stay on for good.
    if (detail.result == msg::kNoSuchFight) {
        unlockInput();
        // The report window hid the board for the replay; nothing will be replayed.
        if (inArena())
            notify(kShowPvpMainPanel);
    }
}

void OnSUB_S_REP_GET_PVP_ORDER(const msg::ArenaTopPlayers& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Never}))
        return;
    // The list may have been closed while the request was under way; the players are dropped then.
    if (!inArena() || !windows().isVisible(EWindowShowId::HeroList))
        return;
    notify(kUpdateHeroList, reply.players);
    unlockInput();
}

void OnSUB_S_REQ_GET_PVP_PLAYER_INFO(const msg::ArenaPlayerHeroes& reply)
{
    if (!settle(reply, __func__))
        return;
    // Filled in place through the reference, so the heroes are already in pvpHeroes() when the
    // screen is told to open.
    std::vector<pvpHeroInfo>& heroes = pvpHeroes().CreateHeroInfo(reply.userId);
    for (const msg::PvpHero& hero : reply.heroes)
        heroes.push_back(pvpHeroInfo{hero});
    // A player without heroes gets a message instead of an empty screen.
    if (heroes.empty())
        return showMessage("duifangmeiyouxike");
    notify(kShowOtherPlayersHeroes, {reply.userId});
}

void OnSUB_S_REQ_GET_PVP_SCORE_INFO(const msg::ArenaScoreRewards& reply)
{
    if (!settle(reply, __func__))
        return;
    ArenaState& arena = user().arena;
    arena.score = reply.score;
    // Emptied first, so that rewards absent from this reply do not keep an old state. Should an id
    // come twice, try_emplace keeps the first.
    arena.scoreRewards.clear();
    for (const msg::ScoreRewardState& reward : reply.rewards)
        arena.scoreRewards.try_emplace(reward.rewardId, ScoreRewardState{reward.state});
    notify(kCreateCreditLayer);
}

void OnSUB_S_REQ_GET_PVP_SCORE_EWARD(const msg::ClaimArenaScoreRewardReply& reply)
{
    if (!settle(reply, __func__))
        return;
    for (const msg::ValueGoods& value : reply.values)
        setPureNumTypeCount(PureNumType{value.type}, value.amount);
    GoodsManager::handleItemGoods(reply.items);
    showMessage("lingquchenggong");
    // Marked before the cells are told, so that they show what was taken.
    ArenaState& arena = user().arena;
    // The reply is not asked which rewards it covers: the ids noted in claimsPending are marked.
    // Taking them out empties the list, so the next reply does not mark them again.
    for (const int rewardId : std::exchange(arena.claimsPending, {}))
        arena.scoreRewards[rewardId] = ScoreRewardState::Taken;
    notify(kUpdateCreditButtons);
}

} // namespace

void registerArenaMessages()
{
    // No message id is passed: a handler's parameter type decides which reply it gets, so changing
    // a signature changes the subscription.
    onMessage(OnSUB_S_REQ_GET_PVPINFO);
    onMessage(OnSUB_S_REP_GET_PVP_REWARD);
    onMessage(OnSUB_S_REQ_NOTICE_OPEN_PVP);
    onMessage(OnSUB_S_REP_BUY_PVP_ATTACK);
    onMessage(OnSUB_S_REP_CLEAN_PVP_ATTACK_TIME);
    onMessage(OnSUB_S_REQ_ATTACK_PVP, msg::HeroHasQuality{UserFightInfo::heroHasQuality});
    onMessage(OnSUB_S_REP_CHECK_PVP_ATTACK);
    onMessage(OnSUB_S_REP_SEE_PVP_DETAIL);
    onMessage(OnSUB_S_REP_GET_PVP_ORDER);
    onMessage(OnSUB_S_REQ_GET_PVP_PLAYER_INFO);
    onMessage(OnSUB_S_REQ_GET_PVP_SCORE_INFO);
    onMessage(OnSUB_S_REQ_GET_PVP_SCORE_EWARD);
}

} // namespace wuxia
