#pragma once

#include "base/Geometry.h"
#include "features/growth/passing/PassExpRules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace wuxia {

class HeroModelNode;
class Label;
class Node;
class ProgressTimer;
struct HeroInfo;

/// What the passing's screens share: the heroes' totals from the tables, their level texts, ranks and star rows.
namespace passExp {

const LevelExp& levelExp();
int maxLevel();
std::int64_t totalOf(const HeroInfo& hero);

/// "12ji", or "manji" at the top level.
std::string levelText(int level);
/// The rank's picture, or at rank 0 its name as a text.
Node* rankPicture(int rank);
std::string heroName(int heroId);
/// A hero's name in its quality's colour, its level, its rank picture (in place of the old one, at `rankAt` in
/// `parent`) and its figure, as both ends of a passing show them.
void showHero(Node& parent, int heroId, const HeroInfo& hero, Label& name, Label& level, Node*& rank, Point rankAt,
              HeroModelNode& figure);

/// The chosen modes' rates and costs, from the limits table.
PassMode modeRates(int mode);

/// Heroes that may pass, and those that may receive from `senderId`, as ids.
std::vector<int> senders(bool sorted);
std::vector<int> receivers(int senderId, bool sorted);

/// The gains of the animation for the receiver, at its own growth.
std::vector<HeroAtrInfo> gainsFor(const ReceiverAddInfo& added);

/// Five star places, 20 apart, shown for a level and the experience into it; without a next step, no partial star.
class StarRow {
public:
    explicit StarRow(Node* parent);
    void show(int level, int progress, int expNeed, std::optional<int> nextExpNeed);
    /// How far the stars reach to either side of the row's origin: half a star before it, and past the last place.
    float overhang() const;
    float reach() const;

private:
    std::array<Node*, 5> m_empty{};
    std::array<ProgressTimer*, 5> m_first{};
    std::array<ProgressTimer*, 5> m_second{};
};

} // namespace passExp
} // namespace wuxia
