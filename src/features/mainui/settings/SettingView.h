#pragma once

#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

/// Whether a slider that is being dragged to `value` is worth hearing, when the volume is `volume` now.
bool isAudibleStep(int volume, int value);

/// One option: its name, and a slider or a switch.
class SettingViewCell : public CTableViewCell {
public:
    explicit SettingViewCell(int touchPriority) : m_controlPriority(touchPriority) {}

    void onUpdateViewCell(int index) override;

private:
    int m_controlPriority;
};

/// The options as a table, with a slider for each volume and a switch for each reminder.
class SettingView : public CTableViewLayer {
public:
    SettingView(Size viewSize, int touchPriority);
};

} // namespace wuxia
