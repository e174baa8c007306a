#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// What the back key brings up. A tap beside its board closes it.
class CGameExitDialog : public Dialog {
public:
    CGameExitDialog();

    void ShowExitDialog();
    void HideExitDialog();

    void onTouchEnded(const Touch& touch) override;

private:
    void menu_Certain();
    void menu_Cancel() { HideExitDialog(); }
};

} // namespace wuxia
