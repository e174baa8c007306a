/*
 * Checks a line-up against the config tables and the player's troop, writes it into the player's
 * method record, and reads the fighting heroes back from the current method. Every check comes
 * before the first write, so storing needs no undo. The reader filters the stored positions again
 * and does not take them as still valid.
 */
#include "demo/server/Lineups.h"

#include "config/MethodTables.h"
#include "config/PlayerTables.h"
#include "demo/server/Rules.h"

namespace wuxia::demo {
namespace {

bool isAllowed(const Session& session, const msg::Lineup& lineup)
{
    const auto* method = session.table<MethodConfig>().GetMethodConfigData(lineup.methodId);
    const auto* rank = session.table<BanneretConfig>().GetDataByLevel(session.player.user.level);
    if (!method || !rank)
        return false;
    std::set<int> placed;
    for (int slot = 0; slot < std::ssize(lineup.positions); ++slot) {
        const int heroId = lineup.positions[slot];
        if (heroId == 0)
            continue;
        // A hero listed twice refuses the whole line-up: with positions 7, 0, 7 the 0 is skipped
        // and the second 7 fails to insert.
        if (!method->isMethodPosEnable(slot) || !activeHero(session.player, heroId) || !placed.insert(heroId).second)
            return false;
    }
    return std::ssize(placed) <= rank->MaxHeroInMethod;
}

} // namespace

bool storeLineup(Session& session, const msg::Lineup& lineup, bool makeCurrent)
{
    msg::MethodRecord* method = find(session.player.methods, lineup.methodId);
    if (!method || !isAllowed(session, lineup))
        return false;
    method->positions = lineup.positions;
    method->priorityRow = lineup.priorityRow;
    method->normalRow = lineup.normalRow;
    method->bannedRow = lineup.bannedRow;
    if (makeCurrent)
        session.player.currentMethod = lineup.methodId;
    return true;
}

std::vector<int> fieldedHeroes(const Player& player)
{
    std::vector<int> heroIds;
    const msg::MethodRecord* method = find(player.methods, player.currentMethod);
    if (!method)
        return heroIds;
    for (const int heroId : method->positions) {
        // Asked again because a hero stored earlier may no longer be active.
        if (activeHero(player, heroId) && std::ranges::find(heroIds, heroId) == heroIds.end())
            heroIds.push_back(heroId);
    }
    return heroIds;
}

} // namespace wuxia::demo
