#pragma once

#include "engine/nodes/ColorLayer.h"

namespace wuxia {

/// The bar that marks where typing goes, as high as a line of text and placed by its bottom-left corner. It blinks
/// while its field has the keyboard, and is hidden otherwise.
class Caret : public ColorLayer {
public:
    explicit Caret(float height);

    /// Turning it on shows it at once.
    void setBlinking(bool on);
    bool isBlinking() const { return m_blinking; }

private:
    bool m_blinking = false;
};

} // namespace wuxia
