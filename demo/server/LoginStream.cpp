/*
 * Turns a player's stored state into the run of messages that answers a client's request for its
 * character. The helpers read the player and write to the session, one group of records after
 * another, and lists that may outgrow a packet go through sendSpread. Realm::dispatch brings the
 * player up to date before the call and counts the session as playing only after it, if the link
 * is still there.
 */
#include "demo/server/LoginStream.h"

#include "config/PlayerTables.h"
#include "demo/server/Realm.h"
#include "protocol/messages/Contests.h"
#include "protocol/messages/User.h"

namespace wuxia::demo {
namespace {

// A set iterates in ascending order, so the ids go out sorted and each once.
std::vector<int> listOf(const std::set<int>& ids)
{
    return {ids.begin(), ids.end()};
}

/// The client adds each message's records to those it has, so a list may be spread over as many packets as it needs.
template <class List, class Record>
void sendSpread(Session& session, std::vector<Record> List::*member, const std::map<int, Record>& records)
{
    // The member pointer says which field of the message holds the records: it is filled here,
    // then passed on so that the session knows which vector to divide.
    List list;
    list.*member = valuesOf(records);
    session.sendSpread(std::move(list), member);
}

void sendCity(Session& session, const Player& player)
{
    // Only a message that opens the storage carries the peasants. It also clears the storage's running work, so the
    // building list comes after it.
    if (const auto* storage = find(player.buildings, msg::kStorageBuildingId))
        session.send(msg::BuildingsOpened{{{storage->id, storage->level}}, player.peasants});
    // Sent even when the player has no storage building and the message above was left out.
    session.send(msg::BuildingList{valuesOf(player.buildings)});
    session.send(player.purchases);
}

void sendHeroes(Session& session, const Player& player)
{
    sendSpread(session, &msg::HeroList::heroes, player.heroes);
    session.send(msg::FiredHeroList{listOf(player.firedHeroes)});
    session.send(msg::MethodList{player.currentMethod, valuesOf(player.methods)});
    session.send(msg::SpiritList{valuesOf(player.spirits)});
    session.send(player.inn);
    session.send(player.heartHunt);
    sendSpread(session, &msg::HeartList::hearts, player.hearts);
    // Has to follow the last packet of hearts, and goes out even when there are none.
    session.send(msg::HeartListFinish{});
}

void sendGoods(Session& session, const Player& player)
{
    sendSpread(session, &msg::BagList::items, player.bag);
    for (const msg::ShopStock& shop : player.shops)
        session.send(shop);
    session.send(msg::BoughtProducts{listOf(player.boughtProducts)});
    sendSpread(session, &msg::MailChanges::mails, player.mails);
    session.send(msg::TempBag{player.tempBag});
}

void sendProgress(Session& session, const Player& player)
{
    session.send(msg::PassedGuideList{listOf(player.passedGuides)});
    sendSpread(session, &msg::CopyList::copies, player.copies);
    sendSpread(session, &msg::EliteCopyList::copies, player.eliteCopies);
    session.send(msg::OpenedCopyList{listOf(player.openedCopies)});
    session.send(msg::TwelfthRewardList{listOf(player.takenMapAwards)});
    session.send(player.tower);
    session.send(player.poem);
    session.send(msg::SubstituteFlags{.engaged = player.substitutes});
}

void sendRewards(Session& session, const Player& player)
{
    session.send(msg::TaskList{valuesOf(player.tasks)});
    session.send(msg::DailyTaskList{player.liveness, valuesOf(player.dailyTasks)});
    session.send(msg::DailyBoxList{valuesOf(player.dailyBoxes)});
    session.send(msg::DailyPresents{player.dailyPresents});
    session.send(msg::FirstRechargePresent{player.firstRechargePresent});
    // The row count comes from the loaded table, not from the player, and travels in the same send
    // as the presents.
    session.send({msg::VipPresents{player.vipPresents}, msg::VipTableRows{session.table<VipConfig>().size()}});
    session.send(msg::NewcomerPresent{player.newcomerPresent});
    session.send(player.onlineReward);
    session.send(player.signIn);
}

} // namespace

void sendLoginStream(Session& session)
{
    // These handlers run before anything is sent, so what they change in the player is already in
    // the records below.
    const Handlers& handlers = session.realm().handlers();
    handlers.beforeLoginStream.run(session);

    const Player& player = session.player;
    session.send(player.user);
    // Early, because the client stamps later messages with it.
    session.send(msg::ServerTime{session.now()});
    sendHeroes(session, player);
    sendCity(session, player);
    sendGoods(session, player);
    sendProgress(session, player);
    sendRewards(session, player);
    // The last place where a feature can add state of its own ahead of the end mark.
    handlers.duringLoginStream.run(session);
    session.send(msg::CharacterInfoFinish{});
}

} // namespace wuxia::demo
