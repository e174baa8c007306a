/*
 * Checks pure rules by tables of input and expected result, with no scene, network or saved state.
 * One part decides which activity cards light up from a list of entrance states. The other follows
 * a main task: its place in the list, the targets read from its config row, the text segments and
 * trace destination of a target, and the progress text. A new kind of target needs a row in the
 * table of cases, because the four functions that describe a target are checked there together.
 */
#include "config/TaskTables.h"
#include "features/rewards/activities/EntranceRules.h"
#include "features/rewards/maintask/TaskRules.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace wuxia::test {
namespace {

using enum EntranceState;
using taskRules::SortKey;
using taskRules::Target;
using taskRules::TargetSlot;
using taskRules::Trace;
using taskRules::TraceKind;
using testing::ElementsAre;

TEST(EntranceCards, LightUpByTheirPositionsInTheDaysList)
{
    struct Case {
        std::vector<EntranceState> states;
        bool boss;
        bool melee;
    };
    // Positions 0 and 2 belong to the boss card and position 1 to the melee card. Ready or Running
    // lights a card, while Registered leaves the melee card dark. For {Over, NotOpen, Running} the
    // boss card is lit by position 2 although position 0 is over.
    const Case cases[] = {
        {{NotOpen, NotOpen, NotOpen}, false, false},
        {{Over, NotOpen, Running}, true, false}, // only the second boss time is on
        {{Ready, NotOpen, NotOpen}, true, false},
        {{Over, Ready, NotOpen}, false, true},   // registration open
        {{Over, Running, NotOpen}, false, true}, // the matches run
        {{Over, Registered, NotOpen}, false, false},
        {{Over, Over, Over}, false, false},
        {{Running}, true, false}, // a short list: the missing positions are closed
        {{}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entranceRules::isCardActive(ActivityType::WorldBoss, c.states), c.boss) << c.states.size();
        EXPECT_EQ(entranceRules::isCardActive(ActivityType::Melee, c.states), c.melee) << c.states.size();
        EXPECT_FALSE(entranceRules::isCardActive(ActivityType::ComingSoon, c.states));
    }
}

TEST(MainTasks, AClaimableTaskSortsAboveAllInProgressAndMissingRecordsLast)
{
    // Status 2 is the claimable one and goes first, so 21011 comes before 20000 despite its higher
    // id. Within a status the ids ascend, and here the tasks of type 2 also have the higher ids.
    // The key with known = false keeps the id 0, which would put it first if ids alone decided.
    std::vector<SortKey> keys{
        {.known = true, .status = 1, .type = 1, .id = 20001}, {.known = false},
        {.known = true, .status = 2, .type = 2, .id = 21011}, {.known = true, .status = 1, .type = 2, .id = 21001},
        {.known = true, .status = 1, .type = 1, .id = 20000}, {.known = true, .status = 2, .type = 1, .id = 20003},
    };
    std::ranges::sort(keys, taskRules::taskOrder);
    std::vector<int> ids;
    for (const SortKey& key : keys)
        ids.push_back(key.id);
    EXPECT_THAT(ids, ElementsAre(20003, 21011, 20000, 20001, 21001, 0));
}

TEST(MainTasks, TakeTheirTargetsFromTheFilledSlotsOnly)
{
    // A default row has no targets. Each filled pair then becomes one target, with its two numbers
    // in a and b: copy 2 with gate 1205, and condition kind 10 with value 40. ElementsAre also
    // fixes the order, the copy before the condition.
    TaskConfigData row;
    EXPECT_TRUE(taskRules::targetsOf(row).empty());
    row.Copy_ID = 2;
    row.Gate_ID = 1205;
    row.desKind = 10;
    row.desValue = 40;
    EXPECT_THAT(taskRules::targetsOf(row),
                ElementsAre(Target{TargetSlot::Copy, 2, 1205}, Target{TargetSlot::Condition, 10, 40}));
}

TEST(MainTasks, WriteTheirTargetsAndProgressByKind)
{
    struct Case {
        Target target;
        std::vector<std::string> segments;
        bool levels;
        bool traced;
        Trace trace;
    };
    // For a building or copy the trace takes its numbers from the target itself: {Building, 3, 5}
    // leads to building 3. For a condition the kind decides and the value plays no part: kind 1
    // with value 4 leads to building 3, and kinds 3 and 7 both lead to building 7. Kind 10 has a
    // trace but no button; kind 15 has a button, but no segments and a default trace.
    const Case cases[] = {
        {{TargetSlot::Building, 3, 5},
         {"#building", "task_target_1", "#value", "ji"},
         true,
         true,
         {.kind = TraceKind::Building, .building = 3}},
        {{TargetSlot::Copy, 2, 1205},
         {"task_target_2", "#gate", "task_target_3"},
         false,
         true,
         {.kind = TraceKind::Copy, .copy = 2, .gate = 1205}},
        {{TargetSlot::Condition, 1, 4},
         {"task_target_4", "#value", "ji"},
         true,
         true,
         {.kind = TraceKind::OpenBuilding, .building = 3}},
        {{TargetSlot::Condition, 3, 2},
         {"task_target_6", "#value", "ji"},
         true,
         true,
         {.kind = TraceKind::OpenBuilding, .building = 7}},
        {{TargetSlot::Condition, 7, 2},
         {"task_target_10", "#value", "ji"},
         true,
         true,
         {.kind = TraceKind::OpenBuilding, .building = 7}},
        {{TargetSlot::Condition, 8, 5},
         {"task_target_11", "#value", "ji"},
         false,
         true,
         {.kind = TraceKind::HeroEquipment}},
        {{TargetSlot::Condition, 9, 3},
         {"task_target_12", "#quality", "task_target_13"},
         false,
         true,
         {.kind = TraceKind::OpenBuilding, .building = 4}},
        {{TargetSlot::Condition, 10, 40},
         {"task_target_14", "#value", "ji"},
         false,
         false,
         {.kind = TraceKind::OpenBuilding, .building = 13}},
        {{TargetSlot::Condition, 12, 4},
         {"task_target_15", "#value", "ji", "task_target_16"},
         false,
         true,
         {.kind = TraceKind::HeroHearts}},
        {{TargetSlot::Condition, 14, 5},
         {"task_target_18", "#value", "task_target_19"},
         false,
         true,
         {.kind = TraceKind::Formation}},
        {{TargetSlot::Condition, 15, 5}, {}, false, true, {}},
    };
    for (const Case& c : cases) {
        // The label joins slot and first number, a pair that differs in every row, so a failure
        // names its case.
        const std::string what = std::to_string(static_cast<int>(c.target.slot)) + "/" + std::to_string(c.target.a);
        EXPECT_EQ(taskRules::targetSegments(c.target), c.segments) << what;
        EXPECT_EQ(taskRules::countsLevels(c.target), c.levels) << what;
        EXPECT_EQ(taskRules::hasTraceButton(c.target), c.traced) << what;
        EXPECT_EQ(taskRules::traceOf(c.target), c.trace) << what;
    }
}

TEST(MainTasks, ShowProgressUntilTheGoalIsMet)
{
    EXPECT_EQ(taskRules::progressText(2, 5, true, "级"), "[2级/5级]");
    // The unit is passed here too, but with false it is left out of the text.
    EXPECT_EQ(taskRules::progressText(0, 1, false, "级"), "[0/1]");
    // Reaching the goal exactly already ends the progress text; going beyond it, as 7 of 5 does,
    // gives the same result.
    EXPECT_EQ(taskRules::progressText(5, 5, true, "级"), std::nullopt);
    EXPECT_EQ(taskRules::progressText(7, 5, false, "级"), std::nullopt);
}

} // namespace
} // namespace wuxia::test
