#pragma once

#include "widgets/spirits/CMetaBottle.h"

namespace wuxia {

class DigitLabel;

/// A spirit bottle with a fill and a number, centred on its position. It starts empty.
class CMetaBottleEx : public SpiritBottle {
public:
    explicit CMetaBottleEx(int kind = 1);

    void setMetaId(int kind);
    int getPercent() const { return m_percent; }
    /// At most 100. Unless forced, an unchanged value is skipped.
    void setPercent(int percent, bool animated = false, bool force = false);
    void setMethodNum(bool show, int number = 0);
    void setGray(bool gray) override;
    /// Scales the bottle, but not its number.
    void setScale(float scale) { parts()->setScale(scale); }
    /// Floats up and down from `home`, unless it is moving already.
    void bobFrom(Point home, float height = 8);

    void update(float dt = 0) override;

private:
    int m_percent = 0;
    DigitLabel* m_number;
};

} // namespace wuxia
