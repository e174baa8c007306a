#pragma once

#include "features/campaign/sweep/RaidScroll.h"
#include "shell/window/Panel.h"

namespace wuxia {

class ImageMenuItem;
class Label;

/// Sweeps the first gate of every elite copy on the current map, one after the other. No screen opens it.
class CFBRaidPanel : public Panel<CFBRaidPanel> {
public:
    static constexpr PanelTraits kTraits{.touchPriority = priority::kChapterSweep, .takesScreenshot = false, .z = 2};

    CFBRaidPanel();

    /// Starts at once.
    static void showPanelPerUiLoading();
    /// The answer to the round in flight, which the sweep reply does not give it: it waits after its first round.
    void AddToRaidScroll(const sFBRaidInfo& round);

private:
    /// A copy that is to be swept.
    struct sCreamRaidInfo {
        int copyId = 0;
        std::string name;
        int staminaCost = 0;
    };

    void collectCopies();
    void StartRaid();
    void callbackRaidFb();
    void FinishRaid(RaidEnd end);
    void menu_RaidItem();

    /// One sweep of the map; starting one starts it afresh as a whole.
    struct Visit {
        /// The first is in flight while a reply is awaited.
        std::deque<sCreamRaidInfo> copies;
        bool waiting = false;
    };

    RaidScroll* m_results;
    Label* m_tip;
    ImageMenuItem* m_button;
    Visit m_visit;
};

} // namespace wuxia
