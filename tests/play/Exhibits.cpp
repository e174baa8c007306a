/*
 * Keeps two registries, filled by constructing ExhibitList and VeteranChange objects; exhibitOf
 * searches the first, and prepareForExhibits applies the second to a player in the order of
 * registration.
 */
#include "tests/play/Exhibits.h"

#include <algorithm>
#include <vector>

namespace wuxia::test {
namespace {

std::vector<Exhibit>& specialExhibits()
{
    // Built on first use, so static objects of other source files can register whatever their
    // order of construction.
    static std::vector<Exhibit> exhibits;
    return exhibits;
}

std::vector<void (*)(demo::Player&)>& veteranChanges()
{
    static std::vector<void (*)(demo::Player&)> changes;
    return changes;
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
    // The first match wins; an unregistered window gets a plain exhibit.
    return found != exhibits.end() ? *found : Exhibit{window};
}

VeteranChange::VeteranChange(void (*change)(demo::Player& player))
{
    veteranChanges().push_back(change);
}

void prepareForExhibits(demo::Player& player)
{
    for (const auto change : veteranChanges())
        change(player);
}

} // namespace wuxia::test
