#pragma once

#include "demo/pack/world/Rows.h"

#include <set>

namespace wuxia::demo {

/// Each is also the id of its model.
enum Breed {
    kBandit = 20001,
    kThug,
    kThief,
    kSwordsman,
    kSorcerer,
    kRebel,
    kAssassin,
    kPoisoner,
    kWolf,
    kTiger,
    kBear,
    kBronzeMan,
    kBanditChief = 21001,
    kSpiderLady,
    kIronGeneral,
    kBloodSword,
    kCultLord,
};

enum class Might { Minion = 1, Leader, EliteMinion, EliteLeader };

struct Wave {
    int method = 1;
    std::vector<int> monsters = std::vector<int>(9); ///< By slot.
    int leader = 0;
    std::vector<std::string> lines; ///< What the leader says as its side weakens.
    int power = 0;                  ///< The fight number that it takes to win in comfort.

    /// The columns of the first, second or third wave of a gate.
    Row cells(int number) const;
};

/// Writes a monster's row, and its skill's, when it first enters a wave.
class Bestiary {
public:
    explicit Bestiary(World& world) : m_world(world) {}

    /// Puts a monster into the next free slot, front row first; a leader stands in the middle.
    void enlist(Wave& wave, Breed breed, int level, Might might);

    static std::string_view nameOf(Breed breed);

private:
    World& m_world;
    std::set<int> m_written;
};

} // namespace wuxia::demo
