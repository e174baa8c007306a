#pragma once

#include "shell/Singleton.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// Tells the player that the server needs a newer game, and has the host fetch it. It starts hidden.
class VersionUpdate : public ModalLayer, public Singleton<VersionUpdate> {
public:
    VersionUpdate();

    void ShowVersionUpDialog() { setVisible(true); }
    void HideVersionUpDialog() { setVisible(false); }

private:
    void confirm();
};

} // namespace wuxia
