#include "tests/play/Exhibits.h"

#include <algorithm>
#include <vector>

namespace wuxia::test {
namespace {

std::vector<Exhibit>& specialExhibits()
{
    static std::vector<Exhibit> exhibits;
    return exhibits;
}

} // namespace

ExhibitList::ExhibitList(std::initializer_list<Exhibit> exhibits)
{
    specialExhibits().insert(specialExhibits().end(), exhibits);
}

Exhibit exhibitOf(EWindowShowId window)
{
    const auto& exhibits = specialExhibits();
    const auto found = std::ranges::find(exhibits, window, &Exhibit::window);
    return found != exhibits.end() ? *found : Exhibit{window};
}

} // namespace wuxia::test
