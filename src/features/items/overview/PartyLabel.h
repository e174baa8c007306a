#pragma once

#include "base/Geometry.h"
#include "engine/scene/Layer.h"

namespace wuxia {

class Sprite;

/// A tap on the small heads, badges and figures of the overview's pages ends once the finger has moved 5 points.
inline bool strayedFromTap(Point start, Point now)
{
    return distance(start, now) >= 5;
}

/// The small bobbing emblem of a hero's sect; a tap opens the sect panel, unless the sect lists no heroes.
class PartyLabel : public Layer {
public:
    PartyLabel(Point firstPoint, Point secondPoint);

    void setPartyId(int id);
    int getPartyId() const { return m_partyId; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void _showPartyInfo() const;

    int m_partyId = 0;
    Point m_first;
    Point m_second;
    Sprite* m_emblem;
    bool m_isTap = false;
};

} // namespace wuxia
