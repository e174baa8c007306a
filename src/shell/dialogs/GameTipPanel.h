#pragma once

#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// A help text to scroll through; "#rrggbb" sets the colour of what follows.
class GameTipPanel : public Dialog {
public:
    explicit GameTipPanel(std::string_view helpText);
};

} // namespace wuxia
