/*
 * Pure rules of the poem contest: tile positions, the answer and the state of the awards.
 */
#include "features/contests/PoemRules.h"

namespace wuxia {

// Seven tiles make a line: upper tile 9 is column 2 of the second line, at {293, 364}. Lower tiles
// all stand at 205.
Point GetPoemCharPos(bool up, int i)
{
    const float x = static_cast<float>(i % 7) * 102 + 89;
    return {x, up ? 451 - static_cast<float>(i / 7) * 87 : 205};
}

bool poemLinesRight(const std::vector<std::string>& shown, const std::vector<std::string>& couplet)
{
    return shown == couplet;
}

std::string poemAnswer(const std::vector<std::string>& shown)
{
    std::string answer;
    for (const std::string& character : shown)
        answer += character;
    return answer;
}

PoemAward checkPoemAward(int taken, int reachable, int rungs)
{
    if (taken >= rungs)
        return PoemAward::AllTaken;
    return taken < reachable ? PoemAward::Claimable : PoemAward::NotReached;
}

} // namespace wuxia
