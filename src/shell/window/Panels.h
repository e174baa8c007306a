#pragma once

#include "shell/window/WindowIds.h"

#include <functional>
#include <vector>

/// Opening panels by id, which is how a feature reaches the panels of a later one. An id that nobody has registered
/// is a failed check and opens nothing.
namespace wuxia {

/// Loads what the panel's resource record lists, behind a progress ring, and then opens it. A record without a panel
/// is loaded all the same.
void openPanel(RecordId record, int argument = 0);
/// The same, but a panel that exists already opens at once.
void showPanel(RecordId record, int argument = 0);
/// Opens it at once, building it if need be.
void openWindow(EWindowShowId window, int argument = 0);

/// As a rule made by registerPanel().
struct PanelOpener {
    EWindowShowId window = EWindowShowId::None;
    RecordId record = RecordId::None;
    /// Makes the panel without showing it.
    std::function<void()> build;
    std::function<void(int argument)> open;
};

void registerPanelOpener(PanelOpener opener);
const std::vector<PanelOpener>& panelOpeners();
/// Does nothing for a window that nobody has registered.
void buildPanel(EWindowShowId window);

} // namespace wuxia
