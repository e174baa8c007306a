/*
 * Answers what the player may open, play, sweep or collect, by setting the configuration tables
 * against the progress in gameData() and user(). The functions keep no state and build on one
 * another: maps are judged by their copies, copies by level, task and earlier copies, and gates by
 * the number already cleared. Missing progress counts as nothing cleared, so a new player needs no
 * special case.
 */
#include "features/campaign/CampaignRules.h"

#include "base/Check.h"
#include "base/Text.h"
#include "config/TaskTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

constexpr int kListedDrops = 3;

std::vector<const CopyConfigData*> copiesOn(MapId map)
{
    return CopyConfig::instance()->GetCopyConfigDatByTypeLocal(map.type, map.index);
}

bool isFirstCopyOpen(MapId map)
{
    const auto copies = copiesOn(map);
    return !copies.empty() && CheckOpenFB(copies.front()->CopyID);
}

int gatesCleared(int copyId)
{
    const CopyInfo* progress = gameData().GetCopyInfo(copyId);
    return progress ? progress->gatesCleared : 0;
}

// Gate numbers start at 1 and places at 0, so gate 3 is read from place 2. A value that is not
// found reads as 0.
int ofGate(const PerGate& values, int gateNumber)
{
    const int* value = findElement(values, gateNumber - 1);
    return value ? *value : 0;
}

void showTaskThatOpens(int copyId)
{
    const auto* task = TaskConfig::instance()->GetTaskConfigWithCopyId(copyId);
    if (check(task, "GetTaskConfigWithCopyId failed"))
        showText(Strprintf("%s%s%s", text("xulingqu"), task->Task_Name, text("renwu")));
}

} // namespace

const CopyConfigData* copyRow(int copyId)
{
    return CopyConfig::instance()->copyToShow(copyId);
}

const GateConfigData* gateRow(int gateId)
{
    return GateConfig::instance()->gateToShow(gateId);
}

bool isCopyCleared(int copyId)
{
    const CopyInfo* progress = gameData().GetCopyInfo(copyId);
    return progress && progress->isCleared();
}

// The reasons are tested in a fixed order, level, then task, then earlier copies, and the first
// that fails is the one the player hears. A 0 in PreCopy is an empty slot and holds nothing back.
// Callers that merely ask, such as the loops over many copies below, leave tellPlayer off so that
// no messages pile up.
bool CheckOpenFB(int copyId, bool tellPlayer)
{
    const CopyConfigData* copy = copyRow(copyId);
    if (!copy)
        return false;
    if (user().level < copy->CopyLevel) {
        if (tellPlayer)
            showText(Strprintf("%sLv%d", text("bunengchaoguojuewei"), copy->CopyLevel));
        return false;
    }
    if (!gameData().GetCopyOpen(copyId)) {
        if (tellPlayer)
            showTaskThatOpens(copyId);
        return false;
    }
    const bool reached = std::ranges::all_of(copy->PreCopy, [](int id) { return id == 0 || isCopyCleared(id); });
    if (!reached && tellPlayer)
        showMessage("weikaitongfb");
    return reached;
}

// The first normal map, and the first two elite ones, decide for themselves; later maps look one
// back. The deciding copy is a normal one even for an elite map: elite index 3 opens with the
// first copy of normal index 2, and elite index 1 with that of normal index 1. A map without
// copies stays closed.
bool CheckOpenMap(MapId map)
{
    const int lastSelfDeciding = map.type == kEliteCopy ? 1 : 0;
    const MapId deciding = map.index > lastSelfDeciding ? map.neighbour(-1) : map;
    return !copiesOn(map).empty() && !copiesOn(deciding).empty() && isFirstCopyOpen({deciding.index, kNormalCopy});
}

// Walks the progress from its end and stops at the first copy of the wanted difficulty. If that is
// the last copy of map 2 and is cleared, the answer is 3 once the first copy of map 3 is open, and
// 2 until then. Without progress in the difficulty it is 0, the first map.
int GetMaxFightMap(int type)
{
    for (const auto& [id, progress] : gameData().GetCopyInfos() | std::views::reverse) {
        const CopyConfigData* copy = copyRow(id);
        if (!copy || copy->CopyType != type)
            continue;
        const MapId map{copy->LocatedMap, type};
        // Compares addresses, so both lookups must give the same table row for a copy.
        const bool mapFinished = progress.isCleared() && copiesOn(map).back() == copy;
        return mapFinished && isFirstCopyOpen(map.neighbour(1)) ? map.index + 1 : map.index;
    }
    return 0;
}

int GetFirstDebarFB(int type)
{
    for (const auto& [id, copy] : CopyConfig::instance()->GetCopyConfigDatas())
        if (copy.CopyType == type && !CheckOpenFB(id))
            return id;
    return 0;
}

// With copies 11, 12 and 13 of which 11 and 12 are open, the answer is 12, or 0 once 12 is
// cleared.
int copyToPlayNext(MapId map)
{
    int lastOpen = 0;
    for (const CopyConfigData* copy : copiesOn(map))
        if (CheckOpenFB(copy->CopyID))
            lastOpen = copy->CopyID;
    return isCopyCleared(lastOpen) ? 0 : lastOpen;
}

