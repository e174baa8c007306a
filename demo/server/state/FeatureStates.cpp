/*
 * Saves and loads the feature slots by name; one that get() has not opened since loading goes back
 * out as the JSON it came with.
 */
#include "demo/server/state/FeatureStates.h"

namespace wuxia::demo {

void keep(Archive archive, FeatureStates& states)
{
    // Drops any live state under these names, so get() builds it anew from the loaded text.
    if (archive.loading())
        for (const std::string& name : archive.keys())
            states.m_slots[name] = {};

    for (auto& [name, slot] : states.m_slots) {
        const auto place = archive.member(name);
        if (place && slot.state.has_value())
            slot.keepState(*place, slot.state);
        else if (place)
            Archive(*place).raw(slot.savedJson);
    }
}

} // namespace wuxia::demo
