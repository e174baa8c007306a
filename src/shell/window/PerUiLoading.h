#pragma once

#include "shell/loading/LoadingLayer.h"
#include "shell/window/WindowIds.h"

namespace wuxia {

/// Loads what a panel's resource record lists, opens the panel and removes itself. See openPanel().
class PerUiLoading : public LoadingLayer {
public:
    /// Without `open` it only loads.
    PerUiLoading(RecordId record, std::function<void()> open);

    void update(float dt) override;

private:
    void OpenUiPanel();

    std::function<void()> m_open;
};

} // namespace wuxia
