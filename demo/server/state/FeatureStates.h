#pragma once

#include "demo/server/state/Archive.h"

#include <any>
#include <map>

namespace wuxia::demo {

/// State that only one feature knows, declared beside its handlers and saved under its name:
///
///     struct ArenaStanding {
///         static constexpr std::string_view kName = "arena";
///         int rank = 0;
///     };
///     WUXIA_SAVED(ArenaStanding, rank)
class FeatureStates {
public:
    /// Loaded, or made with its defaults, at the first use.
    template <class State>
    State& get()
    {
        Slot& slot = m_slots[std::string(State::kName)];
        if (!slot.state.has_value()) {
            slot.state = State{};
            slot.keepState = [](Archive archive, std::any& state) { keep(archive, std::any_cast<State&>(state)); };
            Archive::load(slot.savedJson, [&](Archive archive) { slot.keepState(archive, slot.state); });
        }
        return std::any_cast<State&>(slot.state);
    }

    friend void keep(Archive archive, FeatureStates& states);

private:
    struct Slot {
        std::string savedJson;
        std::any state;
        void (*keepState)(Archive, std::any&) = nullptr;
    };

    std::map<std::string, Slot> m_slots;
};

} // namespace wuxia::demo
