#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// Says that the connection is lost, over the scene as it stands. Its one way out leads to the login scene.
class CReloginDialog : public ModalLayer {
public:
    CReloginDialog();

    void showDialog() { setShown(true); }
    void hideDialog() { setShown(false); }

private:
    void setShown(bool shown);
    void menuOk();
};

} // namespace wuxia