bool isChapterAwardWaiting(int mapIndex)
{
    const TwelfthConf& awards = *TwelfthConf::instance();
    const TwelfthConfData* award = awards.GetTwelfthConfData(mapIndex + 1);
    // The player's list holds award ids, not maps, so each one is looked up and compared by its
    // Map_ID.
    return award && isCopyCleared(award->Finish_Copy) && std::ranges::none_of(user().twelfthRewards, [&](int id) {
               const TwelfthConfData* taken = awards.GetTwelfthConfData(id);
               return taken && taken->Map_ID == mapIndex;
           });
}

// 7 gives "7", 10 gives ":", 12 gives ":2", 20 gives "2:" and 35 gives "3:5". A single ten has no
// digit before it.
std::string chapterNumeral(int chapter)
{
    if (chapter < 10)
        return std::to_string(chapter);
    const int tens = chapter / 10, units = chapter % 10;
    return (tens > 1 ? std::to_string(tens) : "") + ":" + (units > 0 ? std::to_string(units) : "");
}

// Slots with 0 are not counted. gateToPlayNext uses the count as the number of the last gate,
// which relies on the filled slots coming first.
int shownGateCount(const CopyConfigData& copy)
{
    return static_cast<int>(
        std::ranges::count_if(copy.gates | std::views::take(kShownGates), [](int id) { return id != 0; }));
}

int GetGateIndex(int copyId, int gateId)
{
    const CopyConfigData* copy = copyRow(copyId);
    if (!copy || !check(holds(copy->gates, gateId), "GetGateIndex failed"))
        return 0;
    return static_cast<int>(std::ranges::find(copy->gates, gateId) - copy->gates.begin()) + 1;
}

// Gates open one after another: with 2 cleared, gate 3 is open and gate 4 is not. Gate 1 is open
// from the start.
bool CheckOpenGate(int copyId, int gateNumber)
{
    return gateNumber <= gatesCleared(copyId) + 1;
}

int starsOf(int copyId, int gateNumber)
{
    const CopyInfo* progress = gameData().GetCopyInfo(copyId);
    return progress ? ofGate(progress->stars, gateNumber) : 0;
}

// With five gates, 2 cleared gives 3, and 5 cleared gives 5 rather than 6.
int gateToPlayNext(const CopyConfigData& copy)
{
    return std::min(gatesCleared(copy.CopyID) + 1, shownGateCount(copy));
}

bool canBeSwept(int copyId, int gateNumber)
{
    return starsOf(copyId, gateNumber) == kAllStars && user().level >= featureLevels().Sweep;
}

bool hasDrops(const GateConfigData& gate)
{
    return std::ranges::any_of(gate.drops, [](int id) { return id > 0; });
}

std::vector<GateAward> awardsOf(const GateConfigData& gate)
{
    using enum FBAwardType;
    std::vector<GateAward> awards;
    if (hasDrops(gate)) {
        // The cut to three places comes before empty awards are erased, so a 0 uses up a place:
        // drops of 0, 7, 8 and 9 with an extra drop of 5 list 7, 8 and 5.
        for (const int itemId : gate.drops | std::views::take(kListedDrops))
            awards.push_back({Item, itemId});
    } else {
        awards = {{Copper, gate.copper}, {Experience, gate.exp}, {Prestige, gate.prestige}};
    }
    awards.push_back({Item, gate.extraDrop});
    std::erase_if(awards, [](const GateAward& award) { return award.value <= 0; });
    return awards;
}

bool isCopyExhausted(const CopyConfigData& copy)
{
    for (int number = 1; const int gateId : copy.gates) {
        if (gateId > 0 && !isGateExhausted(copy.CopyID, number))
            return false;
        // Empty slots advance the number too, since attempts are kept by the gate's place in the
        // copy.
        ++number;
    }
    // Copies of other difficulties have no daily limit here and never count as exhausted.
    return copy.CopyType == kEliteCopy;
}

int GetMaxRaidNum(int copyId, int gateNumber)
{
    const CopyConfigData* copy = copyRow(copyId);
    const GateConfigData* gate = copy ? gateRow(ofGate(copy->gates, gateNumber)) : nullptr;
    // The cost must be at least 1, as it divides the stamina next.
    if (!gate || !check(gate->staminaCost >= 1, "StartRaid failed"))
        return 0;
    const int affordable = user().stamina / gate->staminaCost;
    if (copy->CopyType != kEliteCopy)
        return affordable;
    check(starsOf(copyId, gateNumber) > 0, "GetMaxRaidNum");
    // Stamina 50 at a cost of 6 allows 8 sweeps; if CreamNum were 3 and one attempt were used, an
    // elite gate would allow 2. The lower bound keeps attempts beyond the limit from giving a
    // negative number.
    return std::max(0, std::min(affordable, gameLimits().CreamNum - attemptsToday(copyId, gateNumber)));
}

} // namespace wuxia
