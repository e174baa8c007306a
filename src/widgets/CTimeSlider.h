#pragma once

#include "engine/ui/MenuItem.h"
#include "toolkit/controls/CStatusSlider.h"

namespace wuxia {

/// A timed job, in the server's seconds.
struct sTimeSliderInfo {
    bool running = false;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
};

/// A bar that fills as a job advances and shows the time left. Without a running job it is full.
class CTimeSlider : public ProgressBar {
public:
    /// The button, if any, is enabled exactly while the job runs.
    CTimeSlider(const Picture& background, const Picture& progress, MenuItem* button = nullptr, bool withLabel = true);

    void InitTimeSlider(const sTimeSliderInfo& info) { m_job = info; }
    /// For the owner to call as time passes. Does nothing while the bar is hidden.
    void UpdateTimeSlider();
    void ShowTimeSlider() { setVisible(true); }
    void HideTimeSlider() { setVisible(false); }

protected:
    /// The thumb stands at the end of the fill as measured from the bar's left edge, whatever the fill's offset.
    void needsLayout() override;

private:
    Label* m_timeLeft;
    WeakRef<MenuItem> m_button;
    sTimeSliderInfo m_job;
};

} // namespace wuxia
