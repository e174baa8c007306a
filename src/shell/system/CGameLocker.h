#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class Label;

/// Swallows touches while a request is under way, and after a second says that it is waiting.
class CGameLocker : public Layer {
public:
    CGameLocker();

    void ShowGameLocker();
    /// A release without a hold is harmless.
    void HideGameLocker();

private:
    void showColor();
    void showLabel();

    int m_holds = 0;
    Node* m_dim;
    Label* m_label;
};

} // namespace wuxia
