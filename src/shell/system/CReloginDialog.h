#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// Says that the connection is lost, over the scene as it stands. Its one way out leads to the login scene.
class CReloginDialog : public ModalLayer {
public:
    CReloginDialog();

    void showDialog() { setVisible(true); }
    void hideDialog() { setVisible(false); }

private:
    void menuOk();
};

} // namespace wuxia
