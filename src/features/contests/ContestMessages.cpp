/*
 * Applies the server's melee, substitute and poem contest messages to client state. Handlers whose
 * message carries a result pass it through settle and store its data only when that returns true.
 * Melee results go to meleeFight() and substitute flags to entrances(), while poem progress is
 * kept in user().poem and announced through notifications. State is written before the matching
 * notification, so an observer reads the new values.
 */
#include "features/contests/ContestMessages.h"

#include "data/UserInfo.h"
#include "data/contests/ActivityEntranceInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/PackManager.h"
#include "fight/FightLog.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Contests.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

// Filled by position, so the order here has to follow the order in MeleePlayer.
MeleePlayer playerOf(const msg::MeleeFighter& fighter)
{
    return {fighter.userId, fighter.name, fighter.sex, fighter.face};
}

SMeleeResultData resultOf(const msg::MeleeResult& result)
{
    return {.detailId = result.detailId,
            .left = playerOf(result.left),
            .right = playerOf(result.right),
            .leftWon = result.leftWon};
}

void onSUB_S_NOTIFY_PLAYER_REGIST(const msg::MeleeRegistrationOpened&)
{
    meleeFight().onNetworkSetRegister();
}

void onSUB_S_NOTIFY_PLAYER_START(const msg::MeleeStarted&)
{
    meleeFight().onNetworkSetStart();
}

void onSUB_S_NOTIFY_PLAYER_END(const msg::MeleeEnded&)
{
    meleeFight().onNetworkSetEnd();
}

void onSUB_S_REQ_PLAYER_REGIST(const msg::RegisterForMeleeReply& reply)
{
    // Runs before the result is looked at, so success and refusal both release the input; settle
    // is told not to.
    unlockInput();
    if (settle(reply, __func__, {.unlock = Unlock::Never}))
        showMessage("baomingchenggong");
}

void onSUB_S_REQ_PLAYER_ENTER(const msg::MeleeInfo& info)
{
    // A failed answer leaves no ranks and results of an earlier one behind.
    MeleeFightInfo& melee = meleeFight();
    melee.clearResultAndRank();
    if (settle(info, __func__, {.unlock = Unlock::Never})) {
        melee.onNetworkSetMeleeState(info.state);
        melee.onNetworkSetRegState(info.registered);
        for (const msg::MeleeRank& rank : info.ranks)
            melee.NetWorkAddMeleeRankData({rank.place, {rank.userId, rank.name, rank.sex, rank.face}, rank.value});
        for (const msg::MeleeResult& result : info.results)
            melee.NetWorkAddMeleeResult(resultOf(result));
    }
    // Sent after a failure too, so the listeners also learn that the lists were emptied above.
    melee.onNetworkMeleeInfoMsg();
}

void onSUB_S_NOTIFY_PLAYER_FIGHT_END(const msg::MeleeFightOver& push)
{
    if (settle(push, __func__, {.unlock = Unlock::Never}))
        meleeFight().NetWorkAddMeleeResult(resultOf(push.fight));
    // Goes out even when settle fails; the results are then just as they were.
    meleeFight().onNetworkMeleeResultMsg();
}

void onSUB_S_REQ_GET_PLAYER_FIGHT_DETAIL(const msg::MeleeFightDetail& detail)
{
    // The decoded message is encoded again because addFightDetail takes the fight as bytes, filed
    // under its detail id.
    const Body whole = msg::encode(detail);
    logLine(FightLog::instance(), "GetRecord DataSize %d", static_cast<int>(whole.size()));
    if (settle(detail, __func__, {.soft = {{msg::kNoSuchFight, "zhanbaobuncunzai"}}, .unlock = Unlock::Never}))
        return meleeFight().addFightDetail(detail.detailId, whole);
    // The request's hold goes with the refusal, or the locker would stay on for good.
    if (detail.result == msg::kNoSuchFight)
        unlockInput();
}

void onSUB_S_REQ_USE_BABY(const msg::UseSubstituteReply& reply)
{
    if (settle(reply, __func__, {.unlock = Unlock::Never}))
        entrances().onNetworkUpdateReplaceBabay(reply.kind, reply.engaged);
}

