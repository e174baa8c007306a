#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

struct TaskConfigData;

namespace taskRules {

/// What a task is sorted by; `known` is false when its chain's record is missing.
struct SortKey {
    bool known = false;
    int status = 0;
    int type = 0;
    int id = 0;
};

/// Claimable tasks first, then those in progress; within a state by type, then by id; missing records last.
bool taskOrder(const SortKey& a, const SortKey& b);

/// The three target slots of a task row.
enum class TargetSlot { Building = 1, Copy, Condition };

struct Target {
    TargetSlot slot = TargetSlot::Building;
    int a = 0;
    int b = 0;

    bool operator==(const Target&) const = default;
};

/// The non-empty slots in slot order: a slot is empty when its first number is 0.
std::vector<Target> targetsOf(const TaskConfigData& row);

/// Whether the target counts levels, which its numbers then carry the word for.
bool countsLevels(const Target& target);
/// Condition targets of a hero's level have no go-to button.
bool hasTraceButton(const Target& target);
/// The text keys and values between which a target's label is written; a value stands as "#" followed by its
/// kind: "#value", "#building", "#gate" or "#quality". Empty for a slot or kind that is unknown.
std::vector<std::string> targetSegments(const Target& target);
/// "[c/g]", with the word for levels after both numbers where the target counts them; none once the goal is met.
std::optional<std::string> progressText(int current, int goal, bool levels, std::string_view levelWord);

/// Where a go-to button leads.
enum class TraceKind { None, Building, Copy, OpenBuilding, HeroEquipment, HeroHearts, Formation };
struct Trace {
    TraceKind kind = TraceKind::None;
    int building = 0;
    int copy = 0;
    int gate = 0;

    bool operator==(const Trace&) const = default;
};
Trace traceOf(const Target& target);

} // namespace taskRules
} // namespace wuxia
