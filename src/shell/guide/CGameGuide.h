#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"

namespace wuxia {

class BigArrowControl;

/// The layer of the city and campaign scenes that lies above panels and dialogs, for what points or flies.
class CGameGuide : public Layer, public Singleton<CGameGuide> {
public:
    CGameGuide();

    void showTraceArrow(Point target);
    void hideTraceArrow();
    bool isTraceArrowShown() const;

    /// Flies the fairy to a point, where she stays for a while. Ignored while she is on her way already.
    void showLeadSprite(Point from, Point to, float duration, float stay, bool turnAtEnd, bool grow);
    Point GetLeadSpritePos() const { return m_leadPosition; }

private:
    BigArrowControl* m_traceArrow;
    Point m_leadPosition;
    bool m_leading = false;
};

} // namespace wuxia
