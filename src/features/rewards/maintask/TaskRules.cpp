/*
 * Turns the numbers of a task row into what the task list shows, without keeping state or touching
 * the interface. A row is first split by targetsOf into at most three targets, and a target is
 * then turned into label segments, a progress text and a destination for its go-to button.
 * Building and copy targets are decided by their slot alone, while a condition target is decided
 * by the kind in its first number.
 */
#include "features/rewards/maintask/TaskRules.h"

#include "base/Format.h"
#include "config/TaskTables.h"
#include "data/city/CityRecords.h"

#include <tuple>

namespace wuxia::taskRules {
namespace {

// These values are matched against a row's desKind, so their order is fixed: spirits take 3 to 7,
// and the names after them run on from 8 to 14.
enum Condition {
    kLumberLevel = 1,
    kStoneLevel,
    kFirstSpirit,
    kLastSpirit = 7,
    kEquipStrength,
    kHeroQuality,
    kHeroLevel,
    kHeartQuality,
    kHeartLevel,
    kMethodLevel,
    kHeroesInMethod
};

} // namespace

bool taskOrder(const SortKey& a, const SortKey& b)
{
    if (a.known != b.known)
        return a.known;
    // Status is negated so that the higher one sorts first: 2 against 1 compares -2 with -1. Equal
    // keys give false both ways, as a strict ordering must.
    return std::tuple{-a.status, a.type, a.id} < std::tuple{-b.status, b.type, b.id};
}

std::vector<Target> targetsOf(const TaskConfigData& row)
{
    std::vector<Target> targets;
    for (const Target target :
         {Target{TargetSlot::Building, row.buildingId, row.buildingLevel},
          Target{TargetSlot::Copy, row.Copy_ID, row.Gate_ID}, Target{TargetSlot::Condition, row.desKind, row.desValue}})
        if (target.a != 0)
            targets.push_back(target);
    return targets;
}

bool countsLevels(const Target& target)
{
    if (target.slot != TargetSlot::Condition)
        return target.slot == TargetSlot::Building;
    // Kinds 1 to 7 count levels here; for 8 to 14 the progress stays plain, even where
    // targetSegments adds "ji" to the label.
    return target.a >= kLumberLevel && target.a <= kLastSpirit;
}

bool hasTraceButton(const Target& target)
{
    return !(target.slot == TargetSlot::Condition && target.a == kHeroLevel);
}

std::vector<std::string> targetSegments(const Target& target)
{
    switch (target.slot) {
    case TargetSlot::Building: return {"#building", "task_target_1", "#value", "ji"};
    case TargetSlot::Copy: return {"task_target_2", "#gate", "task_target_3"};
    case TargetSlot::Condition: break;
    }
    switch (target.a) {
    case kLumberLevel: return {"task_target_4", "#value", "ji"};
    case kStoneLevel: return {"task_target_5", "#value", "ji"};
    case kEquipStrength: return {"task_target_11", "#value", "ji"};
    case kHeroQuality: return {"task_target_12", "#quality", "task_target_13"};
    case kHeroLevel: return {"task_target_14", "#value", "ji"};
    case kHeartQuality: return {"task_target_12", "#quality", "task_target_16"};
    case kHeartLevel: return {"task_target_15", "#value", "ji", "task_target_16"};
    case kMethodLevel: return {"task_target_17", "#value", "ji"};
    case kHeroesInMethod: return {"task_target_18", "#value", "task_target_19"};
    default: break;
    }
    static constexpr std::string_view kSpiritKeys[] = {"task_target_6", "task_target_7", "task_target_8",
                                                       "task_target_9", "task_target_10"};
    // The spirit kinds share one pattern and differ in the first key: kind 5 gives index 2 and so
    // "task_target_8".
    if (target.a >= kFirstSpirit && target.a <= kLastSpirit)
        return {std::string{kSpiritKeys[target.a - kFirstSpirit]}, "#value", "ji"};
    return {};
}

std::optional<std::string> progressText(int current, int goal, bool levels, std::string_view levelWord)
{
    // Passing the goal counts as meeting it, so 6 of 5 gives no text, while 3 of 5 gives "[3/5]".
    if (current >= goal)
        return std::nullopt;
    if (levels)
        return Strprintf("[%d%s/%d%s]", current, levelWord, goal, levelWord);
    return Strprintf("[%d/%d]", current, goal);
}

Trace traceOf(const Target& target)
{
    switch (target.slot) {
    case TargetSlot::Building: return {.kind = TraceKind::Building, .building = target.a};
    case TargetSlot::Copy: return {.kind = TraceKind::Copy, .copy = target.a, .gate = target.b};
    case TargetSlot::Condition: break;
    }
    auto open = [](int building) { return Trace{.kind = TraceKind::OpenBuilding, .building = building}; };
    switch (target.a) {
    case kLumberLevel:
    case kStoneLevel: return open(building::kStorage);
    case kEquipStrength: return {.kind = TraceKind::HeroEquipment};
    case kHeroQuality: return open(building::kInn);
    case kHeroLevel: return open(building::kCampaign);
    case kHeartQuality: return open(building::kHeartHill);
    case kHeartLevel: return {.kind = TraceKind::HeroHearts};
    case kMethodLevel: return open(building::kMethodHall);
    case kHeroesInMethod: return {.kind = TraceKind::Formation};
    default: break;
    }
    if (target.a >= kFirstSpirit && target.a <= kLastSpirit)
        return open(building::kSpiritHall);
    return {};
}

} // namespace wuxia::taskRules