void onSUB_S_REQ_SEE_BABY(const msg::SubstituteFlags& push)
{
    if (settle(push, __func__, {.unlock = Unlock::Never}))
        entrances().onNetworkGetReplaceBaby(push.engaged[0], push.engaged[1], push.engaged[2]);
}

void onSUB_S_NOTIFY_BABY_PLAYER_FIGHT(const msg::SubstituteFought& push)
{
    if (!settle(push, __func__, {.unlock = Unlock::Never}))
        return;
    meleeFight().onNetworkSetMeleeState(push.meleeState);
    entrances().onNetworkGetReplaceBaby(push.engaged[0], push.engaged[1], push.engaged[2]);
}

void onSUB_S_NOTIFY_PLAYER_POEM_INIT(const msg::PoemDayStarted&)
{
    // Puts the whole poem state back to its defaults at once: score, questions, paid answers and
    // rewards taken.
    user().poem = {};
}

void onSUB_S_PLAYER_POEM_GET_QUESTION(const msg::PoemQuestion& reply)
{
    if (!settle(reply, __func__))
        return;
    // The count is kept here, one for each question delivered, whether or not it is answered
    // later. A failed reply has already returned and costs nothing.
    ++user().poem.questionsToday;
    notify(kShowPoemQuestion, reply.questionId);
    notify(kUpdateUserPoemInfo);
}

/// A right answer's worth.
constexpr int kPoemPoints = 5;

void onSUB_S_PLAYER_POEM_ANSWER_QUESTION(const msg::AnswerPoemReply& reply)
{
    if (!settle(reply, __func__, {.soft = {{msg::kPoemRefused, "poemTip_12"}}}))
        return;
    PoemState& poem = user().poem;
    // Paid answers and ingots are totals from the reply and overwrite the old values, while the
    // score is added up here: 10 becomes 15 after a right answer. A wrong answer leaves the score
    // alone but still refreshes the panel.
    poem.paidAnswersToday = reply.paidAnswersToday;
    user().setCoin1(reply.ingots, __func__);
    if (reply.correct) {
        poem.score += kPoemPoints;
        notify(kShowPoemWin);
    }
    notify(kUpdateUserPoemInfo);
}

void onSUB_S_PLAYER_POEM_GET_REWARD(const msg::TakePoemRewardReply& reply)
{
    if (!settle(reply, __func__, {.soft = {{msg::kBagFull, "beibaoyiman"}}}))
        return;
    user().poem.rewardsTaken = reply.rewardsTaken;
    GoodsManager::handleItemGoods(reply.items);
    // The reply counts the rewards taken including this one, while the ladder starts at 0: a count
    // of 3 announces place 2.
    notify(kUpdatePoemReward, reply.rewardsTaken - 1);
}

} // namespace

// Only the function is passed, so each handler's parameter type decides which message it gets.
void registerContestMessages()
{
    onMessage(onSUB_S_NOTIFY_PLAYER_REGIST);
    onMessage(onSUB_S_NOTIFY_PLAYER_START);
    onMessage(onSUB_S_NOTIFY_PLAYER_END);
    onMessage(onSUB_S_REQ_PLAYER_REGIST);
    onMessage(onSUB_S_REQ_PLAYER_ENTER);
    onMessage(onSUB_S_NOTIFY_PLAYER_FIGHT_END);
    onMessage(onSUB_S_REQ_GET_PLAYER_FIGHT_DETAIL);
    onMessage(onSUB_S_REQ_USE_BABY);
    onMessage(onSUB_S_REQ_SEE_BABY);
    onMessage(onSUB_S_NOTIFY_BABY_PLAYER_FIGHT);
    onMessage(onSUB_S_NOTIFY_PLAYER_POEM_INIT);
    onMessage(onSUB_S_PLAYER_POEM_GET_QUESTION);
    onMessage(onSUB_S_PLAYER_POEM_ANSWER_QUESTION);
    onMessage(onSUB_S_PLAYER_POEM_GET_REWARD);
}

} // namespace wuxia
