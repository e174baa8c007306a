#pragma once

#include "base/Geometry.h"

#include <string>
#include <vector>

namespace wuxia {

/// Questions a day, and the points of a right answer.
inline constexpr int kPoemQuestionsADay = 20;

/// Where tile i of the upper set (the two lines) or of the lower set (the tiles to place) stands on the panel.
Point GetPoemCharPos(bool up, int i);
/// The place of the upper set that holds character k of line `line`.
inline int upperPlace(int line, int k)
{
    return 7 * line + k;
}

/// Whether the two lines as they stand, in place order, are the couplet: every place filled and each character right.
bool poemLinesRight(const std::vector<std::string>& shown, const std::vector<std::string>& couplet);
/// What is sent as the answer: the shown characters in place order, both lines.
std::string poemAnswer(const std::vector<std::string>& shown);

/// The countdown turns red at ten seconds.
inline bool poemCountdownUrgent(long long rest)
{
    return rest <= 10;
}

enum class PoemAward { AllTaken, Claimable, NotReached };
/// `reachable` is how many rungs the score reaches, `rungs` how many there are.
PoemAward checkPoemAward(int taken, int reachable, int rungs);

} // namespace wuxia
