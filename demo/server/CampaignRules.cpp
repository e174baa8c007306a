/*
 * Decides whether a player may attack a gate, and books the result once the gate is won. The two
 * steps are separate calls: winGate() dereferences table rows and indexes arrays that
 * attackableGate() has tested, so it relies on that check having passed for the same copy and
 * gate. Both work on the player's lasting copy records and on the attempts counted for elite
 * copies. A win then flows through the daily tasks, prestige, drops and hero experience into one
 * reply.
 */
#include "demo/server/CampaignRules.h"

#include "demo/server/DailyTasks.h"
#include "demo/server/Lineups.h"
#include "demo/server/Rules.h"

namespace wuxia::demo {
namespace {

constexpr int kCleared = 1;
constexpr int kDropPercent = 40, kExtraDropPercent = 10;

bool isCleared(const Player& player, int copyId)
{
    // Id 0 counts as cleared, so zero entries in a PreCopy list ask for nothing.
    const msg::CopyRecord* copy = find(player.copies, copyId);
    return copyId == 0 || (copy && copy->state == kCleared);
}

/// A gate's first win always brings its first drop.
std::vector<SGoods> rollDrops(Session& session, const GateConfigData& gate, bool firstWin)
{
    std::vector<SGoods> drops;
    const auto roll = [&](int itemId, int percent) {
        // On a first win the first item with a positive id is taken without drawing a random
        // number. If gate.drops has no such item, the guarantee passes to the extra drop, because
        // the list is still empty then.
        if (itemId > 0 && ((firstWin && drops.empty()) || session.random().randInt(1, 100) <= percent))
            drops.push_back(SGoods::item(itemId, 1));
    };
    for (const int itemId : gate.drops)
        roll(itemId, kDropPercent);
    // Rolled last, so that an extra drop can only stand at the back of the list, where winGate()
    // looks for it.
    roll(gate.extraDrop, kExtraDropPercent);
    return drops;
}

std::vector<msg::HeroGrowth> trainFormation(Session& session, int exp)
{
    Player& player = session.player;
    std::vector<msg::HeroGrowth> growth;
    for (const int heroId : fieldedHeroes(player)) {
        // at() throws if a fielded hero has no record, so the formation must name only heroes that
        // the player owns.
        msg::HeroRecord& hero = player.heroes.at(heroId);
        const bool levelledUp = addHeroExp(session, hero, exp);
        growth.push_back({heroId, hero.level, static_cast<int>(hero.exp), levelledUp});
    }
    return growth;
}

} // namespace

const GateConfigData* attackableGate(const Session& session, int copyId, int gateNumber)
{
    const Player& player = session.player;
    const CopyConfigData* copy = session.table<CopyConfig>().find(copyId);
    // The range test on gateNumber must pass before the indexing with gateNumber - 1 further down.
    if (!copy || gateNumber < 1 || gateNumber > std::ssize(copy->gates) || player.user.level < copy->CopyLevel ||
        !std::ranges::all_of(copy->PreCopy, [&](int id) { return isCleared(player, id); }))
        return nullptr;

    const msg::CopyRecord* progress = find(player.copies, copyId);
    const msg::EliteCopyRecord* today = find(player.eliteCopies, copyId);
    // Gates open one after another: with 3 cleared, gates 1 to 4 pass and 5 does not. Without a
    // record only gate 1 passes. The attempt limit concerns elite copies alone, since winGate()
    // adds attempt records for no others.
    if (gateNumber > (progress ? progress->gatesCleared : 0) + 1 ||
        (today && today->attempts[gateNumber - 1] >= session.limits().CreamNum))
        return nullptr;
    return session.table<GateConfig>().find(copy->gates[gateNumber - 1]);
}

msg::GateWin winGate(Session& session, int copyId, int gateNumber, int stars)
{
    Player& player = session.player;
    const CopyConfigData& copy = *session.table<CopyConfig>().find(copyId);
    const GateConfigData& gate = *session.table<GateConfig>().find(copy.gates.at(gateNumber - 1));

    msg::CopyRecord& progress = player.copies[copyId];
    // Must be read before gatesCleared is raised below. With 2 gates cleared, winning gate 3 is a
    // first win; afterwards the same comparison would be false.
    const bool firstWin = gateNumber > progress.gatesCleared;
    progress.id = copyId;
    progress.gatesCleared = std::max(progress.gatesCleared, gateNumber);
    // A repeated win with fewer stars keeps the better result.
    progress.stars[gateNumber - 1] = std::max(progress.stars[gateNumber - 1], stars);
    // Slots with id 0 hold no gate and are left out, so a copy with 5 real gates is cleared at the
    // fifth.
    if (progress.gatesCleared >= std::ranges::count_if(copy.gates, [](int id) { return id != 0; }))
        progress.state = kCleared;
    if (copy.CopyType == kEliteCopy) {
        player.eliteCopies[copyId].id = copyId;
        ++player.eliteCopies[copyId].attempts[gateNumber - 1];
    }

    countDailyTask(session, copy.CopyType == kEliteCopy ? DailyTask::WinEliteGate : DailyTask::WinGate);
    // The player's level comes first, since it caps the heroes'.
    addPrestige(session, gate.prestige);
    std::vector<SGoods> rewards = rollDrops(session, gate, firstWin);
    const int box = !rewards.empty() && rewards.back().id == gate.extraDrop ? gate.extraDrop : 0;
    // The item shown is the first drop, unless the box is the only one. Both values are worked out
    // before copper joins the list, while front and back are still drops.
    const int shownItem = rewards.empty() || rewards.front().id == box ? 0 : rewards.front().id;
    rewards.push_back(SGoods::value(PureNumType::Copper, gate.copper));
    // Granted before the reply is built, so that the copper, stone and lumber in it are the new
    // totals.
    std::vector<msg::ItemGoods> items = grant(session, rewards).items;

    return {.copyId = copyId,
            .gateNumber = gateNumber,
            .gateId = gate.ID,
            .stars = stars,
            .stamina = player.user.stamina,
            .copyState = progress.state,
            .shownItem = shownItem,
            .box = box,
            .copper = player.user.copper,
            .stone = player.user.stone,
            .lumber = player.user.lumber,
            .heroes = trainFormation(session, gate.exp),
            .items = std::move(items),
            .copperGained = gate.copper,
            .prestigeGained = gate.prestige,
            .expGained = gate.exp};
}

} // namespace wuxia::demo
