#pragma once

#include "shell/Singleton.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// Says that spirits are short. It belongs in a scene's dialog layer, and each of its buttons closes it.
class CFillMetaDialog : public ModalLayer, public Singleton<CFillMetaDialog> {
public:
    CFillMetaDialog();

    void ShowFillMetaDialog();
    void HideFillMetaDialog();
};

} // namespace wuxia
