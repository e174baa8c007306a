/*
 * Decides from a list of entrance states which cards show as active, and takes that list as a
 * snapshot from the shared entrance data. The rules work on the list they are given and touch no
 * shared state.
 */
#include "features/rewards/activities/EntranceRules.h"

namespace wuxia {
namespace entranceRules {
namespace {

constexpr std::size_t kFirstBoss = 0;
constexpr std::size_t kMelee = 1;
constexpr std::size_t kSecondBoss = 2;

bool isOpenAt(std::span<const EntranceState> states, std::size_t position)
{
    // The length is tested first, so a short list is never read past its end. With {Over, Running}
    // the melee is active, while the boss is not: position 0 is over and position 2 does not
    // exist.
    return position < states.size() &&
           (states[position] == EntranceState::Ready || states[position] == EntranceState::Running);
}

} // namespace

bool isBossEntranceActive(std::span<const EntranceState> states)
{
    return isOpenAt(states, kFirstBoss) || isOpenAt(states, kSecondBoss);
}

bool isMeleeEntranceActive(std::span<const EntranceState> states)
{
    return isOpenAt(states, kMelee);
}

bool isCardActive(ActivityType type, std::span<const EntranceState> states)
{
    switch (type) {
    case ActivityType::WorldBoss: return isBossEntranceActive(states);
    case ActivityType::Melee: return isMeleeEntranceActive(states);
    case ActivityType::ComingSoon: return false;
    }
    return false;
}

} // namespace entranceRules

std::vector<EntranceState> entranceStates()
{
    std::vector<EntranceState> states;
    for (int i = 0; i < entrances().getEntranceNum(); ++i)
        states.push_back(entrances().getEntranceByIndex(i)->state);
    return states;
}

} // namespace wuxia
