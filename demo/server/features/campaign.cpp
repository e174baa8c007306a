/*
 * Handles what surrounds the campaign's fights: sweeping gates already won with full stars, paying
 * to renew elite attempts, collecting chapter awards and seeding a veteran's progress. The work
 * rests on two kinds of record in the player: copy records with the stars of each gate and a
 * finished state, and elite records with the attempts and paid resets. The handlers look up the
 * record, refuse if it falls short, and charge or mark as the last test.
 */
#include "config/PlayerTables.h"
#include "demo/server/CampaignRules.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"

namespace wuxia::demo {
namespace {

constexpr int kAllStars = 3;

void sweep(Session& session, const msg::SweepGate& request)
{
    const GateConfigData* gate = attackableGate(session, request.copyId, request.gateNumber);
    const msg::CopyRecord* progress = find(session.player.copies, request.copyId);
    // gateNumber counts from 1 and stars from 0, so gate 3 reads stars[2]. The index is used after
    // attackableGate has returned a gate, and stamina is charged once the other tests have passed.
    if (!gate || !progress || progress->stars[request.gateNumber - 1] < kAllStars ||
        !charge(session, PureNumType::Stamina, gate->staminaCost))
        return session.refuse<msg::SweepGateReply>(kNotAllowed);
    session.send(msg::SweepGateReply{.win = winGate(session, request.copyId, request.gateNumber, kAllStars)});
}

void resetEliteCopy(Session& session, const msg::ResetEliteCopy& request)
{
    Player& player = session.player;
    msg::EliteCopyRecord* today = find(player.eliteCopies, request.copyId);
    // Without a record there are no attempts to give back, so the request is refused before any
    // price is worked out.
    if (!today || today->paidResets >= session.table<VipConfig>().GetResetCopyNum(player.user.vipLevel))
        return session.refuse<msg::ResetEliteCopyReply>(kNotAllowed);

    const auto& limits = session.limits();
    // The price counts the gates whose attempts are used up, not the copy as a whole. If CreamNum
    // were 3, attempts of 3, 1 and 3 would cost twice ResetYuanBao.
    const auto exhausted = std::ranges::count_if(today->attempts, [&](int made) { return made >= limits.CreamNum; });
    if (!charge(session, PureNumType::Ingots, exhausted * limits.ResetYuanBao))
        return session.refuse<msg::ResetEliteCopyReply>(kIngotsShort);
    ++today->paidResets;
    // Clears the attempts of all the copy's gates, including those that were not used up and added
    // nothing to the price.
    today->attempts = {};
    session.send(msg::ResetEliteCopyReply{.copyId = request.copyId, .ingots = player.user.ingots});
}

void takeChapterAward(Session& session, const msg::TakeChapterAward& request)
{
    Player& player = session.player;
    const TwelfthConfData* award = session.table<TwelfthConf>().find(request.chapter);
    const msg::CopyRecord* lastCopy = award ? find(player.copies, award->Finish_Copy) : nullptr;
    // insert both tests and marks the award as taken, so a second request fails here. It must stay
    // last, or a player who has not finished the copy would lose the award.
    if (!lastCopy || lastCopy->state == 0 || !player.takenMapAwards.insert(request.chapter).second)
        return session.refuse<msg::TakeChapterAwardReply>(kNotAllowed);

    std::vector<SGoods> goods{SGoods::value(PureNumType::Ingots, award->YuanBao),
                              SGoods::value(PureNumType::Copper, award->Copper_Coin)};
    // A 0 in the table's list is an empty slot.
    for (const int itemId : award->goods)
        if (itemId != 0)
            goods.push_back(SGoods::item(itemId, 1));
    // Granted before the reply is built, because the reply's amounts are read from the player and
    // must include the award.
    std::vector<msg::ItemGoods> items = grant(session, goods).items;
    session.send(msg::TakeChapterAwardReply{.chapter = request.chapter,
                                            .ingots = player.user.ingots,
                                            .copper = player.user.copper,
                                            .lumber = player.user.lumber,
                                            .stone = player.user.stone,
                                            .items = std::move(items)});
}

void renewEliteCopies(Session& session)
{
    // Paid resets live in the same records as the attempts, so both start again from nothing.
    session.player.eliteCopies.clear();
    session.push(msg::EliteCopiesRenewed{});
}

/// A veteran has finished the first two chapters, and the first on hard too, and is half-way through the next copy.
/// The second chapter's award is waiting.
void giveVeteranProgress(Session& session)
{
    Player& player = session.player;
    if (!player.veteran)
        return;
    // Each pair holds a copy type and the first map left unfinished. The loop relies on the table
    // listing a type's copies in map order, since it stops at the first unfinished one.
    for (const auto& [type, unfinishedMap] : {std::pair{kNormalCopy, 2}, std::pair{kEliteCopy, 1}}) {
        for (const auto& [id, copy] : session.table<CopyConfig>().rows()) {
            if (copy.CopyType != type)
                continue;
            const bool finished = copy.LocatedMap < unfinishedMap;
            const int gates = static_cast<int>(std::ranges::count_if(copy.gates, [](int gate) { return gate != 0; }));
            msg::CopyRecord& progress = player.copies[id];
            // An unfinished copy gets half its gates, rounded down: with 5 gates, 2 are cleared.
            progress = {.id = id, .state = finished ? 1 : 0, .gatesCleared = finished ? gates : gates / 2};
            std::fill_n(progress.stars.begin(), progress.gatesCleared, kAllStars);
            if (!finished)
                break;
        }
    }
    // Marks the first chapter's award as taken, so takeChapterAward refuses it.
    player.takenMapAwards.insert(1);
}

} // namespace

void serveCampaign(Handlers& handlers)
{
    handlers.on<msg::SweepGate>(Opens::atLevel<msg::SweepGateReply>(&Levels::Sweep), sweep);
    handlers.on<msg::ResetEliteCopy>(Opens::fromStart("the campaign's elite gates"), resetEliteCopy);
    handlers.on<msg::TakeChapterAward>(Opens::fromStart("the campaign's chapter awards"), takeChapterAward);
    handlers.newPlayer.add(giveVeteranProgress);
    handlers.newDay.add(renewEliteCopies);
}

} // namespace wuxia::demo
